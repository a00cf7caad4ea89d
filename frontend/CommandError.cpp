/*
 * Builds one error value for each way a run can end badly and turns it into the text for the log.
 * Each factory starts from a default error and fills in what its kind can know.
 */
#include "CommandError.h"

CommandError CommandError::cancel(const QString &output) {
  CommandError error;
  error.m_kind = Kind::cancel;
  error.m_output = output;
  return error;
}

CommandError CommandError::exitStatusIsInvalid(qint32 status, const QString &output) {
  CommandError error;
  error.m_kind = Kind::exitStatusIsInvalid;
  error.m_status = status;
  error.m_output = output;
  return error;
}

CommandError CommandError::failedInRunning(const QString &program) {
  CommandError error;
  // The default kind is already failedInRunning, so only the program is set; the status stays 0
  // and the output empty.
  error.m_program = program;
  return error;
}

QString CommandError::errorDescription() const {
  switch (m_kind) {
    case Kind::cancel:
      return QStringLiteral("処理をキャンセルしました。\n標準出力: ") + m_output;
    case Kind::exitStatusIsInvalid:
      return QStringLiteral("コマンドの実行が正常に完了しませんでした。\n終了コード: ") +
             QString::number(m_status) + QStringLiteral("\n標準出力: ") + m_output;
    case Kind::failedInRunning:
      break;
  }
  // Which program failed is what the user needs to mend it.
  const QString program = m_program.isEmpty() ? QStringLiteral("（指定なし）") : m_program;
  return QStringLiteral("コマンドの実行時にエラーが発生しました\nプログラム: ") + program +
         QStringLiteral("（見つからないか、実行できません）");
}
