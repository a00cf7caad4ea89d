// Whether the console gets colour escapes: only a terminal does, never when
// NO_COLOR is set (https://no-color.org), and a front end that draws the
// escapes itself asks for them through CLICOLOR_FORCE.
#pragma once

namespace ribaso {

// Decided once per process, from standard output and the environment.
bool console_colour();
// The escape that starts red text and the one that ends it, or "" without colour.
const char *console_red();
const char *console_plain();

}  // namespace ribaso
