// The document window's editor: a plain-text editor with line numbers in a
// margin on its left, and a highlight for the lines of one sentence.
#pragma once

#include <QPlainTextEdit>

class NumberedEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit NumberedEditor(QWidget *parent = nullptr);

  // Marks the 1-based `line` (where a sentence begins) up to the line that
  // holds the sentence's 。; an empty highlight for a line the text lacks.
  void highlightSentenceAt(int line);
  QString highlightedText() const;
  int lineNumberWidth() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void paintLineNumbers(QPaintEvent *event);
  void updateMargin();

  QWidget *m_numbers;
};
