// Reads return marks back into a reading order, as a reader of the printed
// text does: go down the column; a kanji with レ is read after the next one;
// a kanji with a series mark other than the first waits for the previous mark
// of its series; kanji joined by a hyphen are read as one. The mark tables
// here are written out again on purpose, so that a wrong table in the
// program shows as a wrong reading.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace ribaso::test {

class MarkReader {
 public:
  // kaeri and juku per entry; orders tells which entries are read (> 0),
  // unread (0) or punctuation (-1), since that is printed, not marked.
  // Answers the orders the marks give, 1, 2, … for the read entries and the
  // given 0 or -1 elsewhere; a mark it does not know leaves `known` false.
  static std::vector<int> read(const std::vector<std::string> &kaeri, const std::vector<int> &juku,
                               const std::vector<int> &orders, bool *known = nullptr) {
    MarkReader r(kaeri, juku, orders);
    if (known) *known = r.known_;
    return r.result_;
  }

 private:
  enum Family { kIchini, kJouchu, kKouotu, kTenti, kNone };

  struct Mark {
    bool re = false;
    Family family = kNone;
    int rank = -1;
  };

  struct Unit {
    std::size_t first, last;
    Mark mark;
    bool readable;
    bool done = false;
  };

  MarkReader(const std::vector<std::string> &kaeri, const std::vector<int> &juku,
             const std::vector<int> &orders)
      : orders_(orders), result_(orders.size(), 0) {
    const std::size_t n = orders.size();
    for (std::size_t i = 0; i < n; ++i) result_[i] = orders[i] < 0 ? -1 : 0;
    for (std::size_t i = 0; i < n;) {
      Unit u{i, i, Mark{}, false};
      while (u.last + 1 < n && juku[u.last] == 1) ++u.last;
      int marked = 0;
      for (std::size_t k = u.first; k <= u.last; ++k) {
        if (orders[k] > 0) u.readable = true;
        if (kaeri[k].empty()) continue;
        ++marked;
        u.mark = parse(kaeri[k]);
      }
      if (marked > 1) known_ = false;
      units_.push_back(u);
      i = u.last + 1;
    }
    for (std::size_t u = 0; u < units_.size(); ++u) {
      if (!units_[u].done && units_[u].readable && !waits(units_[u].mark)) read_unit(u);
    }
  }

  static bool waits(const Mark &m) { return m.re || m.rank > 0; }

  Mark parse(const std::string &text) {
    static const std::vector<std::string> kFamilies[] = {
        {"一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
         "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "廿",
         "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "丗"},
        {"上", "中", "下"},
        {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"},
        {"天", "地", "人"},
    };
    static const char *const kCombined[] = {"一レ", "上レ", "甲レ", "天レ"};
    Mark m;
    if (text == "レ") {
      m.re = true;
      return m;
    }
    for (int f = kIchini; f < kNone; ++f) {
      if (text == kCombined[f - kIchini]) return Mark{true, static_cast<Family>(f), 0};
      const std::vector<std::string> &marks = kFamilies[f - kIchini];
      const auto found = std::find(marks.begin(), marks.end(), text);
      if (found != marks.end())
        return Mark{false, static_cast<Family>(f), static_cast<int>(found - marks.begin())};
    }
    known_ = false;
    return m;
  }

  // The unit before u that holds a kanji that is read; u itself when none.
  std::size_t previous_readable(std::size_t u) const {
    for (std::size_t v = u; v-- > 0;) {
      if (units_[v].readable) return v;
    }
    return u;
  }

  // The mark that waits for one of rank `rank`: the next rank, or 下 after a
  // 上 when the stratum has no 中.
  static bool follows(Family f, int rank, int waiting) {
    return waiting == rank + 1 || (f == kJouchu && rank == 0 && waiting == 2);
  }

  void read_unit(std::size_t u) {
    Unit &unit = units_[u];
    unit.done = true;
    for (std::size_t k = unit.first; k <= unit.last; ++k) {
      if (orders_[k] > 0) result_[k] = ++count_;
    }
    const std::size_t before = previous_readable(u);
    if (!units_[before].done && units_[before].mark.re) read_unit(before);
    const Mark m = unit.mark;
    if (m.family == kNone) return;
    for (std::size_t v = u; v-- > 0;) {
      const Unit &w = units_[v];
      if (w.done || w.mark.family != m.family) continue;
      if (follows(m.family, m.rank, w.mark.rank)) read_unit(v);
      return;
    }
  }

  std::vector<int> orders_;
  std::vector<int> result_;
  std::vector<Unit> units_;
  int count_ = 0;
  bool known_ = true;
};

}  // namespace ribaso::test
