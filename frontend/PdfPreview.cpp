#include "PdfPreview.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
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
  if (m_document->load(path) != QPdfDocument::Error::None) {
    hide();
    return false;
  }
  m_path = path;
  m_name->setText(QFileInfo(path).fileName());
  show();
  return true;
}

int PdfPreview::pageCount() const { return m_document->pageCount(); }
