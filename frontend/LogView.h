// The scrolling log area below the buttons: white, with a scroll bar always
// shown, and the escapes for red drawn as red text.
#pragma once

#include <QPlainTextEdit>

class LogView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LogView(QWidget *parent = nullptr);
  void showOutput(const QString &output);
};
