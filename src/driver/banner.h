// The banner that every run prints first.
#pragma once

namespace ribaso {

// Prints the program name, version, authorship and the code-page hint.
void message();

}  // namespace ribaso
