// What the main window does: the runs of ribaso and TeX one after the other
// or alone, what each run's end means for the status line, the problem list,
// the .tex, the HTML page and the preview, and the way from a problem or a
// save back to the texts.
#include "MainView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

#include "Command.h"
#include "ContentView.h"
#include "FontCache.h"
#include "LogView.h"
#include "MainViewTexts.h"
#include "PdfPreview.h"
#include "RunPaths.h"
#include "SheetFiles.h"
#include "SheetTemplate.h"
#include "WarmTex.h"

// Entries at one index belong together: m_selectedIndex picks the style argument from selectNames,
// so index 1 is B４横 and sends xb4w. Index 0 has no style name, which runRibaso takes to mean a
// .tex without a preamble.
const QStringList MainView::layoutNames = {QStringLiteral("なし"), QStringLiteral("B４横"),
                                           QStringLiteral("B５横"), QStringLiteral("A４縦")};
const QStringList MainView::selectNames = {QString(), QStringLiteral("xb4w"), QStringLiteral("xb5w"),
                                           QStringLiteral("xa4h")};
const QString MainView::initialOutput = QStringLiteral("ここにribasoまたはLualatexの処理ログが表示されます");

using mainViewTexts::busyLabel;
using mainViewTexts::keyPlainText;
using mainViewTexts::keyReadingText;
using mainViewTexts::makeLabel;
using mainViewTexts::ribasoLabel;
using mainViewTexts::texLabel;

namespace {

const QString textFilter = QStringLiteral("テキストファイル (*.txt)");
const QString keyGeometry = QStringLiteral("windowGeometry");
const QString keyRecent = QStringLiteral("recentTexts");
constexpr int recentCount = 8;
const QString keySplitter = QStringLiteral("windowSplitter");
// The first window: as large as the sheet wants, on most of the free screen.
constexpr QSize firstSize(1400, 900);
constexpr qreal firstShare = 0.9;
const QString notFound = QStringLiteral("見つかりません");

const QString ribasoHint = QStringLiteral(
    "ribasoUIと同じフォルダかPATHの通ったフォルダにribasoを置くか、ribasoのパスを書き入れてください"
    "（Debianのパッケージでは/usr/bin/ribasoです）。");
const QString fontsBeingPrepared = QStringLiteral(
    "フォントを準備しています。このコンピュータで初めての組版なので、10秒ほどかかります"
    "（次からは速くなります）。");
const QString htmlOff = QStringLiteral("「HTMLも作る」をオンにして作成すると、シートのHTMLができます。");

const QString texHint = QStringLiteral(
    "LuaLaTeXを入れるか、lualatexのパスを書き入れてください"
    "（Debian: sudo apt install texlive-luatex texlive-lang-japanese texlive-latex-extra）。");

void printLine(const QString &text) {
  QTextStream out(stdout);
  out << text << '\n';
  out.flush();
}

RunOutcome outcomeOf(const CommandError &error) {
  switch (error.kind()) {
    case CommandError::Kind::cancel:
      return RunOutcome::cancelled;
    case CommandError::Kind::failedInRunning:
      return RunOutcome::notStarted;
    case CommandError::Kind::exitStatusIsInvalid:
      break;
  }
  return RunOutcome::failed;
}

// How a run of `program` that wrote nothing new ended.
QString endedWithout(const QString &program, RunOutcome outcome) {
  return program + (outcome == RunOutcome::cancelled ? QStringLiteral("の実行をキャンセルしました。")
                                                     : QStringLiteral("の実行が失敗しました。"));
}

// Why the preview no longer shows what `program` would have made.
QString notCurrent(const QString &program, RunOutcome outcome) {
  return endedWithout(program, outcome) +
         QStringLiteral("表示は前回のシートで、今のテキストとは違う場合があります。");
}

// Compares canonical paths, so a link and its target count as the same file. A missing file has an
// empty canonical path, and the first test keeps two missing files from matching.
bool sameFile(const QString &a, const QString &b) {
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// The two paths come from the settings before buildLayout runs, and the calls at the end need the
// widgets to exist: setProcessing labels and enables the buttons, setHtmlPage turns the HTML
// buttons off and showOutput fills the log with initialOutput.
MainView::MainView(QSettings *settings, QWidget *parent)
    : QMainWindow(parent),
      m_settings(settings),
      m_filename(settings->value(keyPlainText).toString()),
      m_filename2(settings->value(keyReadingText).toString()),
      m_warm(new WarmTex(this)) {
  setWindowTitle(QStringLiteral("ribasoUI"));
  buildLayout();

  QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  ContentView::addDocumentActions(file, this);
  file->addAction(QStringLiteral("新しいシート（ひな形）(&T)…"), this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("新しいシートの白文"),
                                                      fullpathtoURL(m_filename), textFilter);
    if (!path.isEmpty()) createSheet(path);
  });
  QMenu *recent = file->addMenu(QStringLiteral("最近使った白文(&R)"));
  recent->setObjectName(QStringLiteral("recentMenu"));
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
  setAcceptDrops(true);
  file->addSeparator();
  file->addAction(QStringLiteral("終了(&Q)"), QKeySequence::Quit, this, &MainView::quitApplication);
  connect(DocumentEvents::instance(), &DocumentEvents::saved, this, &MainView::documentSaved);

  setProcessing(false);
  setHtmlPage(QString(), htmlOff);
  showOutput();
  showPrograms();
}

// m_filename is kept as a base to which .tex, .pdf and .html are appended; plainTextFile turns it
// back into the path of the text. Choosing the same text again leaves the preview and the HTML
// page as they are.
void MainView::setPlainTextPath(const QString &path) {
  const QString base = plainTextBase(QFileInfo(path).absoluteFilePath());
  if (base != m_filename) {
    if (!m_preview->pdfPath().isEmpty())
      m_preview->markOutdated(QStringLiteral("別の白文が選ばれました。表示は前の白文のシートです。"));
    if (!m_htmlPath.isEmpty()) setHtmlPage(QString(), QStringLiteral("別の白文が選ばれました。"));
    // This flag describes the former text's .tex and would keep the TeX button off for the new
    // one. m_staleTexFor needs no reset, since it names its text and startTex compares it.
    m_texWithoutPreamble = false;
    updateTexButton();
  }
  m_filename = base;
  m_plainTextLabel->setText(m_filename);
  m_settings->setValue(keyPlainText, m_filename);
}

void MainView::setReadingTextPath(const QString &path) {
  // An empty path means that no reading is chosen, so it is kept empty and not made absolute.
  m_filename2 = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
  m_readingTextLabel->setText(m_filename2);
  m_settings->setValue(keyReadingText, m_filename2);
}

// When textPairOf finds no reading, the one chosen before stays. The recent list gets the plain
// text, even when `path` named the reading.
void MainView::setTextPair(const QString &path) {
  const TextPair pair = textPairOf(path);
  setPlainTextPath(pair.plain);
  if (!pair.reading.isEmpty()) setReadingTextPath(pair.reading);
  rememberText(pair.plain);
}

void MainView::openDroppedFiles(const QStringList &paths) {
  if (paths.size() == 1) {
    setTextPair(paths[0]);
    return;
  }
  if (paths.size() != 2) return;
  // For A_kun.txt and A.txt this is true, so index 1 is the plain text and index 0 the reading.
  // When the first name has another ending it is false, and the second file is the reading.
  const bool firstIsReading = paths[0].endsWith(QStringLiteral("_kun.txt"));
  setPlainTextPath(paths[firstIsReading ? 1 : 0]);
  setReadingTextPath(paths[firstIsReading ? 0 : 1]);
  rememberText(paths[firstIsReading ? 1 : 0]);
}

void MainView::dragEnterEvent(QDragEnterEvent *event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  const bool files = !urls.isEmpty() && urls.size() <= 2 &&
                     std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
  if (files) event->acceptProposedAction();
}

void MainView::dropEvent(QDropEvent *event) {
  QStringList paths;
  for (const QUrl &url : event->mimeData()->urls()) paths.append(url.toLocalFile());
  openDroppedFiles(paths);
  event->acceptProposedAction();
}

bool MainView::createSheet(const QString &path) {
  QString error;
  const SheetTemplate pair = writeSheetTemplate(path, &error);
  if (!error.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("ribasoUI"), error);
    return false;
  }
  setTextPair(pair.plain);
  ContentView *plain = ContentView::showDocument(pair.plain);
  ContentView *reading = ContentView::showDocument(pair.reading);
  if (plain && reading) ContentView::placeSideBySide(plain, reading);
  return true;
}

QStringList MainView::recentTexts() const { return m_settings->value(keyRecent).toStringList(); }

// Removing the path before putting it in front keeps the list free of duplicates. With eight
// entries, a new path makes nine and mid(0, 8) drops the oldest; one already listed just moves to
// the front.
void MainView::rememberText(const QString &plainText) {
  QStringList recent = recentTexts();
  const QString path = QFileInfo(plainText).absoluteFilePath();
  recent.removeAll(path);
  recent.prepend(path);
  m_settings->setValue(keyRecent, recent.mid(0, recentCount));
}

void MainView::fillRecentMenu(QMenu *menu) {
  menu->clear();
  for (const QString &path : recentTexts()) {
    QAction *action = menu->addAction(path, this, [this, path] { setTextPair(path); });
    action->setEnabled(QFileInfo::exists(path));
  }
  if (menu->isEmpty()) menu->addAction(QStringLiteral("（まだありません）"))->setEnabled(false);
}

void MainView::choosePlainText() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), fullpathtoURL(m_filename), textFilter);
  if (!path.isEmpty()) setTextPair(path);
}

void MainView::chooseReadingText() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), fullpathtoURL(m_filename2), textFilter);
  if (!path.isEmpty()) setReadingTextPath(path);
}

QString MainView::ribasoCommand() const {
  return resolveRibasoPath(m_ribasoPathField->text(), QCoreApplication::applicationDirPath());
}

QString MainView::texCommand() const { return resolveTexPath(m_texPathField->text()); }

void MainView::showPrograms() {
  const QString ribaso = ribasoCommand();
  const QString tex = texCommand();
  m_programsLabel->setText(QStringLiteral("使うプログラム　ribaso: %1　lualatex: %2")
                               .arg(ribaso.isEmpty() ? notFound : ribaso, tex.isEmpty() ? notFound : tex));
}

void MainView::startRibaso() { runRibaso(false); }

void MainView::startMake() { runRibaso(true); }

// Starts ribaso and returns; ribasoEnded does the rest when the process ends. m_staleTexFor is set
// before the start, so a cancelled or failed run leaves it set, and it is cleared only once a
// sheet was written.
void MainView::runRibaso(bool thenTex) {
  setStatus(&m_texStatus, QString());
  setStatus(&m_ribasoStatus, QStringLiteral("ribaso: 実行中…"));
  m_report = RunReport();
  showProblems();
  // Until this run has ended, the .tex and the sheet belong to the texts as they were.
  m_staleTexFor = m_filename;
  if (!m_preview->pdfPath().isEmpty())
    m_preview->markOutdated(QStringLiteral("作成中です。表示は前回のシートです。"));
  // ribaso finds its data below our working directory or in its installation.
  QProcessEnvironment environment = m_overlay.environmentFor(
      ribasoCommand(), m_annotation->currentText(), QProcessEnvironment::systemEnvironment(), &m_overlayNote);
  // The log draws ribaso's red escapes as red text, though ribaso writes to a pipe.
  environment.insert(QStringLiteral("CLICOLOR_FORCE"), QStringLiteral("1"));
  // Read once, so that the --html argument and the handling in ribasoEnded agree even if the box
  // is changed during the run. The layout choice is captured below for the same reason.
  const bool html = m_makeHtml->isChecked();
  setHtmlPage(QString(), html ? QStringLiteral("作成中です。") : htmlOff);
  // With B４横 and the box ticked the arguments become --html, the base of the plain text, the
  // reading and xb4w.
  QStringList arguments = {m_filename, m_filename2, selectNames[m_selectedIndex]};
  if (html) arguments.prepend(QStringLiteral("--html"));
  handleButtonClicked({ribasoCommand(), arguments, QString(), environment, ribasoHint},
                      [this, thenTex, withoutPreamble = selectNames[m_selectedIndex].isEmpty(), html](
                          const CommandError *error) { ribasoEnded(error, thenTex, withoutPreamble, html); });
}

// followTask calls this after finishRun, so on success m_output is the complete output. After a
// failure m_output holds the error description instead, and the report is read from
// error->output().
void MainView::ribasoEnded(const CommandError *error, bool thenTex, bool withoutPreamble, bool html) {
  m_report = readRunReport(error ? error->output() : m_output);
  showProblems();
  const int status = error ? error->status() : 0;
  RunOutcome outcome = error ? outcomeOf(*error) : RunOutcome::done;
  // A run that was cancelled or did not start keeps its outcome; one that exited is judged again
  // by its status together with its report.
  if (outcome == RunOutcome::done || outcome == RunOutcome::failed) outcome = ribasoOutcome(status, m_report);
  setStatus(&m_ribasoStatus, QStringLiteral("ribaso: ") + outcomeText(outcome, status) +
                                 (m_overlayNote.isEmpty() ? QString() : QLatin1Char(' ') + m_overlayNote));
  const bool sheetWritten = outcome == RunOutcome::done || outcome == RunOutcome::doneWithNotes ||
                            outcome == RunOutcome::doneWithProblems;
  if (!sheetWritten) {
    if (!m_preview->pdfPath().isEmpty())
      m_preview->markOutdated(notCurrent(QStringLiteral("ribaso"), outcome));
    // An older page may still be there, but it is not the sheet of these texts.
    if (html)
      setHtmlPage(QString(), endedWithout(QStringLiteral("ribaso"), outcome) +
                                 QStringLiteral("前回のHTMLは、今のテキストとは違う場合があります。"));
    return;
  }
  if (html) {
    const QString page = m_filename + QStringLiteral(".html");
    if (QFileInfo::exists(page))
      setHtmlPage(page);
    else
      setHtmlPage(QString(), page + QStringLiteral("がありません。"));
  }
  // A sheet with problems is still a sheet: the list says what to mend.
  m_staleTexFor.clear();
  m_texWithoutPreamble = withoutPreamble;
  updateTexButton();
  // When TeX follows, startTex puts its own note on the preview, so only the runs that stop here
  // need one.
  if (!thenTex || withoutPreamble) {
    if (!m_preview->pdfPath().isEmpty())
      m_preview->markOutdated(
          withoutPreamble ? QStringLiteral("レイアウト「なし」の.texは組版しません。表示は前回のシートです。")
                          : QStringLiteral("ribasoの実行が終わりました。表示は前回のシートです。"
                                           "TeXを実行すると今のテキストのシートになります。"));
  }
  if (!thenTex) return;
  // Without a style header the .tex has no preamble: it is meant to be \input.
  if (withoutPreamble) {
    setStatus(&m_texStatus,
              QStringLiteral("TeX: 実行しません。レイアウト「なし」の.texには書式設定がないので、"
                             "ご自分の文書から\\inputしてください。"));
    return;
  }
  startTex();
}

// Refuses first what has no preamble or is older than the text, then prefers the waiting LuaLaTeX
// and falls back to a normal run.
void MainView::startTex() {
  if (m_texWithoutPreamble) {
    setStatus(&m_texStatus,
              QStringLiteral("TeX: 実行しません。レイアウト「なし」で作った.texには書式設定がありません。"
                             "レイアウトを選んでribasoをもう一度実行してください。"));
    return;
  }
  // The comparison lets another text be typeset after a failed run: if A is stale and B is chosen,
  // B passes, and A is refused again once it is chosen back. The isEmpty test keeps an empty
  // m_filename from matching a cleared mark.
  if (!m_staleTexFor.isEmpty() && m_staleTexFor == m_filename) {
    setStatus(&m_texStatus,
              QStringLiteral(
                  "TeX: 実行しません。直前のribasoの実行が終わらなかったので、.texが白文より古いままです。"
                  "ribasoをもう一度実行してください。"));
    return;
  }
  setStatus(&m_texStatus, QStringLiteral("TeX: 実行中…"));
  if (!m_preview->pdfPath().isEmpty())
    m_preview->markOutdated(QStringLiteral("組版中です。表示は前回のシートです。"));
  const QString pdf = m_filename + QStringLiteral(".pdf");
  const TexParts parts = splitTex(m_filename + QStringLiteral(".tex"));
  // A waiting run has already read a preamble, so the body is handed over separately. A .tex
  // without a preamble, or no run to take for this key, leaves null here and leads to a normal
  // run.
  Command *warm = m_keepTexWaiting && !parts.preamble.isEmpty()
                      ? m_warm->take(warmTexKey(parts.preamble), parts.body)
                      : nullptr;
  if (!warm) {
    runTexNormally(pdf);
    return;
  }
  m_texRunWasWarm = true;
  setProcessing(true);
  followTask(warm, texHint, [this, pdf](const CommandError *error) { warmTexEnded(error, pdf); });
}

void MainView::runTexNormally(const QString &pdf) {
  m_texRunWasWarm = false;
  const QProcessEnvironment environment = texEnvironment(QCoreApplication::applicationDirPath());
  if (!m_fontsReady) m_fontsReady = luaotfloadCacheReady(texCommand(), environment);
  if (!m_fontsReady) setStatus(&m_texStatus, QStringLiteral("TeX: 実行中… ") + fontsBeingPrepared);
  handleButtonClicked({texCommand(), texArguments(m_filename, m_copyAll->isChecked()),
                       fullpathtoURL(m_filename), environment, texHint},
                      [this, pdf](const CommandError *error) { texEnded(error, pdf); });
}

// Whatever kept the waiting run from giving the sheet, but the user's cancel,
// the normal run decides what the sheet and the log show.
void MainView::warmTexEnded(const CommandError *error, const QString &pdf) {
  if (!error && m_warm->deliver()) {
    texEnded(nullptr, pdf);
    return;
  }
  m_warm->drop();
  if (error && error->kind() == CommandError::Kind::cancel) {
    texEnded(error, pdf);
    return;
  }
  // This sets m_isProcessing again, so followTask sees the run as still under way and holds back
  // runFinished.
  runTexNormally(pdf);
}

// Both take and prepare get their key from here, so a change of program, folder, file name, copy
// option, preamble or environment gives a key that differs from the one the waiting run was
// prepared with.
WarmTexKey MainView::warmTexKey(const QString &preamble) const {
  return {texCommand(),
          fullpathtoURL(m_filename),
          QFileInfo(m_filename).fileName(),
          m_copyAll->isChecked(),
          preamble,
          texEnvironment(QCoreApplication::applicationDirPath())};
}

// Drops the waiting run even when `keep` is unchanged, which is how texEnded renews it after a
// good run. Without a preamble in the .tex there is nothing to prepare.
void MainView::setTexKeptWaiting(bool keep) {
  m_keepTexWaiting = keep;
  m_warm->drop();
  const TexParts parts = splitTex(m_filename + QStringLiteral(".tex"));
  if (keep && !parts.preamble.isEmpty()) m_warm->prepare(warmTexKey(parts.preamble));
}

bool MainView::texIsWaiting() const { return m_warm->isReady(); }

void MainView::texEnded(const CommandError *error, const QString &pdf) {
  const RunOutcome outcome = error ? outcomeOf(*error) : RunOutcome::done;
  setStatus(&m_texStatus, QStringLiteral("TeX: ") + outcomeText(outcome, error ? error->status() : 0));
  if (outcome == RunOutcome::done) {
    m_fontsReady = true;
    // The next save of this sheet finds a LuaLaTeX with its preamble read.
    setTexKeptWaiting(m_keepTexWaiting);
    if (!m_preview->showPdf(pdf))
      setStatus(&m_texStatus,
                m_texStatus + QStringLiteral(" ただし、") + pdf + QStringLiteral("が読めません。"));
    return;
  }
  if (!m_preview->pdfPath().isEmpty()) m_preview->markOutdated(notCurrent(QStringLiteral("TeX"), outcome));
}

// Keeps the path and the two buttons in step: they are enabled exactly when m_htmlPath is not
// empty, and their tooltip is then the path of the page, otherwise the reason.
void MainView::setHtmlPage(const QString &path, const QString &why) {
  m_htmlPath = path;
  for (QPushButton *button : {m_openHtmlButton, m_saveHtmlButton}) {
    button->setEnabled(!path.isEmpty());
    button->setToolTip(path.isEmpty() ? why : path);
  }
}

void MainView::openHtml() {
  if (m_htmlPath.isEmpty()) return;
  openOnDesktop(
      this, m_htmlPath,
      QStringLiteral("HTMLを開くブラウザが見つかりません（Debian: sudo apt install chromium など）。"
                     "ページは%1にあります。「HTMLを保存…」も使えます。")
          .arg(m_htmlPath));
}

void MainView::saveHtml() {
  if (!m_htmlPath.isEmpty()) saveCopyAs(this, m_htmlPath, m_htmlPath, QStringLiteral("HTML (*.html)"));
}

bool MainView::saveHtmlTo(const QString &path) {
  return !m_htmlPath.isEmpty() && copyReplacing(m_htmlPath, path);
}

// followTask connects to the task before execute is called, so output or a failure signalled right
// at the start is not missed.
void MainView::handleButtonClicked(const Job &job, const JobDone &done) {
  setProcessing(true);
  auto *task = new Command(this);
  followTask(task, job.installHint, done);
  task->execute(job.command, job.arguments, job.cdpath, job.environment);
}

// Ties one Command to the log and to the `done` step. When it ends, finishRun shows the result and
// `done` may start the next process; if none was started, a pending rerun begins or runFinished is
// emitted.
void MainView::followTask(Command *task, const QString &installHint, const JobDone &done) {
  // A run started before it was needed has written to its log already.
  m_output = task->output();
  showOutput();
  // Only the newest run may write the log: a cancelled one can still be ending.
  const quint64 run = ++m_runId;
  m_task = task;
  connect(task, &Command::received, this, [this, run](const QString &text) {
    if (run != m_runId) return;
    m_output += text;
    m_log->appendOutput(text);
  });
  // Runs long after followTask has returned, so it holds `done` and the hint by value; references
  // to the parameters would dangle by then.
  auto ended = [this, run, task, done, hint = installHint](const CommandError *error) {
    task->deleteLater();
    if (run != m_runId) return;
    QString text = error ? error->errorDescription() : task->output();
    if (error && error->kind() == CommandError::Kind::failedInRunning) text += QLatin1Char('\n') + hint;
    finishRun(text, error != nullptr);
    done(error);
    if (m_isProcessing) return;  // the next step of 作成 is under way
    // Saves made during the run lead to one further 作成, and runFinished waits for the end of that.
    if (m_rerunPending) {
      m_rerunPending = false;
      startMake();
      return;
    }
    emit runFinished();
  };
  connect(task, &Command::succeeded, this, [ended](const QString &) { ended(nullptr); });
  connect(task, &Command::failed, this, [ended](const CommandError &error) { ended(&error); });
}

// Clears the processing state before `done` runs, so that followTask can tell from m_isProcessing
// whether `done` has started a next step.
void MainView::finishRun(const QString &output, bool failed) {
  // A failure says so at the top; the end of its output is mostly the help text.
  // A success shows what the log holds already.
  if (failed || output != m_output) {
    m_output = output;
    showOutput(failed);
  }
  printLine(output);
  m_task = nullptr;
  setProcessing(false);
}

// Frees the buttons at once, without waiting for the process to end. An end signalled later still
// goes through followTask, unless a newer run has started and the run number no longer matches.
void MainView::cancelbottun() {
  setProcessing(false);
  if (m_task) m_task->cancel();
  m_task = nullptr;
  m_rerunPending = false;
}

// A row is an index into m_report.problems, and rows out of range, such as -1 for no selection,
// are ignored. For a sentence without recorded lines, value() gives default line numbers.
void MainView::openProblem(int row) {
  if (row < 0 || row >= m_report.problems.size()) return;
  const SentenceLines lines = m_report.lines.value(m_report.problems[row].sentence);
  const auto show = [](const QString &path, int line) -> ContentView * {
    if (path.isEmpty()) return nullptr;  // a run with one text named
    ContentView *view = ContentView::showDocument(path);
    if (view) view->showSentenceAt(line);
    return view;
  };
  ContentView *plain = show(plainTextFile(m_filename), lines.plain);
  ContentView *reading = show(m_filename2, lines.reading);
  if (plain && reading && plain != reading) ContentView::placeSideBySide(plain, reading);
}

// Files outside the current pair are ignored. Three saves during one run set the same flag and
// give one rerun, which followTask starts when the run ends.
void MainView::documentSaved(const QString &path) {
  if (!sameFile(path, plainTextFile(m_filename)) && !sameFile(path, m_filename2)) return;
  if (m_isProcessing) {
    m_rerunPending = true;
    return;
  }
  startMake();
}

void MainView::restoreWindowState() {
  // Fails when no geometry is stored yet. Then 0.9 of the free screen is taken, at most 1400 by
  // 900: a free area of 1920 by 1040 gives 1728 by 936 and so 1400 by 900, while 1366 by 728 gives
  // 1229 by 655.
  if (!restoreGeometry(m_settings->value(keyGeometry).toByteArray())) {
    const QSize room = screen()->availableGeometry().size() * firstShare;
    resize(room.boundedTo(firstSize));
  }
  m_splitter->restoreState(m_settings->value(keySplitter).toByteArray());
}

void MainView::saveWindowState() {
  m_settings->setValue(keyGeometry, saveGeometry());
  m_settings->setValue(keySplitter, m_splitter->saveState());
}

void MainView::quitApplication() {
  if (ContentView::closeAllDocuments()) QCoreApplication::quit();
}

// The rows keep the order of m_report.problems, on which openProblem relies when it uses a row as
// an index. A report without problems hides the list.
void MainView::showProblems() {
  m_problemList->clear();
  QStringList lines;
  lines.reserve(m_report.problems.size());
  for (const Problem &problem : m_report.problems) lines.append(problem.message);
  m_problemList->addItems(lines);
  m_problemList->setVisible(!m_report.problems.isEmpty());
}

void MainView::setStatus(QString *part, const QString &text) {
  *part = text;
  m_statusLabel->setText(statusText());
}

QString MainView::statusText() const {
  QStringList parts;
  for (const QString &part : {m_ribasoStatus, m_texStatus}) {
    if (!part.isEmpty()) parts.append(part);
  }
  return parts.join(QStringLiteral("　／　"));
}

// m_isProcessing has to be set before updateTexButton, which reads it. The TeX button is not
// simply enabled here, because it also stays off while the .tex has no preamble.
void MainView::setProcessing(bool processing) {
  m_isProcessing = processing;
  m_makeButton->setText(processing ? busyLabel : makeLabel);
  m_ribasoButton->setText(processing ? busyLabel : ribasoLabel);
  m_texButton->setText(processing ? busyLabel : texLabel);
  m_makeButton->setEnabled(!processing);
  m_ribasoButton->setEnabled(!processing);
  updateTexButton();
  m_cancelButton->setEnabled(processing);
  m_cancelButton2->setEnabled(processing);
}

void MainView::updateTexButton() {
  m_texButton->setEnabled(!m_isProcessing && !m_texWithoutPreamble);
  m_texButton->setToolTip(
      m_texWithoutPreamble ? QStringLiteral("レイアウト「なし」の.texは、ご自分の文書から\\inputしてください")
                           : QString());
}

void MainView::showOutput(bool fromTop) { m_log->showOutput(m_output, fromTop); }
