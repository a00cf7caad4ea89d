// What the output of a ribaso run says about its sentences, and how a run
// ended, in the words of the status line.
//
// Every line that names a sentence ("第N文…") is listed for sentence N; the
// summary at the end of a run counts the sentences typeset without marks
// and those with notes only, and gives for each of the first the lines of
// the plain text and of the reading text on which it begins.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct Problem {
  int sentence = 0;
  QString message;  // the line as printed, without colour escapes

  bool operator==(const Problem &other) const = default;
};

// 1-based lines on which a sentence begins; 0 where the run did not say.
struct SentenceLines {
  int plain = 0;
  int reading = 0;

  bool operator==(const SentenceLines &other) const = default;
};

struct RunReport {
  QList<Problem> problems;
  QHash<int, SentenceLines> lines;
  // What the summary counts: sentences without their marks, and sentences
  // that only have notes (their marks came out).
  int sheetProblems = 0;
  int notes = 0;
};

RunReport readRunReport(const QString &output);

enum class RunOutcome { done, doneWithNotes, doneWithProblems, failed, notStarted, cancelled };

// The exit status 2, and problems in the summary of a run that ended with 0,
// are both a sheet with problems; notes alone leave a finished sheet.
RunOutcome ribasoOutcome(int exitStatus, const RunReport &report);

// "完了しました（終了コード: 0）" and its kin; `status` is left out of a cancelled run.
QString outcomeText(RunOutcome outcome, int status);
