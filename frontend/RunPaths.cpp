/*
 * Works out file names, program paths, arguments and the environment for the two runs from plain
 * strings and a look at the disk. It keeps no state and writes nothing. The text functions share
 * the two suffixes, so a base, its plain text and its reading can be derived from one another. A
 * program typed by the user wins over the default that is searched for.
 */
#include "RunPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString textSuffix = QStringLiteral(".txt");
const QString readingSuffix = QStringLiteral("_kun.txt");
// TeX breaks its messages at 79 columns unless told otherwise.
const QString texLineWidth = QStringLiteral("10000");
// Where `cmake --install` puts the package, relative to bin/.
const QString installedPackageDir = QStringLiteral("../share/texmf/tex/latex/ribaso");

}  // namespace

QString plainTextBase(const QString &path) {
  // The match is case-sensitive: "a.txt" gives "a", while "a" and "a.TXT" come back unchanged.
  return path.endsWith(textSuffix) ? path.chopped(textSuffix.size()) : path;
}

QString fullpathtoURL(const QString &fullpath) { return QFileInfo(fullpath).path(); }

QString plainTextFile(const QString &base) {
  const QString withSuffix = base + textSuffix;
  return QFileInfo::exists(withSuffix) ? withSuffix : base;
}

TextPair textPairOf(const QString &path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  // Tested first because "a_kun.txt" ends in ".txt" too and would otherwise be paired with
  // "a_kun_kun.txt".
  if (absolute.endsWith(readingSuffix)) {
    const QString plain = absolute.chopped(readingSuffix.size()) + textSuffix;
    if (QFileInfo::exists(plain)) return {plain, absolute};
    // A reading with no plain text beside it is taken as a plain text itself.
    return {absolute, QString()};
  }
  const QString reading = plainTextBase(absolute) + readingSuffix;
  return {absolute, QFileInfo::exists(reading) ? reading : QString()};
}

QStringList texArguments(const QString &base, bool copyAll) {
  if (!copyAll) return {base};
  // TeX gets code here instead of a file name, so without a job name its output would be called
  // texput; "/x/a" gives "a".
  return {QStringLiteral("-jobname=") + QFileInfo(base).fileName(),
          QStringLiteral("\\PassOptionsToPackage{copyall}{ribaso}\\input{%1}").arg(base)};
}

QString defaultRibasoPath(const QString &applicationDir) {
  const QString beside = QDir(applicationDir).filePath(QStringLiteral("ribaso"));
  if (QFileInfo(beside).isExecutable()) return beside;
  // Empty when PATH has none either.
  return QStandardPaths::findExecutable(QStringLiteral("ribaso"));
}

QString defaultTexPath() { return QStandardPaths::findExecutable(QStringLiteral("lualatex")); }

QString resolveRibasoPath(const QString &typed, const QString &applicationDir) {
  return typed.trimmed().isEmpty() ? defaultRibasoPath(applicationDir) : typed.trimmed();
}

QString resolveTexPath(const QString &typed) {
  const QString path = typed.trimmed();
  if (path.isEmpty()) return defaultTexPath();
  const QFileInfo engine(path);
  // Only this exact file name is swapped, and only when an executable lualatex stands beside it.
  if (engine.fileName() != QStringLiteral("luatex")) return path;
  const QString lualatex = engine.dir().filePath(QStringLiteral("lualatex"));
  return QFileInfo(lualatex).isExecutable() ? lualatex : path;
}

QProcessEnvironment texEnvironment(const QString &applicationDir, QProcessEnvironment environment) {
  if (!environment.contains(QStringLiteral("max_print_line")))
    environment.insert(QStringLiteral("max_print_line"), texLineWidth);
  const QString package = QDir::cleanPath(QDir(applicationDir).filePath(installedPackageDir));
  if (!QFileInfo(package).isDir()) return environment;
  // The double slash added below makes TeX search subfolders too: "a:b" becomes "PACKAGE//:a:b",
  // an unset value "PACKAGE//:".
  const QString searched = environment.value(QStringLiteral("TEXINPUTS"));
  // The empty entry that ends the list keeps TeX's own directories.
  environment.insert(QStringLiteral("TEXINPUTS"),
                     package + QStringLiteral("//:") + (searched.isEmpty() ? QString() : searched));
  return environment;
}
