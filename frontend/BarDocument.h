// A plain-text document. Reading never fails: bytes that are not UTF-8 show
// as U+FFFD, and the document remembers that its file was not UTF-8, so that
// it is never written back over the file it came from. A byte-order mark and
// the file's line ends (LF, CR LF or CR) are kept; the text itself always
// uses LF, as the editor does.
#pragma once

#include <QByteArray>
#include <QString>

struct BarDocument {
  QString text;
  bool byteOrderMark = false;
  QString lineEnd = QStringLiteral("\n");
  // False when the bytes read were not UTF-8 (Shift-JIS, say).
  bool utf8 = true;

  static BarDocument fromBytes(const QByteArray &bytes);
  // `text` in this document's form: its line ends and mark.
  QByteArray toBytes() const;

  // Empty `error` on success; the message for the user otherwise.
  static BarDocument read(const QString &path, QString *error);
  bool write(const QString &path, QString *error) const;
};
