/*
 * Turns the bytes of a text file into text that uses LF alone plus a record of how the file was
 * written, and back again. Reading passes through fromBytes and writing through toBytes, so the
 * mark and line end noted on loading are applied again on saving. The utf8 flag is only recorded
 * here: write does not look at it, so a caller has to check it before replacing a file.
 */
#include "BarDocument.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// The first line end of the text decides, as an editor that keeps them does.
QString lineEndOf(const QString &text) {
  // "a\r\nb" has its CR at 1 and an LF right after it, which gives CR LF; a text with no line end
  // at all gives LF.
  const qsizetype cr = text.indexOf(QLatin1Char('\r'));
  const qsizetype lf = text.indexOf(QLatin1Char('\n'));
  if (cr < 0 || (lf >= 0 && lf < cr)) return QStringLiteral("\n");
  return cr + 1 < text.size() && text[cr + 1] == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                   : QStringLiteral("\r");
}

}  // namespace

BarDocument BarDocument::fromBytes(const QByteArray &bytes) {
  BarDocument document;
  document.byteOrderMark = bytes.startsWith(utf8Mark);
  // Stateless makes a character cut off by the end of the bytes count as an error instead of being
  // held for a next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(document.byteOrderMark ? bytes.mid(utf8Mark.size()) : bytes);
  document.utf8 = !decoder.hasError();
  document.lineEnd = lineEndOf(text);
  // CR LF goes first: the other way round, each pair would become two line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  document.text = text;
  return document;
}

QByteArray BarDocument::toBytes() const {
  QString written = text;
  if (lineEnd != QStringLiteral("\n")) written.replace(QLatin1Char('\n'), lineEnd);
  return (byteOrderMark ? utf8Mark : QByteArray()) + written.toUtf8();
}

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
  if (file.open(QIODevice::WriteOnly) && file.write(toBytes()) >= 0 && file.commit()) {
    error->clear();
    return true;
  }
  *error = QStringLiteral("%1に保存できません: %2").arg(path, file.errorString());
  return false;
}
