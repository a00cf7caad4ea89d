// Whether LuaLaTeX will find its fonts prepared: the first run on a machine
// (or with an empty TeX cache) has luaotfload build its font names database
// and read each font into its cache, which takes ten seconds or more.
#pragma once

#include <QProcessEnvironment>
#include <QString>

// False when no folder of the cache that `environment` gives TeX holds the
// names database or a HaranoAji font, the sheets' default; true when it
// cannot tell, so that the window never claims a wait it does not know of.
bool luaotfloadCacheReady(const QString &texProgram, const QProcessEnvironment &environment);
