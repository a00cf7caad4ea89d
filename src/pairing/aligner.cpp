// Costs, in kanji: a reading kanji the plain run lacks costs 2, a plain kanji
// its reading leaves unread 0.5 (unread characters and kanji written in kana
// are common), a unit left alone costs its kanji and 1, and joining units
// across a full stop costs 1, so that texts that agree pair unit by unit.
#include "pairing/aligner.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "pairing/plain_cuts.h"

namespace ribaso {

namespace {

constexpr double kLackingCost = 2.0;
constexpr double kUnreadCost = 0.5;
constexpr double kAloneCost = 1.0;
constexpr double kStopJoinCost = 1.0;
// Reading sentences that a plain run without stops is cut into cost little
// to join: the cut is made afterwards.
constexpr double kCutJoinCost = 0.1;
// A reading unit without kanji (a tail of kana on a line of its own) or a
// heading costs this much to leave alone.
constexpr double kLightSkipCost = 0.5;
// The least share of a unit's kanji the other side of its bead must hold
// (1 in kPlainShare of a plain unit's, 1 in kReadingShare of a reading unit's).
constexpr std::size_t kPlainShare = 3;
constexpr std::size_t kReadingShare = 2;
constexpr std::size_t kMaxPlainPerBead = 3;
// Reading units in a row that share hardly any kanji with a plain run end
// the bead's growth.
constexpr std::size_t kOrphansToStop = 2;
constexpr std::size_t kMaxReadingPerBead = 4;
// A plain run without stops may take this many reading units.
constexpr std::size_t kMaxReadingPerCut = 32;
// Kanji at most in a heading (【第一問】, 問一).
constexpr std::size_t kHeadingKanji = 6;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

bool heading_like(const ReadingUnit &r) {
  return r.whole_line && !r.has_kana && r.bag.size() <= kHeadingKanji;
}

double skip_cost(const ReadingUnit &r) {
  if (r.bag.empty() || heading_like(r)) return kLightSkipCost;
  return static_cast<double>(r.bag.size()) + kAloneCost;
}

// The plain side of a bead: units i … i+a-1 of one passage.
struct PlainRun {
  KanjiBag bag;
  double joins = 0;
  bool stops_inside = false;  // a hard end before its last unit
  bool valid = true;
};

PlainRun plain_run(const std::deque<PlainUnit> &units, std::size_t i, std::size_t a) {
  PlainRun run;
  for (std::size_t k = i; k < i + a; ++k) {
    if (k > i && units[k].passage != units[i].passage) run.valid = false;
    if (k + 1 < i + a && units[k].end == UnitEnd::stop) {
      run.stops_inside = true;
      run.joins += kStopJoinCost;
    }
    add_to_bag(run.bag, units[k].bag);
  }
  return run;
}

double pair_cost(const KanjiBag &plain, const KanjiBag &reading, double joins) {
  const std::size_t common = common_kanji(plain, reading);
  return kLackingCost * static_cast<double>(reading.size() - common) +
         kUnreadCost * static_cast<double>(plain.size() - common) + joins;
}

// A unit that shares hardly any kanji with the other side of its bead is
// no part of it: it costs as much as if it stood alone, so that joining
// never beats leaving it out.
double orphan_cost(const KanjiBag &unit, const KanjiBag &other, std::size_t share_of) {
  if (unit.empty() || common_kanji(unit, other) * share_of >= unit.size()) return 0;
  return static_cast<double>(unit.size()) + kAloneCost;
}

bool may_begin_bead(const KanjiBag &plain, const KanjiBag &reading) {
  return plain.empty() || reading.empty() || common_kanji(plain, reading) > 0;
}

struct Cell {
  double cost = kInfinite;
  std::size_t a = 0, b = 0;  // the bead that reached it
};

// A plain run ending soft (a line end, no stop) may be cut for several
// reading sentences.
bool may_be_cut(const PlainRun &run, const PlainUnit &last) {
  return !run.stops_inside && last.end != UnitEnd::stop;
}

}  // namespace

std::size_t Aligner::fill_plain() {
  while (!plain_done_ && plain_ahead_.size() < kPlainWindow) {
    PlainUnit u;
    if (!plain_.next(&u)) {
      plain_done_ = true;
      break;
    }
    plain_ahead_.push_back(std::move(u));
  }
  return plain_ahead_.size();
}

std::size_t Aligner::fill_reading() {
  while (!reading_done_ && reading_ahead_.size() < kReadingWindow) {
    ReadingUnit u;
    if (!reading_.next(&u)) {
      reading_done_ = true;
      break;
    }
    reading_ahead_.push_back(std::move(u));
  }
  return reading_ahead_.size();
}

AlignedPair *Aligner::pair_at(int place) {
  for (;;) {
    while (!pairs_.empty() && pairs_.front().end <= place) pairs_.pop_front();
    if (!pairs_.empty()) return &pairs_.front();
    if (fill_plain() == 0) return nullptr;
    commit_more();
  }
}

bool Aligner::reading_ended() {
  if (fill_reading() > 0) return false;
  return std::all_of(pairs_.begin(), pairs_.end(), [](const AlignedPair &p) { return p.reading.empty(); });
}

int Aligner::readings_left(int *first_number, int *first_line) {
  int count = 0;
  for (const SkippedReading &s : pending_skips_) {
    if (count++ == 0) *first_number = s.number, *first_line = s.line;
  }
  pending_skips_.clear();
  while (fill_reading() > 0) {
    if (count++ == 0)
      *first_number = reading_ahead_.front().number, *first_line = reading_ahead_.front().line;
    reading_ahead_.pop_front();
  }
  return count;
}

// A heading has no kanji of the plain units near it; it is left out before
// the units are aligned, so that it never joins a reading sentence.
void Aligner::skip_headings() {
  KanjiBag near;
  while (fill_reading() > 0) {
    const ReadingUnit &r = reading_ahead_.front();
    if (!heading_like(r) || r.bag.empty()) return;
    if (near.empty()) {
      for (const PlainUnit &u : plain_ahead_) add_to_bag(near, u.bag);
    }
    if (common_kanji(r.bag, near) > 0) return;
    pending_skips_.push_back({r.number, r.line, r.text, true});
    reading_ahead_.pop_front();
  }
}

void Aligner::commit_more() {
  skip_headings();
  if (fill_reading() == 0) {
    commit_bead(1, 0);
    return;
  }
  if (commit_fast()) return;
  if (skip_to_anchor()) return;
  commit_path();
}

// Plain units in a row from `plain` that fit as many reading units in a row
// from `reading`, every reading kanji found and enough of them, are an anchor.
bool Aligner::anchored_at(std::size_t plain, std::size_t reading) const {
  std::size_t found = 0;
  for (std::size_t k = 0; k < kAnchorUnits; ++k) {
    if (plain + k >= plain_ahead_.size()) return k > 0 && plain_done_ && found >= kAnchorKanji;
    if (reading + k >= reading_ahead_.size()) return false;
    const KanjiBag &p = plain_ahead_[plain + k].bag;
    const KanjiBag &r = reading_ahead_[reading + k].bag;
    const std::size_t common = common_kanji(p, r);
    if (r.empty() || common < r.size() || common * 2 < p.size()) return false;
    found += common;
  }
  return found >= kAnchorKanji;
}

// A block of readings longer than the window that no plain unit has (a
// passage pasted twice, a passage moved) would keep the window from ever
// reaching the readings that follow it: while the next plain unit fits
// nothing in the window, the readings past it are searched for an anchor,
// now and again, and the block before the anchor is skipped.
bool Aligner::skip_to_anchor() {
  if (searched_ > 0) {
    --searched_;
    return false;
  }
  // An anchor in the window, or the readings at hand standing further on in
  // the plain text: the window's search will do.
  for (std::size_t j = 0; j < kReadingWindow && j < reading_ahead_.size(); ++j) {
    if (anchored_at(0, j)) return false;
  }
  for (std::size_t i = 0; i < plain_ahead_.size(); ++i) {
    if (anchored_at(i, 0)) return false;
  }
  searched_ = kPlainWindow;
  while (!reading_done_ && reading_ahead_.size() < kAnchorReach) {
    ReadingUnit u;
    if (!reading_.next(&u)) {
      reading_done_ = true;
      break;
    }
    reading_ahead_.push_back(std::move(u));
  }
  for (std::size_t j = kReadingWindow; j < reading_ahead_.size(); ++j) {
    if (!anchored_at(0, j)) continue;
    for (std::size_t k = 0; k < j; ++k) commit_bead(0, 1);
    searched_ = 0;
    return true;
  }
  return false;
}

// Texts that agree need no search: the next unit of each fits the other,
// and so do the units after them.
bool Aligner::commit_fast() {
  auto fits = [&](std::size_t k) {
    if (k >= plain_ahead_.size() || k >= reading_ahead_.size()) return k > 0;
    const PlainUnit &p = plain_ahead_[k];
    const ReadingUnit &r = reading_ahead_[k];
    const std::size_t common = common_kanji(p.bag, r.bag);
    const bool both_stop = (p.end != UnitEnd::soft) == (r.end == UnitEnd::stop);
    return common == r.bag.size() && common * 2 >= p.bag.size() && !r.bag.empty() && both_stop;
  };
  if (!fits(0) || !fits(1)) return false;
  commit_bead(1, 1);
  return true;
}

void Aligner::commit_path() {
  // The readings searched past the window for an anchor stay out of it.
  const std::size_t np = plain_ahead_.size(), nr = std::min(reading_ahead_.size(), kReadingWindow);
  std::vector<Cell> cells((np + 1) * (nr + 1));
  auto at = [&](std::size_t i, std::size_t j) -> Cell & { return cells[i * (nr + 1) + j]; };
  at(0, 0).cost = 0;
  auto reach = [&](std::size_t i, std::size_t j, std::size_t a, std::size_t b, double cost) {
    Cell &c = at(i + a, j + b);
    if (cost < c.cost) c = {cost, a, b};
  };
  // The plain side of every bead, built once for all its reading sides.
  std::vector<PlainRun> runs;
  for (std::size_t i = 0; i < np; ++i) {
    for (std::size_t a = 1; a <= kMaxPlainPerBead; ++a) {
      runs.push_back(i + a <= np ? plain_run(plain_ahead_, i, a) : PlainRun{{}, 0, false, false});
    }
  }
  for (std::size_t i = 0; i <= np; ++i) {
    for (std::size_t j = 0; j <= nr; ++j) {
      const double here = at(i, j).cost;
      if (here == kInfinite) continue;
      if (j < nr) reach(i, j, 0, 1, here + skip_cost(reading_ahead_[j]));
      if (i == np) continue;
      reach(i, j, 1, 0, here + static_cast<double>(plain_ahead_[i].bag.size()) + kAloneCost);
      // A bead whose first plain unit and first reading unit share no kanji
      // costs no less than leaving one of them alone first.
      if (j == nr || !may_begin_bead(plain_ahead_[i].bag, reading_ahead_[j].bag)) continue;
      for (std::size_t a = 1; a <= kMaxPlainPerBead && i + a <= np; ++a) {
        const PlainRun &run = runs[i * kMaxPlainPerBead + a - 1];
        if (!run.valid) break;
        const bool cut = may_be_cut(run, plain_ahead_[i + a - 1]);
        const std::size_t max_b = cut ? kMaxReadingPerCut : kMaxReadingPerBead;
        KanjiBag reading;
        double joins = run.joins;
        double reading_orphans = 0;  // of the reading units taken so far, were there more than one
        std::size_t orphans_in_a_row = 0;
        for (std::size_t b = 1; b <= max_b && j + b <= nr; ++b) {
          const ReadingUnit &r = reading_ahead_[j + b - 1];
          if (b > 1 && reading_ahead_[j + b - 2].end == UnitEnd::stop && !r.bag.empty())
            joins += cut ? kCutJoinCost : kStopJoinCost;
          add_to_bag(reading, r.bag);
          const double orphan = orphan_cost(r.bag, run.bag, kReadingShare);
          reading_orphans += orphan;
          // Reading units that belong elsewhere only add to the cost from here on.
          orphans_in_a_row = orphan > 0 ? orphans_in_a_row + 1 : 0;
          if (orphans_in_a_row >= kOrphansToStop) break;
          double orphans = b > 1 ? reading_orphans : 0;
          if (a > 1) {
            for (std::size_t k = i; k < i + a; ++k)
              orphans += orphan_cost(plain_ahead_[k].bag, reading, kPlainShare);
          }
          reach(i, j, a, b, here + pair_cost(run.bag, reading, joins) + orphans);
        }
      }
    }
  }
  // The end of the path: all the window of one text taken, or both texts
  // ended.
  std::size_t ei = np, ej = nr;
  double best = kInfinite;
  auto consider = [&](std::size_t i, std::size_t j) {
    if (at(i, j).cost < best) best = at(i, j).cost, ei = i, ej = j;
  };
  const bool plain_final = plain_done_, reading_final = reading_done_ && nr == reading_ahead_.size();
  if (plain_final && reading_final) {
    consider(np, nr);
  } else {
    if (!reading_final || plain_final) {
      for (std::size_t j = 0; j <= nr; ++j) consider(np, j);
    }
    if (!plain_final || reading_final) {
      for (std::size_t i = 0; i <= np; ++i) consider(i, nr);
    }
  }
  std::vector<std::pair<std::size_t, std::size_t>> beads;
  for (std::size_t i = ei, j = ej; i > 0 || j > 0;) {
    const Cell &c = at(i, j);
    beads.emplace_back(c.a, c.b);
    i -= c.a;
    j -= c.b;
  }
  std::reverse(beads.begin(), beads.end());
  // The first half of the path is settled; the rest is looked at again
  // with the units that follow.
  const bool final = plain_final && reading_final;
  std::size_t taken_plain = 0, taken_reading = 0;
  for (std::size_t k = 0; k < beads.size(); ++k) {
    const auto [a, b] = beads[k];
    if (k > 0 && !final && (taken_plain + a > np / 2 || taken_reading + b > nr / 2)) break;
    commit_bead(a, b);
    taken_plain += a;
    taken_reading += b;
  }
}

void Aligner::commit_bead(std::size_t plain_units, std::size_t reading_units) {
  if (plain_units == 0) {
    const ReadingUnit &r = reading_ahead_.front();
    pending_skips_.push_back({r.number, r.line, r.text, heading_like(r)});
    reading_ahead_.pop_front();
    return;
  }
  const auto plain_end = plain_ahead_.begin() + static_cast<long>(plain_units);
  const auto reading_end = reading_ahead_.begin() + static_cast<long>(reading_units);
  std::vector<PlainUnit> plain(std::make_move_iterator(plain_ahead_.begin()),
                               std::make_move_iterator(plain_end));
  std::vector<ReadingUnit> reading(std::make_move_iterator(reading_ahead_.begin()),
                                   std::make_move_iterator(reading_end));
  plain_ahead_.erase(plain_ahead_.begin(), plain_ahead_.begin() + static_cast<long>(plain_units));
  reading_ahead_.erase(reading_ahead_.begin(), reading_ahead_.begin() + static_cast<long>(reading_units));
  std::vector<AlignedPair> made = pairs_for_bead(plain, reading);
  made.front().skipped_before = std::move(pending_skips_);
  pending_skips_.clear();
  for (AlignedPair &p : made) pairs_.push_back(std::move(p));
}

}  // namespace ribaso
