/*
 * Creates a starter pair of text files from two built-in texts. Both paths are worked out and
 * checked before either is written, and an empty pair with a message in `error` reports failure.
 */
#include "SheetTemplate.h"

#include <QFileInfo>
#include <QSaveFile>

#include "RunPaths.h"

namespace {

// A title, one 大問 with a passage and its reading, and a 小問 with a
// question on an underlined part and a choice.
const QString templatePlain = QStringLiteral(
    "#表題漢文演習=新しいシート\n"
    "#大問第一問　次の文章を読んで、後の問いに答えよ。\n"
    "<宋人有耕者。(1){田中有株}。>\n"
    "\n"
    "#小問=問一\n"
    "&傍線部(1)を書き下し文に改めよ。\n"
    "&「株」の意味を次から選べ。/\n"
    "#選択縦並び=アイウ$答え&切り株&木の実&田畑\n");
// One line for each sentence of the passage in templatePlain, in the same order.
const QString templateReading = QStringLiteral(
    "宋人に耕す者有り。\n"
    "田中に株有り。\n");

bool writeNew(const QString &path, const QString &text, QString *error) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit()) return true;
  *error = QStringLiteral("%1に保存できません: %2").arg(path, file.errorString());
  return false;
}

}  // namespace

SheetTemplate writeSheetTemplate(const QString &path, QString *error) {
  QString plain = QFileInfo(path).absoluteFilePath();
  if (QFileInfo(plain).suffix().isEmpty()) plain += QStringLiteral(".txt");
  // "a" gives "a.txt" and "a_kun.txt"; another suffix stays, so "a.md" pairs with "a.md_kun.txt".
  const SheetTemplate pair{plain, plainTextBase(plain) + QStringLiteral("_kun.txt")};
  // Checked here because committing a QSaveFile would replace an existing file.
  for (const QString &file : {pair.plain, pair.reading}) {
    if (QFileInfo::exists(file)) {
      *error = QStringLiteral("%1はもうあります。別の名前を選んでください。").arg(file);
      return {};
    }
  }
  error->clear();
  if (!writeNew(pair.plain, templatePlain, error) || !writeNew(pair.reading, templateReading, error))
    return {};
  return pair;
}
