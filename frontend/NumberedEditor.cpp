/*
 * Draws line numbers beside a plain-text editor and highlights one sentence in it. The margin is a
 * child widget that hands its paint event back to the editor, because the block geometry comes
 * from protected members of QPlainTextEdit. Changes in the block count reset the viewport margin,
 * resizing refits the child, and update requests scroll or repaint it with the text. The highlight
 * is an extra selection, so the document itself stays unchanged.
 */
#include "NumberedEditor.h"

#include <QPainter>
#include <QTextBlock>
#include <functional>

namespace {

constexpr int numberPadding = 6;
const QChar sentenceEnd(0x3002);  // 。

// The margin the numbers are drawn in; the editor paints it.
class LineNumbers : public QWidget {
 public:
  LineNumbers(NumberedEditor *editor, std::function<void(QPaintEvent *)> paint)
      : QWidget(editor), m_paint(std::move(paint)) {
    setObjectName(QStringLiteral("lineNumbers"));
  }

 protected:
  void paintEvent(QPaintEvent *event) override { m_paint(event); }

 private:
  std::function<void(QPaintEvent *)> m_paint;
};

}  // namespace

NumberedEditor::NumberedEditor(QWidget *parent)
    : QPlainTextEdit(parent),
      m_numbers(new LineNumbers(this, [this](QPaintEvent *e) { paintLineNumbers(e); })) {
  connect(this, &QPlainTextEdit::blockCountChanged, this, &NumberedEditor::updateMargin);
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
    if (dy != 0) {
      m_numbers->scroll(0, dy);
    } else {
      m_numbers->update(0, rect.y(), m_numbers->width(), rect.height());
    }
  });
  updateMargin();
}

// With 120 lines the width is two paddings plus three times the width of a 9.
int NumberedEditor::lineNumberWidth() const {
  const auto digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
  return 2 * numberPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void NumberedEditor::updateMargin() { setViewportMargins(lineNumberWidth(), 0, 0, 0); }

void NumberedEditor::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect inside = contentsRect();
  m_numbers->setGeometry(inside.left(), inside.top(), lineNumberWidth(), inside.height());
}

void NumberedEditor::paintLineNumbers(QPaintEvent *event) {
  QPainter painter(m_numbers);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  // Blocks below the damaged area are not visited, so the cost follows what is on screen, not the
  // length of the text.
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible())
      painter.drawText(0, top, m_numbers->width() - numberPadding, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    top += height;
    block = block.next();
  }
}

void NumberedEditor::highlightSentenceAt(int line) {
  QList<QTextEdit::ExtraSelection> marks;
  QTextBlock block = document()->findBlockByNumber(line - 1);
  if (block.isValid()) {
    QTextCursor sentence(block);
    const QTextCursor end = document()->find(sentenceEnd, sentence.position());
    // A found 。 may lie lines further down, and its cursor ends just after it. Without one the
    // mark stops before the line's own separator.
    sentence.setPosition(end.isNull() ? block.position() + block.length() - 1 : end.position(),
                         QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection mark;
    mark.cursor = sentence;
    mark.format.setBackground(QColor(0xff, 0xe6, 0x80));
    marks.append(mark);
  }
  setExtraSelections(marks);
}

// Line breaks inside the selection come back as U+2029, not as newlines.
QString NumberedEditor::highlightedText() const {
  const QList<QTextEdit::ExtraSelection> marks = extraSelections();
  return marks.isEmpty() ? QString() : marks.first().cursor.selectedText();
}
