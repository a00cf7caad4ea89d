// The five return-mark series and the choice between them.
#include "analysis/mark_series.h"

#include <cstddef>

namespace ribaso {

namespace {

// Fixed tables of return marks, each wrapped with its length and combined mark into a static
// series; the selector maps a stratum's rank and mark count to a pointer to one of these, so
// callers never free it.
constexpr const char *kIchini[] = {
    "一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "廿",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "丗",
};
constexpr const char *kJouge[] = {"上", "下"};
constexpr const char *kJouchu[] = {"上", "中", "下"};
constexpr const char *kKouotu[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char *kTenti[] = {"天", "地", "人"};

// N is deduced from the array, so adding a mark to a table updates the series' size by itself.
template <std::size_t N>
constexpr mark_series series_of(const char *const (&marks)[N], const char *combined) {
  return mark_series{marks, static_cast<int>(N), combined};
}

}  // namespace

const mark_series ichini = series_of(kIchini, kCombinedMarks[0]);
const mark_series jouge = series_of(kJouge, kCombinedMarks[1]);
// Shares its combined mark with jouge because both series open with 上.
const mark_series jouchu = series_of(kJouchu, kCombinedMarks[1]);
const mark_series kouotu = series_of(kKouotu, kCombinedMarks[2]);
const mark_series tenti = series_of(kTenti, kCombinedMarks[3]);

// Only rank 2 looks at n; the other ranks return their series without comparing n with its size,
// so rank 3 with n = 11 still gives the ten marks of kouotu.
const mark_series *mark_series_for(int k, int n) {
  switch (k) {
    case 1:
      return &ichini;
    case 2:
      // 上中下 has no fourth mark, so a longer second stratum moves out to 甲乙丙.
      if (n == 2) return &jouge;
      if (n == 3) return &jouchu;
      return &kouotu;
    case 3:
      return &kouotu;
    case 4:
      return &tenti;
    default:
      return nullptr;
  }
}

}  // namespace ribaso
