// Ruby typed in the reading text (｜漢字《かな》, 漢字《かな》) rewritten into
// the readings in parentheses that the analysis reads after each kanji.
#pragma once

#include <string>

namespace ribaso {

// `base`, the characters the ruby stands over, with the hiragana of `ruby`
// shared out among its kanji in order as "(…)" after each: 学問, がくもん
// gives 学(がく)問(もん). Each kanji takes an equal share, the first ones
// one kana more where they do not divide evenly, and a share never begins
// with a small kana or a long mark. The other characters of `base` stay as
// they are; a base without kanji comes back unchanged.
std::string ruby_as_readings(const std::string &base, const std::string &ruby);

// Where the run of kanji (and iteration marks) that ends at `end` of `text`
// begins: the base of a ruby written without ｜.
std::size_t kanji_run_start(const std::string &text, std::size_t end);

}  // namespace ribaso
