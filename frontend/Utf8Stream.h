// Decodes UTF-8 that arrives in pieces: the bytes of a character cut by the
// end of a piece wait for the next one, and only bytes that are truly invalid
// become U+FFFD.
#pragma once

#include <QByteArray>
#include <QString>

class Utf8Stream {
 public:
  QString feed(const QByteArray &bytes);
  // What is still held back: a character the stream ended inside.
  QString finish();

 private:
  QByteArray m_pending;
};
