// The annotation mode chosen in the window (すべて or 一部読み: whether kanji
// the reading writes in kana, such as 不 and 之, get their kana) is a
// setting of ribaso's data folder, kancom.ini. A run with another mode than
// the folder's gets a folder of its own: links to every file of the data
// folder, and a kancom.ini that differs in that one line.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The data folder `ribaso` uses, looked up as it looks: RIBASO_DATA, data/
// below the working directory, ../share/ribaso/data beside the program.
// Empty when none holds a kancom.ini.
QString ribasoDataDir(const QString &ribaso, const QProcessEnvironment &environment);

// The KUNSTYLE that the kancom.ini in `dataDir` sets, empty when none.
QString annotationModeOf(const QString &dataDir);

class DataOverlay {
 public:
  // `environment` for a run with annotation mode `mode`: as it is when the
  // data folder has that mode already, else with RIBASO_DATA naming the
  // overlay. Empty `error` unless the overlay could not be made.
  QProcessEnvironment environmentFor(const QString &ribaso, const QString &mode,
                                     QProcessEnvironment environment, QString *error);

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
};
