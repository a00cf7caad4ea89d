// Clean texts pair one reading sentence with each plain sentence and say
// nothing; every other pairing is said in a message that names the plain
// sentence, the line of each file and the kanji at fault.
#include "pairing/sentence_pairing.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "base/run_state.h"
#include "base/sentence_problems.h"
#include "pairing/kanji_codes.h"
#include "pairing/kanji_fit.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Kanji in a row without a reading that say the reading of a part of the
// sentence is missing: longer than the unread characters and kanji written
// in kana that stand together in a sentence.
constexpr int kUnreadRun = 4;

__attribute__((format(printf, 1, 2))) std::string format(const char *format, ...) {
  char text[kKunSentenceMax * 2 + 512];  // room for two readings and the words around them
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// "白文（12行目）", the start of every pairing message after "第N文の".
std::string plain_at() { return format("白文（%d行目）", read_haku_sentence_line()); }

void warn(const std::string &message) { caution(plain_at().c_str(), message.c_str()); }

// The readings of the kanji the sentence holds, as the aligner paired them.
struct SentenceReading {
  std::string text;
  std::string typed;  // the reading units it took, as typed
  int number = 0;
  int line = kNoReadingLine;
  int last = 0;       // number of the last reading unit
  int sentences = 0;  // reading sentences joined
  bool cut = false;
  std::string split_rest;  // the part of the last reading left for the next sentence
  bool for_room = false;   // the plain reader cut the sentence where the model had no room left
  std::vector<SkippedReading> skipped;
};

void add_reading(SentenceReading &r, const AlignedPair &p, const std::string &text) {
  r.skipped.insert(r.skipped.end(), p.skipped_before.begin(), p.skipped_before.end());
  if (text.empty()) return;
  if (r.text.empty()) {
    r.number = p.reading_number;
    r.line = p.reading_line;
  }
  r.text += text;
  r.typed += p.reading_as_typed;
  r.last = p.reading_last;
  r.sentences += std::max(1, p.reading_units);
  r.cut = r.cut || p.plain_cut;
}

// The sentence ends with its own 。 (or the quote after it), trailers aside.
bool ends_with_stop(const std::string &plain) {
  const std::size_t last = plain.find_last_not_of(" \t\r\n)}]\\.,?");
  if (last == std::string::npos || last < 2) return false;
  const std::string tail = plain.substr(last - 2, 3);
  return tail == "。" || tail == "」" || tail == "』";
}

SentenceReading gather_reading(PairingState &state, const std::string &plain, int begin, int end) {
  SentenceReading r;
  for (AlignedPair *p = state.aligner.pair_at(begin); p != nullptr && p->begin < end;
       p = state.aligner.pair_at(begin)) {
    if (p->end <= end) {
      add_reading(r, *p, p->reading);
      begin = p->end;
      state.aligner.drop_front();
      continue;
    }
    // The pair runs on into the next sentence: this one takes the part of
    // its reading whose kanji it holds. Writing out repeats keeps the byte
    // offsets.
    const std::size_t cut = fitting_part_end(plain, repeats_written_out(plain, p->reading));
    add_reading(r, *p, p->reading.substr(0, cut));
    // The reading as typed is not cut: it goes with the first part.
    if (cut > 0) p->reading_as_typed.clear();
    p->skipped_before.clear();
    if (cut > 0 && cut < p->reading.size()) r.split_rest = p->reading.substr(cut);
    r.for_room = !ends_with_stop(plain);
    p->reading.erase(0, cut);
    p->begin = end;
    break;
  }
  return r;
}

void report_skipped(const std::vector<SkippedReading> &skipped) {
  for (std::size_t k = 0; k < skipped.size();) {
    const SkippedReading &s = skipped[k];
    if (s.heading) {
      warn(
          format("の前で、書き下し文の%d行目「%s」は白文の文と対応しないので、見出しとみなして読み飛ばします",
                 s.line, s.text.c_str()));
      ++k;
      continue;
    }
    std::size_t run = k + 1;
    while (run < skipped.size() && !skipped[run].heading &&
           skipped[run].number == skipped[run - 1].number + 1)
      ++run;
    const char *why = "続く白文のどれとも対応しませんでした";
    if (run == k + 1) {
      warn(format("の前で、書き下し文の%d文目（%d行目）「%s」を読み飛ばします。%s", s.number, s.line,
                  s.text.c_str(), why));
    } else {
      warn(format("の前で、書き下し文の%d文目（%d行目）から%d文目までを読み飛ばします。%s", s.number, s.line,
                  skipped[run - 1].number, why));
    }
    k = run;
  }
}

void report_repair(const SentenceReading &r, Pairing pairing) {
  switch (pairing) {
    case Pairing::cut:
      warn(format("は、白文に句点がないので、書き下し文の%d文目（%d行目）の終わりで区切って対応させました",
                  r.number, r.line));
      break;
    case Pairing::joined:
      warn(
          format("は、書き下し文の%d文目（%d行目）から%d文目までを合わせて対応させました。"
                 "書き下し文の句点が多すぎるようです",
                 r.number, r.line, r.last));
      break;
    case Pairing::split:
      if (r.for_room) {
        warn(format(
            "は、一文が%d字に収まらないのでここで区切り、書き下し文の%d文目（%d行目）の前半「%s」と対応させ、"
            "後半「%s」は次の白文と対応させます",
            kMaxEntries - kHakuEntryReserve, r.number, r.line, r.text.c_str(), r.split_rest.c_str()));
        break;
      }
      warn(format(
          "は、書き下し文の%d文目（%d行目）の前半「%s」と対応させ、後半「%s」は次の白文と対応させます。"
          "書き下し文の句点が抜けているようです",
          r.number, r.line, r.text.c_str(), r.split_rest.c_str()));
      break;
    default:
      break;
  }
}

Pairing pairing_of(const SentenceReading &r) {
  if (!r.split_rest.empty()) return Pairing::split;
  if (r.cut) return Pairing::cut;
  if (r.sentences > 1) return Pairing::joined;
  if (!r.skipped.empty()) return Pairing::skipped;
  return Pairing::as_read;
}

void typeset_bare(SentenceAnalysis &sa, const std::string &plain) {
  std::vector<char> text(plain.begin(), plain.end());
  text.push_back('\0');
  set_kanji(text.data());
  leave_unanalysed(sa);
}

// The first run of kUnreadRun kanji in a row that the analysis gave no
// place in the reading, or empty.
std::string unread_run() {
  std::string run, first;
  int length = 0;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    if (is_utf_kanji(e->kanji) == 0) continue;
    if (e->kunjun != 0) {
      length = 0;
      run.clear();
      continue;
    }
    run += e->kanji;
    if (++length >= kUnreadRun) first = run;
  }
  return first;
}

void report_mismatch(const std::string &plain, const SentenceReading &r) {
  const KanjiFit fit = fit_kanji(plain, repeats_written_out(plain, r.text));
  if (fit.lacking.empty()) {
    warn(
        format("と書き下し文の%d文目（%"
               "d行目）は、漢字は合っていますが対応させられませんでした。訓点を付けずに組みます",
               r.number, r.line));
  } else {
    warn(format("には、書き下し文の%d文目（%d行目）の漢字「%s」がありません。訓点を付けずに組みます",
                r.number, r.line, joined(fit.lacking).c_str()));
  }
}

AnalysisResult analyse(PairingState &state, const std::string &plain, const std::string &reading,
                       std::string *as_analysed) {
  const AnalysisResult r = analyse_sentence(state.analysis, repeats_written_out(plain, reading));
  *as_analysed = state.analysis.reading.view();
  return r;
}

}  // namespace

void prepare_next_sentence(PairingState &state) {
  const AlignedPair *p = state.aligner.pair_at(state.place);
  limit_next_haku_sentence(p == nullptr ? 0 : p->end - state.place);
}

PairedSentence pair_and_analyse(char *plain_sentence, PairingState &state) {
  const std::string plain = plain_sentence;
  const int begin = state.place;
  state.place += placed_count(plain);
  const SentenceReading r = gather_reading(state, plain, begin, state.place);
  report_skipped(r.skipped);
  PairedSentence out{pairing_of(r), false, AnalysisResult::analysed, "", r.typed, r.line, false};
  if (r.text.empty()) {
    out.bare = true;
    out.reading_line = kNoReadingLine;
    if (state.aligner.reading_ended()) {
      process_kan(state.analysis, std::nullopt);
      out.pairing = Pairing::no_reading;
      return out;
    }
    warn("に対応する書き下し文が見つかりません。訓点を付けずに組みます");
    typeset_bare(state.analysis, plain);
    out.pairing = Pairing::missing;
    return out;
  }
  report_repair(r, out.pairing);
  out.analysis = analyse(state, plain, r.text, &out.reading);
  switch (out.analysis) {
    case AnalysisResult::analysed:
      if (const std::string run = unread_run(); !run.empty()) {
        warn(format("の漢字「%s」は書き下し文に読まれていないので、訓点が付きません", run.c_str()));
        out.unread_run = true;
      }
      break;
    case AnalysisResult::gave_up:
      break;
    case AnalysisResult::runaway:
      typeset_bare(state.analysis, plain);
      out.bare = true;
      break;
    case AnalysisResult::texts_differ:
      report_mismatch(plain, r);
      typeset_bare(state.analysis, plain);
      out.bare = true;
      out.pairing = Pairing::unmatched;
      break;
  }
  return out;
}

void report_readings_left(PairingState &state) {
  int number = 0, line = 0;
  const int left = state.aligner.readings_left(&number, &line);
  if (left == 0) return;
  say("書き下し文の%d文目（%d行目）から後の%d文には、対応する白文がありません。\n", number, line, left);
}

}  // namespace ribaso
