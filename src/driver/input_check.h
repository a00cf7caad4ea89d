// Checks made on the files of a run before anything is written: an input must
// be a file in UTF-8, and no output may be one of the inputs.
#pragma once

#include <cstdio>

namespace ribaso {

// 9 after a message when `path` is a folder (`what` names the file's role), else kGoOn.
int refuse_folder(const char *path, const char *what);
// 9 after a message when `f` starts with the byte-order mark of UTF-16 or
// UTF-32, else kGoOn; the stream is left at its start.
int refuse_wide_encoding(FILE *f, const char *path, const char *what);
// 9 after a message when the style header `path` is missing or no regular file, else kGoOn.
int check_style_header(const char *path);
// True when both paths name one existing file, links and other spellings included.
bool same_file(const char *a, const char *b);

}  // namespace ribaso
