// The cut walks the plain kanji in order and gives each to the reading
// sentence at hand while that sentence still holds it; a kanji that only the
// next reading sentence holds begins that sentence once the one at hand has
// (nearly) all its kanji; of the unread kanji between two sentences, those
// up to the last that closes a sentence (矣, 也, 乎 …) go to the earlier
// one, the rest to the next.
#include "pairing/plain_cuts.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace ribaso {

namespace {

// Reading kanji a sentence may still lack when the next one begins: a
// kanji written otherwise in the plain text.
constexpr int kLackAtCut = 1;
// How far on such a kanji is looked for before the sentence is taken to lack it.
constexpr std::size_t kLackLookahead = 4;

struct ReadingSentence {
  std::string text;
  std::string typed;
  KanjiBag bag;
  int number;
  int line;
  int last;
};

std::vector<ReadingSentence> reading_sentences(const std::vector<ReadingUnit> &units) {
  std::vector<ReadingSentence> out;
  bool open = false;
  for (const ReadingUnit &u : units) {
    if (!open) out.push_back({"", "", {}, u.number, u.line, u.number});
    ReadingSentence &s = out.back();
    s.text += u.text;
    s.typed += u.typed;
    add_to_bag(s.bag, u.bag);
    s.last = u.number;
    open = u.end != UnitEnd::stop;
  }
  return out;
}

bool closes_sentence(KanjiCode code) {
  static const KanjiBag finals = bag_of("矣焉也哉乎耳已邪耶歟爾夫与與", TextSide::plain);
  return std::binary_search(finals.begin(), finals.end(), code);
}

using Counts = std::map<KanjiCode, int>;

Counts counts_of(const KanjiBag &bag) {
  Counts c;
  for (KanjiCode k : bag) ++c[k];
  return c;
}

int left_in(const Counts &c) {
  int n = 0;
  for (const auto &[k, count] : c) n += count;
  return n;
}

bool take(Counts &c, KanjiCode k) {
  auto it = c.find(k);
  if (it == c.end() || it->second == 0) return false;
  --it->second;
  return true;
}

// The places (counted in the run) where sentences 1 … n-1 begin.
std::vector<int> cut_places(const std::vector<PlacedKanji> &kanji,
                            const std::vector<ReadingSentence> &sentences) {
  std::vector<Counts> left;
  for (const ReadingSentence &s : sentences) left.push_back(counts_of(s.bag));
  std::vector<int> cuts;
  std::size_t t = 0;
  int place = 0;
  int unread_from = -1;   // the first place of the unread run after sentence t's last kanji
  int closed_until = -1;  // the place after the last kanji of that run that closes a sentence
  // True when a kanji sentence t still lacks stands a little further on.
  auto lack_follows = [&](std::size_t from) {
    for (std::size_t i = from; i < kanji.size() && i < from + kLackLookahead; ++i) {
      const auto it = left[t].find(kanji[i].code);
      if (it != left[t].end() && it->second > 0) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < kanji.size(); ++i) {
    const PlacedKanji &k = kanji[i];
    if (k.place && t + 1 < sentences.size() && !take(left[t], k.code)) {
      const bool next_has = left[t + 1].count(k.code) > 0 && left[t + 1].at(k.code) > 0;
      const int lacking = left_in(left[t]);
      if (next_has && lacking <= kLackAtCut && (lacking == 0 || !lack_follows(i + 1))) {
        cuts.push_back(unread_from < 0 ? place : closed_until >= 0 ? closed_until : unread_from);
        ++t;
        take(left[t], k.code);
        unread_from = closed_until = -1;
      } else if (lacking == 0) {
        if (unread_from < 0) unread_from = place;
        if (closes_sentence(k.code)) closed_until = place + 1;
      }
    } else if (!k.place) {
      take(left[t], k.code);
    }
    if (k.place) ++place;
  }
  while (cuts.size() + 1 < sentences.size()) cuts.push_back(place);
  return cuts;
}

}  // namespace

std::vector<AlignedPair> pairs_for_bead(const std::vector<PlainUnit> &plain,
                                        const std::vector<ReadingUnit> &reading) {
  const int begin = plain.front().first_place;
  const int end = plain.back().first_place + plain.back().places;
  bool stops_inside = false;
  for (std::size_t k = 0; k + 1 < plain.size(); ++k)
    stops_inside = stops_inside || plain[k].end == UnitEnd::stop;
  // A run that ends at a line end is cut there for the analysis; the plain
  // reader cuts by itself at a stop and at the end of a passage.
  const bool ends_inside_passage = plain.back().end == UnitEnd::soft;
  AlignedPair whole{begin, end, "", "", 0, 0, 0, 0, false, {}};
  if (reading.empty()) return {whole};
  whole.reading_last = reading.back().number;
  const std::vector<ReadingSentence> sentences = reading_sentences(reading);
  if (sentences.size() == 1 || stops_inside || plain.back().end == UnitEnd::stop) {
    for (const ReadingSentence &s : sentences) {
      whole.reading += s.text;
      whole.reading_as_typed += s.typed;
    }
    whole.reading_number = sentences.front().number;
    whole.reading_line = sentences.front().line;
    whole.reading_units = static_cast<int>(sentences.size());
    whole.plain_cut = ends_inside_passage;
    return {whole};
  }
  std::vector<PlacedKanji> kanji;
  for (const PlainUnit &u : plain) kanji.insert(kanji.end(), u.kanji.begin(), u.kanji.end());
  const std::vector<int> cuts = cut_places(kanji, sentences);
  std::vector<AlignedPair> out;
  for (std::size_t t = 0; t < sentences.size(); ++t) {
    const int from = begin + (t == 0 ? 0 : cuts[t - 1]);
    const int to = t + 1 < sentences.size() ? begin + cuts[t] : end;
    const ReadingSentence &s = sentences[t];
    if (!out.empty() && to <= from) {
      // Nothing of the plain run is left for it: it joins the one before.
      out.back().reading += s.text;
      out.back().reading_as_typed += s.typed;
      out.back().reading_last = s.last;
      ++out.back().reading_units;
      continue;
    }
    out.push_back({from, to, s.text, s.typed, s.number, s.line, s.last, 1, true, {}});
  }
  out.back().plain_cut = ends_inside_passage;
  out.back().end = end;
  return out;
}

}  // namespace ribaso
