// Qt's own texts (standard buttons, file dialogs, context menus) in the
// language of the locale, from the translations Qt is installed with.
#pragma once

#include <QLocale>

// True when a translation for `locale` was found and installed in the application.
bool installQtTranslations(const QLocale &locale = QLocale());
