// ファイル ▸ 新しいシート: a pair of texts to start a sheet from, a passage
// with a 大問 and a 小問 with choices, written as NAME.txt and NAME_kun.txt.
#pragma once

#include <QString>

struct SheetTemplate {
  QString plain;  // paths of the two files written
  QString reading;
};

// Writes the pair for the plain text `path` (".txt" added when it has no
// suffix). Existing files are never replaced: `error` says which one is there.
SheetTemplate writeSheetTemplate(const QString &path, QString *error);
