// The pairing tries candidates in the order of how many of the plain
// sentence's kanji their reading holds, and takes the first one the analysis
// accepts. Clean texts never leave the first step: the next reading sentence
// fits and is analysed as it was read.
#include "driver/sentence_pairing.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/sentence_analysis.h"
#include "base/run_state.h"
#include "base/sentence_problems.h"
#include "driver/kanji_fit.h"
#include "sentence/markup_parser.h"
#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"

namespace ribaso {

namespace {

// A plain sentence may be split over this many reading sentences.
constexpr std::size_t kMaxJoinedReadings = 3;
// Kanji past the cut that make a reading look like it runs into the next sentence.
constexpr std::size_t kMinKanjiOfNextSentence = 2;
// A reading that this many plain sentences passed over belongs to none of them
// and no plain sentence near: the reading text holds more than the lookahead sees.
constexpr int kMaxPassedOver = static_cast<int>(kReadingLookahead) - 1;

struct Candidate {
  Pairing pairing;
  std::string reading;
  std::size_t taken;  // reading sentences the candidate uses up (a split uses none)
  std::size_t skipped;
  int found;
  std::size_t last_part = std::string::npos;  // a join: how much of its last reading it takes
};

__attribute__((format(printf, 1, 2))) std::string format(const char *format, ...) {
  char text[kKunSentenceMax * 2 + 512];  // room for two readings and the words around them
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// The model of the plain sentence, built afresh before each analysis after
// the first, so that no attempt sees what an earlier one left.
class PlainModel {
 public:
  explicit PlainModel(char *text) : text_(text) {}
  void fresh() {
    if (used_) set_kanji(text_);
    used_ = true;
  }

 private:
  char *text_;
  bool used_ = false;
};

// "白文（12行目）", the start of every pairing message after "第N文の".
std::string plain_at() { return format("白文（%d行目）", read_haku_sentence_line()); }

void warn(const std::string &message) { caution(plain_at().c_str(), message.c_str()); }

// The analysis walks a copy in a buffer of its own, which has room for a
// variant that it writes in a longer form; the reading as analysed is that
// buffer afterwards.
int analyse(SentenceAnalysis &sa, const std::string &plain, const std::string &reading,
            std::string *as_analysed) {
  const int r = process_kan(sa, repeats_written_out(plain, reading));
  *as_analysed = sa.reading.view();
  return r;
}

// The readings after the next one that read the plain kanji the next one
// leaves unread: how many reading sentences the plain sentence takes, and,
// when the last of them runs on into the next sentence (a full stop typed
// too late), how much of it the plain sentence reads.
struct ReadingsForUnread {
  std::size_t taken = 1;
  std::size_t last_part = std::string::npos;  // npos: the whole of the last one
};

ReadingsForUnread readings_for_unread(const std::string &plain, ReadingQueue &queue,
                                      const KanjiFit &first) {
  std::string unread = joined(first.unread);
  ReadingsForUnread out;
  for (; out.taken < kMaxJoinedReadings && !unread.empty(); ++out.taken) {
    const QueuedReading *next = queue.peek(out.taken);
    if (next == nullptr) break;
    const std::string reading = repeats_written_out(plain, next->text);
    const std::size_t end = fitting_part_end(unread, reading);
    if (end < reading.size()) {
      // A single kanji is more likely an unread character of this sentence
      // that the next one happens to begin with. Writing out repeats keeps
      // the byte offsets, so `end` cuts the reading as it was read too.
      if (end > 0 && fit_kanji(unread, reading.substr(0, end)).found >= static_cast<int>(kMinKanjiOfNextSentence)) {
        out.last_part = end;
        ++out.taken;
      }
      break;
    }
    const KanjiFit fit = fit_kanji(unread, reading);
    if (fit.found == 0) break;
    unread = joined(fit.unread);
  }
  return out;
}

std::string readings_from(ReadingQueue &queue, std::size_t from, std::size_t count) {
  std::string text;
  for (std::size_t i = from; i < from + count; ++i) text += queue.peek(i)->text;
  return text;
}

// Candidates when the next reading sentence does not fit as it stands.
std::vector<Candidate> recovery_candidates(const std::string &plain, ReadingQueue &queue,
                                           const KanjiFit &first) {
  std::vector<Candidate> out;
  const std::string &next = queue.peek(0)->text;
  const std::size_t end = fitting_part_end(plain, repeats_written_out(plain, next));
  if (end > 0 && end < next.size()) {
    const std::string part = next.substr(0, end);
    const int found = fit_kanji(plain, repeats_written_out(plain, part)).found;
    // The cut must keep every kanji the whole reading found, or it cuts
    // through the plain sentence's own reading; and a single kanji past it
    // is rather a wrong kanji at the end than the next sentence, unless the
    // part before it reads the whole plain sentence.
    const bool rest_is_sentence = first.lacking.size() >= kMinKanjiOfNextSentence || first.unread.empty();
    if (found > 0 && found == first.found && rest_is_sentence)
      out.push_back({Pairing::split, part, 0, 0, found});
  }
  for (std::size_t ahead = 1; ahead < kReadingLookahead; ++ahead) {
    const QueuedReading *later = queue.peek(ahead);
    if (later == nullptr) break;
    const KanjiFit fit = fit_kanji(plain, repeats_written_out(plain, later->text));
    if (fit.lacking.empty() && fit.found > first.found) {
      out.push_back({Pairing::skipped, later->text, ahead + 1, ahead, fit.found});
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Candidate &a, const Candidate &b) { return a.found > b.found; });
  return out;
}

std::string skipped_readings(ReadingQueue &queue, std::size_t count) {
  const QueuedReading *first = queue.peek(0);
  if (count == 1) {
    return format("書き下し文の%d文目（%d行目）「%s」", first->number, first->line, first->text.c_str());
  }
  return format("書き下し文の%d文目（%d行目）から%d文目まで", first->number, first->line,
                first->number + static_cast<int>(count) - 1);
}

// Says what the pairing did, and uses up the reading sentences it took.
void settle(ReadingQueue &queue, const Candidate &c, const KanjiFit &first) {
  const QueuedReading *next = queue.peek(0);
  switch (c.pairing) {
    case Pairing::joined: {
      const int last = next->number + static_cast<int>(c.taken) - 1;
      if (c.last_part == std::string::npos) {
        warn(format(
            "は、書き下し文の%d文目（%d行目）から%d文目までを合わせて対応させました。"
            "書き下し文の%d文目だけでは白文の漢字「%s」が読まれません。書き下し文の句点が多すぎるようです",
            next->number, next->line, last, next->number, joined(first.unread).c_str()));
        break;
      }
      const std::string &last_text = queue.peek(c.taken - 1)->text;
      warn(format(
          "は、書き下し文の%d文目（%d行目）から%d文目の前半「%s」までを合わせて対応させ、後半「%s」は次の白文と"
          "対応させます。書き下し文の%d文目だけでは白文の漢字「%s」が読まれません。書き下し文の句点の位置が違うようです",
          next->number, next->line, last, last_text.substr(0, c.last_part).c_str(),
          last_text.c_str() + c.last_part, next->number, joined(first.unread).c_str()));
      queue.drop(c.taken - 1);
      queue.keep_rest(last_text.substr(c.last_part));
      return;
    }
    case Pairing::split:
      warn(format(
          "は、書き下し文の%d文目（%d行目）の前半「%s」と対応させ、後半「%s」は次の白文と対応させます。"
          "書き下し文の句点が抜けているようです",
          next->number, next->line, c.reading.c_str(), next->text.c_str() + c.reading.size()));
      queue.keep_rest(next->text.substr(c.reading.size()));
      return;
    case Pairing::skipped: {
      const QueuedReading *used = queue.peek(c.skipped);
      warn(format(
          "は、書き下し文の%d文目（%d行目）と対応させました。%sには対応する白文がないので読み飛ばします",
          used->number, used->line, skipped_readings(queue, c.skipped).c_str()));
      break;
    }
    default:
      break;
  }
  queue.drop(c.taken);
}

PairedSentence typeset_bare(SentenceAnalysis &sa, PlainModel &plain, int reading_line) {
  plain.fresh();
  leave_unanalysed(sa);
  return {Pairing::missing, true, 0, "", reading_line};
}

// Nothing fits: a reading that holds most of the plain sentence's kanji is
// taken as its own, written with another kanji; any other is left for the
// plain sentences that follow.
PairedSentence give_up_pairing(SentenceAnalysis &sa, PlainModel &plain, ReadingQueue &queue,
                               const KanjiFit &first) {
  const QueuedReading *next = queue.peek(0);
  const int reading_kanji = first.found + static_cast<int>(first.lacking.size());
  const bool own = first.found > 0 && first.found * 2 >= reading_kanji;
  if (own) {
    if (first.lacking.empty()) {
      warn(
          format("と書き下し文の%d文目（%"
                 "d行目）は、漢字は合っていますが対応させられませんでした。訓点を付けずに組みます",
                 next->number, next->line));
    } else {
      warn(format("には、書き下し文の%d文目（%d行目）の漢字「%s」がありません。訓点を付けずに組みます",
                  next->number, next->line, joined(first.lacking).c_str()));
    }
    const int line = next->line;
    queue.drop(1);
    PairedSentence bare = typeset_bare(sa, plain, line);
    bare.pairing = Pairing::unmatched;
    return bare;
  }
  // Name what is wrong: the plain kanji the reading leaves unread, or else the
  // reading kanji the plain sentence lacks.
  const std::string why =
      first.unread.empty()
          ? format("白文には書き下し文の%d文目（%d行目）の漢字「%s」がありません", next->number, next->line,
                   joined(first.lacking).c_str())
          : format("書き下し文の%d文目（%d行目）には白文の漢字「%s」がありません", next->number, next->line,
                   joined(first.unread).c_str());
  warn(format("に対応する書き下し文が見つかりません（%s）。訓点を付けずに組み、書き下し文の%d文目は次の白文と対応させます",
              why.c_str(), next->number));
  queue.pass_over_next();
  return typeset_bare(sa, plain, kNoReadingLine);
}

// The readings that belong to plain sentences already typeset bare: the
// reading text is behind the plain text, and they are dropped. Answers how
// many readings that is (0 when the readings are not behind).
std::size_t readings_behind(PairingState &state) {
  for (std::size_t ahead = kReadingLookahead; ahead-- > 0;) {
    const QueuedReading *r = state.readings.peek(ahead);
    if (r == nullptr) continue;
    for (const std::string &plain : state.unpaired) {
      const KanjiFit fit = fit_kanji(plain, repeats_written_out(plain, r->text));
      const std::size_t plain_kanji = kanji_of(plain).size();
      if (fit.lacking.empty() && fit.found > 0 && static_cast<std::size_t>(fit.found) * 2 >= plain_kanji) {
        return ahead + 1;
      }
    }
  }
  return 0;
}

void drop_readings(ReadingQueue &queue, std::size_t count, const char *why) {
  const QueuedReading *first = queue.peek(0);
  if (count == 1) {
    warn(format("の前で、書き下し文の%d文目（%d行目）「%s」を読み飛ばします。%s", first->number, first->line,
                first->text.c_str(), why));
  } else {
    warn(format("の前で、書き下し文の%d文目（%d行目）から%d文目までを読み飛ばします。%s", first->number,
                first->line, first->number + static_cast<int>(count) - 1, why));
  }
  queue.drop(count);
}

PairedSentence pair_with_next(SentenceAnalysis &sa, char *plain_sentence, ReadingQueue &queue) {
  const QueuedReading *next = queue.peek(0);
  if (next == nullptr) {
    const int r = process_kan(sa, std::nullopt);
    return {Pairing::no_reading, true, r, "", kNoReadingLine};
  }
  PlainModel model(plain_sentence);
  const std::string plain = plain_sentence;
  const int next_line = next->line;
  const KanjiFit first = fit_kanji(plain, repeats_written_out(plain, next->text));
  PairedSentence out{Pairing::as_read, false, 0, "", next_line};
  if (first.lacking.empty()) {
    const ReadingsForUnread more = readings_for_unread(plain, queue, first);
    if (more.taken > 1) {
      Candidate c{Pairing::joined, readings_from(queue, 0, more.taken - 1), more.taken, 0, 0, more.last_part};
      const std::string &last = queue.peek(more.taken - 1)->text;
      c.reading += more.last_part == std::string::npos ? last : last.substr(0, more.last_part);
      if (c.reading.size() <= static_cast<std::size_t>(kKunSentenceMax)) {
        model.fresh();
        if ((out.analysis = analyse(sa, plain, c.reading, &out.reading)) >= 0) {
          settle(queue, c, first);
          out.pairing = Pairing::joined;
          return out;
        }
      }
    }
    model.fresh();
    if ((out.analysis = analyse(sa, plain, queue.peek(0)->text, &out.reading)) >= 0) {
      queue.drop(1);
      return out;
    }
  }
  for (const Candidate &c : recovery_candidates(plain, queue, first)) {
    model.fresh();
    const int line = c.pairing == Pairing::split ? next_line : queue.peek(c.skipped)->line;
    if ((out.analysis = analyse(sa, plain, c.reading, &out.reading)) >= 0) {
      settle(queue, c, first);
      out.pairing = c.pairing;
      out.reading_line = line;
      return out;
    }
  }
  return give_up_pairing(sa, model, queue, first);
}

}  // namespace

// Before a plain sentence is paired, readings that lag behind the plain text
// or that no plain sentence has taken for long are dropped.
PairedSentence pair_and_analyse(char *plain_sentence, PairingState &state) {
  ReadingQueue &queue = state.readings;
  const QueuedReading *next = queue.peek(0);
  bool dropped = false;
  if (next != nullptr && next->passed_over >= kMaxPassedOver) {
    drop_readings(queue, 1, "続く白文のどれとも対応しませんでした");
    dropped = true;
  }
  const std::string plain = plain_sentence;
  next = queue.peek(0);
  // Only readings read since the last comparison can be new to them.
  queue.peek(kReadingLookahead - 1);
  if (next != nullptr && !state.unpaired.empty() && queue.newest_number() > state.compared_through &&
      !fit_kanji(plain, repeats_written_out(plain, next->text)).lacking.empty()) {
    state.compared_through = queue.newest_number();
    if (const std::size_t behind = readings_behind(state); behind > 0) {
      drop_readings(queue, behind, "訓点を付けずに組んだ前の白文に対応するものです");
      dropped = true;
    }
  }
  PairedSentence out = pair_with_next(state.analysis, plain_sentence, queue);
  if (dropped && out.pairing == Pairing::as_read) out.pairing = Pairing::skipped;
  if (out.pairing == Pairing::missing) {
    state.unpaired.push_back(plain);
    if (state.unpaired.size() > kRememberedUnpaired) state.unpaired.pop_front();
  } else if (out.pairing != Pairing::no_reading) {
    state.unpaired.clear();
  }
  return out;
}

}  // namespace ribaso
