// ribasoUI: the window that runs ribaso and lualatex, and the plain-text
// document windows.
#include <QApplication>
#include <QSettings>

#include "MainView.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("ribaso"));
  QCoreApplication::setApplicationName(QStringLiteral("ribasoUI"));
  QSettings settings;
  MainView window(&settings);
  window.show();
  return app.exec();
}
