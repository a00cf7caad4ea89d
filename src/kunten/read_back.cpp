// The reading walks the units (a character, or kanji joined by hyphens)
// from the top; a unit whose mark waits is left pending, and reading a unit
// reads, in turn, the pending unit before it that has レ and the pending
// unit its series mark lets go. Units a malformed marking leaves pending are
// read at the end, in text order, so that no character is lost.
#include "kunten/read_back.h"

#include <cstddef>

#include "kunten/kana_text.h"

namespace ribaso {

namespace {

struct Unit {
  std::size_t first, last;  // characters first … last
  ReturnMark mark;          // the mark of its first marked character
  bool readable = false;    // holds a kanji that is read
  bool punctuation = false;
  bool done = false;
};

class Reader {
 public:
  explicit Reader(const std::vector<KuntenChar> &chars) : chars_(chars) { build_units(); }

  std::string read() {
    for (std::size_t u = 0; u < units_.size(); ++u) {
      Unit &unit = units_[u];
      scanned_ = u + 1;
      if (unit.punctuation) {
        flush_punctuation();
        continue;
      }
      put_in_place(unit);
      if (!unit.readable) {
        unit.done = true;
      } else if (!mark_waits(unit.mark)) {
        read_unit(u);
      }
      flush_punctuation();
    }
    for (std::size_t u = 0; u < units_.size(); ++u) {
      if (!units_[u].done && !units_[u].punctuation) read_unit(u);
    }
    for (Unit &unit : units_) {
      if (!unit.done) put_punctuation(unit);
    }
    return out_;
  }

 private:
  void build_units() {
    for (std::size_t i = 0; i < chars_.size();) {
      Unit u{i, i, ReturnMark{}};
      while (u.last + 1 < chars_.size() && chars_[u.last].joined &&
             chars_[u.last + 1].role != CharRole::punctuation)
        ++u.last;
      bool marked = false;
      for (std::size_t k = u.first; k <= u.last; ++k) {
        const KuntenChar &c = chars_[k];
        if (c.role == CharRole::kanji || c.role == CharRole::kana) u.readable = true;
        if (c.role == CharRole::punctuation) u.punctuation = true;
        const ReturnMark &m = c.mark;
        if (!marked && (m.re || m.series != MarkSeries::none || !m.unknown.empty())) {
          u.mark = m;
          marked = true;
        }
      }
      units_.push_back(u);
      i = u.last + 1;
    }
  }

  // What a unit gives where it stands, before its mark is followed: the
  // first reading of a re-read character, the okurigana of an unread kanji.
  void put_in_place(const Unit &unit) {
    for (std::size_t k = unit.first; k <= unit.last; ++k) {
      const KuntenChar &c = chars_[k];
      if (c.reread) out_ += kanji_with_reading(c) + as_hiragana(c.okuri);
      if (!unit.readable) out_ += as_hiragana(c.okuri);
    }
  }

  static std::string kanji_with_reading(const KuntenChar &c) {
    return c.furigana.empty() ? c.text : c.text + "（" + c.furigana + "）";
  }

  void put_read(const Unit &unit) {
    for (std::size_t k = unit.first; k <= unit.last; ++k) {
      const KuntenChar &c = chars_[k];
      if (c.reread) {
        out_ += as_hiragana(c.second);
      } else if (c.role == CharRole::kana) {
        out_ += c.kana + as_hiragana(c.okuri);
      } else if (c.role == CharRole::kanji) {
        out_ += kanji_with_reading(c) + as_hiragana(c.okuri);
      } else {
        out_ += as_hiragana(c.okuri);
      }
    }
  }

  void read_unit(std::size_t u) {
    units_[u].done = true;
    put_read(units_[u]);
    flush_punctuation();
    const std::size_t before = previous_readable(u);
    if (before != u && !units_[before].done && units_[before].mark.re) read_unit(before);
    const ReturnMark m = units_[u].mark;
    if (m.series == MarkSeries::none) return;
    for (std::size_t v = u; v-- > 0;) {
      const Unit &w = units_[v];
      if (w.done || w.punctuation || w.mark.series != m.series) continue;
      if (w.mark.place > m.place) read_unit(v);
      return;
    }
  }

  // The unit before u that holds a kanji that is read; u itself when none.
  std::size_t previous_readable(std::size_t u) const {
    for (std::size_t v = u; v-- > 0;) {
      if (units_[v].readable) return v;
    }
    return u;
  }

  // A punctuation mark comes out, in text order, once the scan has passed
  // it and nothing before it that is still to be read will be read before
  // it: a unit waiting for a mark past the punctuation (所以 waiting for 上
  // across a 、) does not hold it back.
  void flush_punctuation() {
    for (; next_punctuation_ < scanned_; ++next_punctuation_) {
      Unit &p = units_[next_punctuation_];
      if (!p.punctuation || p.done) continue;
      for (std::size_t w = 0; w < next_punctuation_; ++w) {
        if (holds_back(w, next_punctuation_)) return;
      }
      put_punctuation(p);
    }
  }

  bool holds_back(std::size_t w, std::size_t p) const {
    const Unit &unit = units_[w];
    if (unit.done || !unit.readable) return false;
    if (!mark_waits(unit.mark)) return true;
    for (std::size_t v = w + 1; v < p; ++v) {
      const Unit &between = units_[v];
      if (unit.mark.re && between.readable) return true;
      if (!between.done && between.mark.series == unit.mark.series && between.mark.place < unit.mark.place)
        return true;
    }
    return false;
  }

  void put_punctuation(Unit &unit) {
    unit.done = true;
    for (std::size_t k = unit.first; k <= unit.last; ++k) out_ += chars_[k].text;
  }

  const std::vector<KuntenChar> &chars_;
  std::vector<Unit> units_;
  std::string out_;
  std::size_t scanned_ = 0;           // units the scan has reached
  std::size_t next_punctuation_ = 0;  // units before it are punctuation that came out, or no punctuation
};

}  // namespace

std::string read_back(const std::vector<KuntenChar> &chars) { return Reader(chars).read(); }

}  // namespace ribaso
