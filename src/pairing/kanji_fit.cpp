// Each reading kanji takes the first plain kanji of the same form, or else of
// a variant form, that no earlier reading kanji took.
#include "pairing/kanji_fit.h"

#include "lexicon/lexicon.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Walks the kanji of `text` outside brackets, calling `visit`(offset, kanji)
// until it answers false.
template <typename Visit>
void for_each_kanji(const std::string &text, Visit visit) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char *p = text.c_str() + at;
    const int span = char_span(p);
    const std::size_t n = span > 0 ? static_cast<std::size_t>(span) : 1;
    if (*p == '(' || *p == '[') ++depth;
    if ((*p == ')' || *p == ']') && depth > 0) --depth;
    if (depth == 0 && is_utf_kanji(p) != 0 && !visit(at, text.substr(at, n))) return;
    at += n;
  }
}

// The plain kanji not yet taken by a reading kanji.
class PlainKanji {
 public:
  explicit PlainKanji(const std::string &plain) : kanji_(kanji_of(plain)), taken_(kanji_.size(), false) {}
  // The same form first, so that the variant table is asked only for a
  // kanji the plain sentence does not write as the reading does.
  bool take(const std::string &k) {
    if (take_where([&](const std::string &plain) { return plain == k; })) return true;
    return take_where(
        [&](const std::string &plain) { return itai_kanji_comp(k.c_str(), plain.c_str()) == 0; });
  }
  std::vector<std::string> untaken() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kanji_.size(); ++i) {
      if (!taken_[i]) out.push_back(kanji_[i]);
    }
    return out;
  }

 private:
  template <typename Same>
  bool take_where(Same same) {
    for (std::size_t i = 0; i < kanji_.size(); ++i) {
      if (!taken_[i] && same(kanji_[i])) {
        taken_[i] = true;
        return true;
      }
    }
    return false;
  }
  std::vector<std::string> kanji_;
  std::vector<bool> taken_;
};

constexpr const char *kIterationMark = "〻";
constexpr std::size_t kMarkBytes = 3;

// The plain text doubles `kanji`: written twice, or with an iteration mark.
bool doubled_in(const std::string &plain, const std::string &kanji) {
  for (const char *second : {kanji.c_str(), "々", "〻"}) {
    if (plain.find(kanji + second) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::string repeats_written_out(const std::string &plain, const std::string &reading) {
  std::string out = reading;
  std::size_t previous = std::string::npos;  // offset of the character before
  for (std::size_t at = 0; at < out.size();) {
    const int span = char_span(out.c_str() + at);
    const std::size_t n = span > 0 ? static_cast<std::size_t>(span) : 1;
    if (previous != std::string::npos && out.compare(at, n, kIterationMark) == 0 &&
        is_utf_kanji(out.c_str() + previous) != 0 && at - previous == kMarkBytes) {
      const std::string kanji = out.substr(previous, kMarkBytes);
      if (doubled_in(plain, kanji)) out.replace(at, n, kanji);
    }
    previous = at;
    at += n;
  }
  return out;
}

std::vector<std::string> kanji_of(const std::string &text) {
  std::vector<std::string> out;
  for_each_kanji(text, [&](std::size_t, const std::string &k) {
    out.push_back(k);
    return true;
  });
  return out;
}

KanjiFit fit_kanji(const std::string &plain, const std::string &reading) {
  KanjiFit fit;
  PlainKanji left(plain);
  for_each_kanji(reading, [&](std::size_t, const std::string &k) {
    if (left.take(k)) {
      ++fit.found;
    } else {
      fit.lacking.push_back(k);
    }
    return true;
  });
  fit.unread = left.untaken();
  return fit;
}

std::size_t fitting_part_end(const std::string &plain, const std::string &reading) {
  PlainKanji left(plain);
  std::size_t end = reading.size();
  for_each_kanji(reading, [&](std::size_t at, const std::string &k) {
    if (left.take(k)) return true;
    end = at;
    return false;
  });
  return end;
}

std::string joined(const std::vector<std::string> &kanji) {
  std::string out;
  for (const std::string &k : kanji) out += k;
  return out;
}

}  // namespace ribaso
