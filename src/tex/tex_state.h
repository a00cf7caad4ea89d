// The settings and working state of the TeX generator, kept in one record:
// what kancom.ini, mondaicom.ini and the style header set for the TeX, and
// the environment stacks.
// Everything starts at 0 or empty; reset_tex_state() (tex_command.h) returns
// the record to that.
#pragma once

#include <cstdint>
#include <string>

#include "tex/tex_limits.h"

namespace ribaso {

struct tex_state_record {
  double st_adjust_dim;
  char line_adjust_com[kLineAdjustComMax + 1];
  int my_title[2];   // size of a title, of its subtitle
  int my_daimon[2];  // size of a main-question heading, its indent in units
  int mondai_moji_size;
  int shomon_style;
  int choice_question_default;
  int unit_index;
  char pri[kHeaderEnvMax][kHeaderEnvNameMax + 1];  // environments the style header opens
  int set;
  char nest_env[kNestEnvMax][kNestEnvNameMax + 1];  // environments opened by document commands
  bool nest_has_item[kNestEnvMax];                  // an \item was written in that list
  int env_nest_num;
  std::size_t sentence_line_bytes;  // bytes the sentence writer put on the current .tex line
  bool text_line_before;            // the last document line was text or an item, whose paragraph goes on
  std::string passage_reading;      // reading text of the open passage's sentences, as typed
  // Exam-sheet settings of mondaicom.ini: the size of a note list, the
  // cells of one column of an answer space, the fields of the name line.
  int note_size;
  int answer_cells;
  std::string name_fields;
  // This output is the answer sheet: every annotation and every answer shown.
  bool answer_sheet;
  bool passage_in_line;  // the open passage runs on in a line of text
};

tex_state_record &tex_state();

// The unit of every length written: "zw" or "\\zw".
const char *tex_unit();

}  // namespace ribaso
