// The ways a run of a child process can fail, each with the text the log shows.
#pragma once

#include <QMetaType>
#include <QString>

class CommandError {
 public:
  enum class Kind { cancel, exitStatusIsInvalid, failedInRunning };

  CommandError() = default;
  static CommandError cancel(const QString &output);
  static CommandError exitStatusIsInvalid(qint32 status, const QString &output);
  // `program` is the path that could not be started, as it was given.
  static CommandError failedInRunning(const QString &program);

  Kind kind() const { return m_kind; }
  qint32 status() const { return m_status; }
  QString output() const { return m_output; }
  QString errorDescription() const;

 private:
  Kind m_kind = Kind::failedInRunning;
  qint32 m_status = 0;
  QString m_output;
  QString m_program;
};

Q_DECLARE_METATYPE(CommandError)
