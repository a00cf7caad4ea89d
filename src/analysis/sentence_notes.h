// Messages about one sentence that its attempts would repeat: each kind is
// said the first time only, and when the sentence is done one line tells how
// often each repeated kind came up, so that the console and the log grow
// with the sentences, not with the retries.
#pragma once

namespace ribaso {

struct SentenceAnalysis;

enum class SentenceNote {
  walk_failure,     // 次の漢字に問題が生じています
  order_repair,     // 読み方の順が理論的にあり得ない順となっています
  penalty,          // 語順の確定に大きな問題があるようです
  kanji_not_fixed,  // 次の漢字が最終的にはまりませんでした
  not_analysed,     // 訓点が解析できませんでした
  count
};

// Counts one more note of `kind`; true the first time in the sentence.
bool first_note(SentenceAnalysis &sa, SentenceNote kind);
// One line per kind said more than once in the sentence, with its count;
// the counts start again. The counts live in the analysis state, which a
// new sentence resets.
void say_repeated_notes(SentenceAnalysis &sa);

}  // namespace ribaso
