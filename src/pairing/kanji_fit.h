// How well a reading sentence fits a plain sentence, judged by their kanji
// alone: a reading may put the kanji in another order, write some plain
// kanji in kana and leave others unread, but every kanji it writes should
// stand in the plain sentence, as itself or as a variant form.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ribaso {

struct KanjiFit {
  int found = 0;                     // reading kanji that stand in the plain sentence
  std::vector<std::string> lacking;  // reading kanji the plain sentence lacks, in reading order
  std::vector<std::string> unread;   // plain kanji no reading kanji stands for, in plain order
};

// `reading` with each 〻 that follows a kanji written doubled in `plain`
// (年年 or 年々 read as 年〻) replaced by that kanji; a 〻 after any other kanji
// belongs to its reading (各〻 for 各) and stays. Byte offsets do not move.
std::string repeats_written_out(const std::string &plain, const std::string &reading);

// The kanji of `text` outside "( )" and "[ ]", in order.
std::vector<std::string> kanji_of(const std::string &text);

// Both take `reading` with its repeats written out.
KanjiFit fit_kanji(const std::string &plain, const std::string &reading);

// Where the part of `reading` that `plain` holds ends: the byte offset of the
// first reading kanji the plain sentence has no place for, or the length of
// `reading` when it has a place for all of them.
std::size_t fitting_part_end(const std::string &plain, const std::string &reading);

// The kanji joined into one string, for messages.
std::string joined(const std::vector<std::string> &kanji);

}  // namespace ribaso
