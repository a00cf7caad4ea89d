// Checks made on the files of a run before anything is written: an input must
// be a file in UTF-8, and no output may be one of the inputs.
#pragma once

#include <cstdio>

namespace ribaso {

// The stream of the input `path`; null with `*status` 9 after a message when
// it is a folder, FIFO, device or socket (`what` names the file's role), and
// null with kGoOn when it cannot be opened.
FILE *open_input_file(const char *path, const char *what, int *status);
// 9 after a message when `f` starts with the byte-order mark of UTF-16 or
// UTF-32, or its NUL bytes fall as in one of them, else kGoOn; the stream is
// left at its start.
int refuse_wide_encoding(FILE *f, const char *path, const char *what);
// 9 after a message when the style header `path` is missing, no regular
// file, empty, not UTF-8, or lacks \documentclass or \begin{document}; else kGoOn.
int check_style_header(const char *path);
// True when both paths name one existing file, links and other spellings included.
bool same_file(const char *a, const char *b);

}  // namespace ribaso
