// One ribaso run in the window, from the button to the end of the run, with
// everything the window does with the output (log, problem list, status).
// The window shows on whatever platform Qt is given (offscreen for a timed run).
//   usage: window_run RIBASO PLAIN READING
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>

#include "MainView.h"

namespace {

constexpr int runTimeoutMs = 600000;

}  // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_run RIBASO PLAIN READING\n");
    return 1;
  }
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  MainView view(&settings);
  view.show();
  view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(QString::fromLocal8Bit(argv[1]));
  view.setPlainTextPath(QString::fromLocal8Bit(argv[2]));
  view.setReadingTextPath(QString::fromLocal8Bit(argv[3]));
  QSignalSpy finished(&view, &MainView::runFinished);
  view.startRibaso();
  return finished.wait(runTimeoutMs) ? 0 : 1;
}
