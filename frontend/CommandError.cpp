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

CommandError CommandError::failedInRunning() { return CommandError(); }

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
  return QStringLiteral("コマンドの実行時にエラーが発生しました");
}
