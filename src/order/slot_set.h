// A set of slots of the sentence tables, one bit per slot, with the walks
// over its members that the lookups of repeated kanji need.
#pragma once

#include <bit>
#include <cstdint>

#include "sentence/sentence_model.h"

namespace ribaso {

struct slot_set {
  static constexpr int kWordBits = 64;
  static constexpr int kWords = (kMaxEntries + kWordBits - 1) / kWordBits;
  std::uint64_t word[kWords];

  void add(int slot) { word[slot / kWordBits] |= std::uint64_t{1} << (slot % kWordBits); }

  // Slot a takes the membership of b and b that of a; without branches, as
  // it runs over every set of an index at each exchange of codes.
  void exchange(int a, int b) {
    std::uint64_t &wa = word[a / kWordBits];
    std::uint64_t &wb = word[b / kWordBits];
    const std::uint64_t differ = ((wa >> (a % kWordBits)) ^ (wb >> (b % kWordBits))) & 1U;
    wa ^= differ << (a % kWordBits);
    wb ^= differ << (b % kWordBits);
  }

  int count() const {
    int n = 0;
    for (std::uint64_t w : word) n += std::popcount(w);
    return n;
  }

  // The smallest member at `slot` or after it; -1 when there is none.
  int first_from(int slot) const {
    if (slot < 0) slot = 0;
    for (int k = slot / kWordBits; k < kWords; ++k) {
      std::uint64_t w = word[k];
      if (k == slot / kWordBits) w &= ~std::uint64_t{0} << (slot % kWordBits);
      if (w != 0) return k * kWordBits + std::countr_zero(w);
    }
    return -1;
  }

  // The largest member before `slot`; -1 when there is none.
  int last_before(int slot) const {
    if (slot > kWords * kWordBits) slot = kWords * kWordBits;
    for (int k = (slot - 1) / kWordBits; slot > 0 && k >= 0; --k) {
      std::uint64_t w = word[k];
      const int bits = slot - k * kWordBits;  // members of this word below `slot`
      if (bits < kWordBits) w &= (std::uint64_t{1} << bits) - 1;
      if (w != 0) return k * kWordBits + kWordBits - 1 - std::countl_zero(w);
    }
    return -1;
  }
};

}  // namespace ribaso
