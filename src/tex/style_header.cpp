// Copies the style header into the output as the LaTeX preamble, learning on
// the way which length unit the engine wants and which environments the
// header opens; writes the document ending that closes them again.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/regular_file.h"
#include "base/run_state.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// One line without its line end (CR LF and a lone CR count as LF); false at end of file.
bool read_header_line(FILE *f, std::string &line) {
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n' && c != '\r'; c = std::fgetc(f)) line.push_back(static_cast<char>(c));
  if (c == '\r') {
    const int next = std::fgetc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  }
  return true;
}

// LuaLaTeX classes measure in \zw, the others in zw.
int unit_of_class_line(const std::string &line, std::size_t class_at) {
  if (line.find("lualatex", class_at) != std::string::npos) return 1;
  return line.find("ltj") != std::string::npos ? 1 : 0;
}

void record_header_env(const std::string &line, std::size_t begin_at, const char *path, int line_no) {
  tex_state_record &st = tex_state();
  const std::size_t from = begin_at + std::strlen("\\begin{");
  const std::string name = line.substr(from, line.find('}', from) - from);
  if (st.set >= kHeaderEnvMax) {
    say("%sの%d行目: 書式設定ファイルで開く環境が%d個を超えました。\\end{%s}は自分で書いてください。\n", path,
        line_no, kHeaderEnvMax, name.c_str());
    return;
  }
  if (name.size() > static_cast<std::size_t>(kHeaderEnvNameMax)) {
    say("%sの%d行目: 環境名「%s」が%dバイトを超えています。\\end{%s}は自分で書いてください。\n", path,
        line_no, name.c_str(), kHeaderEnvNameMax, name.c_str());
    return;
  }
  std::strcpy(st.pri[st.set], name.c_str());
  ++st.set;
}

}  // namespace

int tex_header(FILE *out, const char *path) {
  if (!out) return 1;
  tex_state_record &st = tex_state();
  st.set = 0;
  FileKind kind = FileKind::regular;
  FILE *f = path ? open_regular_file(path, &kind) : nullptr;
  if (!f) {
    std::printf("書式設定ファイルが開けません。\n");
    return -1;
  }
  skip_bom(f);
  bool class_seen = false;
  std::string line;
  for (int line_no = 1; read_header_line(f, line); ++line_no) {
    if (line.size() > static_cast<std::size_t>(kHeaderLineMax)) {
      say("%sの%d行目: 行が%dバイトを超えています。そのまま書き出します。\n", path, line_no, kHeaderLineMax);
    }
    if (!class_seen) {
      const std::size_t class_at = line.find("\\documentclass");
      if (class_at != std::string::npos) {
        st.unit_index = unit_of_class_line(line, class_at);
        class_seen = true;
      }
    }
    if (class_seen) {
      const std::size_t begin_at = line.find("\\begin{");
      if (begin_at != std::string::npos) record_header_env(line, begin_at, path, line_no);
    }
    std::fprintf(out, "%s\n", line.c_str());
  }
  std::fclose(f);
  return 0;
}

int tex_ending(FILE *out) {
  if (!out) return 1;
  while (tex_state().env_nest_num > 0) end_env(out);
  const tex_state_record &st = tex_state();
  for (int i = st.set - 1; i >= 0; --i) std::fprintf(out, "\n\\end{%s}\n", st.pri[i]);
  return 0;
}

}  // namespace ribaso
