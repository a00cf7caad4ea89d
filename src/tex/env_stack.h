// Opening an environment of a document command so that TeX accepts the
// nesting: the stack and LaTeX's own limits are checked before the \begin is
// written.
#pragma once

#include <cstdio>
#include <string>

#include "tex/tex_tables.h"

namespace ribaso {

// LaTeX numbers lists four deep and stops at a fifth ("Too deeply nested").
inline constexpr int kMaxOpenLists = 4;

// Writes `begin_tex` and pushes `env`. A list beyond kMaxOpenLists, or any
// environment on a full stack, first closes the innermost environments that
// stand in the way, with a message naming the line.
void begin_env(FILE *out, const std::string &begin_tex, EnvName env);

}  // namespace ribaso
