// What the two runs are given: the plain-text path without its ".txt", the
// directory the TeX run works in, the programs used when a path field is
// left empty, and the environment that lets TeX find the installed package.
#pragma once

#include <QProcessEnvironment>
#include <QString>

// Only a trailing ".txt" goes: a ".txt" inside a directory name is part of the path.
QString plainTextBase(const QString &path);
// The directory that holds the file at `fullpath`.
QString fullpathtoURL(const QString &fullpath);

// The file a plain-text base names: with ".txt" when that exists, as ribaso reads it.
QString plainTextFile(const QString &base);

// The ribaso installed beside this program, else the one on PATH.
QString defaultRibasoPath(const QString &applicationDir);
QString defaultTexPath();
// The programs a run starts: what the field holds, or the default when it is
// empty. `which luatex` names the engine without LaTeX, so luatex means the
// lualatex beside it.
QString resolveRibasoPath(const QString &typed, const QString &applicationDir);
QString resolveTexPath(const QString &typed);

// The installed copy of the TeX package, in front of the directories TeX searches anyway.
QProcessEnvironment texEnvironment(
    const QString &applicationDir,
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
