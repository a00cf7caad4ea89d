// The return marks of one sentence: from the final reading orders (kunjun)
// of the sentence model, prepear_code writes each kanji's mark into kaeri,
// and the re flag, the stratum levels and the compound links (juku) into
// its kaeri_entry, for the typesetter.
//
// A stratum is one chain of marks of one series, read against the text;
// strata nest, and the nesting decides the series (一二, 上下, 甲乙, 天地).
#pragma once

#include "sentence/sentence_model.h"

namespace ribaso {

// Strata 1 … 6 have a slot in kaeri_entry::level; slot 0 stands for none open.
inline constexpr int kMaxStrata = 6;
static_assert(sizeof(kaeri_entry::level) / sizeof(kaeri_entry::level[0]) == kMaxStrata + 1);

inline constexpr const char *kUnmarkableMessage = "返り点が打てません\n";

struct ReturnMarkState {
  int start[kMaxStrata + 1];    // order of the kanji that opened or last continued each stratum
  int count_n[kMaxStrata + 1];  // kanji entered in each open stratum
  int strata;                   // one more than the deepest stratum opened; 1 when none
  int add;                      // 1 once a second stratum needed 甲乙: later strata move out
  bool unmarkable_reported;     // the sentence has had its one "cannot mark" message
};

struct SentenceAnalysis;

void prepear_code(SentenceAnalysis &sa);
void init_code(SentenceAnalysis &sa);
int f_or_b(SentenceAnalysis &sa, int a, int b);
int joji_injuku(SentenceAnalysis &sa, int m);
int utu_kaeri(SentenceAnalysis &sa, int c, int s, int n, int strata, int add);
void reten(SentenceAnalysis &sa);
void kaeri_print(SentenceAnalysis &sa);

}  // namespace ribaso
