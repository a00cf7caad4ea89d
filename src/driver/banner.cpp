// Prints the banner on standard output: version line, what the program is,
// who wrote it, where to report problems, and the hint that the console must
// show UTF-8.
#include "driver/banner.h"

#include <cstdio>

namespace ribaso {

void message() {
  std::printf("ribaso ver. 0.99b1 date 2024. 7. 15\n");
  std::printf("This is a preprocessor of \"ribaso\" TeX typesettig\n");
  std::printf("Author: the ribaso developers\n");
  std::printf("Report problems: see \"Reporting problems\" in README.md\n");
  std::printf("If you want to read my explanation of this program,\n");
  std::printf("you should type \"chcp 65001\" in your command prompt.\n");
  std::printf("The command \"chcp\" means change code page. This program uses\n");
  std::printf("utf-8, not Shift-JIS which is the defoult code in Windows.\n");
}

}  // namespace ribaso
