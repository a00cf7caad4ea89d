// What the window tells after a run, with stand-in programs: the status line
// for each way a run ends, the problems a run names and the way from a
// problem to its sentence in both texts, no TeX on a .tex that a failed run
// left, 作成 from text to preview, a save that runs the texts again, and
// File ▸ Quit asking the document windows first.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "ContentView.h"
#include "LogView.h"
#include "MainView.h"
#include "PdfPreview.h"
#include "RunReport.h"
#include "frontend_test_support.h"

namespace {

// Lines as ribaso prints them for a run with problems, the red escapes included.
const QString problemOutput = QStringLiteral(
    "第1節終了\n"
    "第2文の\x1b[31m之\x1b[0mは書き下し文に見つかりません\n"
    "訓読文ファイルk.txtの第4文(9行目)が512バイトを超えるので、超えた部分を読み飛ばします。\n"
    "2節を処理しました\n"
    "問題のあった文が2文あります。\n"
    "第2文（白文3行目、書き下し文2行目）：訓点を付けずに組みました\n"
    "第4文（白文7行目、書き下し文なし）：解析を断念しました\n");

// Collects the document windows on screen by scanning the application's top-level widgets. A
// closed view that still exists is hidden, so it does not count. The result is a separate list,
// which lets a caller close windows while walking it.
QList<ContentView *> documentWindows() {
  QList<ContentView *> views;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (auto *view = qobject_cast<ContentView *>(widget); view && view->isVisible()) views.append(view);
  }
  return views;
}

// Finds the visible window whose path equals `path` character for character, or returns null, so a
// test can also fail on a window that never opened.
ContentView *documentFor(const QString &path) {
  for (ContentView *view : documentWindows()) {
    if (view->filePath() == path) return view;
  }
  return nullptr;
}

// Blocks count from 0 while a run names lines from 1, so block 2 is reported as 3. A null view
// gives -1, which matches no line: the comparison fails instead of crashing the test.
int cursorLine(ContentView *view) { return view ? view->editor()->textCursor().blockNumber() + 1 : -1; }

void closeDocuments() {
  for (ContentView *view : documentWindows()) {
    // The modified flag is cleared first, so that closing finds no unsaved text to ask about and
    // cannot hang on a message box.
    view->editor()->document()->setModified(false);
    view->close();
  }
}

}  // namespace

// Tests that need a window build their own MainView and point it at shell scripts standing in for
// ribaso and TeX. They then wait for runFinished before looking at the status line, the problem
// list, the preview or the document windows.
class RunFeedbackTest : public QObject {
  Q_OBJECT

 private:
  // One directory serves the whole test object, so files from one test are still there in the
  // next. Marker files and sheets therefore have names of their own.
  QTemporaryDir m_dir;
  QString m_plain;
  QString m_reading;

  // A window whose texts are the two files of the fixture; `settings` stays with the caller.
  void prepare(MainView &view, const QString &ribaso, const QString &tex) {
    // findChild matches on object names and gives null for an unknown one, so renaming the field
    // in the window crashes here.
    view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(ribaso);
    view.findChild<QLineEdit *>(QStringLiteral("texPathField"))->setText(tex);
    view.setPlainTextPath(m_plain);
    view.setReadingTextPath(m_reading);
  }

  QString settingsPath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

 private slots:
  // Qt Test runs this before each test function and each data row. It drops the stored settings
  // and writes both texts anew, because tests edit and save them.
  void init() {
    QFile::remove(settingsPath());
    m_plain = m_dir.filePath(QStringLiteral("haku.txt"));
    m_reading = m_dir.filePath(QStringLiteral("kun.txt"));
    QString plain, reading;
    for (int line = 1; line <= 9; ++line) {
      plain += QStringLiteral("白文%1\n").arg(line);
      reading += QStringLiteral("書き下し文%1\n").arg(line);
    }
    QVERIFY(writeText(m_plain, plain) && writeText(m_reading, reading));
  }

  // Runs after a failed test too. A document window left open would be counted by
  // documentWindows() in the next test.
  void cleanup() { closeDocuments(); }

  void reportReadsTheSentencesARunNames() {
    const RunReport report = readRunReport(problemOutput);
    // Two warnings come first and two summary lines after them, in the order printed, so each
    // sentence appears twice.
    const QList<int> sentences = {2, 4, 2, 4};
    QCOMPARE(report.problems.size(), sentences.size());
    for (int i = 0; i < sentences.size(); ++i) QCOMPARE(report.problems[i].sentence, sentences[i]);
    QCOMPARE(report.problems[0].message, QStringLiteral("第2文の之は書き下し文に見つかりません"));
    QCOMPARE(report.lines.value(2), (SentenceLines{3, 2}));
    QCOMPARE(report.lines.value(4), (SentenceLines{7, 0}));
    QCOMPARE(report.sheetProblems, 2);
    QCOMPARE(report.notes, 0);
    // Section and total lines hold numbers as well, but must not be taken for problems.
    QCOMPARE(readRunReport(QStringLiteral("第3節終了\n3 文を処理しました。\n")).problems.size(), 0);
  }

  void statusSaysHowTheRunEnded_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("status");
    // The doubled backslash leaves \n in the script, where the shell's printf turns it into a line
    // break.
    QTest::newRow("done") << "printf '3 文を処理しました。\\n'"
                          << "ribaso: 完了しました（終了コード: 0）";
    QTest::newRow("exit 2") << "printf '第1文（白文1行目、書き下し文1行目）：注意があります\\n'; exit 2"
                            << "ribaso: 完了しましたが、問題のある文があります（終了コード: 2）";
    // The exit code is the same as in the first row, so only the printed text can change the
    // status.
    QTest::newRow("note, exit 0")
        << "printf '第2文の而は置字です\\n注意のあった文が1文あります（訓点は付けました）。\\n'"
        << "ribaso: 完了しました。注意のあった文があります（終了コード: 0）";
    QTest::newRow("problems in the summary, exit 0")
        << "printf "
           "'問題のあった文が1文あります。\\n第1文（白文1行目、書き下し文1行目）：解析を断念しました\\n'"
        << "ribaso: 完了しましたが、問題のある文があります（終了コード: 0）";
    // The 200 numbers after the error make the log longer than its view, which the scroll check in
    // the test relies on.
    QTest::newRow("failed") << "printf '白文ファイルが開けません。\\n'; seq 200; exit 9"
                            << "ribaso: 失敗しました（終了コード: 9）";
  }

  void statusSaysHowTheRunEnded() {
    QFETCH(QString, script);
    QFETCH(QString, status);
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1200, 800);
    view.show();
    prepare(view, writeScript(m_dir, QStringLiteral("ribaso"), script), QString());
    // wait() only sees signals emitted while it runs the event loop, and the spy only those after
    // it was connected, so it is set up before the run starts.
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    QCOMPARE(view.statusText(), status);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("statusLine"))->text(), status);
    // A failure keeps its first lines in sight, not the tail of what followed.
    if (status.contains(QStringLiteral("失敗"))) {
      auto *log = view.findChild<LogView *>(QStringLiteral("log"));
      // Without something to scroll, a value of 0 would prove nothing.
      QVERIFY(log->verticalScrollBar()->maximum() > 0);
      QCOMPARE(log->verticalScrollBar()->value(), 0);
    }
  }

  void cancelledRunSaysSo() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    // exec puts sleep in the place of the shell, so no child process outlives a cancel. Thirty
    // seconds outlast the ten of the wait, so only the cancel can end the run in time.
    prepare(view, writeScript(m_dir, QStringLiteral("slow"), QStringLiteral("exec sleep 30")), QString());
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    view.cancelbottun();
    QVERIFY(finished.wait(10000));
    QCOMPARE(view.statusText(), QStringLiteral("ribaso: キャンセルしました"));
  }

  void problemOpensBothTextsAtItsSentence() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1200, 800);
    view.show();
    const QString output = m_dir.filePath(QStringLiteral("problems.out"));
    // The output goes through a file and cat, which spares quoting its escapes and line breaks for
    // the shell.
    QVERIFY(writeText(output, problemOutput));
    prepare(view,
            writeScript(m_dir, QStringLiteral("ribaso"), QStringLiteral("cat '%1'; exit 2").arg(output)),
            QString());
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *list = view.findChild<QListWidget *>(QStringLiteral("problemList"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(0)->text(), QStringLiteral("第2文の之は書き下し文に見つかりません"));

    // A double click on the warning takes the lines from the summary.
    const QPoint item = list->visualItemRect(list->item(0)).center();
    // An item view accepts a double click only on the item that was pressed before, so a plain
    // click comes first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
    QCOMPARE(cursorLine(documentFor(m_plain)), 3);
    QCOMPARE(cursorLine(documentFor(m_reading)), 2);
    // Side by side, numbered, with the sentence marked in each.
    ContentView *plain = documentFor(m_plain);
    ContentView *reading = documentFor(m_reading);
    QCOMPARE(plain->editor()->highlightedText(), QStringLiteral("白文3"));
    QCOMPARE(reading->editor()->highlightedText(), QStringLiteral("書き下し文2"));
    QVERIFY(!plain->frameGeometry().intersects(reading->frameGeometry()));
    // The text area has to begin to the right of the number column, or the numbers would cover the
    // text.
    QVERIFY(plain->editor()->viewport()->x() >= plain->editor()->lineNumberWidth());
    QVERIFY(plain->editor()->findChild<QWidget *>(QStringLiteral("lineNumbers"))->width() > 0);
    // The same windows come to the next sentence; one without a reading stays where it was.
    view.openProblem(1);
    QCOMPARE(documentWindows().size(), 2);
    QCOMPARE(cursorLine(documentFor(m_plain)), 7);
    QCOMPARE(cursorLine(documentFor(m_reading)), 2);
  }

  void texIsNotRunOnTheTexAFailedRunLeft() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    const QString typeset = m_dir.filePath(QStringLiteral("typeset"));
    QFile::remove(typeset);
    // The marker file exists only if this script ran.
    const QString tex = writeScript(m_dir, QStringLiteral("tex"), QStringLiteral("touch '%1'").arg(typeset));
    prepare(view, writeScript(m_dir, QStringLiteral("ribaso"), QStringLiteral("exit 9")), tex);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(10000));
    view.startTex();
    QVERIFY(view.statusText().contains(QStringLiteral("TeX: 実行しません")));
    // A TeX run started by mistake needs a moment to leave its marker, so checking at once could
    // pass wrongly.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(typeset));

    view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))
        ->setText(writeScript(m_dir, QStringLiteral("ribaso-ok"), QStringLiteral("exit 0")));
    view.startMake();
    QVERIFY(finished.wait(10000));
    // No further waiting is needed: make emits runFinished only after TeX has ended.
    QVERIFY(QFile::exists(typeset));
    // The stand-in made no PDF, and the status line says that too.
    QVERIFY(view.statusText().startsWith(QStringLiteral(
        "ribaso: 完了しました（終了コード: 0）　／　TeX: 完了しました（終了コード: 0） ただし、")));
  }

  void makeShowsTheSheetAndASaveMakesItAgain() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    view.resize(1200, 800);
    view.show();
    const QString first = m_dir.filePath(QStringLiteral("first.pdf"));
    const QString second = m_dir.filePath(QStringLiteral("second.pdf"));
    // The last argument places the ink, and the second sheet has it further right. That is how the
    // test tells the sheets apart.
    QVERIFY(writeSheet(first, 1, 0) && writeSheet(second, 1, 1));
    // The stand-in TeX copies whichever sheet `current` names.
    const QString current = m_dir.filePath(QStringLiteral("current"));
    QVERIFY(writeText(current, first));
    // An empty `current` makes the script exit with 1, which the test uses later for a failed run.
    // Otherwise the named sheet is copied to the first argument with .pdf added.
    const QString tex =
        writeScript(m_dir, QStringLiteral("tex"),
                    QStringLiteral("[ -s '%1' ] || exit 1; cp \"$(cat '%1')\" \"$1.pdf\"").arg(current));
    prepare(view, writeScript(m_dir, QStringLiteral("ribaso"), QStringLiteral("exit 0")), tex);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(10000));
    PdfPreview *preview = view.preview();
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isOutdated());
    const auto drawn = [preview] { return preview->rendered(); };
    const QRect firstInk = inkBox(settledImage(drawn));
    QVERIFY(!firstInk.isEmpty());

    QVERIFY(writeText(current, second));
    ContentView *plain = ContentView::showDocument(m_plain);
    QVERIFY(plain);
    plain->editor()->appendPlainText(QStringLiteral("白文10"));
    QVERIFY(plain->save());
    // Checked without returning to the event loop: the save itself must have started the run and
    // marked the sheet.
    QVERIFY(view.isProcessing());
    QVERIFY(preview->isOutdated());
    QVERIFY(finished.wait(10000));
    QVERIFY(!preview->isOutdated());
    QVERIFY(inkBox(settledImage(drawn)).left() > firstInk.left());

    // A failed TeX run leaves the sheet in sight, marked.
    QVERIFY(writeText(current, QString()));
    view.startTex();
    QVERIFY(finished.wait(10000));
    QVERIFY(preview->isOutdated());
    QVERIFY(preview->outdatedReason().contains(QStringLiteral("TeXの実行が失敗しました")));

    // ribaso alone, or with the layout なし, ends with a note that says so, not "作成中".
    for (int layout : {1, 0}) {
      view.findChild<QRadioButton *>(QStringLiteral("layout%1").arg(layout))->click();
      view.startRibaso();
      QVERIFY(finished.wait(10000));
      QVERIFY(preview->isOutdated());
      QVERIFY2(!preview->outdatedReason().contains(QStringLiteral("作成中")),
               qPrintable(preview->outdatedReason()));
    }
  }

  void noLayoutStopsBeforeTex() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    const QString typeset = m_dir.filePath(QStringLiteral("typeset-none"));
    prepare(view, writeScript(m_dir, QStringLiteral("ribaso"), QStringLiteral("exit 0")),
            writeScript(m_dir, QStringLiteral("tex"), QStringLiteral("touch '%1'").arg(typeset)));
    // Chosen after prepare() and before the start, since make has to find the layout already set.
    view.findChild<QRadioButton *>(QStringLiteral("layout0"))->click();
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startMake();
    QVERIFY(finished.wait(10000));
    QVERIFY(view.statusText().contains(QStringLiteral("レイアウト「なし」")));
    QVERIFY(!QFile::exists(typeset));
  }

  void quitAsksTheDocumentWindowsFirst() {
    QSettings settings(settingsPath(), QSettings::IniFormat);
    MainView view(&settings);
    view.show();
    ContentView *plain = ContentView::showDocument(m_plain);
    plain->editor()->appendPlainText(QStringLiteral("まだ保存していない行"));
    // The answer is arranged beforehand because quitApplication() does not return while the
    // message box is open.
    answerNextMessageBox(QMessageBox::Cancel);
    view.quitApplication();
    QVERIFY(plain->isVisible());
    QVERIFY(view.isVisible());
    answerNextMessageBox(QMessageBox::Discard);
    // The text is still unsaved after the cancel, so the question comes again and this time lets
    // the window close.
    view.quitApplication();
    QVERIFY(documentWindows().isEmpty());
  }
};

// Supplies a main() that creates the QApplication and runs the private slots as tests, apart from
// init, cleanup and the _data function.
QTEST_MAIN(RunFeedbackTest)
#include "run_feedback_test.moc"
