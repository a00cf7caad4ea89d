// The window drives the real ribaso on the examples and then lualatex, and
// the PDF appears in the preview. With RIBASO_SCREENSHOT set, the window is
// saved there as a picture once the PDF shows (docs/ holds one).
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "MainView.h"
#include "PdfPreview.h"

namespace {

bool copyTree(const QString &from, const QString &to) {
  QDir source(from);
  if (!QDir().mkpath(to)) return false;
  for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
      return false;
  }
  return true;
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void examplesBecomeAPdfInThePreview() {
    const QString lualatex = QStandardPaths::findExecutable(QStringLiteral("lualatex"));
    if (lualatex.isEmpty()) QSKIP("lualatex is not installed");
    QTemporaryDir work;
    const QDir source(QStringLiteral(RIBASO_SOURCE_DIR));
    QVERIFY(copyTree(source.filePath(QStringLiteral("data")), work.filePath(QStringLiteral("data"))));
    QVERIFY(copyTree(source.filePath(QStringLiteral("examples")), work.filePath(QStringLiteral("examples"))));
    // ribaso inherits our working directory, so its data is named for it.
    qputenv("RIBASO_DATA", work.filePath(QStringLiteral("data")).toUtf8());
    qputenv("TEXINPUTS", (source.filePath(QStringLiteral("tex")) + QStringLiteral("//:")).toUtf8());

    QSettings settings(work.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1400, 820);
    view.show();
    view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(QStringLiteral(RIBASO_BINARY));
    view.findChild<QLineEdit *>(QStringLiteral("texPathField"))->setText(lualatex);
    view.setPlainTextPath(work.filePath(QStringLiteral("examples/exam.txt")));
    view.setReadingTextPath(work.filePath(QStringLiteral("examples/exam_kun.txt")));

    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(60000));
    QVERIFY2(view.output().contains(QStringLiteral("文を処理しました。")), qPrintable(view.output()));
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("examples/exam.tex"))));

    view.startTex();
    QVERIFY(finished.wait(240000));
    QVERIFY2(!view.output().startsWith(QStringLiteral("コマンド")), qPrintable(view.output()));
    PdfPreview *preview = view.preview();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->pdfPath(), work.filePath(QStringLiteral("examples/exam.pdf")));
    QVERIFY(preview->pageCount() >= 1);

    const QString screenshot = qEnvironmentVariable("RIBASO_SCREENSHOT");
    if (!screenshot.isEmpty()) {
      QTest::qWait(500);
      QVERIFY(view.grab().save(screenshot));
    }
  }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
