// What the window does with a finished sheet file (the PDF or the HTML page):
// a copy the user keeps, and the desktop's own program for it.
#pragma once

#include <QString>

class QWidget;

// Copies `from` to `to` through a temporary file beside `to`, so that a
// failed copy leaves what `to` held as it was.
bool copyReplacing(const QString &from, const QString &to);
// The save dialog (starting at `suggested`, showing `filter`), then the copy
// of `from`; a warning names the place it could not be written to.
void saveCopyAs(QWidget *parent, const QString &from, const QString &suggested, const QString &filter);
// Opens `path` in the desktop's program for it, or shows `missing` when none starts.
void openOnDesktop(QWidget *parent, const QString &path, const QString &missing);
