// What the two runs are given: the plain-text path without its ".txt", the
// directory the TeX run works in, the programs used when a path field is
// left empty, and the environment that lets TeX find the installed package.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Only a trailing ".txt" goes: a ".txt" inside a directory name is part of the path.
QString plainTextBase(const QString &path);
// The directory that holds the file at `fullpath`.
QString fullpathtoURL(const QString &fullpath);

// The file a plain-text base names: with ".txt" when that exists, as ribaso reads it.
QString plainTextFile(const QString &base);

// The two texts of a sheet, as the examples name them: NAME.txt and NAME_kun.txt.
struct TextPair {
  QString plain;
  QString reading;  // empty when there is none beside the plain text
};
// The pair `path` belongs to: a reading text gives its plain text, a plain
// text its reading, where those files exist. Paths come back absolute.
TextPair textPairOf(const QString &path);

// What the TeX run is given for the sheet `base`: the name alone, or with
// `copyAll` the package's copyall option (text copied from the PDF then
// holds the readings and marks) and the same job name.
QStringList texArguments(const QString &base, bool copyAll);

// The ribaso installed beside this program, else the one on PATH.
QString defaultRibasoPath(const QString &applicationDir);
QString defaultTexPath();
// The programs a run starts: what the field holds, or the default when it is
// empty. `which luatex` names the engine without LaTeX, so luatex means the
// lualatex beside it.
QString resolveRibasoPath(const QString &typed, const QString &applicationDir);
QString resolveTexPath(const QString &typed);

// The installed copy of the TeX package, in front of the directories TeX
// searches anyway; and TeX's lines unbroken, so the log reads as printed.
QProcessEnvironment texEnvironment(
    const QString &applicationDir,
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
