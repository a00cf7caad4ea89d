// read_buf_kun: reads the reading text (訓読文, 書き下し文) one sentence per
// call into input_buf_kun. The sentence ends at 。 with the quotation rule
// that pairs with the plain text; kanji are kept, kana become katakana, and
// readings in "( )" or "[ ]" stay hiragana; punctuation is dropped. Both
// iteration marks are kept as 〻: whether one repeats the kanji before it or
// belongs to its reading (各〻) only the plain sentence tells. Ruby typed
// as ｜漢字《かな》 or 漢字《かな》 becomes readings in "( )" of those kanji.
// Each sentence is also kept as typed, for the writers.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/run_state.h"
#include "sentence/reader_input.h"
#include "sentence/ruby_readings.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr std::size_t kNoRubyBase = static_cast<std::size_t>(-1);

// The sentence one call builds.
struct reading_sentence {
  char *buf;
  std::size_t pos;
  bool in_paren;
  bool in_bracket;
  bool full_stop;                       // a 。 inside quotation marks
  bool quote_closed;                    // a closing quote after that 。
  bool overflow;                        // the sentence outgrew its buffer; the rest is skipped
  std::size_t ruby_base = kNoRubyBase;  // where the characters under a ruby begin
  bool in_ruby = false;                 // between 《 and 》
  std::string ruby;                     // the kana of that ruby, in hiragana
};

void store(sentence_state &st, reading_sentence &s, const char *bytes) {
  const std::size_t n = std::strlen(bytes);
  if (s.pos + n > static_cast<std::size_t>(kKunSentenceMax)) {
    if (!s.overflow) {
      say("訓読文ファイル%sの第%d文(%d行目)が%dバイトを超えるので、超えた部分を読み飛ばします。\n",
          st.kun.file_name.c_str(), st.kun_sentences_returned + 1, st.kun.line_no, kKunSentenceMax);
    }
    s.overflow = true;
    return;
  }
  if (s.pos == 0) st.kun_sentence_line = st.kun.line_no;
  std::memcpy(s.buf + s.pos, bytes, n + 1);
  s.pos += n;
}

// At 》, or at the end of the sentence when 》 is missing: the characters
// under the ruby are written again with its kana as their readings.
void close_ruby(sentence_state &st, reading_sentence &s) {
  if (!s.in_ruby) return;
  s.in_ruby = false;
  const std::size_t base = std::min(s.ruby_base, s.pos);
  const std::size_t end = s.pos;
  const std::string readings = ruby_as_readings(std::string(s.buf + base, end - base), s.ruby);
  s.pos = base;
  store(st, s, readings.c_str());
  // Without room for the readings the characters stay as they were.
  if (s.pos == base) s.pos = end;
  s.ruby.clear();
  s.ruby_base = kNoRubyBase;
}

// ｜ marks where the characters under a ruby begin; without it they are the
// kanji just before 《.
bool on_ruby_mark(sentence_state &st, reading_sentence &s, char *ch) {
  if (std::strcmp(ch, "｜") == 0 || std::strcmp(ch, "|") == 0) {
    if (!s.in_ruby) s.ruby_base = s.pos;
    return true;
  }
  if (std::strcmp(ch, "《") == 0) {
    close_ruby(st, s);
    if (s.ruby_base == kNoRubyBase) s.ruby_base = kanji_run_start(std::string(s.buf, s.pos), s.pos);
    s.in_ruby = true;
    return true;
  }
  if (std::strcmp(ch, "》") == 0) {
    close_ruby(st, s);
    return true;
  }
  if (!s.in_ruby) return false;
  if (is_utf_kata(ch) != 0) kata_to_hira(ch);
  if (is_utf_hira(ch) != 0 || std::strcmp(ch, "ー") == 0) {
    s.ruby += ch;
    return true;
  }
  // A ruby holds kana only: anything else means its 》 is missing.
  close_ruby(st, s);
  return false;
}

char *return_sentence(sentence_state &st, reading_sentence &s, ReadingEnd end) {
  close_ruby(st, s);
  st.kun_sentence_end = end;
  s.buf[s.pos] = '\0';
  ++st.kun_sentences_returned;
  return s.buf;
}

// A kana or kanji after a 。 inside a quotation that is still open begins the
// next sentence.
bool begins_next_sentence(sentence_state &st, const reading_sentence &s, const char *ch) {
  if (!s.full_stop || s.quote_closed) return false;
  carry_char(st.temp_char_kun, &st.cont_kun_flag, ch);
  return true;
}

void on_bracket(reading_sentence &s, int c) {
  switch (c) {
    case '(':
      s.in_paren = true;
      break;
    case ')':
      s.in_paren = false;
      break;
    case '[':
      s.in_bracket = true;
      break;
    case ']':
      s.in_bracket = false;
      break;
    default:
      break;
  }
}

// A reading typed with ．, ". ", ！ or ？ ends its sentences there as with 。.
bool is_stop_mark(int c) { return c == '.' || c == '!' || c == '?'; }

// How the character ends the sentence, if it does.
enum class CharEnd { none, stop, line };

CharEnd on_stop(sentence_state &st, reading_sentence &s) {
  if (st.kakko_kun_u == 0 || s.quote_closed) return CharEnd::stop;
  s.full_stop = true;
  return CharEnd::none;
}

CharEnd on_reading_char(sentence_state &st, reading_sentence &s, char *ch) {
  han_yaku_normalize(ch);
  const bool in_brackets = s.in_paren || s.in_bracket;
  if (std::strcmp(ch, "々") == 0) std::strcpy(ch, "〻");
  if (on_ruby_mark(st, s, ch)) return CharEnd::none;
  switch (is_utf_char(ch)) {
    case kClassSingleByte:
    case kClassFullAscii: {
      const int c = b3_to_ascii(ch);
      if (c == '(' || c == ')' || c == '[' || c == ']') {
        on_bracket(s, c);
        const char one[2] = {static_cast<char>(c), '\0'};
        store(st, s, one);
      }
      // A line end ends the sentence that has begun; the pairing joins the
      // lines of one sentence again.
      if (c == '\n' && s.pos > 0 && !in_brackets) return CharEnd::line;
      if (is_stop_mark(c) && !in_brackets) return on_stop(st, s);
      return CharEnd::none;
    }
    case kClassOpenQuote:
      ++st.kakko_kun_u;
      return CharEnd::none;
    case kClassCloseQuote:
      --st.kakko_kun_u;
      if (s.full_stop) s.quote_closed = true;
      return CharEnd::none;
    case kClassKatakana:
      // Okurigana typed in katakana are already in the form kept here.
      if (in_brackets) kata_to_hira(ch);
      [[fallthrough]];
    case kClassHiragana:
      if (!in_brackets) hira_to_kata(ch);
      if (begins_next_sentence(st, s, ch)) return CharEnd::stop;
      store(st, s, ch);
      return CharEnd::none;
    case kClassOdori:
      store(st, s, ch);
      return CharEnd::none;
    case kClassKanji3:
    case kClassKanji4:
      if (begins_next_sentence(st, s, ch)) return CharEnd::stop;
      store(st, s, ch);
      return CharEnd::none;
    case kClassKuten:
      return on_stop(st, s);
    case kClassToten:
      return s.full_stop ? CharEnd::stop : CharEnd::none;
    default:
      return CharEnd::none;
  }
}

}  // namespace

char *read_buf_kun(FILE *kun) {
  sentence_state &st = sentence_globals();
  reading_sentence s{st.input_buf_kun, 0, false, false, false, false, false, kNoRubyBase, false, {}};
  s.pos = take_carried_char(st.temp_char_kun, &st.cont_kun_flag, s.buf);
  if (s.pos > 0) st.kun_sentence_line = st.kun.line_no;
  st.kun_typed = std::move(st.kun_typed_carried);
  st.kun_typed_carried.clear();
  char ch[kCharBufSize];
  for (;;) {
    if (read_input_char(st.kun, kun, ch, kKunKind) == nullptr) {
      return s.pos == 0 ? nullptr : return_sentence(st, s, ReadingEnd::file);
    }
    const std::size_t typed_before = st.kun_typed.size();
    // Line ends are where the text was wrapped, not part of the reading.
    if (ch[0] != '\n') st.kun_typed += ch;
    const CharEnd end = on_reading_char(st, s, ch);
    // A character carried over begins the next sentence as typed too.
    if (end != CharEnd::none && st.cont_kun_flag > 0) {
      st.kun_typed_carried = st.kun_typed.substr(typed_before);
      st.kun_typed.resize(typed_before);
    }
    switch (end) {
      case CharEnd::none:
        break;
      case CharEnd::stop:
        return return_sentence(st, s, ReadingEnd::stop);
      case CharEnd::line:
        return return_sentence(st, s, ReadingEnd::line);
    }
  }
}

}  // namespace ribaso
