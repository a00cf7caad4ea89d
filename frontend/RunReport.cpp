/*
 * Reads the printed output of a run line by line into a RunReport, then weighs that report against
 * the exit status to pick a RunOutcome and its text. Report and status must come from the same
 * run, since the counts decide which outcome a status of 0 means.
 */
#include "RunReport.h"

#include <QRegularExpression>

#include "LogText.h"

namespace {

QString withoutEscapes(const QString &line) {
  QString text;
  for (const LogSegment &segment : logSegments(line)) text += segment.text;
  return text;
}

}  // namespace

RunReport readRunReport(const QString &output) {
  static const QRegularExpression named(QStringLiteral("第(\\d+)文"));
  static const QRegularExpression summary(
      QStringLiteral("^第(\\d+)文（白文(\\d+)行目、(?:書き下し文(\\d+)行目|書き下し文なし)）："));
  static const QRegularExpression problemCount(QStringLiteral("^問題のあった文が(\\d+)文あります"));
  static const QRegularExpression noteCount(QStringLiteral("^注意のあった文が(\\d+)文あります"));
  RunReport report;
  for (const QString &raw : output.split(QLatin1Char('\n'))) {
    // Escapes and surrounding space, such as a carriage return, go first: the patterns anchored
    // with ^ would miss a line that starts with either.
    const QString line = withoutEscapes(raw).trimmed();
    if (const QRegularExpressionMatch count = problemCount.match(line); count.hasMatch())
      report.sheetProblems = count.captured(1).toInt();
    if (const QRegularExpressionMatch count = noteCount.match(line); count.hasMatch())
      report.notes = count.captured(1).toInt();
    const QRegularExpressionMatch sentence = named.match(line);
    if (!sentence.hasMatch()) continue;
    const int number = sentence.captured(1).toInt();
    report.problems.append({number, line});
    const QRegularExpressionMatch lines = summary.match(line);
    // A group that took no part in the match converts to 0, so "第3文（白文5行目、書き下し文なし）：" stores {5, 0}
    // for sentence 3. A later summary line for the same sentence replaces the entry.
    if (lines.hasMatch()) report.lines.insert(number, {lines.captured(2).toInt(), lines.captured(3).toInt()});
  }
  return report;
}

RunOutcome ribasoOutcome(int exitStatus, const RunReport &report) {
  // Problems are tested before notes: status 0 with 2 problems and 1 note is doneWithProblems.
  // Status 1 is failed whatever was counted.
  if (exitStatus == 2 || (exitStatus == 0 && report.sheetProblems > 0)) return RunOutcome::doneWithProblems;
  if (exitStatus != 0) return RunOutcome::failed;
  return report.notes > 0 ? RunOutcome::doneWithNotes : RunOutcome::done;
}

QString outcomeText(RunOutcome outcome, int status) {
  const QString code = QStringLiteral("（終了コード: %1）").arg(status);
  switch (outcome) {
    case RunOutcome::done:
      return QStringLiteral("完了しました") + code;
    case RunOutcome::doneWithNotes:
      return QStringLiteral("完了しました。注意のあった文があります") + code;
    case RunOutcome::doneWithProblems:
      return QStringLiteral("完了しましたが、問題のある文があります") + code;
    case RunOutcome::failed:
      return QStringLiteral("失敗しました") + code;
    case RunOutcome::notStarted:
      return QStringLiteral("起動できませんでした");
    case RunOutcome::cancelled:
      break;
  }
  return QStringLiteral("キャンセルしました");
}
