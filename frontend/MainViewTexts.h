// Names the main window's two files share: the keys of the settings and the
// labels its buttons change between.
#pragma once

#include <QString>

namespace mainViewTexts {

inline const QString keyPlainText = QStringLiteral("hakufile");
inline const QString keyReadingText = QStringLiteral("kunfile");
inline const QString keyRibasoPath = QStringLiteral("Apppath");
inline const QString keyTexPath = QStringLiteral("Texpath");
inline const QString keyCopyAll = QStringLiteral("copyall");
inline const QString keyMakeHtml = QStringLiteral("makehtml");

inline const QString makeLabel = QStringLiteral("作成");
inline const QString ribasoLabel = QStringLiteral("訓点プログラムの始動");
inline const QString texLabel = QStringLiteral("TeXプログラムの始動");
inline const QString busyLabel = QStringLiteral("処理中...");

}  // namespace mainViewTexts
