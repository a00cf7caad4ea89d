// A LuaLaTeX kept waiting with a sheet's preamble read, so that the next
// sheet of the same preamble costs only its body: LuaLaTeX spends about two
// thirds of a run starting and loading the class and the package. It serves
// a run only when it was started for the same program, folder, job,
// environment and preamble, and the package files it read are unchanged;
// the caller runs TeX the normal way whenever it does not.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

class Command;

// What a waiting LuaLaTeX was started for.
struct WarmTexKey {
  QString program;
  QString directory;  // where the sheet's .tex is and its PDF goes
  QString jobName;
  bool copyAll = false;
  QString preamble;  // the .tex up to \begin{document}
  QProcessEnvironment environment;

  bool operator==(const WarmTexKey &other) const = default;
};

// A sheet's .tex cut before its \begin{document}; both empty when it has none.
struct TexParts {
  QString preamble;
  QString body;
};
TexParts splitTex(const QString &texPath);

class WarmTex : public QObject {
  Q_OBJECT

 public:
  explicit WarmTex(QObject *parent = nullptr);
  ~WarmTex() override;

  // Starts a LuaLaTeX that reads `key.preamble` and waits; any earlier one goes.
  void prepare(const WarmTexKey &key);
  // The waiting run, given `body` to typeset, when it serves `key`; else
  // nullptr, and a run that cannot serve it goes. The caller follows the
  // command's signals; after success, `deliver` puts its files in place.
  Command *take(const WarmTexKey &key, const QString &body);
  // Moves the taken run's PDF, .aux and .log beside the sheet, as a normal
  // run leaves them; false (nothing moved) when a package file changed while
  // it ran or a file is missing.
  bool deliver();
  void drop();
  // A run is waiting with its preamble read.
  bool isReady() const { return m_command && !m_taken && !m_packageDir.isEmpty(); }

 private:
  // A file of the package, as it stood when the run had read it.
  struct Stamp {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const Stamp &other) const = default;
  };
  void readOutput();
  QVector<Stamp> packageStamps() const;
  bool packageUnchanged() const;

  QPointer<Command> m_command;
  std::unique_ptr<QTemporaryDir> m_dir;
  WarmTexKey m_key;
  QDateTime m_started;
  QString m_packageDir;  // known once the preamble is read
  QVector<Stamp> m_stamps;
  bool m_taken = false;
};
