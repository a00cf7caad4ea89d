// A document window: one plain-text file in a monospaced editor that fills the
// window, with File ▸ New, Open…, Save, Save As… and Close. Closing with
// unsaved changes asks first, so no edit is lost. Every save is announced,
// so that the main window can run the text again. A file that is not UTF-8
// opens under a note that says so and is never saved over; a byte-order
// mark and the file's line ends are written back as they were.
#pragma once

#include <QMainWindow>
#include <QString>

#include "BarDocument.h"
#include "NumberedEditor.h"

class QLabel;
class QMenu;

// The one place where document windows announce what they did.
class DocumentEvents : public QObject {
  Q_OBJECT

 public:
  static DocumentEvents *instance();

 signals:
  void saved(const QString &path);
};

class ContentView : public QMainWindow {
  Q_OBJECT

 public:
  explicit ContentView(QWidget *parent = nullptr);

  // A new window, empty or with the file at `path`; nullptr when it cannot be read.
  static ContentView *newDocument();
  static ContentView *openDocument(const QString &path);
  // The window already showing `path`, else a new one; nullptr when it cannot be read.
  static ContentView *showDocument(const QString &path);
  // Asks every document window to close, as closing each would; false when one stays.
  static bool closeAllDocuments();
  // Asks for a file and opens it in a new window.
  static void chooseAndOpen(QWidget *parent);
  // The File menu's New and Open… entries, shared with the main window.
  static void addDocumentActions(QMenu *menu, QWidget *parent);

  QString text() const;
  // Puts the cursor at the start of the 1-based `line` and brings it into view;
  // a line the text does not have, 0 among them, leaves the cursor where it is.
  void goToLine(int line);
  // The same, with the sentence that begins there highlighted.
  void showSentenceAt(int line);
  // Puts `left` and `right` beside each other on the screen's free area.
  static void placeSideBySide(ContentView *left, ContentView *right);
  QString filePath() const { return m_path; }
  // The note above the text, empty when there is none.
  QString note() const;
  NumberedEditor *editor() const { return m_editor; }

  bool save();
  bool saveAs();
  bool saveTo(const QString &path);

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  void load(const QString &path, const BarDocument &document);
  void updateTitle();

  QLabel *m_note;
  NumberedEditor *m_editor;
  QString m_path;
  // How the file at m_path is written: its mark, line ends, and whether it was UTF-8.
  BarDocument m_form;
};
