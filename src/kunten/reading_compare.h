// Compares a read-back with the reading text as a teacher would: kana in
// either script and in old or new usage, punctuation, spaces and readings
// given in brackets do not count, and 々 stands for the kanji before it.
#pragma once

#include <string>
#include <string_view>

namespace ribaso {

// The text reduced to what the comparison looks at: kanji, and kana in
// hiragana with ゐ ゑ ぢ づ as い え じ ず.
std::string comparable_reading(std::string_view text);

inline bool same_reading(std::string_view a, std::string_view b) {
  return comparable_reading(a) == comparable_reading(b);
}

}  // namespace ribaso
