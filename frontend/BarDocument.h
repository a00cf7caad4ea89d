// A plain-text document: read as UTF-8 with U+FFFD for invalid bytes, so that
// reading never fails; written as UTF-8 without a byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>

struct BarDocument {
  QString text;

  static BarDocument fromBytes(const QByteArray &bytes);
  QByteArray toBytes() const;

  // Empty `error` on success; the message for the user otherwise.
  static BarDocument read(const QString &path, QString *error);
  bool write(const QString &path, QString *error) const;
};
