/*
 * Drives one child process by signals, from start to a single final report. Output flows from
 * readAvailable through the decoder to append, which both collects it and passes it on; onFinished
 * then emits succeeded or failed. A child that never started is reported by onErrorOccurred
 * instead, and m_done marks that either has happened.
 */
#include "Command.h"

namespace {

// A child that ignores the polite request to stop is killed after this.
constexpr int killDelayMs = 3000;

}  // namespace

Command::Command(QObject *parent) : QObject(parent) {
  m_process.setProcessChannelMode(QProcess::MergedChannels);
  // A child that asks for input (lualatex after an error) must not wait forever.
  m_process.setStandardInputFile(QProcess::nullDevice());
  m_killTimer.setSingleShot(true);
  m_killTimer.setInterval(killDelayMs);
  connect(&m_killTimer, &QTimer::timeout, &m_process, &QProcess::kill);
  connect(&m_process, &QProcess::readyReadStandardOutput, this, &Command::readAvailable);
  connect(&m_process, &QProcess::finished, this, &Command::onFinished);
  connect(&m_process, &QProcess::errorOccurred, this, &Command::onErrorOccurred);
}

Command::~Command() {
  // The waits below can still make the process emit, and no slot may run in a half-destroyed
  // object.
  m_process.disconnect(this);
  m_killTimer.stop();
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.terminate();
  if (m_process.waitForFinished(killDelayMs)) return;
  m_process.kill();
  m_process.waitForFinished(killDelayMs);
}

void Command::execute(const QString &command, const QStringList &arguments, const QString &currentDirectory,
                      const QProcessEnvironment &environment) {
  if (!currentDirectory.isEmpty()) m_process.setWorkingDirectory(currentDirectory);
  m_process.setProcessEnvironment(environment);
  m_process.start(command, arguments, QIODevice::ReadOnly);
}

void Command::cancel() {
  if (m_done || m_cancelled) return;
  // Set before the child is stopped, so that onFinished reports a cancellation whatever the exit
  // code.
  m_cancelled = true;
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.terminate();
  m_killTimer.start();
}

void Command::append(const QString &text) {
  if (text.isEmpty()) return;
  m_output += text;
  emit received(text);
}

void Command::readAvailable() { append(m_decoder.feed(m_process.readAllStandardOutput())); }

void Command::onFinished(int exitCode, QProcess::ExitStatus exitStatus) {
  m_killTimer.stop();
  // The last output is drained before the decoder is finished, so that a character split between
  // two reads is still joined.
  readAvailable();
  append(m_decoder.finish());
  // Set before the signals below, so that a cancel() called from one of their slots does nothing.
  m_done = true;
  if (m_cancelled) {
    emit failed(CommandError::cancel(m_output));
    return;
  }
  // After a crash exitCode holds the signal, so a crash never reads as success.
  if (exitStatus == QProcess::CrashExit || exitCode != 0) {
    emit failed(CommandError::exitStatusIsInvalid(exitCode, m_output));
    return;
  }
  emit succeeded(m_output);
}

void Command::onErrorOccurred(QProcess::ProcessError error) {
  // Other errors, such as a crash, are left to onFinished; a failed start is the one that QProcess
  // never follows with finished.
  if (error != QProcess::FailedToStart || m_done) return;
  m_done = true;
  emit failed(CommandError::failedInRunning(m_process.program()));
}
