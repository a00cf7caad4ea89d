/*
 * Splits console output into pieces of plain and red text and drops the escape sequences. feed
 * works on what it held back plus the new text, and finish hands out what is left at the end.
 */
#include "LogText.h"

#include <QRegularExpression>

namespace {

const QChar escapeChar(0x1b);

// Where an escape begins that the end of `text` cuts off, or text.size().
qsizetype cutEscape(const QString &text) {
  // Only the last escape can be unfinished: "abc" followed by ESC, "[" and "3" is cut at 3, while
  // a letter after the digits would complete it.
  const qsizetype last = text.lastIndexOf(escapeChar);
  if (last < 0) return text.size();
  for (qsizetype i = last + 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (i == last + 1 ? c != QLatin1Char('[') : !(c.isDigit() || c == QLatin1Char(';'))) return text.size();
  }
  return last;
}

}  // namespace

QList<LogSegment> LogColouring::feed(const QString &text) {
  // A control sequence: ESC [ parameters, ended by one letter.
  static const QRegularExpression escape(QStringLiteral("\x1b\\[([0-9;]*)([A-Za-z])"));
  QString output = m_pending + text;
  const qsizetype complete = cutEscape(output);
  m_pending = output.mid(complete);
  output.truncate(complete);
  QList<LogSegment> segments;
  qsizetype from = 0;
  auto add = [&](qsizetype to) {
    if (to > from) segments.append({output.mid(from, to - from), m_red});
  };
  for (auto it = escape.globalMatch(output); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    // The text before the escape is added first, since it still has the old colour.
    add(match.capturedStart());
    from = match.capturedEnd();
    // Only the parameter 31 alone turns red on; any other "m" sequence turns it off.
    if (match.captured(2) == QLatin1String("m")) m_red = match.captured(1) == QLatin1String("31");
  }
  add(output.size());
  return segments;
}

QList<LogSegment> LogColouring::finish() {
  QList<LogSegment> rest;
  if (!m_pending.isEmpty()) rest.append({m_pending, m_red});
  m_pending.clear();
  return rest;
}

QList<LogSegment> logSegments(const QString &output) {
  LogColouring colouring;
  return colouring.feed(output) + colouring.finish();
}
