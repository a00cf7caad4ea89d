/*
 * Shows one text file per window and carries it between the editor and BarDocument. Opening reads
 * the file first and builds a window only on success; load then puts the text in the editor and
 * keeps the rest of the document, its form, in m_form. Saving joins that form with the editor's
 * text again, and saveTo is where save and saveAs both end. Open windows are not kept in a list:
 * they are found among the application's top-level widgets whenever they are needed. A successful
 * save is announced through the shared DocumentEvents object, so listeners need not know the
 * window.
 */
#include "ContentView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

#include "BarDocument.h"
#include "NumberedEditor.h"

namespace {

const QString textFilter = QStringLiteral("テキストファイル (*.txt);;すべてのファイル (*)");
const QString textSuffix = QStringLiteral("txt");

// Hidden windows are left out: one that was closed may still be waiting for its deletion. The list
// is a copy, so callers can close windows while going through it.
QList<ContentView *> openDocuments() {
  QList<ContentView *> views;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *view = qobject_cast<ContentView *>(widget); view && view->isVisible()) views.append(view);
  }
  return views;
}

}  // namespace

DocumentEvents *DocumentEvents::instance() {
  static DocumentEvents events;
  return &events;
}

ContentView::ContentView(QWidget *parent)
    : QMainWindow(parent), m_note(new QLabel(this)), m_editor(new NumberedEditor(this)) {
  // The window owns itself and is deleted once closed, so a pointer from newDocument, openDocument
  // or showDocument must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The fixed font takes the size of the general font, so that the text matches the rest of the
  // window.
  font.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
  m_editor->setFont(font);
  m_note->setObjectName(QStringLiteral("documentNote"));
  m_note->setWordWrap(true);
  m_note->setStyleSheet(QStringLiteral("background: #fff3c4; color: #5a4300; padding: 4px;"));
  m_note->hide();
  auto *central = new QWidget(this);
  auto *column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_note);
  column->addWidget(m_editor, 1);
  setCentralWidget(central);

  QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  addDocumentActions(file, this);
  file->addAction(QStringLiteral("保存(&S)"), QKeySequence::Save, this, &ContentView::save);
  file->addAction(QStringLiteral("名前を付けて保存(&A)…"), QKeySequence::SaveAs, this, &ContentView::saveAs);
  file->addSeparator();
  file->addAction(QStringLiteral("閉じる(&C)"), QKeySequence::Close, this, &QWidget::close);

  // Ties the modified mark in the title to the editor's document; setModified(false) after a load
  // or save clears it too.
  connect(m_editor->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  resize(640, 480);
  updateTitle();
}

ContentView *ContentView::newDocument() {
  auto *view = new ContentView();
  view->show();
  return view;
}

ContentView *ContentView::openDocument(const QString &path) {
  QString error;
  // Read before a window is made, so that a failure leaves no empty window behind.
  const BarDocument document = BarDocument::read(path, &error);
  if (!error.isEmpty()) {
    QMessageBox::warning(nullptr, QStringLiteral("ribasoUI"), error);
    return nullptr;
  }
  auto *view = new ContentView();
  view->load(path, document);
  view->show();
  return view;
}

ContentView *ContentView::showDocument(const QString &path) {
  const QString wanted = QFileInfo(path).canonicalFilePath();
  for (ContentView *view : openDocuments()) {
    // canonicalFilePath is empty for a file that does not exist and for a window without a path.
    // Without the check on wanted, a missing file would match an untitled window.
    if (!wanted.isEmpty() && QFileInfo(view->filePath()).canonicalFilePath() == wanted) {
      view->raise();
      view->activateWindow();
      return view;
    }
  }
  return openDocument(path);
}

bool ContentView::closeAllDocuments() {
  for (ContentView *view : openDocuments()) {
    // The first window that stays open ends the loop; those closed before it remain closed.
    if (!view->close()) return false;
  }
  return true;
}

void ContentView::chooseAndOpen(QWidget *parent) {
  const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), textFilter);
  if (!path.isEmpty()) openDocument(path);
}

void ContentView::addDocumentActions(QMenu *menu, QWidget *parent) {
  menu->addAction(QStringLiteral("新規(&N)"), QKeySequence::New, parent, [] { newDocument(); });
  menu->addAction(QStringLiteral("開く(&O)…"), QKeySequence::Open, parent,
                  [parent] { chooseAndOpen(parent); });
}

QString ContentView::text() const { return m_editor->toPlainText(); }

void ContentView::goToLine(int line) {
  const QTextBlock block = m_editor->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  m_editor->setTextCursor(QTextCursor(block));
  m_editor->centerCursor();
  m_editor->setFocus();
}

// Asks isHidden and not isVisible, so that the note is also reported while the window itself is
// not on screen.
QString ContentView::note() const { return m_note->isHidden() ? QString() : m_note->text(); }

void ContentView::showSentenceAt(int line) {
  goToLine(line);
  m_editor->highlightSentenceAt(line);
}

void ContentView::placeSideBySide(ContentView *left, ContentView *right) {
  const QRect room = left->screen()->availableGeometry();
  const int half = room.width() / 2;
  // A window's position includes its frame, its size does not.
  const auto place = [](ContentView *view, const QRect &frame) {
    // The frame's share is taken off first. With a frame of 648 x 508 around a window of 640 x 480
    // the difference is 8 x 28, so a place of 960 x 1040 gives a size of 952 x 1012.
    view->resize(frame.size() - (view->frameGeometry().size() - view->size()));
    view->move(frame.topLeft());
  };
  place(left, QRect(room.left(), room.top(), half, room.height()));
  // The right window takes the odd pixel: a width of 1367 is split into 683 and 684.
  place(right, QRect(room.left() + half, room.top(), room.width() - half, room.height()));
}

void ContentView::load(const QString &path, const BarDocument &document) {
  m_editor->setPlainText(document.text);
  // A text just loaded counts as unchanged, so that closing it does not ask.
  m_editor->document()->setModified(false);
  m_path = path;
  m_form = document;
  // The editor holds the text from here on; a second copy would go stale with the first edit.
  m_form.text.clear();
  if (!document.utf8) {
    // ribaso reads UTF-8 only, and saving the shown text would turn every
    // character it could not read into U+FFFD for good.
    m_note->setText(
        QStringLiteral(
            "%1はUTF-8で書かれていません（Shift-JISなど）。読めない文字は�で表示しています。"
            "元のファイルを守るため、このファイルには上書き保存しません。"
            "元のファイルをUTF-8で保存し直すか、「名前を付けて保存」で別のファイルにしてください。")
            .arg(QFileInfo(path).fileName()));
    m_note->show();
  }
  updateTitle();
}

bool ContentView::save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

bool ContentView::saveAs() {
  QString path = QFileDialog::getSaveFileName(this, QString(), m_path, textFilter);
  // A dismissed dialog counts as not saved, which keeps the window open when closeEvent asked for
  // the save.
  if (path.isEmpty()) return false;
  // ribaso and the file dialogs look for texts by their ".txt".
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + textSuffix;
  return saveTo(path);
}

bool ContentView::saveTo(const QString &path) {
  // Bytes that could not be decoded are lost in the editor's text, so the file they came from is
  // refused as a target; another path is allowed.
  if (!m_form.utf8 && path == m_path) {
    m_note->show();  // says why, and what to do instead
    return false;
  }
  BarDocument document = m_form;
  document.text = text();
  QString error;
  if (!document.write(path, &error)) {
    QMessageBox::warning(this, QStringLiteral("ribasoUI"), error);
    return false;
  }
  if (!m_form.utf8) {
    // The new file is UTF-8: it can be saved like any other.
    m_form.utf8 = true;
    m_note->hide();
  }
  m_path = path;
  m_editor->document()->setModified(false);
  updateTitle();
  // Announced last, so that a slot called directly by the signal finds the new path and an
  // unmodified document.
  emit DocumentEvents::instance()->saved(path);
  return true;
}

void ContentView::closeEvent(QCloseEvent *event) {
  if (!m_editor->document()->isModified()) {
    event->accept();
    return;
  }
  const auto answer =
      QMessageBox::question(this, QStringLiteral("ribasoUI"), QStringLiteral("変更を保存しますか?"),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // Only a discard or a save that succeeded lets the window go; a failed or dismissed save keeps
  // it open with its text.
  if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save()))
    event->accept();
  else
    event->ignore();
}

void ContentView::updateTitle() {
  const QString name = m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
  // Qt replaces "[*]" with the modified mark, or with nothing while the document is unchanged.
  setWindowTitle(name + QStringLiteral("[*]"));
}
