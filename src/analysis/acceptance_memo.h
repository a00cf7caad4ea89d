// Acceptance products already worked out. The walks of a sentence, and the
// sentences of a sheet, ask for the product of the same kanji and okurigana
// again and again; given an okurigana, the product follows from the kanji,
// its property bits, its lexicon entries and the okurigana alone. An answer
// holds only for the lexicon it was worked out from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "analysis/particle_code.h"
#include "analysis/reading_lookup.h"

namespace ribaso {

struct kan_entry;
struct lex_entry;

inline constexpr int kAcceptanceMemoBits = 8;
inline constexpr std::size_t kAcceptanceMemoSlots = std::size_t{1} << kAcceptanceMemoBits;
inline constexpr int kAcceptanceNodes = 6;  // the five return-reading tables and the no-return one

// What a product depends on, besides the lexicon's readings.
struct AcceptanceQuestion {
  std::uint32_t key = 0;  // kanji_key of the kanji; 0 (no kanji) is never remembered
  std::int32_t property = 0;
  std::array<const lex_entry *, kAcceptanceNodes> nodes{};
  char okuri[kKanokuriOkuriSize] = {};  // a longer okurigana is never remembered
};

struct AcceptanceSlot {
  AcceptanceQuestion question;
  std::uint64_t lexicon_changes = 0;  // lexicon_changes() when it was filled
  accept_t product = 0;
};

struct AcceptanceMemo {
  std::array<AcceptanceSlot, kAcceptanceMemoSlots> slots{};
};

// The question for entry `e` read with `okuri`; false when it is not one to remember.
bool acceptance_question(const kan_entry &e, const char *okuri, AcceptanceQuestion *out);
// The product remembered for the question, or nullptr.
const accept_t *remembered_acceptance(AcceptanceMemo &memo, const AcceptanceQuestion &q);
void remember_acceptance(AcceptanceMemo &memo, const AcceptanceQuestion &q, accept_t product);

}  // namespace ribaso
