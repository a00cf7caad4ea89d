// Opening a lexicon table below cdir_name() and handing it out line by line,
// so that every loader sees the same line ends, BOM handling and line limits.
#include "lexicon/table_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "base/regular_file.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Whether `s` is well-formed UTF-8: no stray or overlong sequence, no
// surrogate, nothing past U+10FFFF.
bool is_utf8_text(const char *s) {
  const auto *p = reinterpret_cast<const unsigned char *>(s);
  while (*p != 0) {
    int len = 1;
    unsigned int cp = *p;
    unsigned int lowest = 0;
    if (*p >= 0xC2 && *p <= 0xDF) {
      len = 2;
      cp &= 0x1Fu;
      lowest = 0x80;
    } else if (*p >= 0xE0 && *p <= 0xEF) {
      len = 3;
      cp &= 0x0Fu;
      lowest = 0x800;
    } else if (*p >= 0xF0 && *p <= 0xF4) {
      len = 4;
      cp &= 0x07u;
      lowest = 0x10000;
    } else if (*p >= 0x80) {
      return false;
    }
    for (int i = 1; i < len; ++i) {
      if ((p[i] & 0xC0u) != 0x80u) return false;  // also stops at the NUL
      cp = (cp << 6) | (p[i] & 0x3Fu);
    }
    if (cp < lowest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    p += len;
  }
  return true;
}

// A table that ends early or holds nothing would silently drop its entries.
void report_end_of_table(const TableFile *t) {
  if (std::ferror(t->stream) != 0) {
    std::printf("%sの%d行目の後が読めません（%s）。ここまでの行で進みます。\n", t->path.c_str(), t->line_no,
                std::strerror(errno));
  } else if (t->line_no == 0) {
    std::printf("%sは空です。この表は空のまま進みます。\n", t->path.c_str());
  }
}

}  // namespace

bool open_table(TableFile *t, const char *name) {
  t->stream = nullptr;
  t->name = name;
  t->line_no = 0;
  t->line[0] = '\0';
  t->path = std::string(cdir_name()) + name;
  FileKind kind = FileKind::regular;
  t->stream = open_regular_file(t->path.c_str(), &kind);
  if (kind == FileKind::folder || kind == FileKind::special) {
    if (kind == FileKind::folder)
      std::printf("%sはフォルダです。この表は空のまま進みます。\n", t->path.c_str());
    else
      std::printf("%sは%sで、ファイルではありません。この表は空のまま進みます。\n", t->path.c_str(),
                  special_file_name(t->path.c_str()));
    errno = EISDIR;
    return false;
  }
  if (t->stream == nullptr) {
    const int error = errno;
    if (error != ENOENT)
      std::printf("%sが読めません（%s）。この表は空のまま進みます。\n", t->path.c_str(),
                  std::strerror(error));
    errno = error;
    return false;
  }
  skip_bom(t->stream);
  return true;
}

bool next_table_line(TableFile *t) {
  for (;;) {
    int c = std::fgetc(t->stream);
    if (c == EOF) {
      report_end_of_table(t);
      return false;
    }
    ++t->line_no;
    int len = 0;
    bool too_long = false;
    for (; c != EOF && c != '\n'; c = std::fgetc(t->stream)) {
      if (c == '\r') {
        const int next = std::fgetc(t->stream);
        if (next == '\n' || next == EOF) break;
        std::ungetc(next, t->stream);
      }
      if (len < kTableLineSize - 1) {
        t->line[len++] = static_cast<char>(c);
      } else {
        too_long = true;
      }
    }
    t->line[len] = '\0';
    // A key or reading in other bytes would match nothing and garble the messages that show it.
    if (!is_utf8_text(t->line)) {
      report_table_line(t, "UTF-8ではないバイトがあるので読み飛ばします。");
      continue;
    }
    // Cut inside a comment, the line has lost nothing that is data.
    if (!too_long || std::strchr(t->line, '%') != nullptr) return true;
    report_table_line(t, "%dバイトを超える行なので読み飛ばします。", kTableLineSize - 1);
  }
}

void close_table(TableFile *t) {
  if (t->stream != nullptr) std::fclose(t->stream);
  t->stream = nullptr;
}

char *split_at(char *s, char c) {
  char *at = std::strchr(s, c);
  if (at == nullptr) return nullptr;
  *at = '\0';
  return at + 1;
}

void trim_blanks(char *line) {
  std::size_t len = std::strlen(line);
  while (len > 0 && (line[len - 1] == ' ' || line[len - 1] == '\t')) line[--len] = '\0';
}

bool cut_comment(char *line) {
  const bool had_percent = split_at(line, '%') != nullptr;
  trim_blanks(line);
  return had_percent;
}

bool fits_field(const char *text, int size) { return std::strlen(text) < static_cast<std::size_t>(size); }

int table_char_len(const char *p) {
  const int n = one_character(static_cast<unsigned char>(p[0]));
  int len = 1;
  while (len < n && p[len] != '\0') ++len;
  return len;
}

void report_table_line(const TableFile *t, const char *format, ...) {
  std::printf("%sの%d行目: ", t->name, t->line_no);
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::printf("\n");
}

}  // namespace ribaso
