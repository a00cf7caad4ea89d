#include "PdfPreview.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

PdfPreview::PdfPreview(QWidget *parent)
    : QWidget(parent),
      m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this)),
      m_name(new QLabel(this)),
      m_openButton(new QPushButton(QStringLiteral("ビューアで開く"), this)) {
  m_openButton->setObjectName(QStringLiteral("openPdfButton"));
  m_view->setDocument(m_document);
  m_view->setPageMode(QPdfView::PageMode::MultiPage);
  m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
  m_view->setMinimumWidth(360);

  auto *top = new QHBoxLayout();
  top->addWidget(m_name, 1);
  top->addWidget(m_openButton);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(m_view, 1);

  connect(m_openButton, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)); });
  hide();
}

bool PdfPreview::showPdf(const QString &path) {
  m_document->close();
  m_path.clear();
  // The view reads its file lazily, and the next TeX run rewrites the PDF in
  // place: so it reads a copy of its own.
  auto *copy = new QTemporaryFile(this);
  QFile original(path);
  const bool copied = copy->open() && original.open(QIODevice::ReadOnly) &&
                      copy->write(original.readAll()) == original.size() && copy->flush();
  if (!copied || m_document->load(copy->fileName()) != QPdfDocument::Error::None) {
    delete copy;
    hide();
    return false;
  }
  delete m_copy;
  m_copy = copy;
  m_path = path;
  m_name->setText(QFileInfo(path).fileName());
  show();
  return true;
}

int PdfPreview::pageCount() const { return m_document->pageCount(); }
