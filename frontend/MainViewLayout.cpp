// The widgets of the main window and how they are wired to it: the hints
// and program fields, the two texts, the layouts, the buttons, the status
// line with the problem list and the log, and the preview beside them; the
// HTML page's choice and buttons under the run buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

#include "LogView.h"
#include "MainView.h"
#include "MainViewTexts.h"
#include "PdfPreview.h"

using mainViewTexts::keyCopyAll;
using mainViewTexts::keyMakeHtml;
using mainViewTexts::keyRibasoPath;
using mainViewTexts::keyTexPath;
using mainViewTexts::makeLabel;
using mainViewTexts::ribasoLabel;
using mainViewTexts::texLabel;

namespace {

// Both path fields get this one width, so the two rows of the grid line up.
constexpr int pathFieldWidth = 300;
constexpr int layoutItemHeight = 40;

// The parent owns the button, so callers keep a plain pointer and never delete it. The object name
// makes the button reachable through findChild and style sheet selectors.
QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

// The stored value goes in through the constructor, before a caller can connect to textChanged, so
// filling the field neither writes the settings nor refreshes the programs line.
QLineEdit *pathField(const QString &placeholder, const QString &name, const QString &value, QWidget *parent) {
  auto *field = new QLineEdit(value, parent);
  field->setObjectName(name);
  field->setPlaceholderText(placeholder);
  field->setFixedWidth(pathFieldWidth);
  return field;
}

}  // namespace

// The order of the two addWidget calls fixes the splitter's indexes: the form is 0 and the preview
// 1.
void MainView::buildLayout() {
  m_preview = new PdfPreview(this);
  m_preview->setObjectName(QStringLiteral("pdfPreview"));
  m_splitter = new QSplitter(Qt::Horizontal, this);
  m_splitter->setObjectName(QStringLiteral("splitter"));
  m_splitter->addWidget(buildForm());
  m_splitter->addWidget(m_preview);
  // Index 1 is the preview. The form keeps the default factor of 0, so extra width from enlarging
  // the window goes to the sheet.
  m_splitter->setStretchFactor(1, 1);
  setCentralWidget(m_splitter);
}

// The calls run from the top of the form to the bottom, since each one appends its rows to the
// same column. Swapping two of them swaps the rows on screen.
QWidget *MainView::buildForm() {
  auto *form = new QWidget(this);
  auto *column = new QVBoxLayout(form);
  addProgramRows(form, column);
  addTextRows(form, column);
  addLayoutRow(form, column);
  addButtonRow(form, column);
  addHtmlRow(form, column);
  addResultArea(form, column);
  // The log stops growing at its maximum height; the form stays centred.
  column->insertStretch(0, 1);
  // This pairs with the stretch put in at index 0. While the problem list is hidden, the two
  // stretches and the log share the height 1:10:1; with the list shown it is 1:3:10:1.
  column->addStretch(1);
  return form;
}

// Builds the hints, the two path fields and the label under them. That label starts empty, because
// nothing here calls showPrograms until a path changes.
void MainView::addProgramRows(QWidget *form, QVBoxLayout *column) {
  for (const QString &line :
       {QStringLiteral(
            "この下にribaso及びlualatex置かれているパス書き入れてください。例:/usr/local/bin/ribaso"),
        QStringLiteral("LuaLatexについては、TeX一式がインストールされていれば、ターミナルから\"which "
                       "luatex\"と打てばパスが表示されます")}) {
    auto *label = new QLabel(line, form);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The fixed vertical policy keeps the hints from taking a share of the spare height.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(label);
  }

  m_ribasoPathField = pathField(QStringLiteral("Input ribaso path"), QStringLiteral("ribasoPathField"),
                                m_settings->value(keyRibasoPath).toString(), form);
  m_texPathField = pathField(QStringLiteral("Input lualatex path"), QStringLiteral("texPathField"),
                             m_settings->value(keyTexPath).toString(), form);
  // textChanged reports changes made by setText as well as typing, so each new path is stored at
  // once and no separate save step exists. The setting is written before showPrograms runs.
  connect(m_ribasoPathField, &QLineEdit::textChanged, this, [this](const QString &text) {
    m_settings->setValue(keyRibasoPath, text);
    showPrograms();
  });
  connect(m_texPathField, &QLineEdit::textChanged, this, [this](const QString &text) {
    m_settings->setValue(keyTexPath, text);
    showPrograms();
  });
  // One program a line, so that the form fits beside the sheet on a small screen.
  auto *paths = new QGridLayout();
  // Columns 0 and 3 hold no widgets. They share the spare width equally and so centre the labels
  // and fields in columns 1 and 2.
  paths->setColumnStretch(0, 1);
  paths->setColumnStretch(3, 1);
  paths->addWidget(new QLabel(QStringLiteral("ribaso: "), form), 0, 1, Qt::AlignRight);
  paths->addWidget(m_ribasoPathField, 0, 2);
  paths->addWidget(new QLabel(QStringLiteral("lualatex: "), form), 1, 1, Qt::AlignRight);
  paths->addWidget(m_texPathField, 1, 2);
  column->addLayout(paths);
  m_programsLabel = new QLabel(form);
  m_programsLabel->setObjectName(QStringLiteral("programsLabel"));
  m_programsLabel->setAlignment(Qt::AlignCenter);
  m_programsLabel->setWordWrap(true);
  m_programsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(m_programsLabel);
}

// The helper takes the address of the member pointer, so one lambda can create both labels and
// leave each in its own member. The labels start with m_filename and m_filename2, which must
// therefore be set before the form is built.
void MainView::addTextRows(QWidget *form, QVBoxLayout *column) {
  auto fileRow = [form, column](QLabel **label, const QString &name, const QString &value,
                                QPushButton *button) {
    *label = new QLabel(value, form);
    (*label)->setObjectName(name);
    // A long path wraps instead of widening the window.
    (*label)->setWordWrap(true);
    (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = new QHBoxLayout();
    // Stretch 1 gives the label the width that the button leaves over.
    row->addWidget(*label, 1);
    row->addWidget(button);
    row->addStretch(0);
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
}

// A radio button's id in the group is its index in the layout lists. The loop counts by
// selectNames but reads layoutNames, so the two must stay the same length and in the same order.
void MainView::addLayoutRow(QWidget *form, QVBoxLayout *column) {
  m_layoutGroup = new QButtonGroup(this);
  auto *layouts = new QHBoxLayout();
  layouts->addStretch();
  for (int i = 0; i < selectNames.size(); ++i) {
    auto *item = new QRadioButton(layoutNames[i], form);
    item->setObjectName(QStringLiteral("layout%1").arg(i));
    item->setFixedHeight(layoutItemHeight);
    // Checked before the group's signal is connected, so showing the current choice does not count
    // as a click. If m_selectedIndex matches no entry, no button starts checked.
    item->setChecked(i == m_selectedIndex);
    m_layoutGroup->addButton(item, i);
    layouts->addWidget(item);
  }
  layouts->addStretch();
  column->addLayout(layouts);
  // idClicked answers clicks, not setChecked. Code that checks another button must also set
  // m_selectedIndex itself.
  connect(m_layoutGroup, &QButtonGroup::idClicked, this, [this](int id) { m_selectedIndex = id; });

  m_copyAll = new QCheckBox(QStringLiteral("PDFからコピーした文に読みと訓点も含める"), form);
  m_copyAll->setObjectName(QStringLiteral("copyAllBox"));
  m_copyAll->setToolTip(
      QStringLiteral("オフでは、コピーすると白文だけになります（TeXパッケージのcopyallオプション）"));
  // A missing key counts as off. The box is set before toggled is connected, so restoring it
  // writes nothing back.
  m_copyAll->setChecked(m_settings->value(keyCopyAll, false).toBool());
  connect(m_copyAll, &QCheckBox::toggled, this, [this](bool on) { m_settings->setValue(keyCopyAll, on); });
  // Most textbooks print 一部読み: kanji written in kana in the reading
  // (不, 之) get no kana of their own. The shipped setting is すべて.
  m_annotation = new QComboBox(form);
  m_annotation->setObjectName(QStringLiteral("annotationBox"));
  // Index 0 is すべて, and it becomes current because it is the first item added to an empty box.
  // Unlike the check boxes, this choice is neither read from nor written to the settings here.
  m_annotation->addItems({QStringLiteral("すべて"), QStringLiteral("一部読み")});
  m_annotation->setToolTip(
      QStringLiteral("一部読み: 書き下し文で仮名になる漢字（不・之など）には読みを付けません"));
  auto *options = new QHBoxLayout();
  options->addStretch();
  options->addWidget(new QLabel(QStringLiteral("訓点:"), form));
  options->addWidget(m_annotation);
  options->addWidget(m_copyAll);
  options->addStretch();
  column->addLayout(options);
}

void MainView::addButtonRow(QWidget *form, QVBoxLayout *column) {
  m_makeButton = namedButton(makeLabel, QStringLiteral("makeButton"), form);
  m_makeButton->setToolTip(QStringLiteral("ribasoとTeXを続けて実行し、できたシートを表示します"));
  m_makeButton->setDefault(true);
  m_ribasoButton = namedButton(ribasoLabel, QStringLiteral("ribasoButton"), form);
  m_cancelButton = namedButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), form);
  m_texButton = namedButton(texLabel, QStringLiteral("texButton"), form);
  m_cancelButton2 = namedButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton2"), form);
  auto *buttons = new QHBoxLayout();
  buttons->addStretch();
  // The order of this list is the order on screen, which puts a Cancel directly after each of the
  // two single-program buttons.
  for (QPushButton *button : {m_makeButton, m_ribasoButton, m_cancelButton, m_texButton, m_cancelButton2})
    buttons->addWidget(button);
  buttons->addStretch();
  column->addLayout(buttons);
  connect(m_makeButton, &QPushButton::clicked, this, &MainView::startMake);
  connect(m_ribasoButton, &QPushButton::clicked, this, &MainView::startRibaso);
  connect(m_texButton, &QPushButton::clicked, this, &MainView::startTex);
  // Either Cancel stops whichever run is going.
  connect(m_cancelButton, &QPushButton::clicked, this, &MainView::cancelbottun);
  connect(m_cancelButton2, &QPushButton::clicked, this, &MainView::cancelbottun);
}

void MainView::addHtmlRow(QWidget *form, QVBoxLayout *column) {
  // Off by default: ribaso is run as it always was unless the user asks.
  m_makeHtml = new QCheckBox(QStringLiteral("HTMLも作る"), form);
  m_makeHtml->setObjectName(QStringLiteral("makeHtmlBox"));
  m_makeHtml->setToolTip(QStringLiteral(
      "白文と同じ名前の.htmlに、ブラウザやタブレットで読める同じ問題を書き出します（ribasoの--html）"));
  // Restored before the connection below, as with the copy box, so that only later changes reach
  // the settings.
  m_makeHtml->setChecked(m_settings->value(keyMakeHtml, false).toBool());
  connect(m_makeHtml, &QCheckBox::toggled, this, [this](bool on) { m_settings->setValue(keyMakeHtml, on); });
  m_openHtmlButton = namedButton(QStringLiteral("ブラウザで開く"), QStringLiteral("openHtmlButton"), form);
  m_saveHtmlButton = namedButton(QStringLiteral("HTMLを保存…"), QStringLiteral("saveHtmlButton"), form);
  auto *row = new QHBoxLayout();
  row->addStretch();
  // The element type is spelled out because a check box and push buttons have no common pointer
  // type that a bare braced list could deduce.
  for (QWidget *widget : std::initializer_list<QWidget *>{m_makeHtml, m_openHtmlButton, m_saveHtmlButton})
    row->addWidget(widget);
  row->addStretch();
  column->addLayout(row);
  connect(m_openHtmlButton, &QPushButton::clicked, this, &MainView::openHtml);
  connect(m_saveHtmlButton, &QPushButton::clicked, this, &MainView::saveHtml);
}

void MainView::addResultArea(QWidget *form, QVBoxLayout *column) {
  m_statusLabel = new QLabel(form);
  m_statusLabel->setObjectName(QStringLiteral("statusLine"));
  m_statusLabel->setWordWrap(true);
  m_statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(m_statusLabel);
  m_problemList = new QListWidget(form);
  m_problemList->setObjectName(QStringLiteral("problemList"));
  // One line each: a run over a whole book can name a hundred thousand.
  m_problemList->setUniformItemSizes(true);
  m_problemList->setToolTip(QStringLiteral("ダブルクリックで、その文を白文と書き下し文で開きます"));
  // A hidden widget takes no room in the layout, so the log gets the list's share of the height
  // until the list is shown.
  m_problemList->hide();
  column->addWidget(m_problemList, 3);
  // Only the row number is passed on, so the rows must stay in the order openProblem counts them.
  // Sorting or filtering the list would open the wrong sentence.
  connect(m_problemList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem *item) { openProblem(m_problemList->row(item)); });

  m_log = new LogView(form);
  m_log->setObjectName(QStringLiteral("log"));
  column->addWidget(m_log, 10);
}
