// Kana strings in one script: the model keeps okurigana in katakana and
// readings in hiragana; the notation writes katakana, the read-back hiragana.
// Characters other than kana pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace ribaso {

std::string as_hiragana(std::string_view text);
std::string as_katakana(std::string_view text);

}  // namespace ribaso
