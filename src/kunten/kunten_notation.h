// The one-line kunten notation of a sentence: each kanji followed by its
// reading in （）, its okurigana in katakana, a re-read character's second
// reading in 〈〉, its return mark in the kanbun marks of Unicode (㆑ ㆒ ㆓ …
// ㆖ ㆗ ㆘, 〔五〕 for a mark those do not hold) and - for a hyphen to the next
// kanji. The kanbun marks keep a mark apart from the kanji 一 二 上 下 of the
// text and from an okurigana レ.
#pragma once

#include <string>
#include <vector>

#include "kunten/kunten_char.h"

namespace ribaso {

std::string kunten_notation(const std::vector<KuntenChar> &chars);

// The notation of one return mark.
std::string notation_of_mark(const ReturnMark &mark);

}  // namespace ribaso
