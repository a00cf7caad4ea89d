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

// `output` cut where the colour changes; every escape sequence is left out.
QList<LogSegment> logSegments(const QString &output);
