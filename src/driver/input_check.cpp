// File checks of the start-up, made with stat so that a folder, a missing
// style header or an output that is also an input stop the run before the
// first byte is written.
#include "driver/input_check.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "base/regular_file.h"
#include "driver/command_line.h"
#include "text/utf_char.h"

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

FILE *open_input_file(const char *path, const char *what, int *status) {
  FileKind kind = FileKind::regular;
  FILE *f = open_regular_file(path, &kind);
  *status = kGoOn;
  if (kind == FileKind::folder) {
    std::printf("%s%sはフォルダです。ファイルを指定してください。\n", what, path);
    *status = 9;
  } else if (kind == FileKind::special) {
    std::printf("%s%sは%sで、ファイルではありません。ファイルを指定してください。\n", what, path,
                special_file_name(path));
    *status = 9;
  }
  return f;
}

namespace {

// UTF-8 text holds no NUL byte; UTF-16 and UTF-32 hold one in the high bytes
// of every ASCII character, so where the NULs fall names the encoding.
constexpr std::size_t kEncodingProbe = 4096;

// A UTF-32 unit is at most 0x10FFFF: its top byte is NUL and the next is
// at most 0x10. `top` and `next` are their places in the unit.
bool utf32_units(const unsigned char *head, std::size_t got, std::size_t top, std::size_t next) {
  constexpr unsigned char kPlaneMax = 0x10;
  const std::size_t whole = got - got % 4;
  if (whole == 0) return false;
  for (std::size_t i = 0; i < whole; i += 4) {
    if (head[i + top] != 0 || head[i + next] > kPlaneMax) return false;
  }
  return true;
}

// Every NUL at even places (UTF-16 big-endian) or every one at odd places.
bool utf16_units(const unsigned char *head, std::size_t got, std::size_t parity) {
  for (std::size_t i = 0; i < got; ++i) {
    if (head[i] == 0 && i % 2 != parity) return false;
  }
  return true;
}

// A file read whole (shorter than the probe) must also be whole units long,
// so that a stray NUL in a UTF-8 text is not taken for an encoding.
const char *encoding_by_nuls(const unsigned char *head, std::size_t got) {
  if (std::memchr(head, 0, got) == nullptr) return nullptr;
  const bool whole_file = got < kEncodingProbe;
  const bool utf32 = utf32_units(head, got, 3, 2) || utf32_units(head, got, 0, 1);
  if (utf32 && (!whole_file || got % 4 == 0)) return "UTF-32";
  const bool utf16 = utf16_units(head, got, 0) || utf16_units(head, got, 1);
  if (utf16 && (!whole_file || got % 2 == 0)) return "UTF-16";
  return nullptr;
}

const char *wide_encoding(const unsigned char *head, std::size_t got) {
  for (const wide_mark &m : kWideMarks) {
    if (got < static_cast<std::size_t>(m.length)) continue;
    if (std::memcmp(head, m.bytes, static_cast<std::size_t>(m.length)) == 0) return m.name;
  }
  return encoding_by_nuls(head, got);
}

}  // namespace

int refuse_wide_encoding(FILE *f, const char *path, const char *what) {
  unsigned char head[kEncodingProbe] = {};
  const std::size_t got = std::fread(head, 1, sizeof head, f);
  std::rewind(f);
  const char *name = wide_encoding(head, got);
  if (name == nullptr) return kGoOn;
  std::printf("%s%sは%sで書かれています。UTF-8で保存し直してください。\n", what, path, name);
  return 9;
}

namespace {

// Why a style header cannot stand as the preamble, or null when it can.
// TeX stops at "Missing \begin{document}" on anything else, so the run stops first.
std::string header_fault(FILE *f) {
  skip_bom(f);
  std::string text;
  int line_no = 1;
  char buf[kCharBufSize];
  while (get_one_char(f, buf) != nullptr) {
    if (last_read_stop() == ReadStop::invalid || buf[0] == '\0') {
      return std::to_string(line_no) + "行目がUTF-8ではありません";
    }
    if (buf[0] == '\n') ++line_no;
    text += buf;
  }
  if (last_read_stop() != ReadStop::end_of_file) return std::to_string(line_no) + "行目がUTF-8ではありません";
  if (text.find_first_not_of(" \t\n") == std::string::npos) return "空です";
  const std::size_t class_at = text.find("\\documentclass");
  if (class_at == std::string::npos) return "\\documentclassの行がありません";
  if (text.find("\\begin{document}", class_at) == std::string::npos) {
    return "\\documentclassの後に\\begin{document}の行がありません";
  }
  return "";
}

}  // namespace

int check_style_header(const char *path) {
  FileKind kind = FileKind::regular;
  FILE *f = open_regular_file(path, &kind);
  if (f == nullptr) {
    std::printf("書式設定ファイル%sがありません。styleフォルダにあるファイルの名前を指定してください。\n",
                path);
    return 9;
  }
  const std::string fault = header_fault(f);
  std::fclose(f);
  if (fault.empty()) return kGoOn;
  std::printf(
      "書式設定ファイル%sは%s。\\documentclassから\\begin{document}"
      "までを書いた書式設定ファイルを指定してください。\n",
      path, fault.c_str());
  return 9;
}

bool same_file(const char *a, const char *b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace ribaso
