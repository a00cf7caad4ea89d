// Reading the number written after an "=".
#pragma once

namespace ribaso {

// The number after the "=" at eq (spaces after "=" allowed): 0 when one was
// read into value, 1 when there is none or it is not a finite number that
// fits. value is left alone on failure; end, when given, receives the first
// byte after the number.
int read_eq_number(const char *eq, double *value, const char **end = nullptr);
int read_eq_int(const char *eq, int *value);

}  // namespace ribaso
