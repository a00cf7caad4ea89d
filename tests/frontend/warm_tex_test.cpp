// The window's waiting LuaLaTeX, with the real ribaso and lualatex on the
// example sheet: the second save is typeset by the run that waits with the
// preamble read and gives the pages a normal run gives; a changed style
// header or package file makes the window run TeX the normal way; and the
// first sheet with an empty font cache says that the fonts are being prepared.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "ContentView.h"
#include "MainView.h"
#include "PdfPreview.h"
#include "frontend_test_support.h"

namespace {

constexpr int sheetWait = 240000;
constexpr int waitingWait = 60000;
const QString fontsMessage = QStringLiteral("フォントを準備しています");

// What poppler reads from the sheet, and its pages.
struct Pages {
  QString text;
  int count = 0;
};

Pages pagesOf(const QString &pdf) {
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  text.waitForFinished();
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  info.waitForFinished();
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  const qsizetype at = infoText.indexOf(QStringLiteral("Pages:"));
  const int count = at < 0 ? 0 : infoText.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  return {QString::fromUtf8(text.readAllStandardOutput()), count};
}

bool replaceText(const QString &path, const QByteArray &from, const QByteArray &to) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray text = file.readAll();
  file.close();
  if (!text.contains(from)) return false;
  return writeText(path, QString::fromUtf8(text.replace(from, to)));
}

bool appendText(const QString &path, const QByteArray &text) {
  QFile file(path);
  return file.open(QIODevice::Append) && file.write(text) == text.size();
}

}  // namespace

class WarmTexTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_work;
  QString m_lualatex;

  QString path(const QString &name) const { return m_work.filePath(name); }

  void prepare(MainView &view, const QString &plain) {
    view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(QStringLiteral(RIBASO_BINARY));
    view.findChild<QLineEdit *>(QStringLiteral("texPathField"))->setText(m_lualatex);
    view.setPlainTextPath(plain);
    view.setReadingTextPath(path(QStringLiteral("examples/exam_kun.txt")));
  }

 private slots:
  void initTestCase() {
    m_lualatex = QStandardPaths::findExecutable(QStringLiteral("lualatex"));
    if (m_lualatex.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("lualatex or pdftotext is not installed");
    const QDir source(QStringLiteral(RIBASO_SOURCE_DIR));
    // Copies: the tests change the style header and the package.
    for (const QString &folder : {QStringLiteral("data"), QStringLiteral("examples"), QStringLiteral("tex")})
      QVERIFY(copyTree(source.filePath(folder), path(folder)));
    qputenv("RIBASO_DATA", path(QStringLiteral("data")).toUtf8());
    qputenv("TEXINPUTS", (path(QStringLiteral("tex")) + QStringLiteral("//:")).toUtf8());
  }

  void theSecondSaveIsTypesetByTheWaitingRun() {
    QSettings settings(path(QStringLiteral("warm.ini")), QSettings::IniFormat);
    MainView view(&settings);
    const QString sheet = path(QStringLiteral("examples/sheet.txt"));
    const QString pdf = path(QStringLiteral("examples/sheet.pdf"));
    QVERIFY(QFile::copy(path(QStringLiteral("examples/exam.txt")), sheet));
    prepare(view, sheet);
    QSignalSpy finished(&view, &MainView::runFinished);
    const auto make = [&] {
      view.startMake();
      return finished.wait(sheetWait) && view.statusText().contains(QStringLiteral("TeX: 完了しました"));
    };

    QVERIFY2(make(), qPrintable(view.statusText() + view.output()));
    QVERIFY(!view.texRunWasWarm());
    const Pages cold = pagesOf(pdf);
    QVERIFY(cold.count >= 1 && cold.text.contains(QStringLiteral("観")));
    QTRY_VERIFY_WITH_TIMEOUT(view.texIsWaiting(), waitingWait);

    // Saved unchanged: the waiting run gives the same pages, beside the text as a normal run leaves them.
    QVERIFY(QFile::remove(pdf));
    ContentView *plain = ContentView::showDocument(sheet);
    QVERIFY(plain && plain->save());
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().contains(QStringLiteral("TeX: 完了しました")), qPrintable(view.output()));
    QVERIFY(view.texRunWasWarm());
    const Pages warm = pagesOf(pdf);
    QCOMPARE(warm.count, cold.count);
    QCOMPARE(warm.text, cold.text);
    QCOMPARE(view.preview()->pdfPath(), pdf);
    QCOMPARE(view.preview()->pageCount(), cold.count);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("examples/sheet.aux"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("examples/sheet.log"))));

    // A changed style header gives another preamble: a normal run, which no longer waits for fonts.
    QTRY_VERIFY_WITH_TIMEOUT(view.texIsWaiting(), waitingWait);
    const QString header = path(QStringLiteral("data/style/xb4w.hd"));
    QVERIFY(replaceText(header, "\\begin{document}", "\\setlength\\parskip{1pt}\n\\begin{document}"));
    QVERIFY(make());
    QVERIFY(!view.texRunWasWarm());
    QVERIFY(!view.statusText().contains(fontsMessage));
    QCOMPARE(pagesOf(pdf).text, cold.text);

    // So does a package file changed after the waiting run read it.
    QTRY_VERIFY_WITH_TIMEOUT(view.texIsWaiting(), waitingWait);
    QVERIFY(appendText(path(QStringLiteral("tex/ribaso.sty")), "% edited\n"));
    QVERIFY(make());
    QVERIFY(!view.texRunWasWarm());

    // And the one after it is warm again.
    QTRY_VERIFY_WITH_TIMEOUT(view.texIsWaiting(), waitingWait);
    QVERIFY(make());
    QVERIFY(view.texRunWasWarm());
    QCOMPARE(pagesOf(pdf).text, cold.text);
  }

  // A TeX error in the sheet: the waiting run fails, and the normal run's failure is what the window shows.
  void aFailingSheetIsReportedAsANormalRunReportsIt() {
    QSettings settings(path(QStringLiteral("fail.ini")), QSettings::IniFormat);
    MainView view(&settings);
    const QString sheet = path(QStringLiteral("examples/broken.txt"));
    QVERIFY(QFile::copy(path(QStringLiteral("examples/exam.txt")), sheet));
    prepare(view, sheet);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(sheetWait));
    QTRY_VERIFY_WITH_TIMEOUT(view.texIsWaiting(), waitingWait);
    // The .tex ribaso wrote, broken after it: the TeX run alone.
    QVERIFY(replaceText(path(QStringLiteral("examples/broken.tex")), "\\end{document}",
                        "\\undefinedcommand\n\\end{document}"));
    view.startTex();
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().contains(QStringLiteral("TeX: 失敗しました")), qPrintable(view.statusText()));
    QVERIFY(!view.texRunWasWarm());
    QVERIFY(view.output().contains(QStringLiteral("Undefined control sequence")));
  }

  void anEmptyFontCacheIsSaidToBeFilled() {
    QTemporaryDir cache;
    qputenv("TEXMFVAR", cache.path().toUtf8());
    qputenv("TEXMFCACHE", cache.path().toUtf8());
    QSettings settings(path(QStringLiteral("fonts.ini")), QSettings::IniFormat);
    MainView view(&settings);
    prepare(view, path(QStringLiteral("examples/exam.txt")));
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QTRY_VERIFY_WITH_TIMEOUT(view.statusText().contains(QStringLiteral("TeX: 実行中")), waitingWait);
    QVERIFY2(view.statusText().contains(fontsMessage), qPrintable(view.statusText()));
    // Not worth the ten seconds here: the run is stopped.
    view.cancelbottun();
    QVERIFY(finished.wait(sheetWait));
    qunsetenv("TEXMFVAR");
    qunsetenv("TEXMFCACHE");
  }
};

QTEST_MAIN(WarmTexTest)
#include "warm_tex_test.moc"
