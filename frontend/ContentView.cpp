#include "ContentView.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "BarDocument.h"

namespace {

const QString textFilter = QStringLiteral("テキストファイル (*.txt);;すべてのファイル (*)");

}  // namespace

ContentView::ContentView(QWidget *parent) : QMainWindow(parent), m_editor(new QPlainTextEdit(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
  m_editor->setFont(font);
  setCentralWidget(m_editor);

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  addDocumentActions(file, this);
  file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &ContentView::save);
  file->addAction(QStringLiteral("Save &As…"), QKeySequence::SaveAs, this, &ContentView::saveAs);
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), QKeySequence::Close, this, &QWidget::close);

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
  const BarDocument document = BarDocument::read(path, &error);
  if (!error.isEmpty()) {
    QMessageBox::warning(nullptr, QStringLiteral("ribasoUI"), error);
    return nullptr;
  }
  auto *view = new ContentView();
  view->load(path, document.text);
  view->show();
  return view;
}

void ContentView::chooseAndOpen(QWidget *parent) {
  const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), textFilter);
  if (!path.isEmpty()) openDocument(path);
}

void ContentView::addDocumentActions(QMenu *menu, QWidget *parent) {
  menu->addAction(QStringLiteral("&New"), QKeySequence::New, parent, [] { newDocument(); });
  menu->addAction(QStringLiteral("&Open…"), QKeySequence::Open, parent, [parent] { chooseAndOpen(parent); });
}

QString ContentView::text() const { return m_editor->toPlainText(); }

void ContentView::load(const QString &path, const QString &text) {
  m_editor->setPlainText(text);
  m_editor->document()->setModified(false);
  m_path = path;
  updateTitle();
}

bool ContentView::save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

bool ContentView::saveAs() {
  const QString path = QFileDialog::getSaveFileName(this, QString(), m_path, textFilter);
  return !path.isEmpty() && saveTo(path);
}

bool ContentView::saveTo(const QString &path) {
  QString error;
  if (!BarDocument{text()}.write(path, &error)) {
    QMessageBox::warning(this, QStringLiteral("ribasoUI"), error);
    return false;
  }
  m_path = path;
  m_editor->document()->setModified(false);
  updateTitle();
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
  if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save()))
    event->accept();
  else
    event->ignore();
}

void ContentView::updateTitle() {
  const QString name = m_path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_path).fileName();
  setWindowTitle(name + QStringLiteral("[*]"));
}
