// The main window: where ribaso and lualatex are, the two text files, the page
// layout, the buttons that start and cancel a run, the log of the last run
// and, after a TeX run, its PDF.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

class Command;
class LogView;
class PdfPreview;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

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

  // What the file dialogs do once the user has chosen.
  void setPlainTextPath(const QString &path);
  void setReadingTextPath(const QString &path);

  void startRibaso();
  void startTex();
  void cancelbottun();

 signals:
  // The current run has ended and the log shows its result.
  void runFinished();

 private:
  void buildLayout();
  void handleButtonClicked(const QString &command, const QStringList &arguments, const QString &cdpath,
                           const QProcessEnvironment &environment, const std::function<void()> &onSuccess);
  void finishRun(const QString &output);
  void setProcessing(bool processing);
  void showOutput();
  void choosePlainText();
  void chooseReadingText();

  QSettings *m_settings;
  QPointer<Command> m_task;
  quint64 m_runId = 0;
  bool m_isProcessing = false;
  QString m_output = initialOutput;
  int m_selectedIndex = 1;
  QString m_filename;
  QString m_filename2;

  QLineEdit *m_ribasoPathField;
  QLineEdit *m_texPathField;
  QLabel *m_plainTextLabel;
  QLabel *m_readingTextLabel;
  QButtonGroup *m_layoutGroup;
  QPushButton *m_ribasoButton;
  QPushButton *m_cancelButton;
  QPushButton *m_texButton;
  QPushButton *m_cancelButton2;
  LogView *m_log;
  PdfPreview *m_preview;
};
