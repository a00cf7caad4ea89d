// File checks of the start-up, made with stat so that a folder, a missing
// style header or an output that is also an input stop the run before the
// first byte is written.
#include "driver/input_check.h"

#include <sys/stat.h>

#include "driver/command_line.h"

namespace ribaso {

namespace {

struct wide_mark {
  unsigned char bytes[4];
  int length;
  const char *name;
};
// UTF-32 first: its little-endian mark begins with that of UTF-16.
constexpr wide_mark kWideMarks[] = {
    {{0xFF, 0xFE, 0x00, 0x00}, 4, "UTF-32"},
    {{0x00, 0x00, 0xFE, 0xFF}, 4, "UTF-32"},
    {{0xFF, 0xFE}, 2, "UTF-16"},
    {{0xFE, 0xFF}, 2, "UTF-16"},
};

}  // namespace

int refuse_folder(const char *path, const char *what) {
  struct stat st {};
  if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return kGoOn;
  std::printf("%s%sはフォルダです。ファイルを指定してください。\n", what, path);
  return 9;
}

int refuse_wide_encoding(FILE *f, const char *path, const char *what) {
  unsigned char head[4] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, f);
  std::rewind(f);
  for (const wide_mark &m : kWideMarks) {
    if (got < static_cast<std::size_t>(m.length)) continue;
    bool match = true;
    for (int i = 0; i < m.length; ++i) match = match && head[i] == m.bytes[i];
    if (!match) continue;
    std::printf("%s%sは%sで書かれています。UTF-8で保存し直してください。\n", what, path, m.name);
    return 9;
  }
  return kGoOn;
}

int check_style_header(const char *path) {
  struct stat st {};
  if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) return kGoOn;
  std::printf("書式設定ファイル%sがありません。styleフォルダにあるファイルの名前を指定してください。\n",
              path);
  return 9;
}

bool same_file(const char *a, const char *b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace ribaso
