#include "MainView.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QTextStream>
#include <QVBoxLayout>

#include "Command.h"
#include "ContentView.h"
#include "LogView.h"
#include "PdfPreview.h"
#include "RunPaths.h"

const QStringList MainView::layoutNames = {QStringLiteral("なし"), QStringLiteral("B４横"),
                                           QStringLiteral("B５横"), QStringLiteral("A４縦")};
const QStringList MainView::selectNames = {QString(), QStringLiteral("xb4w"), QStringLiteral("xb5w"),
                                           QStringLiteral("xa4h")};
const QString MainView::initialOutput = QStringLiteral("ここにribasoまたはLualatexの処理ログが表示されます");

namespace {

const QString keyPlainText = QStringLiteral("hakufile");
const QString keyReadingText = QStringLiteral("kunfile");
const QString keyRibasoPath = QStringLiteral("Apppath");
const QString keyTexPath = QStringLiteral("Texpath");

const QString ribasoLabel = QStringLiteral("訓点プログラムの始動");
const QString texLabel = QStringLiteral("TeXプログラムの始動");
const QString busyLabel = QStringLiteral("処理中...");
const QString textFilter = QStringLiteral("テキストファイル (*.txt)");

constexpr int pathFieldWidth = 300;
constexpr int layoutItemHeight = 40;

QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

QLineEdit *pathField(const QString &placeholder, const QString &name, const QString &value, QWidget *parent) {
  auto *field = new QLineEdit(value, parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  field->setFixedWidth(pathFieldWidth);
  return field;
}

void printLine(const QString &text) {
  QTextStream out(stdout);
  out << text << '\n';
  out.flush();
}

}  // namespace

MainView::MainView(QSettings *settings, QWidget *parent)
    : QMainWindow(parent),
      m_settings(settings),
      m_filename(settings->value(keyPlainText).toString()),
      m_filename2(settings->value(keyReadingText).toString()) {
  setWindowTitle(QStringLiteral("ribasoUI"));
  buildLayout();

  QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
  ContentView::addDocumentActions(file, this);
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, qApp, &QCoreApplication::quit);

  setProcessing(false);
  showOutput();
}

void MainView::buildLayout() {
  auto *form = new QWidget(this);
  auto *column = new QVBoxLayout(form);

  for (const QString &line :
       {QStringLiteral(
            "この下にribaso及びlualatex置かれているパス書き入れてください。例:/usr/local/bin/ribaso"),
        QStringLiteral("LuaLatexについては、TeX一式がインストールされていれば、ターミナルから\"which "
                       "luatex\"と打てばパスが表示されます")}) {
    auto *label = new QLabel(line, form);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(label);
  }

  m_ribasoPathField = pathField(QStringLiteral("Input ribaso path"), QStringLiteral("ribasoPathField"),
                                m_settings->value(keyRibasoPath).toString(), form);
  m_texPathField = pathField(QStringLiteral("Input lualatex path"), QStringLiteral("texPathField"),
                             m_settings->value(keyTexPath).toString(), form);
  connect(m_ribasoPathField, &QLineEdit::textChanged, this,
          [this](const QString &text) { m_settings->setValue(keyRibasoPath, text); });
  connect(m_texPathField, &QLineEdit::textChanged, this,
          [this](const QString &text) { m_settings->setValue(keyTexPath, text); });
  auto *paths = new QHBoxLayout();
  paths->addStretch();
  paths->addWidget(new QLabel(QStringLiteral("ribaso: "), form));
  paths->addWidget(m_ribasoPathField);
  paths->addWidget(new QLabel(QStringLiteral("lualatex: "), form));
  paths->addWidget(m_texPathField);
  paths->addStretch();
  column->addLayout(paths);

  auto fileRow = [&](QLabel **label, const QString &name, const QString &value, QPushButton *button) {
    *label = new QLabel(value, form);
    (*label)->setObjectName(name);
    auto *row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(*label);
    row->addWidget(button);
    row->addStretch();
    column->addLayout(row);
  };
  QPushButton *plainTextButton =
      namedButton(QStringLiteral("白文ファイルの選択"), QStringLiteral("plainTextButton"), form);
  QPushButton *readingTextButton =
      namedButton(QStringLiteral("書き下し文ファイルの選択"), QStringLiteral("readingTextButton"), form);
  fileRow(&m_plainTextLabel, QStringLiteral("plainTextLabel"), m_filename, plainTextButton);
  fileRow(&m_readingTextLabel, QStringLiteral("readingTextLabel"), m_filename2, readingTextButton);
  connect(plainTextButton, &QPushButton::clicked, this, &MainView::choosePlainText);
  connect(readingTextButton, &QPushButton::clicked, this, &MainView::chooseReadingText);

  m_layoutGroup = new QButtonGroup(this);
  auto *layouts = new QHBoxLayout();
  layouts->addStretch();
  for (int i = 0; i < selectNames.size(); ++i) {
    auto *item = new QRadioButton(layoutNames[i], form);
    item->setObjectName(QStringLiteral("layout%1").arg(i));
    item->setFixedHeight(layoutItemHeight);
    item->setChecked(i == m_selectedIndex);
    m_layoutGroup->addButton(item, i);
    layouts->addWidget(item);
  }
  layouts->addStretch();
  column->addLayout(layouts);
  connect(m_layoutGroup, &QButtonGroup::idClicked, this, [this](int id) { m_selectedIndex = id; });

  m_ribasoButton = namedButton(ribasoLabel, QStringLiteral("ribasoButton"), form);
  m_cancelButton = namedButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), form);
  m_texButton = namedButton(texLabel, QStringLiteral("texButton"), form);
  m_cancelButton2 = namedButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton2"), form);
  auto *buttons = new QHBoxLayout();
  buttons->addStretch();
  for (QPushButton *button : {m_ribasoButton, m_cancelButton, m_texButton, m_cancelButton2})
    buttons->addWidget(button);
  buttons->addStretch();
  column->addLayout(buttons);
  connect(m_ribasoButton, &QPushButton::clicked, this, &MainView::startRibaso);
  connect(m_texButton, &QPushButton::clicked, this, &MainView::startTex);
  // Either Cancel stops whichever run is going.
  connect(m_cancelButton, &QPushButton::clicked, this, &MainView::cancelbottun);
  connect(m_cancelButton2, &QPushButton::clicked, this, &MainView::cancelbottun);

  m_log = new LogView(form);
  m_log->setObjectName(QStringLiteral("log"));
  column->addWidget(m_log, 10);
  // The log stops growing at its maximum height; the form stays centred.
  column->insertStretch(0, 1);
  column->addStretch(1);

  m_preview = new PdfPreview(this);
  m_preview->setObjectName(QStringLiteral("pdfPreview"));
  auto *splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(form);
  splitter->addWidget(m_preview);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);
}

void MainView::setPlainTextPath(const QString &path) {
  m_filename = plainTextBase(path);
  m_plainTextLabel->setText(m_filename);
  m_settings->setValue(keyPlainText, m_filename);
}

void MainView::setReadingTextPath(const QString &path) {
  m_filename2 = path;
  m_readingTextLabel->setText(m_filename2);
  m_settings->setValue(keyReadingText, m_filename2);
}

void MainView::choosePlainText() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), fullpathtoURL(m_filename), textFilter);
  if (!path.isEmpty()) setPlainTextPath(path);
}

void MainView::chooseReadingText() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), fullpathtoURL(m_filename2), textFilter);
  if (!path.isEmpty()) setReadingTextPath(path);
}

void MainView::startRibaso() {
  const QString typed = m_ribasoPathField->text();
  const QString command = typed.isEmpty() ? defaultRibasoPath(QCoreApplication::applicationDirPath()) : typed;
  // ribaso finds its data below our working directory or in its installation.
  handleButtonClicked(command, {m_filename, m_filename2, selectNames[m_selectedIndex]}, QString(),
                      QProcessEnvironment::systemEnvironment(), nullptr);
}

void MainView::startTex() {
  const QString typed = m_texPathField->text();
  const QString command = typed.isEmpty() ? defaultTexPath() : typed;
  const QString pdf = m_filename + QStringLiteral(".pdf");
  handleButtonClicked(command, {m_filename}, fullpathtoURL(m_filename),
                      texEnvironment(QCoreApplication::applicationDirPath()),
                      [this, pdf] { m_preview->showPdf(pdf); });
}

void MainView::handleButtonClicked(const QString &command, const QStringList &arguments,
                                   const QString &cdpath, const QProcessEnvironment &environment,
                                   const std::function<void()> &onSuccess) {
  setProcessing(true);
  m_output.clear();
  showOutput();
  // Only the newest run may write the log: a cancelled one can still be ending.
  const quint64 run = ++m_runId;
  auto *task = new Command(this);
  m_task = task;
  connect(task, &Command::received, this, [this, run](const QString &text) {
    if (run != m_runId) return;
    m_output += text;
    showOutput();
  });
  connect(task, &Command::succeeded, this, [this, run, task, onSuccess](const QString &output) {
    task->deleteLater();
    if (run != m_runId) return;
    finishRun(output);
    if (onSuccess) onSuccess();
    emit runFinished();
  });
  connect(task, &Command::failed, this, [this, run, task](const CommandError &error) {
    task->deleteLater();
    if (run != m_runId) return;
    finishRun(error.errorDescription());
    emit runFinished();
  });
  task->execute(command, arguments, cdpath, environment);
}

void MainView::finishRun(const QString &output) {
  m_output = output;
  showOutput();
  printLine(output);
  m_task = nullptr;
  setProcessing(false);
}

void MainView::cancelbottun() {
  setProcessing(false);
  if (m_task) m_task->cancel();
  m_task = nullptr;
}

void MainView::setProcessing(bool processing) {
  m_isProcessing = processing;
  m_ribasoButton->setText(processing ? busyLabel : ribasoLabel);
  m_texButton->setText(processing ? busyLabel : texLabel);
  m_ribasoButton->setEnabled(!processing);
  m_texButton->setEnabled(!processing);
  m_cancelButton->setEnabled(processing);
  m_cancelButton2->setEnabled(processing);
}

void MainView::showOutput() { m_log->showOutput(m_output); }
