/*
 * Turns a text into UTF-8 bytes and back, and carries it to and from disk. Both disk calls report
 * through `error`, clearing it on success and filling it with a message on failure.
 */
#include "BarDocument.h"

#include <QFile>
#include <QSaveFile>

BarDocument BarDocument::fromBytes(const QByteArray &bytes) { return BarDocument{QString::fromUtf8(bytes)}; }

QByteArray BarDocument::toBytes() const { return text.toUtf8(); }

BarDocument BarDocument::read(const QString &path, QString *error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1を開けません: %2").arg(path, file.errorString());
    return BarDocument();
  }
  error->clear();
  return fromBytes(file.readAll());
}

bool BarDocument::write(const QString &path, QString *error) const {
  // Written beside and renamed, so a failed save leaves the old file whole.
  QSaveFile file(path);
  // All three steps must succeed in this order; the test is >= 0 because an empty text writes 0
  // bytes.
  if (file.open(QIODevice::WriteOnly) && file.write(toBytes()) >= 0 && file.commit()) {
    error->clear();
    return true;
  }
  *error = QStringLiteral("%1に保存できません: %2").arg(path, file.errorString());
  return false;
}
