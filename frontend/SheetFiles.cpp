/*
 * Saves a copy of a finished file or hands it to the desktop, telling the user in a message box
 * when that fails.
 */
#include "SheetFiles.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QUrl>

bool copyReplacing(const QString &from, const QString &to) {
  QFile source(from);
  QSaveFile target(to);
  // The order matters: commit comes last, and a target left uncommitted is discarded. An empty
  // source writes 0 bytes, which counts as success.
  return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
         target.write(source.readAll()) >= 0 && target.commit();
}

void saveCopyAs(QWidget *parent, const QString &from, const QString &suggested, const QString &filter) {
  const QString path = QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
  // An empty path means the dialog was cancelled, so no warning appears.
  if (path.isEmpty()) return;
  if (!copyReplacing(from, path))
    QMessageBox::warning(parent, QStringLiteral("ribasoUI"),
                         QStringLiteral("%1に保存できません。").arg(path));
}

void openOnDesktop(QWidget *parent, const QString &path, const QString &missing) {
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  QMessageBox::information(parent, QStringLiteral("ribasoUI"), missing);
}
