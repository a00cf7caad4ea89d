// Collecting and parsing the document lines. Every "(" and ")" that opens or
// closes no reference becomes "（" or "）", so that in the collected line the
// ASCII parentheses mark references only.
#include "sentence/document_text.h"

#include <cctype>
#include <cstring>
#include <string>

#include "sentence/document_warning.h"
#include "sentence/sentence_state.h"
#include "text/char_form.h"

namespace ribaso {

namespace {

// The command words after "#", in the order of DocumentCommandKind from title.
constexpr const char *kCommandWords[] = {"表題",       "大問",   "小問",       "選択縦並び", "選択横並び",
                                         "選択括弧付", "段組",   "改行幅全体", "改行幅一行", "文字空け",
                                         "下詰め",     "解答欄", "氏名欄",     "注"};
constexpr int kFirstCommand = static_cast<int>(DocumentCommandKind::title);

// Full-width forms of these ASCII characters are never syntax of a document
// line and are kept full-width, as typed.
constexpr const char *kKeptFullWidth = "\\{}%^_~<>|";

// What a parenthesis becomes: full-width, or the mark of a reference.
std::string parenthesis(int c, sentence_state &st) {
  if (c == '(') return st.document_in_reference ? "(" : "（";
  if (!st.document_in_reference) return "）";
  st.document_in_reference = false;
  return ")";
}

// A reference key holds ASCII letters, digits and "-_.:" and any non-ASCII
// character, so that every writer can use it as a name; anything else is left out.
bool is_key_byte(unsigned char b) {
  if (b >= 0x80) return true;
  if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) return true;
  return b == '-' || b == '_' || b == '.' || b == ':';
}

// The character as a message may show it: control characters as 〓.
std::string shown(const char *ch) {
  std::string out;
  for (const char *p = ch; *p != '\0'; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    const bool refused = (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F;
    out += refused ? std::string("〓") : std::string(1, *p);
  }
  return out;
}

void append_key_byte(sentence_state &st, const char *ch) {
  for (const char *p = ch; *p != '\0'; ++p) {
    if (!is_key_byte(static_cast<unsigned char>(*p))) {
      document_warn(
          "参照R(…)の名前に使えない文字「%s」があります。英数字と-_.:"
          "、かなや漢字だけが使えます。この文字は除きます。\n",
          shown(ch).c_str());
      return;
    }
  }
  st.document_line += ch;
}

bool keeps_full_width(const char *ch, int c) {
  return std::strlen(ch) > 1 && c != 0 && std::strchr(kKeptFullWidth, c) != nullptr;
}

// The command whose word the text begins with; unknown when none.
DocumentCommandKind command_kind(const std::string &text, std::size_t *word_length) {
  int k = kFirstCommand;
  for (const char *word : kCommandWords) {
    if (text.compare(0, std::strlen(word), word) == 0) {
      *word_length = std::strlen(word);
      return static_cast<DocumentCommandKind>(k);
    }
    ++k;
  }
  return DocumentCommandKind::unknown;
}

bool is_address_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-' || c == '+';
}

// The "@" that begins the line's answer: the first one that does not stand
// inside a mail address (between ASCII letters or digits, as in
// teacher@school.jp), which stays text of the line.
std::size_t answer_mark(const std::string &line) {
  for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1)) {
    const bool in_address = at > 0 && is_address_char(line[at - 1]) && at + 1 < line.size() &&
                            std::isalnum(static_cast<unsigned char>(line[at + 1])) != 0;
    if (!in_address) return at;
  }
  return std::string::npos;
}

// The answer after the line's answer mark, cut off: the line keeps its line
// end, and nothing of the answer reaches the other pieces.
std::string cut_answer(std::string &line) {
  const std::size_t at = answer_mark(line);
  if (at == std::string::npos) return "";
  std::string answer = line.substr(at + 1);
  const bool line_end = !answer.empty() && answer.back() == '\n';
  if (line_end) answer.pop_back();
  line.erase(at);
  if (line_end) line += '\n';
  return answer;
}

// Text before a "/" (closes) and after it dropped.
void split_at_slash(const std::string &text, DocumentCommand &c) {
  const std::size_t slash = text.find('/');
  c.closes = slash != std::string::npos;
  c.body = c.closes ? text.substr(0, slash) : text;
}

}  // namespace

int read_text(char *ch, int start) {
  sentence_state &st = sentence_globals();
  if (start == 1) {
    st.document_line.clear();
    st.document_in_reference = false;
    st.document_held_r = 0;
  }
  if (!ch) return 0;
  const int c = ascii_form(ch);
  if (c == '\r') return 0;
  // An R or r starts a reference only when "(" follows it at once.
  bool opens_ref = false;
  if (st.document_held_r) {
    if (c == '(' && !st.document_in_reference)
      opens_ref = true;
    else
      st.document_line += st.document_held_r;
    st.document_held_r = 0;
  }
  if (c == 'R' || c == 'r') {
    st.document_held_r = static_cast<char>(c);
    return 0;
  }
  if (st.document_in_reference && c == '\n') {
    document_warn("参照R(…)が行末までに閉じられていません。ここで閉じます。\n");
    st.document_line += parenthesis(')', st);
  }
  const bool ascii = c != 0 && !keeps_full_width(ch, c);
  if (opens_ref) {
    st.document_in_reference = true;
    st.document_line += parenthesis('(', st);
  } else if (c == ')' || (c == '(' && !st.document_in_reference)) {
    st.document_line += parenthesis(c, st);
  } else if (st.document_in_reference) {
    append_key_byte(st, ascii ? std::string(1, static_cast<char>(c)).c_str() : ch);
  } else if (ascii) {
    st.document_line += static_cast<char>(c);
  } else {
    st.document_line += ch;
  }
  return c == '\n' ? 1 : 0;
}

const std::string &get_ori_line() { return sentence_globals().document_line; }

DocumentCommand parse_document_line(const std::string &typed, int line_no) {
  std::string line = typed;
  std::string answer = cut_answer(line);
  DocumentCommand c{DocumentCommandKind::text, line, "", "", false, "", false, line_no, std::move(answer)};
  if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
    std::size_t word = 0;
    c.kind = command_kind(line.substr(hash + 1), &word);
    if (c.kind == DocumentCommandKind::unknown) {
      std::printf(
          "命令は、表題,大問,小問,選択縦並び,選択横並び,選択括弧付,段組,改行幅全体,改行幅一行,文字空け,"
          "下詰め　だけです\n");
      std::printf("問題用紙には、ほかに解答欄,氏名欄,注　が使えます\n");
      return c;
    }
    c.before = line.substr(0, hash);
    const std::string after = line.substr(hash + 1 + word);
    const std::size_t eq = line.find('=', hash);
    c.has_value = eq != std::string::npos;
    c.body = c.has_value ? line.substr(hash + 1 + word, eq - hash - 1 - word) : after;
    if (c.has_value) c.value = line.substr(eq + 1);
    return c;
  }
  if (const std::size_t amp = line.find('&'); amp != std::string::npos) {
    c.kind = DocumentCommandKind::item;
    c.before = line.substr(0, amp);
    split_at_slash(line.substr(amp + 1), c);
    return c;
  }
  split_at_slash(line, c);
  return c;
}

}  // namespace ribaso
