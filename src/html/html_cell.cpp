#include "html/html_cell.h"

#include <algorithm>
#include <cstdio>

#include "html/html_text.h"

namespace ribaso {

namespace {

// Lengths along the column, in annotation units (a kanji is kKanjiUnits long).
constexpr double kKanjiUnits = 2.0;
constexpr double kLowerHalf = 1.0;  // okurigana and a second okurigana start here at the latest
constexpr double kMarkStart = 1.5;  // a return mark starts in the lowest quarter of the kanji
constexpr double kLeastCell = 2.5;  // a kanji and the gap after it

std::string number(double units) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", units);
  return text;
}

struct Lane {
  double end = 0.0;  // how far down the lane is taken
};

// An annotation of `length` kana centred on the kanji when it is not longer,
// else starting at its top.
double centred_start(int length) { return length < kKanjiUnits ? (kKanjiUnits - length) / 2.0 : 0.0; }

void put(std::string &html, const char *classes, double top, std::string_view text) {
  html += "<span class=\"a ";
  html += classes;
  html += "\" style=\"top:" + number(top) + "em\">" + html_escape(text) + "</span>";
}

// A reading and the kana after it in one lane: the reading beside the
// kanji, the kana from its lower half on, below the reading.
void put_lane(std::string &html, const char *reading_class, const char *kana_class, std::string_view reading,
              std::string_view kana, Lane *lane) {
  if (!reading.empty()) {
    const int n = utf8_length(reading);
    const double top = centred_start(n);
    put(html, reading_class, top, reading);
    lane->end = top + n;
  }
  if (!kana.empty()) {
    const double top = std::max(kLowerHalf, lane->end);
    put(html, kana_class, top, kana);
    lane->end = top + utf8_length(kana);
  }
}

const char *group_class(char group) {
  switch (group) {
    case 'b':
      return "side";
    case 'd':
      return "double";
    case 'w':
      return "wavy";
    case 'q':
      return "blank";
    default:
      return nullptr;
  }
}

}  // namespace

std::string character_cell(const kan_entry &kan, bool hyphen) {
  const ShownAnnotations shown = shown_annotations(kan);
  const char *group = group_class(kan.group);
  // A question group leaves the places of its annotations empty.
  const bool blank = group != nullptr && std::string_view(group) == "blank";
  std::string inner;
  Lane right;
  Lane left;
  if (!blank) {
    put_lane(inner, "r", "o", shown.reading ? kan.yomi : "", shown.okurigana ? kan.okuri : "", &right);
    put_lane(inner, "r2", "o2", shown.second_reading ? kan.yomi2 : "", shown.okurigana ? kan.okuri2 : "",
             &left);
    if (shown.marks && kan.kaeri[0] != '\0') {
      const double top = std::max(kMarkStart, left.end);
      put(inner, "m", top, kan.kaeri);
      left.end = top + utf8_length(kan.kaeri);
    }
  }
  if (kan.label != nullptr) {
    inner += "<span class=\"a lb\">" + label_text(kan.label->form, kan.label->text) + "</span>";
  }
  if (hyphen) inner += "<span class=\"hy\"></span>";
  if (group != nullptr && !blank) inner += std::string("<span class=\"ln ") + group + "\"></span>";
  const double length = std::max({kLeastCell, right.end, left.end});
  const std::string_view written = kan.iteration_mark[0] != '\0' ? kan.iteration_mark : kan.kanji;
  // A blank with its answer is an empty frame to write in: the answer is for the answer sheet.
  const std::string character = kan.answer[0] != '\0'
                                    ? "<span class=\"blank\">" + html_escape(kan.kanji) + "</span>"
                                    : html_escape(written);
  return "<span class=\"k\" style=\"height:" + number(length / kKanjiUnits) + "em\">" + character + inner +
         "</span>";
}

std::string bare_cell(std::string_view character) {
  return "<span class=\"k\" style=\"height:" + number(kLeastCell / kKanjiUnits) + "em\">" +
         html_escape(character) + "</span>";
}

}  // namespace ribaso
