// The help text, printed for -h and when the plain text is missing or unreadable.
#pragma once

namespace ribaso {

void usage();

}  // namespace ribaso
