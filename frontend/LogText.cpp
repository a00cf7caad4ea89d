/*
 * Splits console output at its escape sequences, carrying the current colour from piece to piece
 * and dropping empty pieces.
 */
#include "LogText.h"

#include <QRegularExpression>

QList<LogSegment> logSegments(const QString &output) {
  // A control sequence: ESC [ parameters, ended by one letter.
  static const QRegularExpression escape(QStringLiteral("\x1b\\[([0-9;]*)([A-Za-z])"));
  QList<LogSegment> segments;
  bool red = false;
  qsizetype from = 0;
  auto add = [&](qsizetype to) {
    if (to > from) segments.append({output.mid(from, to - from), red});
  };
  for (auto it = escape.globalMatch(output); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    add(match.capturedStart());
    from = match.capturedEnd();
    // Only the exact parameter 31 turns red on; 0 or none turns it off, and sequences with another
    // final letter change nothing.
    if (match.captured(2) == QLatin1String("m")) red = match.captured(1) == QLatin1String("31");
  }
  add(output.size());
  return segments;
}
