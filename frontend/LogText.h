// The log area's text: ribaso marks a kanji with a problem by the console
// escapes for red, which the log shows as red text instead of as escapes.
#pragma once

#include <QList>
#include <QString>

struct LogSegment {
  QString text;
  bool red = false;

  bool operator==(const LogSegment &other) const = default;
};

// Output that arrives in pieces: an escape cut by the end of a piece waits
// for the next one, and the colour carries over.
class LogColouring {
 public:
  // The segments of `text`, every complete escape sequence left out.
  QList<LogSegment> feed(const QString &text);
  // What is still held back, as text: the output ended inside an escape.
  QList<LogSegment> finish();

 private:
  QString m_pending;
  bool m_red = false;
};

// `output` cut where the colour changes; every escape sequence is left out.
QList<LogSegment> logSegments(const QString &output);
