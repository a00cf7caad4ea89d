/*
 * Shows a PDF with controls for pages, zoom, printing, saving and opening it elsewhere. showPdf
 * copies the file into a temporary one and loads that, so drawing, printing and saving work from
 * the copy, while the original path supplies the names and goes to the external viewer. Buttons
 * and keys change the view, whose signals lead back to updateControls, which rewrites the spin box
 * and labels. Zoom steps start from the scale actually drawn, even in a fit mode. The pane stays
 * hidden until a sheet has loaded.
 */
#include "PdfPreview.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "SheetFiles.h"

namespace {

// Okurigana must stay legible on a B4 sheet, and a whole sheet must fit.
constexpr qreal minimumZoom = 0.1;
constexpr qreal maximumZoom = 8.0;
constexpr qreal zoomStep = 1.25;
constexpr int previewMinimumWidth = 360;
// A page image at 1200 dpi would take half a gigabyte; 600 dpi is finer than toner.
constexpr int maximumPrintDpi = 600;

QPushButton *toolButton(const QString &text, const QString &name, const QString &tip, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  return button;
}

}  // namespace

PdfPreview::PdfPreview(QWidget *parent)
    : QWidget(parent),
      m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this)),
      m_name(new QLabel(this)),
      m_banner(new QLabel(this)),
      m_page(new QSpinBox(this)),
      m_pageCount(new QLabel(this)),
      m_zoomLabel(new QLabel(this)) {
  m_view->setObjectName(QStringLiteral("pdfView"));
  m_view->setDocument(m_document);
  m_view->setPageMode(QPdfView::PageMode::MultiPage);
  m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  m_view->setMinimumWidth(previewMinimumWidth);
  // Wheel and resize events arrive at the viewport, not at the view, so the filter sits there.
  m_view->viewport()->installEventFilter(this);

  m_banner->setObjectName(QStringLiteral("previewBanner"));
  m_banner->setWordWrap(true);
  m_banner->setStyleSheet(QStringLiteral("background: #fff3c4; color: #5a4300; padding: 4px;"));
  m_banner->hide();
  m_page->setObjectName(QStringLiteral("pageSpin"));
  m_page->setMinimum(1);
  m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));

  auto *open = toolButton(QStringLiteral("ビューアで開く"), QStringLiteral("openPdfButton"), QString(), this);
  auto *print = toolButton(QStringLiteral("印刷…"), QStringLiteral("printButton"), QString(), this);
  auto *save = toolButton(QStringLiteral("PDFを保存…"), QStringLiteral("savePdfButton"),
                          QStringLiteral("シートのPDFを好きな名前と場所に保存します"), this);
  auto *previous = toolButton(QStringLiteral("◀"), QStringLiteral("previousPageButton"),
                              QStringLiteral("前のページ"), this);
  auto *next =
      toolButton(QStringLiteral("▶"), QStringLiteral("nextPageButton"), QStringLiteral("次のページ"), this);
  auto *out =
      toolButton(QStringLiteral("−"), QStringLiteral("zoomOutButton"), QStringLiteral("縮小 (Ctrl+-)"), this);
  auto *in =
      toolButton(QStringLiteral("+"), QStringLiteral("zoomInButton"), QStringLiteral("拡大 (Ctrl++)"), this);
  auto *width = toolButton(QStringLiteral("幅に合わせる"), QStringLiteral("fitWidthButton"), QString(), this);
  auto *page = toolButton(QStringLiteral("ページ全体"), QStringLiteral("fitPageButton"), QString(), this);

  // Short rows, so that the pane fits beside the form on a small screen.
  m_name->setWordWrap(true);
  auto *top = new QHBoxLayout();
  top->addWidget(m_name, 1);
  for (QWidget *widget : std::initializer_list<QWidget *>{print, save, open}) top->addWidget(widget);
  auto *tools = new QHBoxLayout();
  for (QWidget *widget : std::initializer_list<QWidget *>{previous, m_page, m_pageCount, next})
    tools->addWidget(widget);
  tools->addStretch(1);
  for (QWidget *widget : std::initializer_list<QWidget *>{out, m_zoomLabel, in}) tools->addWidget(widget);
  auto *fits = new QHBoxLayout();
  fits->addStretch(1);
  fits->addWidget(width);
  fits->addWidget(page);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(m_banner);
  layout->addLayout(tools);
  layout->addLayout(fits);
  layout->addWidget(m_view, 1);

  connect(open, &QPushButton::clicked, this, &PdfPreview::openInViewer);
  connect(print, &QPushButton::clicked, this, &PdfPreview::print);
  connect(save, &QPushButton::clicked, this, &PdfPreview::saveCopy);
  connect(previous, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
  connect(next, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
  // updateControls also sets this box, which raises valueChanged again. The comparison ends that
  // loop: on page index 2 the box says 3, and 3 - 1 equals the current page, so no jump follows.
  connect(m_page, &QSpinBox::valueChanged, this, [this](int value) {
    if (value - 1 != currentPage()) goToPage(value - 1);
  });
  // A lambda, because clicked passes a bool and a member pointer would not carry the default
  // anchor.
  connect(out, &QPushButton::clicked, this, [this] { zoomOut(); });
  connect(in, &QPushButton::clicked, this, [this] { zoomIn(); });
  connect(width, &QPushButton::clicked, this, &PdfPreview::fitWidth);
  connect(page, &QPushButton::clicked, this, &PdfPreview::fitPage);
  connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, &PdfPreview::updateControls);
  connect(m_view, &QPdfView::zoomFactorChanged, this, &PdfPreview::updateControls);
  connect(m_view, &QPdfView::zoomModeChanged, this, &PdfPreview::updateControls);
  // Ctrl+= is accepted too, since on many keyboards the plus sign shares that key and needs Shift.
  for (const QKeySequence &keys :
       {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
    connect(new QShortcut(keys, this, nullptr, nullptr, Qt::WindowShortcut), &QShortcut::activated, this,
            [this] { zoomIn(); });
  connect(new QShortcut(QKeySequence::ZoomOut, this, nullptr, nullptr, Qt::WindowShortcut),
          &QShortcut::activated, this, [this] { zoomOut(); });
  hide();
}

PdfPreview::~PdfPreview() {
  // The connections go before the document is detached, so that a page or zoom change caused by
  // detaching cannot run updateControls.
  m_view->pageNavigator()->disconnect(this);
  m_view->disconnect(this);
  m_view->setDocument(nullptr);
  m_document->disconnect();
}

bool PdfPreview::showPdf(const QString &path) {
  // The next sheet of the same text is read at the place the last one was.
  const int vertical = m_view->verticalScrollBar()->value();
  // Both positions are read before close(), which empties the view and its scroll ranges. The path
  // is likewise compared before it is cleared.
  const int horizontal = m_view->horizontalScrollBar()->value();
  const bool sameFile = path == m_path;
  m_document->close();
  // After a failed load the path stays empty, so the next sheet counts as a new file and opens at
  // full width.
  m_path.clear();
  // The view reads its file lazily, and the next TeX run rewrites the PDF in
  // place: so it reads a copy of its own.
  auto *copy = new QTemporaryFile(this);
  QFile original(path);
  // Opening the temporary file gives it its name. The flush matters because load() reads by that
  // name and would miss bytes still in the buffer; a short write counts as failure.
  const bool copied = copy->open() && original.open(QIODevice::ReadOnly) &&
                      copy->write(original.readAll()) == original.size() && copy->flush();
  if (!copied || m_document->load(copy->fileName()) != QPdfDocument::Error::None) {
    delete copy;
    hide();
    return false;
  }
  // The earlier copy goes only now, when the document has already moved to the new one.
  delete m_copy;
  m_copy = copy;
  m_path = path;
  m_outdated = false;
  m_banner->hide();
  m_name->setText(QFileInfo(path).fileName());
  show();
  // A new sheet is first seen across its whole width.
  if (!sameFile) m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  if (sameFile) {
    // The scroll bars clamp these values, so a sheet with fewer pages than the last ends up at its
    // end.
    m_view->verticalScrollBar()->setValue(vertical);
    m_view->horizontalScrollBar()->setValue(horizontal);
  }
  // Called directly, because a new sheet can change the page count without changing the current
  // page or the zoom, and then no signal would come.
  updateControls();
  return true;
}

// The sheet stays loaded and usable. The next successful showPdf clears the mark and hides the
// banner.
void PdfPreview::markOutdated(const QString &reason) {
  m_outdated = true;
  m_banner->setText(reason);
  m_banner->show();
}

QString PdfPreview::outdatedReason() const { return m_outdated ? m_banner->text() : QString(); }

int PdfPreview::pageCount() const { return m_document->pageCount(); }

int PdfPreview::currentPage() const { return m_view->pageNavigator()->currentPage(); }

void PdfPreview::goToPage(int page) {
  // Because of this check, the previous button on the first page and the next button on the last
  // do nothing, as does any jump without a document.
  if (page < 0 || page >= pageCount()) return;
  m_view->pageNavigator()->jump(page, QPointF(), 0);
  updateControls();
}

qreal PdfPreview::zoomFactor() const {
  // A custom zoom is the view's own number. Without pages there is nothing to measure, and the
  // division below needs a page size.
  if (m_view->zoomMode() == QPdfView::ZoomMode::Custom || pageCount() == 0) return m_view->zoomFactor();
  // In a fit mode the view works the scale out itself; this is the same sum.
  const QSizeF page = m_document->pagePointSize(std::max(currentPage(), 0)) * (logicalDpiX() / 72.0);
  const QMargins margins = m_view->documentMargins();
  const QSize room =
      m_view->viewport()->size() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  // PDF sizes are in points, 72 to the inch. At 96 dpi a page 540 points wide is 720 pixels, so
  // 360 pixels of room give 0.5.
  const qreal byWidth = room.width() / page.width();
  if (m_view->zoomMode() == QPdfView::ZoomMode::FitToWidth) return byWidth;
  // The smaller ratio fits both ways: 0.5 by width and 0.8 by height give 0.5.
  return std::min(byWidth, room.height() / page.height());
}

// The anchor's share of the sheet is taken before the zoom and turned back into a scroll value
// after it. With a viewport 400 high and a maximum of 600, scrolled to 300, a point at 100 lies at
// 400 / 1000 = 0.4. If the sheet doubles to 2000, the new value is 0.4 * 2000 - 100 = 700.
void PdfPreview::setZoom(qreal factor, std::optional<QPoint> anchor) {
  QScrollBar *across = m_view->horizontalScrollBar();
  QScrollBar *down = m_view->verticalScrollBar();
  const QSize room = m_view->viewport()->size();
  const QPoint at = anchor.value_or(QPoint(room.width(), 0));
  // Where the anchor lies on the whole sheet, as a share of its width and height.
  const auto share = [](int scrolled, int offset, int maximum, int page) {
    // The lower bound of 1 prevents a division by zero when the viewport has no size.
    return (scrolled + offset) / qreal(std::max(maximum + page, 1));
  };
  const qreal x = share(across->value(), at.x(), across->maximum(), room.width());
  const qreal y = share(down->value(), at.y(), down->maximum(), room.height());
  // The mode must be Custom for the factor to count, since a fit mode works out its own scale.
  m_view->setZoomMode(QPdfView::ZoomMode::Custom);
  m_view->setZoomFactor(std::clamp(factor, minimumZoom, maximumZoom));
  // The maximum is read again here because the zoom has changed it.
  across->setValue(qRound(x * (across->maximum() + room.width()) - at.x()));
  down->setValue(qRound(y * (down->maximum() + room.height()) - at.y()));
}

// From a fitted 0.8 one step in gives 0.8 * 1.25 = 1.0. setZoom does the clamping.
void PdfPreview::zoomIn(std::optional<QPoint> anchor) { setZoom(zoomFactor() * zoomStep, anchor); }
void PdfPreview::zoomOut(std::optional<QPoint> anchor) { setZoom(zoomFactor() / zoomStep, anchor); }
void PdfPreview::fitWidth() { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); }
void PdfPreview::fitPage() { m_view->setZoomMode(QPdfView::ZoomMode::FitInView); }

void PdfPreview::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(m_path).completeBaseName());
  // Presets the dialog's range to the whole sheet; the user can narrow it there.
  printer.setFromTo(1, pageCount());
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printTo(&printer))
    QMessageBox::warning(this, QStringLiteral("ribasoUI"), QStringLiteral("印刷できませんでした。"));
}

bool PdfPreview::printTo(QPrinter *printer) {
  if (pageCount() == 0) return false;
  const int first = printer->fromPage() > 0 ? printer->fromPage() - 1 : 0;
  // The printer counts pages from 1 and uses 0 for no range. For a sheet of 5 pages, a range of 2
  // to 9 becomes indexes 1 to 4.
  const int last = printer->toPage() > 0 ? std::min(printer->toPage(), pageCount()) - 1 : pageCount() - 1;
  // Each page goes out in the orientation it was typeset in (B4 sheets are landscape).
  const QSizeF firstPage = m_document->pagePointSize(first);
  // Set before the painter begins, from the first page to be printed.
  printer->setPageOrientation(firstPage.width() > firstPage.height() ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(printer)) return false;
  const int dpi = std::min(printer->resolution(), maximumPrintDpi);
  for (int page = first; page <= last; ++page) {
    // begin() has already started the first page, so newPage() is called only between pages;
    // otherwise a blank sheet would come out first.
    if (page > first && !printer->newPage()) return false;
    const QSizeF points = m_document->pagePointSize(page);
    // A page 720 points wide at 600 dpi becomes 720 * 600 / 72 = 6000 pixels.
    const QImage image = m_document->render(page, (points * dpi / 72.0).toSize());
    if (image.isNull()) return false;
    // The whole page on the paper, in its proportions.
    const QRectF paper = printer->pageLayout().paintRectPixels(printer->resolution());
    // The paper is measured at the printer's full resolution while the image may be capped, so
    // drawing into this rectangle also scales the image up.
    const QSizeF fitted = QSizeF(image.size()).scaled(paper.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, 0), fitted), image);
  }
  return painter.end();
}

void PdfPreview::saveCopy() {
  // The copy the pane reads is the sheet shown, even while TeX rewrites the original.
  if (m_copy != nullptr) saveCopyAs(this, m_copy->fileName(), m_path, QStringLiteral("PDF (*.pdf)"));
}

// False as well when no sheet has been loaded yet.
bool PdfPreview::saveCopyTo(const QString &path) {
  return m_copy != nullptr && copyReplacing(m_copy->fileName(), path);
}

void PdfPreview::openInViewer() {
  // The viewer gets the original path, not the temporary copy, which is deleted once another sheet
  // loads.
  openOnDesktop(this, m_path,
                QStringLiteral("PDFを開くビューアが見つかりません（Debian: sudo apt install evince など）。"
                               "シートは%1にあります。「印刷…」や「PDFを保存…」も使えます。")
                    .arg(m_path));
}

QImage PdfPreview::rendered() const { return m_view->viewport()->grab().toImage(); }

bool PdfPreview::eventFilter(QObject *watched, QEvent *event) {
  if (watched == m_view->viewport() && event->type() == QEvent::Wheel) {
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // Only the sign counts, so each wheel event is one zoom step however far it turned.
      // Returning true keeps the view from scrolling too.
      const int steps = wheel->angleDelta().y();
      const QPoint under = wheel->position().toPoint();
      if (steps > 0) zoomIn(under);
      if (steps < 0) zoomOut(under);
      return true;
    }
  }
  // A fitted scale changes with the pane: the label says the scale drawn.
  if (watched == m_view->viewport() && event->type() == QEvent::Resize) updateControls();
  return QWidget::eventFilter(watched, event);
}

void PdfPreview::updateControls() {
  const int pages = std::max(pageCount(), 1);
  // The maximum comes before the value, which would otherwise be clamped to the old one: going
  // from 2 pages to 5, page 4 would show as 2.
  m_page->setMaximum(pages);
  m_page->setValue(std::max(currentPage(), 0) + 1);
  m_pageCount->setText(QStringLiteral("/ %1").arg(pages));
  m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(zoomFactor() * 100)));
}
