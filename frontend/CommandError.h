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
  static CommandError failedInRunning();

  Kind kind() const { return m_kind; }
  QString errorDescription() const;

 private:
  Kind m_kind = Kind::failedInRunning;
  qint32 m_status = 0;
  QString m_output;
};

Q_DECLARE_METATYPE(CommandError)
