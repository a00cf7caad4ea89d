// The pane that shows the PDF of a finished TeX run, with a button that
// opens the same file in the desktop's own viewer.
#pragma once

#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QTemporaryFile;

class PdfPreview : public QWidget {
  Q_OBJECT

 public:
  explicit PdfPreview(QWidget *parent = nullptr);

  // False, with the pane hidden, when `path` is no readable PDF.
  bool showPdf(const QString &path);
  QString pdfPath() const { return m_path; }
  int pageCount() const;

 private:
  QPdfDocument *m_document;
  QPdfView *m_view;
  QLabel *m_name;
  QPushButton *m_openButton;
  QString m_path;
  QTemporaryFile *m_copy = nullptr;
};
