// The main window: its texts and button states while idle and while running,
// the arguments and directory each run gets, the ".txt" rule, the settings
// kept between sessions, late results of a cancelled run, programs that
// cannot start, the red text of the log, and Qt's texts in Japanese.
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include "LogText.h"
#include "MainView.h"
#include "PdfPreview.h"
#include "QtTranslations.h"
#include "RunPaths.h"
#include "frontend_test_support.h"

// Drives the real window through its public methods and its named child widgets, with small shell
// scripts standing in for ribaso and lualatex. A script prints what it was given, so the window's
// output() shows what the window passed on, and a spy on runFinished tells when a run is over.
// Tests that need a window build their own QSettings and MainView on one ini file, which init()
// removes beforehand, so a session is carried over only inside a single test. Other slots call the
// path, environment and log functions directly. What the tests do share is the process itself: its
// working directory, its environment and its installed translations.
class MainViewTest : public QObject {
  Q_OBJECT

 private:
  // findChild searches all levels below the window and gives null when the name or the type does
  // not match. The callers use the pointer at once, so the object names in these tests must change
  // together with those the window sets.
  template <typename T>
  T *child(MainView &view, const QString &name) {
    return view.findChild<T *>(name);
  }

  // setText emits textChanged but neither textEdited nor editingFinished, so the window has to
  // take in paths that arrive without typing. An empty string stands for a field left blank.
  void setPaths(MainView &view, const QString &ribaso, const QString &tex) {
    child<QLineEdit>(view, QStringLiteral("ribasoPathField"))->setText(ribaso);
    child<QLineEdit>(view, QStringLiteral("texPathField"))->setText(tex);
  }

  // A failed QVERIFY or QCOMPARE returns from this helper only: the test is marked as failed, but
  // the calling slot goes on with its next line.
  void verifyIdle(MainView &view) {
    QVERIFY(!view.isProcessing());
    auto *ribaso = child<QPushButton>(view, QStringLiteral("ribasoButton"));
    auto *tex = child<QPushButton>(view, QStringLiteral("texButton"));
    QCOMPARE(ribaso->text(), QStringLiteral("訓点プログラムの始動"));
    QCOMPARE(tex->text(), QStringLiteral("TeXプログラムの始動"));
    QVERIFY(ribaso->isEnabled() && tex->isEnabled());
    QVERIFY(!child<QPushButton>(view, QStringLiteral("cancelButton"))->isEnabled());
    QVERIFY(!child<QPushButton>(view, QStringLiteral("cancelButton2"))->isEnabled());
  }

  // Both start buttons are locked and relabelled whichever program is running, and either cancel
  // button will do, so the same check serves ribaso and TeX runs.
  void verifyRunning(MainView &view) {
    QVERIFY(view.isProcessing());
    for (const char *name : {"ribasoButton", "texButton"}) {
      auto *button = child<QPushButton>(view, QLatin1String(name));
      QCOMPARE(button->text(), QStringLiteral("処理中..."));
      QVERIFY(!button->isEnabled());
    }
    QVERIFY(child<QPushButton>(view, QStringLiteral("cancelButton"))->isEnabled());
    QVERIFY(child<QPushButton>(view, QStringLiteral("cancelButton2"))->isEnabled());
  }

  // One folder for the whole test object. Scripts and sheets stay in it from test to test, so each
  // kind needs a file name of its own; it is deleted with the object.
  QTemporaryDir m_dir;
  QString m_settingsPath;

 private slots:
  // Qt Test calls init() before every test function, and again for each data row. Removing the
  // file makes a window start from its defaults; the result is ignored because there may be
  // nothing to remove.
  void init() {
    m_settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(m_settingsPath);
  }

  void idleWindowShowsItsTexts() {
    // Declared before the view, so that it is destroyed after it and the pointer handed over stays
    // valid for the view's whole life.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    auto *ribasoField = child<QLineEdit>(view, QStringLiteral("ribasoPathField"));
    auto *texField = child<QLineEdit>(view, QStringLiteral("texPathField"));
    QCOMPARE(ribasoField->placeholderText(), QStringLiteral("Input ribaso path"));
    QCOMPARE(texField->placeholderText(), QStringLiteral("Input lualatex path"));
    QCOMPARE(ribasoField->width(), 300);
    QStringList labels;
    for (QLabel *label : view.findChildren<QLabel *>()) labels.append(label->text());
    QVERIFY(labels.contains(QStringLiteral(
        "この下にribaso及びlualatex置かれているパス書き入れてください。例:/usr/local/bin/ribaso")));
    QVERIFY(
        labels.contains(QStringLiteral("LuaLatexについては、TeX一式がインストールされていれば、ターミナルから"
                                       "\"which luatex\"と打てばパスが表示されます")));
    QVERIFY(labels.contains(QStringLiteral("ribaso: ")) && labels.contains(QStringLiteral("lualatex: ")));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("plainTextButton"))->text(),
             QStringLiteral("白文ファイルの選択"));
    QCOMPARE(child<QPushButton>(view, QStringLiteral("readingTextButton"))->text(),
             QStringLiteral("書き下し文ファイルの選択"));
    const QStringList names = {QStringLiteral("なし"), QStringLiteral("B４横"), QStringLiteral("B５横"),
                               QStringLiteral("A４縦")};
    for (int i = 0; i < names.size(); ++i) {
      auto *item = child<QRadioButton>(view, QStringLiteral("layout%1").arg(i));
      QCOMPARE(item->text(), names[i]);
      // Without stored settings the second choice, index 1, is the one selected.
      QCOMPARE(item->isChecked(), i == 1);
    }
    QCOMPARE(view.selectedIndex(), 1);
    QCOMPARE(view.output(), QStringLiteral("ここにribasoまたはLualatexの処理ログが表示されます"));
    // The log is read as a plain property, which ties the visible widget to output() without
    // depending on its class.
    QCOMPARE(child<QWidget>(view, QStringLiteral("log"))->property("plainText").toString(), view.output());
    // The window is never shown here, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the preview would appear if the window did.
    QVERIFY(!view.preview()->isVisibleTo(&view));
    verifyIdle(view);
  }

  void runsGetTheirArgumentsAndDirectory() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // printf reuses its format for every argument left over, so the output is the folder, the
    // argument count and the arguments, each closed by a bar: "/dir|2|a|b|". An empty argument
    // still leaves its own bar, and pwd -P gives the folder with symbolic links resolved.
    const QString echo = writeScript(m_dir, QStringLiteral("echo-args"),
                                     QStringLiteral("printf '%s|' \"$(pwd -P)\" \"$#\" \"$@\""));
    setPaths(view, echo, echo);
    QTemporaryDir texts;
    // A folder named "a.txt" catches code that strips the first ".txt" it meets: the base must
    // come out as ".../a.txt/text".
    QVERIFY(QDir(texts.path()).mkpath(QStringLiteral("a.txt")));
    view.setPlainTextPath(texts.filePath(QStringLiteral("a.txt/text.txt")));
    view.setReadingTextPath(texts.filePath(QStringLiteral("kun.txt")));
    const QString base = texts.filePath(QStringLiteral("a.txt/text"));
    QCOMPARE(view.filename(), base);
    QCOMPARE(child<QLabel>(view, QStringLiteral("plainTextLabel"))->text(), base);

    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    // ribaso runs in the directory the test program was started in and gets three arguments: the
    // plain text without its suffix, the reading text with it, and the word for the layout.
    QCOMPARE(view.output(), QDir::currentPath() + QStringLiteral("|3|") + base + QStringLiteral("|") +
                                texts.filePath(QStringLiteral("kun.txt")) + QStringLiteral("|xb4w|"));

    child<QRadioButton>(view, QStringLiteral("layout0"))->click();
    QCOMPARE(view.selectedIndex(), 0);
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    // Choice 0 still passes a third argument, but an empty one, so the bar after "kun.txt" is
    // followed at once by another. The count of 3 below confirms that the argument was not
    // dropped.
    QVERIFY(view.output().endsWith(QStringLiteral("kun.txt||")));
    QVERIFY(view.output().contains(QStringLiteral("|3|")));
    // A .tex without a preamble is for \input: TeX stays off it until ribaso
    // has written one with a layout.
    QVERIFY(!child<QPushButton>(view, QStringLiteral("texButton"))->isEnabled());
    // The button is disabled, so the method is called directly to show that it refuses as well. No
    // wait follows, as the refusal is only reported in the status text.
    view.startTex();
    QVERIFY(view.statusText().contains(QStringLiteral("TeX: 実行しません")));
    child<QRadioButton>(view, QStringLiteral("layout1"))->click();
    view.startRibaso();
    QVERIFY(finished.wait(10000));

    // Unlike ribaso, TeX runs in the folder of the text, here ".../a.txt", and its single argument
    // is the base path without a suffix.
    view.startTex();
    QVERIFY(finished.wait(10000));
    QCOMPARE(view.output(),
             texts.filePath(QStringLiteral("a.txt")) + QStringLiteral("|1|") + base + QStringLiteral("|"));
    // With copyall the package is told so, and the job keeps the sheet's name.
    child<QCheckBox>(view, QStringLiteral("copyAllBox"))->setChecked(true);
    view.startTex();
    QVERIFY(finished.wait(10000));
    // The second argument is now TeX code rather than a file name, from which TeX could not derive
    // the job name. It is therefore given separately as "text", the last part of the base path.
    QCOMPARE(view.output(), texts.filePath(QStringLiteral("a.txt")) + QStringLiteral("|2|-jobname=text|") +
                                QStringLiteral("\\PassOptionsToPackage{copyall}{ribaso}\\input{") + base +
                                QStringLiteral("}|"));
    child<QCheckBox>(view, QStringLiteral("copyAllBox"))->setChecked(false);
    verifyIdle(view);
    // No PDF came of it, so the preview stays hidden.
    QVERIFY(!view.preview()->isVisibleTo(&view));
  }

  void runningWindowCanBeCancelled() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // exec replaces the shell with sleep, so stopping the process stops the sleep itself and
    // leaves no child behind holding the output open.
    setPaths(view,
             writeScript(m_dir, QStringLiteral("slow"), QStringLiteral("printf 'working\\n'; exec sleep 30")),
             QString());
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    verifyRunning(view);
    // The output has to arrive before the cancel, because the final message is expected to quote
    // it.
    QVERIFY(QTest::qWaitFor([&] { return view.output() == QStringLiteral("working\n"); }, 5000));
    child<QPushButton>(view, QStringLiteral("cancelButton2"))->click();
    // The window is idle straight after the click, while runFinished comes only later, once the
    // event loop runs again in the wait below.
    verifyIdle(view);
    QVERIFY(finished.wait(10000));
    // The cancel notice comes first and then what the program had printed until then, so partial
    // output is not lost.
    QCOMPARE(view.output(), QStringLiteral("処理をキャンセルしました。\n標準出力: working\n"));
  }

  // A shell runs a trap only after its foreground command ends, but `wait` is interrupted at once;
  // that is why the sleep of 30 seconds runs in the background. On TERM the script kills that
  // sleep, lingers for half a second, prints "late" and exits with 3, all while the second run is
  // under way.
  void lateResultOfACancelledRunIsIgnored() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // The first run takes a while to end after it is told to stop.
    const QString lingering = writeScript(
        m_dir, QStringLiteral("lingering"),
        QStringLiteral(
            "trap 'kill $!; sleep 0.5; printf late; exit 3' TERM; printf 'first\\n'; sleep 30 & wait"));
    // The three seconds keep this run alive past the check below: the first script ends about 0.5
    // s after the cancel, the check comes at 1 s, and this one prints at about 3 s.
    const QString second =
        writeScript(m_dir, QStringLiteral("second"), QStringLiteral("sleep 3; printf second"));
    setPaths(view, lingering, second);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    QVERIFY(QTest::qWaitFor([&] { return view.output() == QStringLiteral("first\n"); }, 5000));
    view.cancelbottun();
    view.startTex();
    QTest::qWait(1000);
    verifyRunning(view);
    // Neither "late" nor a report on exit code 3 may have reached the log, which by now belongs to
    // the second run.
    QCOMPARE(view.output(), QString());
    QVERIFY(finished.wait(10000));
    // One signal for two starts: a cancelled run does report its end when nothing follows it, as
    // in the test before, but not once another run has taken its place.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(view.output(), QStringLiteral("second"));
    verifyIdle(view);
  }

  // The log names the program that could not start and what to install;
  // the line under the fields shows what an empty field resolves to.
  void missingProgramsNameThemselves() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    const QString ribaso = m_dir.filePath(QStringLiteral("missing-ribaso"));
    const QString lualatex = m_dir.filePath(QStringLiteral("missing-lualatex"));
    setPaths(view, ribaso, lualatex);
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    // The failure may be reported while startRibaso() is still running. wait() sees only signals
    // sent after it is called, so the count is looked at first.
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QVERIFY(view.output().startsWith(QStringLiteral("コマンドの実行時にエラーが発生しました\nプログラム: ") +
                                     ribaso));
    QVERIFY(view.output().contains(QStringLiteral("/usr/bin/ribaso")));
    QCOMPARE(view.statusText(), QStringLiteral("ribaso: 起動できませんでした"));
    verifyIdle(view);

    view.setPlainTextPath(m_dir.filePath(QStringLiteral("other.txt")));
    view.startTex();
    QVERIFY(finished.wait(5000));
    QVERIFY(view.output().contains(QStringLiteral("プログラム: ") + lualatex));
    QVERIFY(view.output().contains(QStringLiteral("texlive-luatex")));
    QVERIFY(view.statusText().endsWith(QStringLiteral("TeX: 起動できませんでした")));

    const QByteArray path = qgetenv("PATH");
    // The search path is narrowed to a folder without a program called lualatex, so no script in
    // m_dir may get that name. PATH is put back before the label is read, which means the window
    // must look the programs up while setPaths() changes the fields.
    qputenv("PATH", m_dir.path().toUtf8());
    setPaths(view, QString(), QString());
    qputenv("PATH", path);
    QVERIFY(child<QLabel>(view, QStringLiteral("programsLabel"))
                ->text()
                .endsWith(QStringLiteral("lualatex: 見つかりません")));
  }

  void typedLuatexMeansTheLualatexBesideIt() {
    QTemporaryDir bin;
    const QString luatex = writeScript(bin, QStringLiteral("luatex"), QStringLiteral("exit 0"));
    QCOMPARE(resolveTexPath(luatex), luatex);  // nothing better beside it
    const QString lualatex = writeScript(bin, QStringLiteral("lualatex"), QStringLiteral("exit 0"));
    // The same argument now gives another answer because a file has appeared beside it, so the
    // lookup must consult the disk on each call and not keep an earlier result.
    QCOMPARE(resolveTexPath(luatex), lualatex);
    QCOMPARE(resolveTexPath(QStringLiteral("  ") + lualatex + QStringLiteral(" ")), lualatex);
  }

  void settingsSurviveTheWindow() {
    {
      QSettings settings(m_settingsPath, QSettings::IniFormat);
      MainView view(&settings);
      setPaths(view, QStringLiteral("/opt/rb/bin/ribaso"), QStringLiteral("/usr/bin/lualatex"));
      view.setPlainTextPath(QStringLiteral("/home/u/漢文/text.txt"));
      view.setReadingTextPath(QStringLiteral("/home/u/漢文/kun.txt"));
      child<QRadioButton>(view, QStringLiteral("layout3"))->click();
    }
    // The block above has destroyed both the window and its QSettings, so these values come from
    // what the first session stored. The plain text is kept without ".txt" and the reading text
    // with its full name; the keys must stay as they are for existing settings to be found.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("hakufile")).toString(), QStringLiteral("/home/u/漢文/text"));
    QCOMPARE(settings.value(QStringLiteral("kunfile")).toString(), QStringLiteral("/home/u/漢文/kun.txt"));
    QCOMPARE(settings.value(QStringLiteral("Apppath")).toString(), QStringLiteral("/opt/rb/bin/ribaso"));
    QCOMPARE(settings.value(QStringLiteral("Texpath")).toString(), QStringLiteral("/usr/bin/lualatex"));
    MainView view(&settings);
    QCOMPARE(child<QLineEdit>(view, QStringLiteral("ribasoPathField"))->text(),
             QStringLiteral("/opt/rb/bin/ribaso"));
    QCOMPARE(child<QLineEdit>(view, QStringLiteral("texPathField"))->text(),
             QStringLiteral("/usr/bin/lualatex"));
    QCOMPARE(child<QLabel>(view, QStringLiteral("readingTextLabel"))->text(),
             QStringLiteral("/home/u/漢文/kun.txt"));
    QCOMPARE(view.filename(), QStringLiteral("/home/u/漢文/text"));
    // The layout is not carried over: choice 3 was clicked in the first session, yet the new
    // window starts at 1 again.
    QCOMPARE(view.selectedIndex(), 1);
  }

  void onlyATrailingTxtIsRemoved_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("directory");
    QTest::newRow("plain") << "/path/to/text.txt"
                           << "/path/to/text"
                           << "/path/to";
    QTest::newRow("directory with .txt") << "/a.txt/b.txt/text.txt"
                                         << "/a.txt/b.txt/text"
                                         << "/a.txt/b.txt";
    QTest::newRow("no suffix") << "/path/to/text"
                               << "/path/to/text"
                               << "/path/to";
    QTest::newRow("txt inside the name") << "/p/my.txt.bak"
                                         << "/p/my.txt.bak"
                                         << "/p";
    // A single suffix is taken off, not every one at the end.
    QTest::newRow("twice at the end") << "/p/a.txt.txt"
                                      << "/p/a.txt"
                                      << "/p";
  }

  // Runs once per row and chains the two steps as the window does: "/a.txt/b.txt/text.txt" gives
  // the base "/a.txt/b.txt/text", and that gives the folder "/a.txt/b.txt". Despite its name,
  // fullpathtoURL() returns a plain path, with no scheme and no closing slash.
  void onlyATrailingTxtIsRemoved() {
    QFETCH(QString, chosen);
    QFETCH(QString, base);
    QFETCH(QString, directory);
    QCOMPARE(plainTextBase(chosen), base);
    QCOMPARE(fullpathtoURL(base), directory);
  }

  void emptyFieldsUseTheRibasoBesideUs() {
    QTemporaryDir bin;
    // With no ribaso in the folder the answer must be something else, or the check after the
    // script is written would prove nothing.
    QVERIFY(defaultRibasoPath(bin.path()) != bin.filePath(QStringLiteral("ribaso")));
    const QString ribaso = writeScript(bin, QStringLiteral("ribaso"), QStringLiteral("exit 0"));
    QCOMPARE(defaultRibasoPath(bin.path()), ribaso);
  }

  void texRunFindsTheInstalledPackage() {
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TEXINPUTS"), QStringLiteral("/mine//:"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // While the package folder is absent, TEXINPUTS passes through unchanged. The package is
    // looked for in "share/texmf/tex/latex/ribaso" beside the bin folder, not below it.
    QCOMPARE(texEnvironment(bin, environment).value(QStringLiteral("TEXINPUTS")), QStringLiteral("/mine//:"));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/texmf/tex/latex/ribaso")));
    const QString package = prefix.filePath(QStringLiteral("share/texmf/tex/latex/ribaso"));
    // The folder goes in front of the user's own entries. "//" makes TeX search its subfolders
    // too, and an empty entry at a colon stands for TeX's default path; so the closing colon must
    // be kept even when no TEXINPUTS was set, or the standard packages would no longer be found.
    QCOMPARE(texEnvironment(bin, environment).value(QStringLiteral("TEXINPUTS")),
             package + QStringLiteral("//:/mine//:"));
    QCOMPARE(texEnvironment(bin, QProcessEnvironment()).value(QStringLiteral("TEXINPUTS")),
             package + QStringLiteral("//:"));
    // TeX's messages whole, not broken at 79 columns (a page's fonts make 27 such lines).
    QVERIFY(texEnvironment(bin, QProcessEnvironment()).value(QStringLiteral("max_print_line")).toInt() >
            1000);
  }

  // A path typed relative to where ribasoUI started stays right for TeX,
  // which runs in the text's folder; one text brings the other of its pair.
  void textsAreFoundFromWhereTheWindowStarted() {
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("kanbun")));
    for (const char *name : {"kanbun/exam.txt", "kanbun/exam_kun.txt", "kanbun/alone.txt"})
      QVERIFY(writeText(work.filePath(QString::fromLatin1(name)), QString()));
    // The working directory belongs to the whole process, and `work` is deleted on return, so the
    // old one is noted here and restored at the end.
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    view.setTextPair(QStringLiteral("kanbun/exam.txt"));
    const QString exam = work.filePath(QStringLiteral("kanbun/exam"));
    QCOMPARE(view.filename(), exam);
    QCOMPARE(view.filename2(), exam + QStringLiteral("_kun.txt"));
    // Cleared so that the reading text checked below can only come from the next call, which names
    // the "_kun" file and must find "exam" from it.
    view.setReadingTextPath(QString());
    view.setTextPair(QStringLiteral("kanbun/exam_kun.txt"));
    QCOMPARE(view.filename(), exam);
    QCOMPARE(view.filename2(), exam + QStringLiteral("_kun.txt"));
    view.setTextPair(QStringLiteral("kanbun/alone.txt"));
    QCOMPARE(view.filename(), work.filePath(QStringLiteral("kanbun/alone")));
    // "alone.txt" has no partner on disk, so only the plain text changes and the earlier reading
    // text stays.
    QCOMPARE(view.filename2(), exam + QStringLiteral("_kun.txt"));
    QCOMPARE(fullpathtoURL(view.filename()), work.filePath(QStringLiteral("kanbun")));
    QVERIFY(QDir::setCurrent(started));
  }

  // A small screen (1024x768, also at a scale factor of 2): the window keeps
  // that size, and no control is cut or covers another.
  void windowFitsASmallScreen() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // Long Japanese paths put the labels under pressure; the files need not exist, as only their
    // names are shown.
    view.setPlainTextPath(
        m_dir.filePath(QStringLiteral("令和6年度の古典探究/第一回の定期考査/漢文の白文.txt")));
    view.setReadingTextPath(
        m_dir.filePath(QStringLiteral("令和6年度の古典探究/第一回の定期考査/漢文の書き下し文.txt")));
    const QString sheet = m_dir.filePath(QStringLiteral("fits.pdf"));
    QVERIFY(writeSheet(sheet, 2, 0));
    // An opened sheet brings the preview and its controls into the layout, which is the widest
    // state of the window.
    QVERIFY(view.preview()->showPdf(sheet));
    view.resize(1024, 768);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50);
    // A window cannot be resized below its minimum size, so a layout that needs more room than
    // this shows up here as a larger window.
    QCOMPARE(view.size(), QSize(1024, 768));
    QList<QWidget *> controls;
    for (QWidget *widget : view.findChildren<QWidget *>()) {
      const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget) ||
                           qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget);
      // A spin box's own line edit is a part of it, not a control of its own.
      const bool part = qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) != nullptr;
      if (control && !part && widget->isVisible() && widget->window() == &view) controls.append(widget);
    }
    // Guards the loops below, which would pass without checking a thing if the list were empty.
    QVERIFY(controls.size() > 20);
    const QRect window = view.rect();
    for (QWidget *a : controls) {
      // Positions are relative to each widget's parent; mapping them to the window makes widgets
      // from different panels comparable.
      const QRect box(a->mapTo(&view, QPoint(0, 0)), a->size());
      QVERIFY2(window.contains(box),
               qPrintable(a->objectName() + QLatin1Char(' ') + a->metaObject()->className()));
      // Buttons and fields show their whole text; a wrapping label may be narrower.
      if (!qobject_cast<QLabel *>(a) || !qobject_cast<QLabel *>(a)->wordWrap())
        QVERIFY2(a->width() >= a->minimumSizeHint().width(), qPrintable(a->objectName()));
      for (QWidget *b : controls) {
        // A control lies inside its own ancestor by design, so such pairs are no overlap.
        if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
        const QRect other(b->mapTo(&view, QPoint(0, 0)), b->size());
        QVERIFY2(!box.intersects(other),
                 qPrintable(QStringLiteral("%1 (%2) covers %3 (%4)")
                                .arg(a->objectName(), QString::fromLatin1(a->metaObject()->className()),
                                     b->objectName(), QString::fromLatin1(b->metaObject()->className()))));
      }
    }
  }

  void windowSizeComesFromTheScreenThenFromTheLastSession() {
    QSize size;
    QList<int> split;
    {
      QSettings settings(m_settingsPath, QSettings::IniFormat);
      MainView view(&settings);
      // Nothing is stored yet, so the size has to be fitted to the screen, less the space that
      // panels and the like take up.
      view.restoreWindowState();
      const QSize room = view.screen()->availableGeometry().size();
      QVERIFY2(view.width() <= room.width() && view.height() <= room.height(),
               qPrintable(QString::number(room.width())));
      view.resize(1000, 700);
      view.show();
      QVERIFY(QTest::qWaitForWindowExposed(&view));
      auto *splitter = child<QSplitter>(view, QStringLiteral("splitter"));
      splitter->setSizes({600, 400});
      // Sizes are read back instead of assumed, since the window system and the splitter may
      // adjust what was asked for.
      size = view.size();
      split = splitter->sizes();
      view.saveWindowState();
    }
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    view.restoreWindowState();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.size(), size);
    QCOMPARE(child<QSplitter>(view, QStringLiteral("splitter"))->sizes(), split);
  }

  // Two texts dropped from the file manager, in either order, and the menu
  // of recent texts that brings them back.
  void droppedTextsOpenAndAreRemembered() {
    QTemporaryDir work;
    const QString plain = work.filePath(QStringLiteral("第一回.txt"));
    const QString reading = work.filePath(QStringLiteral("第一回_kun.txt"));
    const QString other = work.filePath(QStringLiteral("other.txt"));
    for (const QString &path : {plain, reading, other}) QVERIFY(writeText(path, QString()));
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QMimeData data;
    // The reading text is put first on purpose: which file is which must follow from the names,
    // not from the order. The events below keep only a pointer to this object, so it has to
    // outlive both.
    data.setUrls({QUrl::fromLocalFile(reading), QUrl::fromLocalFile(plain)});
    const QPoint at = view.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    QCOMPARE(view.filename(), work.filePath(QStringLiteral("第一回")));
    QCOMPARE(view.filename2(), reading);

    view.openDroppedFiles({other});
    // The newest comes first, and the dropped pair counts as one entry under its plain text,
    // suffix included.
    QCOMPARE(view.recentTexts(), (QStringList{other, plain}));
    auto *recent = child<QMenu>(view, QStringLiteral("recentMenu"));
    // The menu is filled when it is about to show; sending the signal by hand does that without
    // opening a popup, which would need a user to close it.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 2);
    recent->actions().at(1)->trigger();
    QCOMPARE(view.filename(), work.filePath(QStringLiteral("第一回")));
    QCOMPARE(view.filename2(), reading);
  }

  // 一部読み runs ribaso on its own data but for that one setting; すべて, the
  // data's own setting, on the data folder itself.
  void annotationModeIsTheRunsChoice() {
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("list")));
    QVERIFY(writeText(data.filePath(QStringLiteral("list/kankun.tbl")), QStringLiteral("% table\n")));
    QVERIFY(writeText(data.filePath(QStringLiteral("kancom.ini")),
                      QStringLiteral("% settings\nKUNSTYLE=すべて\nKANSIZE=普通\n")));
    // Set before the window is built, so that it is in place whenever the window reads it.
    qputenv("RIBASO_DATA", data.path().toUtf8());
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    const QString show =
        writeScript(m_dir, QStringLiteral("show-data"),
                    QStringLiteral("printf '%s|' \"$RIBASO_DATA\"; cat \"$RIBASO_DATA/kancom.ini\" "
                                   "\"$RIBASO_DATA/list/kankun.tbl\""));
    setPaths(view, show, show);
    QSignalSpy finished(&view, &MainView::runFinished);
    auto *mode = child<QComboBox>(view, QStringLiteral("annotationBox"));
    QCOMPARE(mode->currentText(), QStringLiteral("すべて"));
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    // With the data's own setting the script gets the original folder, and its path is the first
    // thing printed.
    QVERIFY2(view.output().startsWith(data.path() + QStringLiteral("|")), qPrintable(view.output()));
    mode->setCurrentText(QStringLiteral("一部読み"));
    view.startRibaso();
    QVERIFY(finished.wait(10000));
    QVERIFY(!view.output().startsWith(data.path()));
    // The run got another folder, in which the KUNSTYLE line alone differs: the comment, the other
    // setting and the table in "list" all come through. Only the end is compared because the path
    // in front of it is not known beforehand.
    QVERIFY2(view.output().endsWith(QStringLiteral("% settings\nKUNSTYLE=一部読み\nKANSIZE=普通\n% table\n")),
             qPrintable(view.output()));
    qunsetenv("RIBASO_DATA");
  }

  void previewRefusesWhatIsNoPdf() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // Shown so that the isVisible() checks below mean something: in a hidden window they would be
    // false in any case.
    view.show();
    const QString fake = m_dir.filePath(QStringLiteral("fake.pdf"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a pdf");
    file.close();
    // One file exists with the wrong content and the other does not exist; both must be refused,
    // leaving the pane hidden and without a path.
    for (const QString &path : {fake, m_dir.filePath(QStringLiteral("missing.pdf"))}) {
      QVERIFY(!view.preview()->showPdf(path));
      QVERIFY(!view.preview()->isVisible());
      QCOMPARE(view.preview()->pdfPath(), QString());
    }
  }

  void redEscapesBecomeRedText() {
    using Segments = QList<LogSegment>;
    QCOMPARE(logSegments(QStringLiteral("第1文の\x1b[31m學\x1b[0mが\n")),
             (Segments{{QStringLiteral("第1文の"), false},
                       {QStringLiteral("學"), true},
                       {QStringLiteral("が\n"), false}}));
    // Escapes other than the red one are dropped without colouring the text, and a change of
    // colour with no text after it makes no empty segment.
    QCOMPARE(logSegments(QStringLiteral("\x1b[1mbold\x1b[31m")), (Segments{{QStringLiteral("bold"), false}}));
    QCOMPARE(logSegments(QString()), Segments{});
    // Output comes in pieces that may cut an escape; the colour carries over.
    LogColouring pieces;
    // The unfinished "ESC[3" is held back and not shown; the next piece begins with "1m", which
    // completes it to "ESC[31m" and turns red on.
    QCOMPARE(pieces.feed(QStringLiteral("第1文の\x1b[3")), (Segments{{QStringLiteral("第1文の"), false}}));
    QCOMPARE(pieces.feed(QStringLiteral("1m學")), (Segments{{QStringLiteral("學"), true}}));
    // Red is still on from the piece before, and the lone escape character at the end waits for
    // the "[0m" that follows.
    QCOMPARE(pieces.feed(QStringLiteral("之\x1b")), (Segments{{QStringLiteral("之"), true}}));
    QCOMPARE(pieces.feed(QStringLiteral("[0mが")), (Segments{{QStringLiteral("が"), false}}));
  }

  // A long run prints for minutes: each piece is added to the log at the
  // cost of that piece, never by drawing the whole log again.
  void theLogGrowsByWhatArrives() {
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    MainView view(&settings);
    // The pauses let the four lines arrive as separate pieces, each with its own change of colour.
    const QString pieces = writeScript(
        m_dir, QStringLiteral("pieces"),
        QStringLiteral(
            "for i in 1 2 3 4; do printf '第%s文の\\033[31m之\\033[0mです\\n' $i; sleep 0.2; done"));
    setPaths(view, pieces, pieces);
    auto *log = child<QPlainTextEdit>(view, QStringLiteral("log"));
    QSignalSpy finished(&view, &MainView::runFinished);
    view.startRibaso();
    int removed = 0;
    // Connected only after the start, so that clearing the idle text is not counted. The second
    // number of contentsChange is the characters removed: it stays 0 when text is only appended,
    // while a redraw of the whole log would add its length.
    connect(log->document(), &QTextDocument::contentsChange, this,
            [&removed](int, int gone, int) { removed += gone; });
    QVERIFY(finished.wait(10000));
    QCOMPARE(removed, 0);
    QCOMPARE(log->toPlainText(),
             QStringLiteral("第1文の之です\n第2文の之です\n第3文の之です\n第4文の之です\n"));
  }

  // Last, since the texts stay translated for the rest of the program.
  void qtTextsFollowTheLocale() {
    QVERIFY(installQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
    // Built after the translations are installed, because the button texts are looked up as the
    // buttons are made. The box is never shown.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
  }
};

// Creates the QApplication the widgets need and runs the private slots in the order they are
// declared, on which the place of the translation test depends. The .moc include supplies the
// meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(MainViewTest)
#include "main_view_test.moc"
