#include "WarmTex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "Command.h"

namespace {

// The line the waiting run writes once the preamble is read, with the package's path.
const QString readyMark = QStringLiteral("ribasoUI: preamble read: ");
const QString packageFile = QStringLiteral("ribaso.sty");
// The package's own files sit beside it: the .sty and its Lua parts.
const QString packageFiles = QStringLiteral("ribaso*");
const QString outputFolder = QStringLiteral("out");
// The suffixes of what a sheet's run leaves beside its .tex.
const QStringList resultSuffixes = {QStringLiteral(".pdf"), QStringLiteral(".aux"), QStringLiteral(".log")};

// Reports the preamble read, then reads the path of the body from the
// window; without one (the window has gone) the run ends quietly.
const char waitCode[] = R"(io.stdout:write("\n%1", kpse.find_file("%2") or "", "\n")
io.stdout:flush()
local body = io.read("l")
if body then tex.sprint("\\input{" .. body .. "}") else tex.sprint("\\csname @@end\\endcsname") end
)";

bool writeFile(const QString &path, const QString &text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
}

bool replaceFile(const QString &from, const QString &to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

}  // namespace

TexParts splitTex(const QString &texPath) {
  QFile file(texPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  // The class's own \begin{document} is on a line of its own, as ribaso writes it.
  static const QRegularExpression begin(QStringLiteral("^\\\\begin\\{document\\}"),
                                        QRegularExpression::MultilineOption);
  const qsizetype at = text.indexOf(begin);
  if (at < 0) return {};
  return {text.left(at), text.mid(at)};
}

WarmTex::WarmTex(QObject *parent) : QObject(parent) {}

WarmTex::~WarmTex() { drop(); }

void WarmTex::drop() {
  // The child goes before the folder it writes to; a taken one is its caller's.
  if (!m_taken) delete m_command;
  m_command = nullptr;
  m_dir.reset();
  m_packageDir.clear();
  m_stamps.clear();
  m_taken = false;
}

void WarmTex::prepare(const WarmTexKey &key) {
  drop();
  m_dir = std::make_unique<QTemporaryDir>();
  const QDir dir(m_dir->path());
  const QString preamble = dir.filePath(QStringLiteral("preamble.tex"));
  const QString wait = dir.filePath(QStringLiteral("wait.lua"));
  const QString driver = dir.filePath(QStringLiteral("driver.tex"));
  const QString options =
      key.copyAll ? QStringLiteral("\\PassOptionsToPackage{copyall}{ribaso}\n") : QString();
  if (!m_dir->isValid() || !dir.mkpath(outputFolder) || !writeFile(preamble, key.preamble) ||
      !writeFile(wait, QString::fromUtf8(waitCode).arg(readyMark, packageFile)) ||
      !writeFile(
          driver,
          options + QStringLiteral("\\input{%1}\n\\directlua{dofile(\"%2\")}\n").arg(preamble, wait))) {
    drop();
    return;
  }
  m_key = key;
  m_started = QDateTime::currentDateTime();
  m_command = new Command(this);
  connect(m_command, &Command::received, this, &WarmTex::readOutput);
  // Errors must not wait for an answer: the input is the window's pipe.
  m_command->executeWaiting(key.program,
                            {QStringLiteral("-jobname=") + key.jobName,
                             QStringLiteral("-output-directory=") + dir.filePath(outputFolder),
                             QStringLiteral("-interaction=nonstopmode"), driver},
                            key.directory, key.environment);
}

void WarmTex::readOutput() {
  if (!m_packageDir.isEmpty() || !m_command) return;
  const QString output = m_command->output();
  const qsizetype at = output.indexOf(readyMark);
  if (at < 0) return;
  const qsizetype end = output.indexOf(QLatin1Char('\n'), at);
  if (end < 0) return;
  const QString package = output.mid(at + readyMark.size(), end - at - readyMark.size()).trimmed();
  // A package TeX did not find leaves nothing to watch; the preamble fails anyway.
  m_packageDir = package.isEmpty() ? m_dir->path() : QFileInfo(package).absolutePath();
  m_stamps = packageStamps();
}

QVector<WarmTex::Stamp> WarmTex::packageStamps() const {
  QVector<Stamp> stamps;
  for (const QFileInfo &file : QDir(m_packageDir).entryInfoList({packageFiles}, QDir::Files, QDir::Name))
    stamps.append({file.absoluteFilePath(), file.size(), file.lastModified()});
  return stamps;
}

bool WarmTex::packageUnchanged() const {
  // Unknown until the preamble is read: the check after the run decides then.
  if (m_packageDir.isEmpty()) return true;
  const QVector<Stamp> now = packageStamps();
  // A file changed after the start may have been read old or new.
  return now == m_stamps && std::all_of(now.begin(), now.end(),
                                        [this](const Stamp &stamp) { return stamp.modified < m_started; });
}

Command *WarmTex::take(const WarmTexKey &key, const QString &body) {
  if (!m_command || m_taken || !m_command->isRunning() || !(key == m_key) || !packageUnchanged()) {
    drop();
    return nullptr;
  }
  const QDir dir(m_dir->path());
  const QString bodyFile = dir.filePath(QStringLiteral("body.tex"));
  // \begin{document} reads the cross references of the sheet's last run.
  const QString aux = key.jobName + QStringLiteral(".aux");
  const QString sheetAux = QDir(key.directory).filePath(aux);
  const QString ownAux = QDir(dir.filePath(outputFolder)).filePath(aux);
  QFile::remove(ownAux);
  if (!writeFile(bodyFile, body) || (QFileInfo::exists(sheetAux) && !QFile::copy(sheetAux, ownAux))) {
    drop();
    return nullptr;
  }
  m_taken = true;
  m_command->setParent(parent());
  m_command->sendLine(bodyFile);
  return m_command;
}

bool WarmTex::deliver() {
  readOutput();
  bool delivered = m_taken && !m_packageDir.isEmpty() && packageUnchanged();
  const QDir out(m_dir ? QDir(m_dir->path()).filePath(outputFolder) : QString());
  for (const QString &suffix : resultSuffixes) delivered = delivered && out.exists(m_key.jobName + suffix);
  for (const QString &suffix : resultSuffixes) {
    const QString name = m_key.jobName + suffix;
    delivered = delivered && replaceFile(out.filePath(name), QDir(m_key.directory).filePath(name));
  }
  drop();
  return delivered;
}
