// The preview pane on generated sheets: zoom by buttons, by Ctrl with the
// wheel, by Ctrl++ and Ctrl+- and by the fit modes changes the scale it
// draws at, pages can be stepped through, and a refreshed sheet keeps the
// place it was read at.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "PdfPreview.h"
#include "frontend_test_support.h"

class PreviewTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;

  QString sheet(int pages) {
    const QString path = m_dir.filePath(QStringLiteral("sheet%1.pdf").arg(pages));
    // Ink in the middle of the page, which stays in sight however it is zoomed.
    return writeSheet(path, pages, 1) ? path : QString();
  }

  // Shows `pages` pages in a pane of a fixed size.
  void show(PdfPreview &preview, int pages) {
    preview.resize(700, 800);
    QVERIFY(preview.showPdf(sheet(pages)));
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QVERIFY(!settledImage([&preview] { return preview.rendered(); }).isNull());
  }

  static void wheel(PdfPreview &preview, int delta) {
    QWidget *viewport = preview.findChild<QAbstractScrollArea *>(QStringLiteral("pdfView"))->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
  }

 private slots:
  void zoomChangesTheDrawnScale() {
    PdfPreview preview;
    show(preview, 1);
    const qreal fitted = preview.zoomFactor();
    const QRect fittedInk = inkBox(settledImage([&preview] { return preview.rendered(); }));
    preview.findChild<QPushButton *>(QStringLiteral("zoomInButton"))->click();
    QCOMPARE(preview.zoomFactor(), fitted * 1.25);
    QTRY_VERIFY(inkBox(preview.rendered()).width() > fittedInk.width() * 1.2);

    wheel(preview, -120);
    QVERIFY(qAbs(preview.zoomFactor() - fitted) < 0.01);
    wheel(preview, -120);
    QVERIFY(preview.zoomFactor() < fitted);
    QTRY_VERIFY(inkBox(preview.rendered()).width() < fittedInk.width());

    // The keys of every zooming program.
    const qreal beforeKeys = preview.zoomFactor();
    QApplication::setActiveWindow(&preview);
    QTest::keyClick(&preview, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(preview.zoomFactor(), beforeKeys * 1.25);
    QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(preview.zoomFactor(), beforeKeys);

    // A whole A4 page in a pane taller than wide is scaled by its width less than by fitting it all.
    preview.fitPage();
    const qreal page = preview.zoomFactor();
    preview.fitWidth();
    QVERIFY(preview.zoomFactor() > page);
    QTRY_COMPARE(inkBox(preview.rendered()).width(), fittedInk.width());
  }

  // Vertical text starts at the right of the page: zooming in keeps the
  // top-right corner in sight, and the wheel the point under the mouse.
  void zoomKeepsTheStartOfAVerticalPageInView() {
    const QString path = m_dir.filePath(QStringLiteral("vertical.pdf"));
    QVERIFY(writeSheet(path, 1, 2));  // ink in the right quarter of the page only
    PdfPreview preview;
    preview.resize(700, 800);
    QVERIFY(preview.showPdf(path));
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    const auto drawn = [&preview] { return preview.rendered(); };
    const QRect fitted = inkBox(settledImage(drawn));
    QVERIFY(!fitted.isEmpty());
    auto *label = preview.findChild<QLabel *>(QStringLiteral("zoomLabel"));
    QCOMPARE(label->text(), QStringLiteral("%1%").arg(qRound(preview.zoomFactor() * 100)));
    for (int step = 0; step < 4; ++step) preview.zoomIn();
    const QRect zoomed = inkBox(settledImage(drawn));
    QVERIFY2(zoomed.width() > fitted.width() * 1.5,
             qPrintable(QStringLiteral("%1 %2").arg(zoomed.width()).arg(fitted.width())));
    QCOMPARE(label->text(), QStringLiteral("%1%").arg(qRound(preview.zoomFactor() * 100)));

    // Out again and in by the wheel over the ink: the ink stays under the mouse.
    preview.fitWidth();
    const QRect again = inkBox(settledImage(drawn));
    QWidget *viewport = preview.findChild<QAbstractScrollArea *>(QStringLiteral("pdfView"))->viewport();
    const QPoint over = again.center();
    for (int step = 0; step < 3; ++step) {
      QWheelEvent event(over, viewport->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    }
    QVERIFY(inkBox(settledImage(drawn)).contains(over));
  }

  // 印刷… on a PDF printer: every page of the sheet, with its ink where it was.
  void printingGivesTheSheetsPages() {
    PdfPreview preview;
    show(preview, 3);
    const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    QVERIFY(preview.printTo(&printer));
    QPdfDocument result;
    QCOMPARE(result.load(printed), QPdfDocument::Error::None);
    QCOMPARE(result.pageCount(), 3);
    QPdfDocument original;
    QCOMPARE(original.load(preview.pdfPath()), QPdfDocument::Error::None);
    for (int page = 0; page < 3; ++page) {
      const QSize size(298, 421);
      const QRect expected = inkBox(original.render(page, size));
      const QRect got = inkBox(result.render(page, size));
      QVERIFY(!got.isEmpty());
      // Printers keep a margin, so the page comes out a little smaller.
      QVERIFY2(qAbs(got.center().x() - expected.center().x()) < 30 &&
                   qAbs(got.center().y() - expected.center().y()) < 30,
               qPrintable(QStringLiteral("page %1").arg(page)));
    }
  }

  void theSheetCanBeSavedAndTheMissingViewerIsNamed() {
    PdfPreview preview;
    show(preview, 2);
    const QString copy = m_dir.filePath(QStringLiteral("保存したシート.pdf"));
    QVERIFY(preview.saveCopyTo(copy));
    QFile saved(copy);
    QFile original(preview.pdfPath());
    QVERIFY(saved.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), original.readAll());
    // The offscreen platform has no viewer for anything.
    const QString said = textOfMessageBoxDuring([&preview] { preview.openInViewer(); });
    QVERIFY2(said.contains(QStringLiteral("ビューアが見つかりません")), qPrintable(said));
  }

  void pagesCanBeSteppedThrough() {
    PdfPreview preview;
    show(preview, 3);
    QCOMPARE(preview.pageCount(), 3);
    QCOMPARE(preview.currentPage(), 0);
    preview.findChild<QPushButton *>(QStringLiteral("nextPageButton"))->click();
    QTRY_COMPARE(preview.currentPage(), 1);
    preview.findChild<QSpinBox *>(QStringLiteral("pageSpin"))->setValue(3);
    QTRY_COMPARE(preview.currentPage(), 2);
    preview.findChild<QPushButton *>(QStringLiteral("nextPageButton"))->click();
    QCOMPARE(preview.currentPage(), 2);
    preview.findChild<QPushButton *>(QStringLiteral("previousPageButton"))->click();
    QTRY_COMPARE(preview.currentPage(), 1);
  }

  void refreshedSheetKeepsItsPlace() {
    PdfPreview preview;
    show(preview, 3);
    preview.zoomIn();
    auto *scroll = preview.findChild<QAbstractScrollArea *>(QStringLiteral("pdfView"))->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 500);
    scroll->setValue(500);
    const qreal zoom = preview.zoomFactor();
    preview.markOutdated(QStringLiteral("作成中です。"));
    QVERIFY(preview.isOutdated());
    QVERIFY(preview.showPdf(sheet(3)));
    QVERIFY(!preview.isOutdated());
    QCOMPARE(scroll->value(), 500);
    QCOMPARE(preview.zoomFactor(), zoom);
  }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
