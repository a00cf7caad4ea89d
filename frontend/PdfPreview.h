// The pane that shows the PDF of a finished TeX run: zoom (buttons, Ctrl with
// the wheel, Ctrl++ and Ctrl+-, fit width, fit page), page navigation, a
// scroll position kept when the next run's PDF replaces the sheet, a banner
// when what it shows is older than the texts, and a button that opens the
// file in the desktop's own viewer.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTemporaryFile;

class PdfPreview : public QWidget {
  Q_OBJECT

 public:
  explicit PdfPreview(QWidget *parent = nullptr);
  // The view lets go of the document first: the document, a child made
  // before the view, would otherwise call back into a half-destroyed pane.
  ~PdfPreview() override;

  // False, with the pane hidden, when `path` is no readable PDF.
  bool showPdf(const QString &path);
  // Keeps the sheet in sight under a banner saying why it is no longer current.
  void markOutdated(const QString &reason);
  bool isOutdated() const { return m_outdated; }
  QString outdatedReason() const;

  QString pdfPath() const { return m_path; }
  int pageCount() const;
  int currentPage() const;
  void goToPage(int page);  // 0-based

  // The scale the sheet is drawn at, 1 for its printed size on this screen.
  qreal zoomFactor() const;
  void zoomIn(std::optional<QPoint> anchor = std::nullopt);
  void zoomOut(std::optional<QPoint> anchor = std::nullopt);
  void fitWidth();
  void fitPage();
  // What the pane now draws.
  QImage rendered() const;

  // 印刷…: the print dialog, then every page drawn at the printer's resolution.
  void print();
  // Prints the sheet's pages on `printer`, as set up; false when it cannot.
  bool printTo(QPrinter *printer);
  // PDFを保存…: a copy of the sheet under a name and folder the user chooses.
  void saveCopy();
  bool saveCopyTo(const QString &path);
  // ビューアで開く, which says so when the desktop has no program for a PDF.
  void openInViewer();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Zooms so that `anchor` (a point of the viewport) stays on the same place
  // of the sheet; by default the top-right corner, where vertical text begins.
  void setZoom(qreal factor, std::optional<QPoint> anchor = std::nullopt);
  void updateControls();

  QPdfDocument *m_document;
  QPdfView *m_view;
  QLabel *m_name;
  QLabel *m_banner;
  QSpinBox *m_page;
  QLabel *m_pageCount;
  QLabel *m_zoomLabel;
  QString m_path;
  QTemporaryFile *m_copy = nullptr;
  bool m_outdated = false;
};
