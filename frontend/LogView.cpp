/*
 * Sets up a read-only log and redraws it whole on each call from the segments that logSegments()
 * cuts.
 */
#include "LogView.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>

#include "LogText.h"

namespace {

constexpr int logMaximumHeight = 300;

}  // namespace

LogView::LogView(QWidget *parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setMaximumHeight(logMaximumHeight);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Both colours are fixed together, so a dark desktop theme cannot put light text on the white
  // ground.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  setPalette(colours);
}

void LogView::showOutput(const QString &output, bool fromTop) {
  clear();
  QTextCursor cursor(document());
  QTextCharFormat plain;
  QTextCharFormat red;
  red.setForeground(Qt::red);
  for (const LogSegment &segment : logSegments(output))
    cursor.insertText(segment.text, segment.red ? red : plain);
  // Comes after the insertions, because the scroll bar's maximum grows with the text.
  verticalScrollBar()->setValue(fromTop ? 0 : verticalScrollBar()->maximum());
}
