// The parts of an exam sheet a pupil writes in, as every writer reads them
// from their command: the size of an answer space and the fields of the
// class-and-name line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sentence/sheet_model.h"

namespace ribaso {

inline constexpr const char *kAnswerLinesWord = "線";
inline constexpr int kDefaultAnswerSpaceCells = 10;
// More cells or lines than a B4 page holds are a typing error.
inline constexpr int kMaxAnswerSpaceCells = 400;
inline constexpr int kMaxAnswerSpaceLines = 40;

// Room for what is written in a field of the name line, in kanji sizes; the
// last field is the name.
inline constexpr int kNameFieldRoom = 3;
inline constexpr int kNameRoom = 10;
// The heading of a "#注" that names none.
inline constexpr const char *kNoteHeading = "（注）";

// "#解答欄label=n": n cells; "#解答欄label=線n": n ruled lines. A missing or
// malformed value gives kDefaultAnswerSpaceCells cells and `given` false.
struct AnswerSpaceSize {
  bool lines;
  int count;
  bool given;
};
AnswerSpaceSize answer_space_size(const DocumentCommand &command);

// The characters of a text as a pupil writes them in cells, a reference
// "(key)" counted as one.
std::vector<std::string> written_characters(std::string_view text);

// The fields of "年,組,番,氏名" (a comma or 、 between them), empty ones left out.
std::vector<std::string> name_fields_of(std::string_view fields);

}  // namespace ribaso
