// ribasoUI: the window that runs ribaso and lualatex, and the plain-text
// document windows. Qt's own texts follow the locale; a plain text named on
// the command line (as the desktop entry passes it) becomes the one to run
// and opens in a document window; a second file becomes the reading text,
// and without one the reading beside it (NAME_kun.txt) is taken.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QSettings>

#include "ContentView.h"
#include "MainView.h"
#include "QtTranslations.h"
#include "RunPaths.h"

namespace {

// The window's own text in a Gothic face, as Japanese desktops set their
// controls; the sheet keeps its Mincho. The first of these that is installed.
void useGothicFace() {
  const QStringList installed = QFontDatabase::families();
  for (const char *family : {"Noto Sans CJK JP", "IPAexGothic", "IPAGothic", "VL Gothic", "TakaoPGothic"}) {
    if (!installed.contains(QString::fromLatin1(family))) continue;
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(family));
    QApplication::setFont(font);
    return;
  }
}

}  // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("ribaso"));
  QCoreApplication::setApplicationName(QStringLiteral("ribasoUI"));
  QGuiApplication::setDesktopFileName(QStringLiteral("ribasoUI"));
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("ribasoUI"), QIcon(QStringLiteral(":/ribasoUI.svg"))));

  installQtTranslations();
  useGothicFace();

  QSettings settings;
  MainView window(&settings);
  window.restoreWindowState();
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &MainView::saveWindowState);
  const QStringList files = QCoreApplication::arguments().mid(1);
  if (files.size() == 1) window.setTextPair(files[0]);
  if (files.size() > 1) {
    window.setPlainTextPath(files[0]);
    window.setReadingTextPath(files[1]);
  }
  if (!files.isEmpty()) ContentView::showDocument(plainTextFile(window.filename()));
  window.show();
  return app.exec();
}
