/*
 * console_red and console_plain both ask console_colour, whose one stored answer keeps the
 * starting and ending escapes in step.
 */
#include "base/console_colour.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ribaso {

namespace {

bool set_and_not_empty(const char *name) {
  const char *value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool colour_wanted() {
  if (set_and_not_empty("NO_COLOR")) return false;
  const char *force = std::getenv("CLICOLOR_FORCE");
  // An empty value or "0" does not switch colour off; it leaves the choice to the terminal test.
  if (force != nullptr && force[0] != '\0' && std::strcmp(force, "0") != 0) return true;
  return isatty(fileno(stdout)) == 1;
}

}  // namespace

bool console_colour() {
  static const bool wanted = colour_wanted();
  return wanted;
}

const char *console_red() { return console_colour() ? "\33[31m" : ""; }
const char *console_plain() { return console_colour() ? "\33[0m" : ""; }

}  // namespace ribaso
