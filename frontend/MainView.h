// The main window: where ribaso and lualatex are and what they resolve to,
// the two text files, the page layout, the buttons that start and cancel a
// run (and 作成, which runs both), a status line that says how the last run
// ended, the problems it named with a way to the sentence in the texts, the
// log of the last run and, after a TeX run, its PDF; with HTMLも作る, the
// sheet's HTML page to open in the browser or to save.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

#include "DataOverlay.h"
#include "RunReport.h"

class Command;
class CommandError;
class WarmTex;
struct WarmTexKey;
class LogView;
class PdfPreview;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;
class QSplitter;
class QVBoxLayout;

class MainView : public QMainWindow {
  Q_OBJECT

 public:
  static const QStringList layoutNames;
  static const QStringList selectNames;
  static const QString initialOutput;

  // `settings` keeps the paths between sessions and must outlive the window.
  explicit MainView(QSettings *settings, QWidget *parent = nullptr);

  bool isProcessing() const { return m_isProcessing; }
  QString output() const { return m_output; }
  int selectedIndex() const { return m_selectedIndex; }
  QString filename() const { return m_filename; }
  QString filename2() const { return m_filename2; }
  PdfPreview *preview() const { return m_preview; }
  QString statusText() const;
  const RunReport &report() const { return m_report; }
  // The HTML page of the current sheet, empty when the last run wrote none
  // for the texts as they are now.
  QString htmlPath() const { return m_htmlPath; }

  // What the file dialogs do once the user has chosen. A relative path is
  // taken from our working directory, as the command line means it.
  void setPlainTextPath(const QString &path);
  void setReadingTextPath(const QString &path);
  // A plain text with the reading beside it (NAME_kun.txt), or the reverse.
  void setTextPair(const QString &path);
  // Files dropped on the window: one text brings its pair; of two, the one
  // named NAME_kun.txt (else the second) is the reading.
  void openDroppedFiles(const QStringList &paths);
  // A new pair of texts from the template at `path`, made current and
  // opened side by side; false (after saying why) when it cannot be written.
  bool createSheet(const QString &path);
  // The plain texts of the last sessions, newest first.
  QStringList recentTexts() const;

  void startRibaso();
  void startTex();
  // Whether TeX runs keep a LuaLaTeX waiting for the next sheet (on by
  // default; on starts one for the current sheet's .tex), whether the last
  // TeX run was that one's, and whether one waits.
  void setTexKeptWaiting(bool keep);
  bool texRunWasWarm() const { return m_texRunWasWarm; }
  bool texIsWaiting() const;
  // ribaso, then TeX when the sheet was written, then the preview.
  void startMake();
  void cancelbottun();
  // ブラウザで開く, which says so when no browser starts; HTMLを保存… with
  // its dialog, and without it to `path`.
  void openHtml();
  void saveHtml();
  bool saveHtmlTo(const QString &path);
  // Opens the plain text and the reading text at the sentence of problem `row`.
  void openProblem(int row);
  // Quits once every document window has agreed to close.
  void quitApplication();
  // The size and the split between form and sheet of the last session, or
  // at first a size that the screen's free area holds; kept by saveWindowState.
  void restoreWindowState();
  void saveWindowState();

 protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 signals:
  // The current run, or the last step of 作成, has ended and the log shows its result.
  void runFinished();

 private:
  // One child to run, and what to tell the user when it cannot start.
  struct Job {
    QString command;
    QStringList arguments;
    QString cdpath;
    QProcessEnvironment environment;
    QString installHint;
  };
  // Called with nullptr after success, else with the failure.
  using JobDone = std::function<void(const CommandError *error)>;

  void buildLayout();
  QWidget *buildForm();
  void addProgramRows(QWidget *form, QVBoxLayout *column);
  void addTextRows(QWidget *form, QVBoxLayout *column);
  void addLayoutRow(QWidget *form, QVBoxLayout *column);
  void addButtonRow(QWidget *form, QVBoxLayout *column);
  void addHtmlRow(QWidget *form, QVBoxLayout *column);
  void addResultArea(QWidget *form, QVBoxLayout *column);
  void handleButtonClicked(const Job &job, const JobDone &done);
  // Shows the output of `task` (already started) in the log, and ends the run with it.
  void followTask(Command *task, const QString &installHint, const JobDone &done);
  void finishRun(const QString &output, bool failed);
  void runRibaso(bool thenTex);
  void ribasoEnded(const CommandError *error, bool thenTex, bool withoutPreamble, bool html);
  // The page the HTML buttons act on; with none, `why` says why they are off.
  void setHtmlPage(const QString &path, const QString &why = QString());
  void runTexNormally(const QString &pdf);
  void warmTexEnded(const CommandError *error, const QString &pdf);
  void texEnded(const CommandError *error, const QString &pdf);
  WarmTexKey warmTexKey(const QString &preamble) const;
  void showProblems();
  void setStatus(QString *part, const QString &text);
  void setProcessing(bool processing);
  void updateTexButton();
  void showOutput(bool fromTop = false);
  void showPrograms();
  void documentSaved(const QString &path);
  void choosePlainText();
  void rememberText(const QString &plainText);
  void fillRecentMenu(QMenu *menu);
  void chooseReadingText();
  QString ribasoCommand() const;
  QString texCommand() const;

  QSettings *m_settings;
  QPointer<Command> m_task;
  quint64 m_runId = 0;
  bool m_isProcessing = false;
  QString m_output = initialOutput;
  int m_selectedIndex = 1;
  QString m_filename;
  QString m_filename2;
  RunReport m_report;
  QString m_ribasoStatus;
  QString m_texStatus;
  // The plain text whose .tex the last ribaso run left unfinished or old.
  QString m_staleTexFor;
  // The .tex of the current plain text was written without a preamble (なし).
  bool m_texWithoutPreamble = false;
  bool m_rerunPending = false;
  WarmTex *m_warm;
  bool m_keepTexWaiting = true;
  bool m_texRunWasWarm = false;
  // Known once a LuaLaTeX run has ended well or the cache was seen filled.
  bool m_fontsReady = false;

  QLineEdit *m_ribasoPathField;
  QLineEdit *m_texPathField;
  QLabel *m_programsLabel;
  QLabel *m_plainTextLabel;
  QLabel *m_readingTextLabel;
  QButtonGroup *m_layoutGroup;
  QCheckBox *m_copyAll;
  QComboBox *m_annotation;
  QCheckBox *m_makeHtml;
  QPushButton *m_openHtmlButton;
  QPushButton *m_saveHtmlButton;
  QString m_htmlPath;
  // ribaso's data folder with the chosen annotation mode, while a run needs it.
  DataOverlay m_overlay;
  QString m_overlayNote;
  QPushButton *m_makeButton;
  QPushButton *m_ribasoButton;
  QPushButton *m_cancelButton;
  QPushButton *m_texButton;
  QPushButton *m_cancelButton2;
  QLabel *m_statusLabel;
  QListWidget *m_problemList;
  LogView *m_log;
  PdfPreview *m_preview;
  QSplitter *m_splitter;
};
