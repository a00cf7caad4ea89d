// The return-mark series: the marks of each series in the order a stratum
// uses them, and the combined mark written when a series opens on a kanji
// that also carries the re mark. Constant tables; no state.
#pragma once

#include "sentence/sheet_model.h"

namespace ribaso {

struct mark_series {
  const char *const *marks;
  int size;
  const char *combined;  // the first mark together with レ, one of kCombinedMarks
};

extern const mark_series ichini;
extern const mark_series jouge;
extern const mark_series jouchu;
extern const mark_series kouotu;
extern const mark_series tenti;

inline constexpr const char *kReMark = "レ";

// The series of a stratum at series rank k (1 innermost … 4 outermost) that
// needs n marks; NULL when k names no series.
const mark_series *mark_series_for(int k, int n);

}  // namespace ribaso
