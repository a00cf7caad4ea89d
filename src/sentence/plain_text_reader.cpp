// read_buf_kan: reads the plain text (白文). Outside the passages every
// character goes to the document line, and each completed line is reported
// to the sheet sink; at "<" the passage is opened in the sink; inside a passage
// the text is cut into sentences at 。 (with the quotation rule) and the
// characters the markup parser needs are kept in input_buf_haku.
#include <cstring>
#include <string>

#include "base/run_state.h"
#include "sentence/document_text.h"
#include "sentence/passage_mode.h"
#include "sentence/reader_input.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// The sentence one call builds.
struct plain_sentence {
  char *buf;
  std::size_t pos;
  int kanji_count;
  bool in_paren;
  bool full_stop;
  bool overflow;  // the sentence outgrew its limit; the rest up to its end is skipped
  int placed;     // kanji outside labels, as the pairing counts them
  int entries;    // characters the sentence model gives an entry
};

// The document line one call hands to the document commands.
struct document_line {
  int line_start;  // the next character begins a line
  bool pending;    // characters were handed over since the last line end
};

enum class next_step { go_on, finish, finish_bare, give_back_bare };

void carry(sentence_state &st, const char *ch) { carry_char(st.temp_char_kan, &st.cont_flag, ch); }

// Messages name a sentence by the line of its first kanji.
void count_kanji(sentence_state &st, plain_sentence &s) {
  if (s.kanji_count++ == 0) st.haku_sentence_line = st.haku.line_no;
}

// Starts the sentence with the character the previous call carried over.
void begin_sentence(sentence_state &st, plain_sentence &s) {
  s.pos = take_carried_char(st.temp_char_kan, &st.cont_flag, s.buf);
  if (s.buf[0] == '(') s.in_paren = true;
  if (s.pos > 0 && is_utf_kan_or_yaku(s.buf) != 0) ++s.entries;
  if (is_utf_kanji(s.buf) != 0) {
    count_kanji(st, s);
    ++s.placed;
  }
}

void report_document_line(SheetSink &sink) {
  for (const DocumentCommand &c : parse_document_line(get_ori_line(), read_haku_line_no()))
    sink.document_command(c);
}

void hand_to_document(SheetSink &sink, document_line &doc, char *ch) {
  doc.line_start = read_text(ch, doc.line_start);
  doc.pending = doc.line_start != 1;
  if (doc.line_start == 1) report_document_line(sink);
}

// A line cut short by "<" or by the end of the file is reported like any other.
void complete_document_line(SheetSink &sink, document_line &doc) {
  if (!doc.pending) return;
  char line_end[kCharBufSize] = "\n";
  read_text(line_end, 0);
  report_document_line(sink);
  doc.pending = false;
  doc.line_start = 1;
}

void report_unclosed_passage(sentence_state &st) {
  say("白文ファイル%sの最後の節が>で閉じられていません。ここで閉じます。\n", st.haku.file_name.c_str());
  st.kan_haku_flag = 0;
  st.file_end_flag = 1;
}

bool next_byte_is(FILE *f, int b) {
  const int c = std::fgetc(f);
  if (c != EOF) std::ungetc(c, f);
  return c == b;
}

// A passage that follows the "&" of an item on the same line is part of
// that item, as a choice that holds a marked passage and its reading.
bool passage_in_item(const document_line &doc) {
  if (!doc.pending) return false;
  const std::string &line = get_ori_line();
  return line.find('&') != std::string::npos && line.find('#') == std::string::npos;
}

char *open_passage(sentence_state &st, FILE *haku, SheetSink &sink, bool in_line) {
  st.kan_haku_flag = 1;
  add_read_num();
  st.input_buf_haku[0] = '\0';
  st.cont_flag = 0;
  // "<>" is an empty passage: its ">" must stay in the file to close it,
  // while a mode block's ">" comes back from write_haku_moji_mode.
  int handed_back = 0;
  if (!next_byte_is(haku, '>')) handed_back = write_haku_moji_mode(haku, st.temp_char_kan);
  if (handed_back > 0) {
    st.temp_char_kan[handed_back < kCharBufSize ? handed_back : kCharBufSize - 1] = '\0';
    // A half-width ｢ comes back as it was written, and uncounted.
    const bool quote_counted = is_utf_kakko(st.temp_char_kan) == 2;
    han_yaku_normalize(st.temp_char_kan);
    if (!quote_counted && is_utf_kakko(st.temp_char_kan) == 2) ++st.kakko_u;
    // A full-width bracket or letter opening the passage is markup like its
    // ASCII form, so "（ア）" there is a label; "＞" stays as it is to close
    // an empty passage.
    if (is_utf_char(st.temp_char_kan) == kClassFullAscii && is_utf_angle(st.temp_char_kan) != 1) {
      st.temp_char_kan[0] = static_cast<char>(b3_to_ascii(st.temp_char_kan));
      st.temp_char_kan[1] = '\0';
    }
    st.cont_flag = static_cast<int>(std::strlen(st.temp_char_kan));
    note_input_char(st.haku, st.temp_char_kan);
  }
  PassageMode mode = read_passage_mode();
  mode.in_line = in_line;
  sink.passage_open(mode);
  if (handed_back < 0) {
    end_input(st.haku, kHakuKind);
    report_unclosed_passage(st);
    st.unclosed_passage_end = 1;
  }
  return nullptr;
}

char *end_outside_passage(sentence_state &st, SheetSink &sink, document_line &doc) {
  complete_document_line(sink, doc);
  if (st.read_num == 0) {
    log_write("訓点を打つべき白文がありません\n\n");
    log_write("白文のはじまりには(全角でも半角でも)を終わりに>書き込んでください\n");
    std::printf("訓点を打つべき白文がありません。白文のはじまりには、\n");
    std::printf("<(全角でも半角でも)を、終わりに>書き込んでください。\n");
  }
  st.file_end_flag = 1;
  return nullptr;
}

// Keeps `bytes` in the sentence. What lies past the limit is skipped up to
// the end of the sentence, so that the next sentence still begins where the
// reading text's does; a mark that ends the sentence may use part of the
// trailer room, so that the sentence keeps its 。 or closing quote.
next_step store(sentence_state &st, plain_sentence &s, const char *bytes, bool end_mark = false) {
  const std::size_t n = std::strlen(bytes);
  const std::size_t limit = kHakuSentenceMax + (end_mark && s.overflow ? kHakuEndMarkRoom : 0);
  if (s.pos + n > limit) {
    if (!s.overflow) {
      say("白文ファイル%sの%d行目: "
          "一文が%dバイトを超えています。超えた部分は文の終わりまで読み飛ばします。\n",
          st.haku.file_name.c_str(), st.haku.line_no, kHakuSentenceMax);
    }
    s.overflow = true;
    return next_step::go_on;
  }
  std::memcpy(s.buf + s.pos, bytes, n + 1);
  s.pos += n;
  return next_step::go_on;
}

next_step on_ascii(sentence_state &st, plain_sentence &s, int c) {
  const char one[2] = {static_cast<char>(c), '\0'};
  switch (c) {
    case '\0':
      return next_step::go_on;
    case '>':
      st.kan_haku_flag = 0;
      return next_step::finish;
    case '(':
    case '{':
      if (s.full_stop) {
        carry(st, one);
        return next_step::give_back_bare;
      }
      if (c == '(') s.in_paren = true;
      return store(st, s, one);
    case ')':
      s.in_paren = false;
      return store(st, s, one);
    default:
      return store(st, s, one);
  }
}

// A character outside the classes a passage typesets vanishes from it; a 〓
// was reported as it was read.
void report_dropped_char(const sentence_state &st, const char *ch) {
  if (std::strcmp(ch, "〓") == 0) return;
  say("白文ファイル%sの%d行目: 「%s」は訓点を付ける文の中では組めない文字なので、除きます。\n",
      st.haku.file_name.c_str(), st.haku.line_no, ch);
}

// A sentence ends before a kanji where the pairing cuts a passage that has
// no 。 there, and before the kanji that would leave the sentence model no
// room for the marks after it.
bool cut_before_kanji(const sentence_state &st, const plain_sentence &s) {
  if (s.placed > 0 && st.haku_kanji_limit > 0 && s.placed >= st.haku_kanji_limit) return true;
  return s.entries >= kMaxEntries - kHakuEntryReserve;
}

next_step on_passage_char(sentence_state &st, plain_sentence &s, char *ch) {
  han_yaku_normalize(ch);
  // 々 repeats the kanji before it, as 〻 does: the sentence model reads it.
  if (std::strcmp(ch, "々") == 0) {
    ++s.entries;
    return store(st, s, ch);
  }
  // A full-width space is a space of one character (the markup parser reads it).
  if (std::strcmp(ch, "　") == 0) return store(st, s, ch);
  switch (is_utf_char(ch)) {
    case kClassSingleByte:
    case kClassFullAscii:
      return on_ascii(st, s, b3_to_ascii(ch));
    case kClassKatakana:
    case kClassHiragana:
      return s.in_paren ? store(st, s, ch) : next_step::go_on;
    case kClassDash:
      return store(st, s, "-");
    case kClassOpenQuote:
      ++s.entries;
      ++st.kakko_u;
      return store(st, s, ch);
    case kClassCloseQuote: {
      ++s.entries;
      --st.kakko_u;
      const next_step step = store(st, s, ch, true);
      return step == next_step::go_on && s.full_stop ? next_step::finish : step;
    }
    case kClassKuten: {
      ++s.entries;
      s.full_stop = true;
      const next_step step = store(st, s, ch, true);
      return step == next_step::go_on && st.kakko_u == 0 ? next_step::finish : step;
    }
    case kClassNakaten:
    case kClassOdori:
    case kClassToten:
      ++s.entries;
      return store(st, s, ch);
    case kClassKanji3:
    case kClassKanji4:
      if (cut_before_kanji(st, s)) {
        carry(st, ch);
        return next_step::finish_bare;
      }
      count_kanji(st, s);
      ++s.entries;
      if (!s.in_paren) ++s.placed;
      if (s.full_stop) {
        // The trailers after this kanji belong to the next sentence with it.
        carry(st, ch);
        return next_step::finish_bare;
      }
      return store(st, s, ch);
    default:
      report_dropped_char(st, ch);
      return next_step::go_on;
  }
}

char *finish_sentence(sentence_state &st, plain_sentence &s, FILE *haku, bool trailers) {
  s.buf[s.pos] = '\0';
  if (s.kanji_count == 0) return nullptr;
  if (trailers) {
    ending_process(haku, s.buf + s.pos, s.buf + kInputBufHakuSize);
    if (st.file_end_flag == 1 && st.kan_haku_flag == 1) report_unclosed_passage(st);
  }
  return s.buf;
}

char *end_inside_passage(sentence_state &st, plain_sentence &s, FILE *haku) {
  report_unclosed_passage(st);
  char *sentence = finish_sentence(st, s, haku, false);
  if (sentence == nullptr) st.unclosed_passage_end = 1;
  return sentence;
}

}  // namespace

char *read_buf_kan(FILE *haku, SheetSink &sink) {
  sentence_state &st = sentence_globals();
  plain_sentence s{st.input_buf_haku, 0, 0, false, false, false, 0, 0};
  document_line doc{1, false};
  begin_sentence(st, s);
  // A full-width "＞" can come back only as the first character of a passage
  // opened by "＜＞": the passage is empty and ends here.
  if (s.pos == 3 && is_utf_angle(s.buf) == 1) {
    s.buf[0] = '\0';
    st.kan_haku_flag = 0;
    return nullptr;
  }
  char ch[kCharBufSize];
  for (;;) {
    const bool in_passage = st.kan_haku_flag == 1;
    if (read_input_char(st.haku, haku, ch, kHakuKind) == nullptr) {
      return in_passage ? end_inside_passage(st, s, haku) : end_outside_passage(st, sink, doc);
    }
    if (!in_passage) {
      if (ch[0] == '<' || is_utf_angle(ch) == 2) {
        const bool in_line = passage_in_item(doc);
        complete_document_line(sink, doc);
        return open_passage(st, haku, sink, in_line);
      }
      hand_to_document(sink, doc, ch);
      continue;
    }
    switch (on_passage_char(st, s, ch)) {
      case next_step::go_on:
        break;
      case next_step::finish:
        return finish_sentence(st, s, haku, true);
      case next_step::finish_bare:
        return finish_sentence(st, s, haku, false);
      case next_step::give_back_bare:
        s.buf[s.pos] = '\0';
        return s.buf;
    }
  }
}

}  // namespace ribaso
