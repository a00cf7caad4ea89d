/*
 * Finds the data folder a run would use and, when its annotation mode differs from the one wanted,
 * builds a temporary folder that stands in for it. environmentFor compares the modes, links the
 * entries, writes the changed settings and points RIBASO_DATA at the result. The folder belongs to
 * the DataOverlay object, which must therefore outlive the run.
 */
#include "DataOverlay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString dataVariable = QStringLiteral("RIBASO_DATA");
const QString settingsFile = QStringLiteral("kancom.ini");
const QString logFile = QStringLiteral("ribaso.log");
const QString modeKey = QStringLiteral("KUNSTYLE=");

bool holdsSettings(const QString &dir) { return QFileInfo(QDir(dir).filePath(settingsFile)).isFile(); }

QStringList settingsLines(const QString &dataDir) {
  QFile file(QDir(dataDir).filePath(settingsFile));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

}  // namespace

QString ribasoDataDir(const QString &ribaso, const QProcessEnvironment &environment) {
  // Once the variable is set it decides alone: a folder without settings gives an empty result,
  // not a search of the other places.
  if (environment.contains(dataVariable)) {
    const QString named = environment.value(dataVariable);
    return holdsSettings(named) ? QFileInfo(named).absoluteFilePath() : QString();
  }
  for (const QString &dir :
       {QDir::current().filePath(QStringLiteral("data")),
        QDir(QFileInfo(ribaso).absolutePath()).filePath(QStringLiteral("../share/ribaso/data"))}) {
    if (holdsSettings(dir)) return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
  }
  return QString();
}

QString annotationModeOf(const QString &dataDir) {
  QString mode;
  for (const QString &line : settingsLines(dataDir)) {
    // No break here: when the key appears more than once, the last line counts.
    if (line.startsWith(modeKey)) mode = line.mid(modeKey.size()).trimmed();
  }
  return mode;
}

QProcessEnvironment DataOverlay::environmentFor(const QString &ribaso, const QString &mode,
                                                QProcessEnvironment environment, QString *error) {
  error->clear();
  // Removes the folder of the previous call, so a run that uses it has to be over by now.
  m_dir.reset();
  const QString data = ribasoDataDir(ribaso, environment);
  if (data.isEmpty() || annotationModeOf(data) == mode) return environment;
  m_dir = std::make_unique<QTemporaryDir>();
  const QDir overlay(m_dir->path());
  bool made = m_dir->isValid();
  for (const QFileInfo &entry : QDir(data).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    // The settings are written anew below, and without a link to the log, a log created in the
    // overlay stays out of the data folder.
    if (entry.fileName() == settingsFile || entry.fileName() == logFile) continue;
    made = made && QFile::link(entry.absoluteFilePath(), overlay.filePath(entry.fileName()));
  }
  QStringList lines = settingsLines(data);
  bool replaced = false;
  for (QString &line : lines) {
    // Every line with the key is changed, so it does not matter which of them is read.
    if (!line.startsWith(modeKey)) continue;
    line = modeKey + mode;
    replaced = true;
  }
  if (!replaced) lines.append(modeKey + mode);
  QSaveFile settings(overlay.filePath(settingsFile));
  made = made && settings.open(QIODevice::WriteOnly) &&
         settings.write(lines.join(QLatin1Char('\n')).toUtf8()) >= 0 && settings.commit();
  if (!made) {
    *error =
        QStringLiteral("訓点の付け方「%1」のためのデータフォルダが作れません。%2の設定のまま実行します。")
            .arg(mode, QDir(data).filePath(settingsFile));
    // A half-made folder is dropped, and the run gets the environment it came with.
    m_dir.reset();
    return environment;
  }
  environment.insert(dataVariable, overlay.path());
  return environment;
}
