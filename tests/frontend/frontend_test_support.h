// Helpers of the front-end tests: stand-in programs, generated PDFs, and
// measures of what a pane draws.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// A stand-in for ribaso or lualatex: a script with `body`, made executable.
inline QString writeScript(const QTemporaryDir &dir, const QString &name, const QString &body) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
  file.close();
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// A copy of the folder `from` and all below it.
inline bool copyTree(const QString &from, const QString &to) {
  QDir source(from);
  if (!QDir().mkpath(to)) return false;
  for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
      return false;
  }
  return true;
}

inline bool writeText(const QString &path, const QString &text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A sheet of `pages` A4 pages, each with one black block whose place depends on `variant`.
inline bool writeSheet(const QString &path, int pages, int variant) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(72);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.fillRect(QRect(60 + 200 * variant, 80 + 40 * page, 180, 300), Qt::black);
  }
  return painter.end();
}

// The box around everything darker than light grey, empty for a blank picture.
inline QRect inkBox(const QImage &image) {
  QRect box;
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar *row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (row[x] < 100) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// What `draw` gives once it shows ink and two looks a moment apart agree:
// a PDF view renders its pages in the background. Empty after `timeoutMs`.
inline QImage settledImage(const std::function<QImage()> &draw, int timeoutMs = 10000) {
  QImage last;
  for (int waited = 0; waited < timeoutMs; waited += 300) {
    QTest::qWait(300);
    const QImage now = draw();
    if (now == last && !inkBox(now).isEmpty()) return now;
    last = now;
  }
  return QImage();
}

// The text of the message box that `act` shows, which is accepted at once.
inline QString textOfMessageBoxDuring(const std::function<void()> &act) {
  QString said;
  QTimer::singleShot(0, [&said] {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        said = box->text();
        box->accept();
      }
    }
  });
  act();
  return said;
}

// Answers the next message box, so that a test never waits on a dialog.
inline void answerNextMessageBox(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->button(button))
        box->button(button)->click();
    }
  });
}
