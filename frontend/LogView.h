// The scrolling log area below the buttons: white, with a scroll bar always
// shown, and the escapes for red drawn as red text.
#pragma once

#include <QPlainTextEdit>

#include "LogText.h"

class LogView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LogView(QWidget *parent = nullptr);
  // At the end of the text, or at its start with `fromTop`.
  void showOutput(const QString &output, bool fromTop = false);
  // Adds what a running program printed since, at the cost of the new text
  // alone; the view follows the end unless the user scrolled away from it.
  void appendOutput(const QString &text);

 private:
  void insert(const QList<LogSegment> &segments);

  LogColouring m_colouring;
};
