// The plain scanner follows the plain reader's passage rules (< and ＜ open,
// a mode block right after the bracket, > and ＞ close, labels in "( )"), so
// that the kanji it counts are the kanji the reader returns.
#include "pairing/text_units.h"

#include <cctype>
#include <cstring>

#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

int utf8_length(int first) {
  if (first < 0x80) return 1;
  if ((first & 0xE0) == 0xC0) return 2;
  if ((first & 0xF0) == 0xE0) return 3;
  if ((first & 0xF8) == 0xF0) return 4;
  return 1;
}

bool is_open(const std::string &ch) { return ch == "<" || ch == "＜"; }
bool is_close(const std::string &ch) { return ch == ">" || ch == "＞"; }
bool is_hard_stop(const std::string &ch) {
  return ch == "。" || ch == "｡" || ch == "．" || ch == "！" || ch == "？";
}

bool is_kana(const std::string &text) {
  for (std::size_t at = 0; at < text.size();) {
    const int span = char_span(text.c_str() + at);
    const std::size_t n = span > 0 ? static_cast<std::size_t>(span) : 1;
    const int c = is_utf_char(text.substr(at, n).c_str());
    if (c == kClassKatakana || c == kClassHiragana) return true;
    at += n;
  }
  return false;
}

}  // namespace

PlainScanner::~PlainScanner() {
  if (file_ != nullptr) std::fclose(file_);
}

bool PlainScanner::read_char(std::string *ch) {
  if (!pending_.empty()) {
    *ch = pending_;
    pending_.clear();
    return true;
  }
  if (file_ == nullptr) return false;
  const int first = std::fgetc(file_);
  if (first == EOF) return false;
  ch->assign(1, static_cast<char>(first));
  for (int i = 1; i < utf8_length(first); ++i) {
    const int c = std::fgetc(file_);
    if (c == EOF) break;
    ch->push_back(static_cast<char>(c));
  }
  return true;
}

// "<<k>…": the mode block after the opening bracket is no text of the passage.
void PlainScanner::skip_mode_block() {
  const int c = std::fgetc(file_);
  if (c == EOF) return;
  if (c != '<') {
    std::ungetc(c, file_);
    return;
  }
  // The mode letters, then the character that ends them: normally the
  // block's ">", else the passage's first character.
  std::string ch;
  while (read_char(&ch)) {
    int ascii = static_cast<unsigned char>(ch[0]);
    if (ch.size() > 1) ascii = is_utf_char(ch.c_str()) == kClassFullAscii ? b3_to_ascii(ch.c_str()) : 0;
    const bool letter = ascii < 0x80 && std::isalpha(ascii) != 0;
    if (letter) continue;
    if (!is_close(ch)) pending_ = ch;
    return;
  }
}

bool PlainScanner::next(PlainUnit *unit) {
  unit->kanji.clear();
  unit->first_place = places_;
  std::string ch;
  bool after_kanji = false;
  auto finish = [&](UnitEnd end) {
    unit->places = places_ - unit->first_place;
    unit->bag = bag_of(unit->kanji);
    unit->end = end;
    unit->passage = passage_;
    return true;
  };
  while (read_char(&ch)) {
    if (!in_passage_) {
      if (is_open(ch)) {
        in_passage_ = true;
        in_label_ = false;
        ++passage_;
        skip_mode_block();
      }
      continue;
    }
    if (is_close(ch)) {
      in_passage_ = false;
      if (!unit->kanji.empty()) return finish(UnitEnd::passage);
      continue;
    }
    if (ch == "(" || ch == "（") in_label_ = true;
    if (ch == ")" || ch == "）") in_label_ = false;
    const bool kanji = ch.size() >= 3 && is_utf_kanji(ch.c_str()) != 0;
    if (kanji && !in_label_) {
      unit->kanji.push_back({kanji_code(ch), true});
      ++places_;
      after_kanji = true;
      continue;
    }
    if (after_kanji && is_iteration_mark(ch)) {
      unit->kanji.push_back({unit->kanji.back().code, false});
      continue;
    }
    after_kanji = false;
    if (unit->kanji.empty()) continue;
    if (is_hard_stop(ch)) return finish(UnitEnd::stop);
    if (ch == "\n") return finish(UnitEnd::soft);
  }
  if (!unit->kanji.empty()) return finish(UnitEnd::passage);
  return false;
}

bool ReadingSource::next(ReadingUnit *unit) {
  if (kun_ == nullptr) return false;
  const char *text = read_buf_kun(kun_);
  if (text == nullptr) {
    kun_ = nullptr;
    return false;
  }
  unit->text = text;
  unit->typed = read_kun_typed();
  unit->bag = bag_of(unit->text, TextSide::reading);
  unit->number = ++number_;
  unit->line = read_kun_sentence_line();
  const ReadingEnd end = read_kun_sentence_end();
  unit->end = end == ReadingEnd::line ? UnitEnd::soft : UnitEnd::stop;
  const bool begins_line = line_begins_ || unit->line > last_line_;
  last_line_ = read_kun_line_no();
  line_begins_ = end != ReadingEnd::stop;
  // A unit ended by its stop mark is a line of its own when nothing follows
  // the mark on its line; the reader has not looked yet, so the next unit's
  // line tells.
  unit->whole_line = begins_line && end != ReadingEnd::stop;
  unit->has_kana = is_kana(unit->text);
  return true;
}

}  // namespace ribaso
