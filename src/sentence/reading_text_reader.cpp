// read_buf_kun: reads the reading text (訓読文, 書き下し文) one sentence per
// call into input_buf_kun. The sentence ends at 。 with the quotation rule
// that pairs with the plain text; kanji are kept, kana become katakana, and
// readings in "( )" or "[ ]" stay hiragana; punctuation is dropped. Both
// iteration marks are kept as 〻: whether one repeats the kanji before it or
// belongs to its reading (各〻) only the plain sentence tells.
#include <cstring>
#include <string>

#include "base/run_state.h"
#include "sentence/reader_input.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// The sentence one call builds.
struct reading_sentence {
  char *buf;
  std::size_t pos;
  bool in_paren;
  bool in_bracket;
  bool full_stop;     // a 。 inside quotation marks
  bool quote_closed;  // a closing quote after that 。
  bool overflow;      // the sentence outgrew its buffer; the rest is skipped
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

char *return_sentence(sentence_state &st, reading_sentence &s) {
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

// True when the character ends the sentence.
bool on_reading_char(sentence_state &st, reading_sentence &s, char *ch) {
  han_yaku_normalize(ch);
  const bool in_brackets = s.in_paren || s.in_bracket;
  if (std::strcmp(ch, "々") == 0) std::strcpy(ch, "〻");
  switch (is_utf_char(ch)) {
    case kClassSingleByte:
    case kClassFullAscii: {
      const int c = b3_to_ascii(ch);
      if (c == '(' || c == ')' || c == '[' || c == ']') {
        on_bracket(s, c);
        const char one[2] = {static_cast<char>(c), '\0'};
        store(st, s, one);
      }
      return false;
    }
    case kClassOpenQuote:
      ++st.kakko_kun_u;
      return false;
    case kClassCloseQuote:
      --st.kakko_kun_u;
      if (s.full_stop) s.quote_closed = true;
      return false;
    case kClassKatakana:
      // Okurigana typed in katakana are already in the form kept here.
      if (in_brackets) kata_to_hira(ch);
      [[fallthrough]];
    case kClassHiragana:
      if (!in_brackets) hira_to_kata(ch);
      if (begins_next_sentence(st, s, ch)) return true;
      store(st, s, ch);
      return false;
    case kClassOdori:
      store(st, s, ch);
      return false;
    case kClassKanji3:
    case kClassKanji4:
      if (begins_next_sentence(st, s, ch)) return true;
      store(st, s, ch);
      return false;
    case kClassKuten:
      if (st.kakko_kun_u == 0 || s.quote_closed) return true;
      s.full_stop = true;
      return false;
    case kClassToten:
      return s.full_stop;
    default:
      return false;
  }
}

}  // namespace

char *read_buf_kun(FILE *kun) {
  sentence_state &st = sentence_globals();
  reading_sentence s{st.input_buf_kun, 0, false, false, false, false, false};
  s.pos = take_carried_char(st.temp_char_kun, &st.cont_kun_flag, s.buf);
  if (s.pos > 0) st.kun_sentence_line = st.kun.line_no;
  st.kun_typed = std::move(st.kun_typed_carried);
  st.kun_typed_carried.clear();
  char ch[kCharBufSize];
  for (;;) {
    if (read_input_char(st.kun, kun, ch, kKunKind) == nullptr) {
      return s.pos == 0 ? nullptr : return_sentence(st, s);
    }
    const std::size_t typed_before = st.kun_typed.size();
    // Line ends are where the text was wrapped, not part of the reading.
    if (ch[0] != '\n') st.kun_typed += ch;
    if (on_reading_char(st, s, ch)) {
      // A character carried over begins the next sentence as typed too.
      if (st.cont_kun_flag > 0) {
        st.kun_typed_carried = st.kun_typed.substr(typed_before);
        st.kun_typed.resize(typed_before);
      }
      return return_sentence(st, s);
    }
  }
}

}  // namespace ribaso
