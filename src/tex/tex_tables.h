// The read-only tables of the TeX generator: the Japanese names read from the
// settings files and document commands, and every macro, environment and
// length the output uses. All of them are defined in tex_tables.cpp.
#pragma once

#include <iterator>

#include "sentence/sheet_model.h"
#include "tex/tex_limits.h"

namespace ribaso {

inline constexpr int kSizeCount = kTextSizeCount;
inline constexpr int kKunModeCount = kAnnotationCount;
inline constexpr int kShomonStyleCount = 4;
inline constexpr int kChoiceStyleCount = 5;
inline constexpr int kKanComKeyCount = 10;
// NAKAGURO, the last kancom.ini key, is listed but never searched for.
inline constexpr int kKanComKeysSearched = 9;
inline constexpr int kMondaiKeyCount = 10;

// Names, compared as fixed entries (find_list, find_com_index).
extern const char moji_size_kan[kSizeCount][kNameSize];
extern const char kundoku_mode[kKunModeCount][kNameSize];
extern const char label_form_index[kLabelFormCount][kNameSize];
extern const char enum_shomon_index[kShomonStyleCount][kNameSize];
extern const char enum_form_index[kChoiceStyleCount][kNameSize];
extern const char init_com_list[kKanComKeyCount][kNameSize];
extern const char init_mondai_list[kMondaiKeyCount][kNameSize];

enum KanComKey { kKunStyle, kKanSize, kLfWidth, kLineAdjust, kStandardLabel };
enum MondaiKey {
  kTitleSize,
  kSubTitle,
  kDaimonSize,
  kDaimonPos,
  kMondaiSize,
  kShomonForm,
  kItemLabel,
  kNoteSize,
  kAnswerCells,
  kNameFields
};

// Group letters of the sentence model, in the order of kan_head_list.
inline constexpr char head_index[] = "xbdwq";

// Macros and the other pieces of TeX written to the output.
extern const char *const kan_head_list[10];
extern const char *const label_list[kLabelFormCount];
extern const char *const zatu_con[2];
// The empty box printed for a blank whose answer is given.
extern const char *const blank_box;
// Sets its argument, a number of two or three digits, upright across the column.
extern const char *const upright_number;
extern const char *const moji_size_list[kSizeCount];
extern const char *const moji_unit_list[4];
extern const char *const h_skip[2];
extern const char *const v_skip;
extern const double st_moji_width;
extern const char *const enum_myitem_label[kChoiceStyleCount];
extern const char *const enum_item_label[kChoiceStyleCount];
extern const char *const enum_shomon_label[kShomonStyleCount];
extern const float raise_value[kSizeCount];

// The macros of the combined return marks, in the order of kCombinedMarks.
extern const char *const combined_mark[std::size(kCombinedMarks)];

enum EnvName { kEnvSpacing, kEnvDescription, kEnvEnumerate, kEnvMulticols, kEnvMinipage, kEnvTabular };
extern const char *const env_name[6];

}  // namespace ribaso
