// Collecting and parsing the document lines. Every "(" and ")" that opens or
// closes no reference becomes "（" or "）", so that in the collected line the
// ASCII parentheses mark references only.
#include "sentence/document_text.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sentence/document_warning.h"
#include "sentence/sentence_state.h"
#include "text/char_form.h"
#include "text/utf_char.h"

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

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// A full-width digit is kept too: it stands upright in a column. The values
// of the commands read it in ASCII (command_value).
bool keeps_full_width(const char *ch, int c) {
  return std::strlen(ch) > 1 && c != 0 && (is_digit(c) || std::strchr(kKeptFullWidth, c) != nullptr);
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

// Text before a "/" (closes); returns what follows it, a line of its own.
std::string_view split_at_slash(std::string_view text, DocumentCommand &c) {
  const std::size_t slash = text.find('/');
  c.closes = slash != std::string_view::npos;
  c.body = text.substr(0, slash);
  return c.closes ? text.substr(slash + 1) : std::string_view();
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// A "/" that ends a command line, after the command word, closes the innermost
// environment once the command has run; inside the line it is text (a date
// or a fraction in a title). The line without it, its line end kept.
std::string without_closing_slash(const std::string &line, std::size_t after_word, bool *closes) {
  const std::size_t last = line.find_last_not_of(" \t\r\n");
  *closes = last != std::string::npos && last >= after_word && line[last] == '/';
  return *closes ? line.substr(0, last) + line.substr(last + 1) : line;
}

bool takes_number(DocumentCommandKind kind) {
  return kind == DocumentCommandKind::columns || kind == DocumentCommandKind::spacing ||
         kind == DocumentCommandKind::line_skip || kind == DocumentCommandKind::char_skip;
}

// The text with the full-width digits of its first `count` characters in ASCII.
std::string ascii_digits(const std::string &text, std::size_t count) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t n = 0; at < text.size() && n < count; ++n) {
    const auto span = static_cast<std::size_t>(char_span(text.c_str() + at));
    const int c = ascii_form_at(text.c_str() + at);
    if (span > 1 && is_digit(c))
      out += static_cast<char>(c);
    else
      out.append(text, at, span);
    at += span;
  }
  return out + text.substr(at);
}

// The number a value begins with: digits, sign and decimal point, in either width.
std::size_t number_length(const std::string &text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); ++n) {
    const int c = ascii_form_at(text.c_str() + at);
    if (c == 0 || std::strchr("0123456789.+-", c) == nullptr) break;
    at += static_cast<std::size_t>(char_span(text.c_str() + at));
  }
  return n;
}

// The value as the command reads it: a number, the style of 小問 ("問１" is
// "問1") and the size of an answer space in ASCII digits; any text after a
// number stays as typed.
std::string command_value(DocumentCommandKind kind, const std::string &value) {
  if (kind == DocumentCommandKind::sub_questions || kind == DocumentCommandKind::answer_space)
    return ascii_digits(value, value.size());
  if (takes_number(kind)) return ascii_digits(value, number_length(value));
  return value;
}

void parse_command(DocumentCommand &c, const std::string &line, std::size_t hash) {
  std::size_t word = 0;
  c.kind = command_kind(line.substr(hash + 1), &word);
  if (c.kind == DocumentCommandKind::unknown) {
    std::printf(
        "命令は、表題,大問,小問,選択縦並び,選択横並び,選択括弧付,段組,改行幅全体,改行幅一行,文字空け,"
        "下詰め　だけです\n");
    std::printf("問題用紙には、ほかに解答欄,氏名欄,注　が使えます\n");
    return;
  }
  const std::string read = without_closing_slash(line, hash + 1 + word, &c.closes);
  c.before = read.substr(0, hash);
  const std::size_t eq = read.find('=', hash);
  c.has_value = eq != std::string::npos;
  c.body = c.has_value ? read.substr(hash + 1 + word, eq - hash - 1 - word) : read.substr(hash + 1 + word);
  if (c.has_value) c.value = command_value(c.kind, read.substr(eq + 1));
}

// Parses the command that text begins with into out; returns the text after
// the "/" that closed a text or an item, else nothing.
std::string_view parse_one(std::string_view text, int line_no, std::vector<DocumentCommand> &out) {
  DocumentCommand &c =
      out.emplace_back(DocumentCommand{DocumentCommandKind::text, "", "", "", false, "", false, line_no});
  if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
    c.line = text;
    parse_command(c, c.line, hash);
    return {};
  }
  std::string_view rest;
  if (const std::size_t amp = text.find('&'); amp != std::string_view::npos) {
    c.kind = DocumentCommandKind::item;
    c.before = text.substr(0, amp);
    rest = split_at_slash(text.substr(amp + 1), c);
  } else {
    rest = split_at_slash(text, c);
  }
  // The line of a command is its own piece, so that a line of many "/" is
  // not copied once for each; the first is given the whole line.
  c.line = text.substr(0, c.closes ? static_cast<std::size_t>(rest.data() - text.data()) : text.size());
  return rest;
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
    append_key_byte(st, ascii || is_digit(c) ? std::string(1, static_cast<char>(c)).c_str() : ch);
  } else if (ascii) {
    st.document_line += static_cast<char>(c);
  } else {
    st.document_line += ch;
  }
  return c == '\n' ? 1 : 0;
}

const std::string &get_ori_line() { return sentence_globals().document_line; }

std::vector<DocumentCommand> parse_document_line(const std::string &typed, int line_no) {
  std::string line = typed;
  std::string answer = cut_answer(line);
  std::vector<DocumentCommand> commands;
  std::string_view rest = parse_one(line, line_no, commands);
  commands.front().line = line;
  // The answer follows the question the line begins with.
  commands.front().answer = std::move(answer);
  while (!is_blank(rest)) rest = parse_one(rest, line_no, commands);
  return commands;
}

}  // namespace ribaso
