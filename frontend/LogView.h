// The scrolling log area below the buttons: white, with a scroll bar always
// shown, and the escapes for red drawn as red text.
#pragma once

#include <QPlainTextEdit>

class LogView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LogView(QWidget *parent = nullptr);
  // At the end of the text, or at its start with `fromTop`.
  void showOutput(const QString &output, bool fromTop = false);
};
