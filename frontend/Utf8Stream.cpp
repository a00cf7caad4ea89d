#include "Utf8Stream.h"

namespace {

// Length of the sequence that `lead` starts, 0 when it starts none.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where a character that the end of `bytes` cuts off begins, or bytes.size().
qsizetype incompleteTail(const QByteArray &bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(bytes[size - back]);
    if (isContinuation(byte)) continue;
    const int length = sequenceLength(byte);
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace

QString Utf8Stream::feed(const QByteArray &bytes) {
  m_pending += bytes;
  const qsizetype complete = incompleteTail(m_pending);
  // QString::fromUtf8 turns each invalid sequence into U+FFFD.
  const QString text = QString::fromUtf8(m_pending.left(complete));
  m_pending.remove(0, complete);
  return text;
}

QString Utf8Stream::finish() {
  const QString text = QString::fromUtf8(m_pending);
  m_pending.clear();
  return text;
}
