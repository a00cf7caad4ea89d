/*
 * Shows a log as plain and red text: a full replacement and an addition both pass raw text through
 * m_colouring, whose state carries over between additions, and then write the resulting segments
 * at the document's end.
 */
#include "LogView.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

constexpr int logMaximumHeight = 300;

}  // namespace

LogView::LogView(QWidget *parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // A log is never undone; keeping every insertion for that doubles its cost.
  document()->setUndoRedoEnabled(false);
  setMaximumHeight(logMaximumHeight);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
}

void LogView::showOutput(const QString &output, bool fromTop) {
  clear();
  // A fresh state keeps an escape left open by the former log from colouring this one.
  m_colouring = LogColouring();
  insert(m_colouring.feed(output) + m_colouring.finish());
  verticalScrollBar()->setValue(fromTop ? 0 : verticalScrollBar()->maximum());
}

void LogView::appendOutput(const QString &text) {
  QScrollBar *bar = verticalScrollBar();
  // Has to be read before inserting, since new lines raise the maximum.
  const bool atEnd = bar->value() == bar->maximum();
  insert(m_colouring.feed(text));
  if (atEnd) bar->setValue(bar->maximum());
}

void LogView::insert(const QList<LogSegment> &segments) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat plain;
  QTextCharFormat red;
  red.setForeground(Qt::red);
  for (const LogSegment &segment : segments) cursor.insertText(segment.text, segment.red ? red : plain);
}
