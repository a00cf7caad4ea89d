// The window drives the real ribaso and lualatex on the examples: 作成 gives
// the sheet in the preview, a saved edit gives the next sheet (told apart by
// its pixels), a failed run marks the sheet and keeps TeX off the old .tex,
// the layout なし gives a .tex, and a reading text that does not match lists
// its sentence and opens both texts at it. With HTMLも作る the run writes the
// HTML page, which the window then opens and saves while it is current. With RIBASO_SCREENSHOT set, the
// window is saved there as a picture once the sheet shows (docs/ holds one).
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "ContentView.h"
#include "MainView.h"
#include "PdfPreview.h"
#include "frontend_test_support.h"

namespace {

constexpr int ribasoWait = 60000;
constexpr int sheetWait = 240000;

QString readText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_work;
  QString m_lualatex;

  QString example(const QString &name) const { return m_work.filePath(QStringLiteral("examples/") + name); }

  void prepare(MainView &view, const QString &plain, const QString &reading) {
    view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(QStringLiteral(RIBASO_BINARY));
    view.findChild<QLineEdit *>(QStringLiteral("texPathField"))->setText(m_lualatex);
    view.setPlainTextPath(plain);
    view.setReadingTextPath(reading);
  }

 private slots:
  void initTestCase() {
    m_lualatex = QStandardPaths::findExecutable(QStringLiteral("lualatex"));
    const QDir source(QStringLiteral(RIBASO_SOURCE_DIR));
    QVERIFY(copyTree(source.filePath(QStringLiteral("data")), m_work.filePath(QStringLiteral("data"))));
    QVERIFY(
        copyTree(source.filePath(QStringLiteral("examples")), m_work.filePath(QStringLiteral("examples"))));
    // ribaso inherits our working directory, so its data is named for it.
    qputenv("RIBASO_DATA", m_work.filePath(QStringLiteral("data")).toUtf8());
    qputenv("TEXINPUTS", (source.filePath(QStringLiteral("tex")) + QStringLiteral("//:")).toUtf8());
  }

  void cleanup() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      if (auto *view = qobject_cast<ContentView *>(widget)) {
        view->editor()->document()->setModified(false);
        view->close();
      }
    }
  }

  void oneClickGivesTheSheetAndEditsGiveTheNext() {
    if (m_lualatex.isEmpty()) QSKIP("lualatex is not installed");
    QSettings settings(m_work.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1600, 1000);
    view.show();
    // A copy, since this test edits it.
    const QString sheet = example(QStringLiteral("sheet.txt"));
    QVERIFY(QFile::copy(example(QStringLiteral("exam.txt")), sheet));
    prepare(view, sheet, example(QStringLiteral("exam_kun.txt")));

    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().contains(QStringLiteral("TeX: 完了しました")), qPrintable(view.output()));
    // The example's only note (而 is unread) is no problem of the sheet.
    QVERIFY2(view.statusText().startsWith(
                 QStringLiteral("ribaso: 完了しました。注意のあった文があります（終了コード: 0）")),
             qPrintable(view.statusText()));
    QCOMPARE(view.report().sheetProblems, 0);
    PdfPreview *preview = view.preview();
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->pdfPath(), example(QStringLiteral("sheet.pdf")));
    QVERIFY(preview->pageCount() >= 1);
    const auto drawn = [preview] { return preview->rendered(); };
    const QImage first = settledImage(drawn);
    QVERIFY(!first.isNull());

    const QString screenshot = qEnvironmentVariable("RIBASO_SCREENSHOT");
    if (!screenshot.isEmpty()) {
      QTest::qWait(500);
      QVERIFY(view.grab().save(screenshot));
    }

    // Printed on a PDF printer, the sheet keeps its pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_work.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(preview->printTo(&printer));
    QPdfDocument printed;
    QCOMPARE(printed.load(printer.outputFileName()), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), preview->pageCount());
    QVERIFY(!inkBox(printed.render(0, QSize(400, 300))).isEmpty());

    // Zooming out draws the same sheet smaller; fitted to the width it fills the pane again.
    const QRect fitted = inkBox(first);
    preview->zoomOut();
    QVERIFY(inkBox(settledImage(drawn)).width() < fitted.width() * 0.85);
    preview->fitWidth();
    QCOMPARE(inkBox(settledImage(drawn)), fitted);

    // Saving the plain text in its document window makes the sheet again.
    ContentView *plain = ContentView::showDocument(sheet);
    QVERIFY(plain);
    const QString text = plain->text();
    plain->editor()->setPlainText(text.left(text.indexOf(QStringLiteral("#大問第二問"))));
    QVERIFY(plain->save());
    QVERIFY(preview->isOutdated());
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(!preview->isOutdated(), qPrintable(view.statusText()));
    const QImage second = settledImage(drawn);
    QVERIFY(!second.isNull() && second != first);

    // A run that cannot start marks the sheet, and TeX stays off the .tex it did not write.
    const QDateTime texTime = QFileInfo(example(QStringLiteral("sheet.pdf"))).lastModified();
    view.setReadingTextPath(example(QStringLiteral("missing_kun.txt")));
    view.startMake();
    QVERIFY(finished.wait(ribasoWait));
    QVERIFY(view.statusText().startsWith(QStringLiteral("ribaso: 失敗しました（終了コード: 9）")));
    QVERIFY(preview->isOutdated());
    view.startTex();
    QVERIFY(view.statusText().contains(QStringLiteral("TeX: 実行しません")));
    QCOMPARE(QFileInfo(example(QStringLiteral("sheet.pdf"))).lastModified(), texTime);
  }

  void noLayoutGivesATexWithoutPreamble() {
    QSettings settings(m_work.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
    MainView view(&settings);
    const QString plain = example(QStringLiteral("none.txt"));
    QVERIFY(QFile::copy(example(QStringLiteral("exam.txt")), plain));
    prepare(view, plain, example(QStringLiteral("exam_kun.txt")));
    view.findChild<QRadioButton *>(QStringLiteral("layout0"))->click();
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(ribasoWait));
    QVERIFY2(view.statusText().startsWith(QStringLiteral("ribaso: 完了しました")), qPrintable(view.output()));
    const QString tex = readText(example(QStringLiteral("none.tex")));
    QVERIFY(tex.contains(QStringLiteral("\\KAN{")));
    QVERIFY(!tex.contains(QStringLiteral("\\documentclass")));
  }

  void theHtmlPageComesOnlyWhenAskedAndWhileCurrent() {
    const QString ini = m_work.filePath(QStringLiteral("html.ini"));
    QSettings settings(ini, QSettings::IniFormat);
    MainView view(&settings);
    const QString plain = example(QStringLiteral("page.txt"));
    const QString page = example(QStringLiteral("page.html"));
    QVERIFY(QFile::copy(example(QStringLiteral("exam.txt")), plain));
    prepare(view, plain, example(QStringLiteral("exam_kun.txt")));
    auto *choice = view.findChild<QCheckBox *>(QStringLiteral("makeHtmlBox"));
    auto *open = view.findChild<QPushButton *>(QStringLiteral("openHtmlButton"));
    auto *save = view.findChild<QPushButton *>(QStringLiteral("saveHtmlButton"));
    QVERIFY(choice && open && save);
    QSignalSpy finished(&view, &MainView::runFinished);

    // Off at first: ribaso is run without --html, so no page and nothing to open.
    QVERIFY(!choice->isChecked());
    view.startMake();
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().startsWith(QStringLiteral("ribaso: 完了しました")), qPrintable(view.output()));
    QVERIFY(QFileInfo::exists(example(QStringLiteral("page.tex"))));
    QVERIFY(!QFileInfo::exists(page));
    QVERIFY(!open->isEnabled() && !save->isEnabled());

    // On, and kept for the next session: 作成 writes the page and the buttons act on it.
    choice->click();
    QVERIFY(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("makehtml")).toBool());
    view.startMake();
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().startsWith(QStringLiteral("ribaso: 完了しました")), qPrintable(view.output()));
    QCOMPARE(view.htmlPath(), page);
    QVERIFY(readText(page).contains(QStringLiteral("vertical-rl")));
    QVERIFY(open->isEnabled() && save->isEnabled());
    // A copy replaces what the chosen file held.
    const QString copy = m_work.filePath(QStringLiteral("配布用.html"));
    QVERIFY(writeText(copy, QStringLiteral("古い内容")));
    QVERIFY(view.saveHtmlTo(copy));
    QCOMPARE(readText(copy), readText(page));
    QVERIFY(!view.saveHtmlTo(m_work.filePath(QStringLiteral("no/such/folder/x.html"))));
    QCOMPARE(readText(copy), readText(page));
    // The offscreen platform has no browser: the window says so and where the page is.
    const QString said = textOfMessageBoxDuring([&view] { view.openHtml(); });
    QVERIFY2(said.contains(QStringLiteral("ブラウザが見つかりません")) && said.contains(page),
             qPrintable(said));

    // A failed run leaves the old page on disk, but no longer as the current sheet.
    view.setReadingTextPath(example(QStringLiteral("missing_kun.txt")));
    view.startMake();
    QVERIFY(finished.wait(ribasoWait));
    QVERIFY(view.statusText().startsWith(QStringLiteral("ribaso: 失敗しました")));
    QVERIFY(QFileInfo::exists(page));
    QVERIFY(view.htmlPath().isEmpty());
    QVERIFY(!open->isEnabled() && !save->isEnabled());
    QVERIFY2(open->toolTip().contains(QStringLiteral("失敗")), qPrintable(open->toolTip()));
    QVERIFY(!view.saveHtmlTo(copy));
  }

  // The window goes while ribaso is still at work on a long text: the child
  // is stopped as Ctrl-C would stop it, and leaves no temporary file.
  void closingTheWindowDuringARunEndsItCleanly() {
    const QString dir = m_work.filePath(QStringLiteral("quit"));
    QVERIFY(QDir().mkpath(dir));
    const QString plain = QDir(dir).filePath(QStringLiteral("long.txt"));
    const QString reading = QDir(dir).filePath(QStringLiteral("long_kun.txt"));
    QVERIFY(writeText(plain, QStringLiteral("<") + QStringLiteral("学而時習之。").repeated(400000) +
                                 QStringLiteral(">\n")));
    QVERIFY(writeText(reading, QStringLiteral("学ビテ時ニ之ヲ習フ。\n").repeated(400000)));
    QSettings settings(m_work.filePath(QStringLiteral("quit.ini")), QSettings::IniFormat);
    auto *view = new MainView(&settings);
    prepare(*view, plain, reading);
    view->startRibaso();
    QTRY_VERIFY_WITH_TIMEOUT(view->output().contains(QStringLiteral("ribaso.log")), ribasoWait);
    QVERIFY(view->isProcessing());
    delete view;
    const QStringList left = QDir(dir).entryList({QStringLiteral("long.tex*")}, QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
  }

  // ファイル ▸ 新しいシート: the template is a pair of texts that gives a sheet at once.
  void aTemplateMakesAPairThatRuns() {
    QSettings settings(m_work.filePath(QStringLiteral("template.ini")), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1024, 768);
    view.show();
    const QString dir = m_work.filePath(QStringLiteral("template"));
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(view.createSheet(QDir(dir).filePath(QStringLiteral("第三回"))));
    const QString base = QDir(dir).filePath(QStringLiteral("第三回"));
    QCOMPARE(view.filename(), base);
    QCOMPARE(view.filename2(), base + QStringLiteral("_kun.txt"));
    prepare(view, base + QStringLiteral(".txt"), base + QStringLiteral("_kun.txt"));
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(sheetWait));
    QVERIFY2(view.statusText().startsWith(QStringLiteral("ribaso: 完了しました（終了コード: 0）")),
             qPrintable(view.statusText() + view.output()));
    QVERIFY2(view.statusText().contains(QStringLiteral("TeX: 完了しました")), qPrintable(view.output()));
    QVERIFY(view.preview()->pageCount() >= 1);
    // A second sheet of the same name would overwrite the teacher's texts: refused.
    answerNextMessageBox(QMessageBox::Ok);
    QVERIFY(!view.createSheet(base));
  }

  void aMismatchListsItsSentenceAndOpensBothTexts() {
    QSettings settings(m_work.filePath(QStringLiteral("mismatch.ini")), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1200, 800);
    view.show();
    // The third sentence read with a kanji its plain text does not have.
    const QString reading = example(QStringLiteral("mismatch_kun.txt"));
    QString text = readText(example(QStringLiteral("exam_kun.txt")));
    QVERIFY(text.contains(QStringLiteral("観察せん")));
    QVERIFY(writeText(reading, text.replace(QStringLiteral("観察せん"), QStringLiteral("見ん"))));
    prepare(view, example(QStringLiteral("exam.txt")), reading);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(ribasoWait));
    QVERIFY2(view.statusText().contains(QStringLiteral("問題のある文があります")),
             qPrintable(view.statusText()));
    int row = -1;
    for (int i = 0; i < view.report().problems.size() && row < 0; ++i) {
      if (view.report().problems[i].sentence == 3) row = i;
    }
    QVERIFY2(row >= 0, qPrintable(view.output()));
    view.openProblem(row);
    ContentView *plain = nullptr;
    ContentView *kun = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      auto *document = qobject_cast<ContentView *>(widget);
      if (!document || !document->isVisible()) continue;
      if (document->filePath() == example(QStringLiteral("exam.txt"))) plain = document;
      if (document->filePath() == reading) kun = document;
    }
    QVERIFY(plain && kun);
    // Both texts show the sentence marked: the plain one holds the kanji the reading lacks.
    QVERIFY2(plain->editor()->highlightedText().contains(QStringLiteral("観")),
             qPrintable(plain->editor()->highlightedText()));
    QVERIFY(kun->editor()->highlightedText().contains(QStringLiteral("見ん")));
    // Where the run's summary gives the lines, both texts stand at them.
    if (view.report().lines.contains(3)) {
      const SentenceLines lines = view.report().lines.value(3);
      QCOMPARE(plain->editor()->textCursor().blockNumber() + 1, lines.plain);
      QCOMPARE(kun->editor()->textCursor().blockNumber() + 1, lines.reading);
    }
  }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
