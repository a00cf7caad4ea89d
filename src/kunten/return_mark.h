// Return marks as a series and a place in it, read from their written form
// (レ, 二, 上レ …), and the mark text of a place.
#pragma once

#include <string>

namespace ribaso {

// The series of the return marks, innermost first.
enum class MarkSeries { none, ichini, jouchuge, kouotu, tenti };

struct ReturnMark {
  bool re = false;                       // レ, alone or with the first mark of a series
  MarkSeries series = MarkSeries::none;  // the series of the other mark
  int place = 0;                         // 1 for 一 上 甲 天, 2 for 二 中 乙 地, …; 下 is 3
  std::string unknown;                   // a mark the series do not hold, as written
};

// A mark in its written form ("" for none).
ReturnMark parse_return_mark(const std::string &mark);

// The mark at `place` of `series` (一 for ichini 1), "" outside the series.
std::string series_mark(MarkSeries series, int place);

// True when a kanji with this mark waits for something after it to be read.
inline bool mark_waits(const ReturnMark &m) { return m.re || m.place > 1; }

}  // namespace ribaso
