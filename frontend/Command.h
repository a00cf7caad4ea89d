// Runs one child process with its standard output and standard error on one
// channel, without blocking the window, and reports the collected output or a
// CommandError. A Command runs once; a new run takes a new Command, so that a
// late result can always be told from the current one.
#pragma once

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include "CommandError.h"
#include "Utf8Stream.h"

class Command : public QObject {
  Q_OBJECT

 public:
  explicit Command(QObject *parent = nullptr);
  // Stops a child that still runs (politely first, so that it can remove its
  // temporary files) before the members its signals would write to are gone.
  ~Command() override;

  // Starts `command` with `arguments`; an empty `currentDirectory` keeps ours.
  void execute(const QString &command, const QStringList &arguments,
               const QString &currentDirectory = QString(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
  void cancel();
  QString output() const { return m_output; }

 signals:
  // Each piece of output as it arrives, decoded.
  void received(const QString &text);
  void succeeded(const QString &output);
  void failed(const CommandError &error);

 private:
  void readAvailable();
  void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
  void onErrorOccurred(QProcess::ProcessError error);
  void append(const QString &text);

  QProcess m_process;
  Utf8Stream m_decoder;
  QString m_output;
  QTimer m_killTimer;
  bool m_cancelled = false;
  bool m_done = false;
};
