/*
 * Turns the printed output and exit status of a run into a list of problems, a table of line
 * numbers and a status text. The hasProblems argument of ribasoOutcome() lets named sentences turn
 * a status of 0 into doneWithProblems.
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

// A sentence named on two lines gives two problems, and a summary line is itself one of them.
RunReport readRunReport(const QString &output) {
  static const QRegularExpression named(QStringLiteral("第(\\d+)文"));
  static const QRegularExpression summary(
      QStringLiteral("^第(\\d+)文（白文(\\d+)行目、(?:書き下し文(\\d+)行目|書き下し文なし)）："));
  RunReport report;
  for (const QString &raw : output.split(QLatin1Char('\n'))) {
    const QString line = withoutEscapes(raw).trimmed();
    const QRegularExpressionMatch sentence = named.match(line);
    if (!sentence.hasMatch()) continue;
    const int number = sentence.captured(1).toInt();
    report.problems.append({number, line});
    const QRegularExpressionMatch lines = summary.match(line);
    // When the summary says there is no reading text, group 3 is empty and toInt() gives 0. A
    // later summary for the same sentence replaces the earlier.
    if (lines.hasMatch()) report.lines.insert(number, {lines.captured(2).toInt(), lines.captured(3).toInt()});
  }
  return report;
}

RunOutcome ribasoOutcome(int exitStatus, bool hasProblems) {
  // Status 1 stays a failure even when sentences were named.
  if (exitStatus == 2 || (exitStatus == 0 && hasProblems)) return RunOutcome::doneWithProblems;
  return exitStatus == 0 ? RunOutcome::done : RunOutcome::failed;
}

QString outcomeText(RunOutcome outcome, int status) {
  const QString code = QStringLiteral("（終了コード: %1）").arg(status);
  switch (outcome) {
    case RunOutcome::done:
      return QStringLiteral("完了しました") + code;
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
