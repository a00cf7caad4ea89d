/*
 * Asks kpsewhich where TeX keeps its cache and looks there for the font names database and for the
 * sheets' fonts. Each step that gives no answer (no kpsewhich, a failed or slow query, an empty
 * list) returns true. The query blocks the caller, for at most kpsewhichWaitMs.
 */
#include "FontCache.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr int kpsewhichWaitMs = 5000;
const QString namesFolder = QStringLiteral("luatex-cache/generic/names");
const QString namesFiles = QStringLiteral("luaotfload-names.lu*");
const QString fontsFolder = QStringLiteral("luatex-cache/generic/fonts/otl");
const QString sheetFonts = QStringLiteral("haranoaji*.luc");

QString kpsewhichBeside(const QString &texProgram) {
  // The kpsewhich next to the TeX program is preferred, as it belongs to the same installation;
  // the search path is the fallback.
  const QString beside = QFileInfo(texProgram).dir().filePath(QStringLiteral("kpsewhich"));
  if (QFileInfo(beside).isExecutable()) return beside;
  return QStandardPaths::findExecutable(QStringLiteral("kpsewhich"));
}

bool holds(const QStringList &roots, const QString &folder, const QString &pattern) {
  return std::any_of(roots.begin(), roots.end(), [&](const QString &root) {
    return !QDir(QDir(root).filePath(folder)).entryList({pattern}, QDir::Files).isEmpty();
  });
}

}  // namespace

bool luaotfloadCacheReady(const QString &texProgram, const QProcessEnvironment &environment) {
  const QString kpsewhich = kpsewhichBeside(texProgram);
  if (kpsewhich.isEmpty()) return true;
  QProcess query;
  query.setProcessEnvironment(environment);
  query.setStandardInputFile(QProcess::nullDevice());
  query.start(kpsewhich, {QStringLiteral("-var-value=TEXMFCACHE")}, QIODevice::ReadOnly);
  if (!query.waitForFinished(kpsewhichWaitMs) || query.exitCode() != 0) return true;
  // A path list, its entries marked "!!" where only the ls-R files count.
  QStringList roots;
  static const QRegularExpression separators(QStringLiteral("[:;]"));
  // "!!/a:/b" gives the roots /a and /b; empty entries are dropped.
  for (QString root : QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().split(separators)) {
    root.remove(QStringLiteral("!!"));
    if (!root.isEmpty()) roots.append(root);
  }
  if (roots.isEmpty()) return true;
  // Both must be found, but they may lie under different roots.
  return holds(roots, namesFolder, namesFiles) && holds(roots, fontsFolder, sheetFonts);
}
