// The save-to-preview loop of the window on one sheet: the plain text saved
// from its document window, until the preview shows the new PDF. Pairs each
// save typeset by the LuaLaTeX that waits with the preamble read (given the
// time to start, as between two saves by hand) with a save typeset by a
// normal run, and prints each pair and the medians.
//   usage: preview_save RIBASO LUALATEX PLAIN READING [PAIRS]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "ContentView.h"
#include "MainView.h"

namespace {

constexpr int runTimeoutMs = 600000;
constexpr int defaultPairs = 11;

double median(QVector<double> values) {
  std::sort(values.begin(), values.end());
  const qsizetype half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: preview_save RIBASO LUALATEX PLAIN READING [PAIRS]\n");
    return 1;
  }
  const int pairs = argc == 6 ? std::max(1, QString::fromLocal8Bit(argv[5]).toInt()) : defaultPairs;
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  MainView view(&settings);
  view.show();
  view.findChild<QLineEdit *>(QStringLiteral("ribasoPathField"))->setText(QString::fromLocal8Bit(argv[1]));
  view.findChild<QLineEdit *>(QStringLiteral("texPathField"))->setText(QString::fromLocal8Bit(argv[2]));
  view.setPlainTextPath(QString::fromLocal8Bit(argv[3]));
  view.setReadingTextPath(QString::fromLocal8Bit(argv[4]));
  QSignalSpy finished(&view, &MainView::runFinished);
  // The first sheet fills TeX's caches and leaves the .tex the waiting run reads.
  view.startMake();
  if (!finished.wait(runTimeoutMs)) return 1;
  ContentView *plain = ContentView::showDocument(QString::fromLocal8Bit(argv[3]));
  if (!plain) return 1;
  const auto saveToPreview = [&](bool warm) -> double {
    view.setTexKeptWaiting(warm);
    if (warm && !QTest::qWaitFor([&] { return view.texIsWaiting(); }, runTimeoutMs)) return -1;
    QElapsedTimer timer;
    timer.start();
    if (!plain->save() || !finished.wait(runTimeoutMs) || view.texRunWasWarm() != warm ||
        !view.statusText().contains(QStringLiteral("TeX: 完了しました")))
      return -1;
    return timer.nsecsElapsed() / 1e9;
  };
  QVector<double> warmTimes;
  QVector<double> normalTimes;
  QVector<double> ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    const double warm = saveToPreview(true);
    const double normal = saveToPreview(false);
    if (warm < 0 || normal < 0) {
      std::fprintf(stderr, "pair %d: a run failed: %s\n", pair + 1, qPrintable(view.statusText()));
      return 1;
    }
    std::printf("pair %2d: waiting LuaLaTeX %.3f s, normal run %.3f s\n", pair + 1, warm, normal);
    warmTimes.append(warm);
    normalTimes.append(normal);
    ratios.append(warm / normal);
  }
  std::printf("median of %d pairs: waiting LuaLaTeX %.3f s, normal run %.3f s, ratio %.2f\n", pairs,
              median(warmTimes), median(normalTimes), median(ratios));
  return 0;
}
