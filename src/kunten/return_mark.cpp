// The return-mark series in the order of their places; a combined mark is
// the series' first mark followed by レ (一レ).
#include "kunten/return_mark.h"

#include <array>
#include <iterator>

namespace ribaso {

namespace {

struct SeriesMarks {
  MarkSeries series;
  const char *const *marks;
  int count;
};

constexpr const char *kIchini[] = {"一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",
                                   "九",   "十",   "十一", "十二", "十三", "十四", "十五", "十六",
                                   "十七", "十八", "十九", "廿",   "廿一", "廿二", "廿三", "廿四",
                                   "廿五", "廿六", "廿七", "廿八", "廿九", "丗"};
// 上 and 下 without 中 are the first and the third place, so that a reader
// looking for the mark after 上 takes 中 where there is one and 下 otherwise.
constexpr const char *kJouchuge[] = {"上", "中", "下"};
constexpr const char *kKouotu[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char *kTenti[] = {"天", "地", "人"};

constexpr std::array<SeriesMarks, 4> kSeries = {{
    {MarkSeries::ichini, kIchini, static_cast<int>(std::size(kIchini))},
    {MarkSeries::jouchuge, kJouchuge, static_cast<int>(std::size(kJouchuge))},
    {MarkSeries::kouotu, kKouotu, static_cast<int>(std::size(kKouotu))},
    {MarkSeries::tenti, kTenti, static_cast<int>(std::size(kTenti))},
}};

constexpr const char *kReMark = "レ";

}  // namespace

ReturnMark parse_return_mark(const std::string &mark) {
  ReturnMark m;
  if (mark.empty()) return m;
  if (mark == kReMark) {
    m.re = true;
    return m;
  }
  const std::string re(kReMark);
  const bool combined = mark.size() > re.size() && mark.ends_with(re);
  const std::string series_part = combined ? mark.substr(0, mark.size() - re.size()) : mark;
  for (const SeriesMarks &s : kSeries) {
    for (int i = 0; i < s.count; ++i) {
      if (series_part != s.marks[i]) continue;
      if (combined && i > 0) break;  // only a first mark combines with レ
      return ReturnMark{combined, s.series, i + 1, ""};
    }
  }
  m.unknown = mark;
  return m;
}

std::string series_mark(MarkSeries series, int place) {
  for (const SeriesMarks &s : kSeries) {
    if (s.series == series && place >= 1 && place <= s.count) return s.marks[place - 1];
  }
  return "";
}

}  // namespace ribaso
