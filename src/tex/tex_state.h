// The settings and working state of the TeX generator, kept in one record:
// the passage typesetting mode, what kancom.ini, mondaicom.ini and the style
// header set, the environment stacks and the document line being collected.
// Everything starts at 0 or empty; reset_tex_state() (tex_command.h) returns
// the record to that.
#pragma once

#include <cstdint>
#include <string>

#include "tex/tex_limits.h"

namespace ribaso {

struct haku_moji_mode_record {
  std::int32_t mode;  // annotation mode, index into kun_mode
  std::int32_t size;  // index into moji_size_list
  double width;       // line-spacing factor of each passage
};

struct tex_state_record {
  haku_moji_mode_record haku_mojimode;
  double st_adjust_dim;
  char line_adjust_com[kLineAdjustComMax + 1];
  int label_kind_index;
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
  std::string ori_line;
  bool ori_line_reported;  // the over-long message for this line is out
  int ref_flag;
  char held_r;  // an R or r kept back until the next character shows whether it starts a reference
  bool text_line_before;  // the last document line was text or an item, whose paragraph goes on
};

tex_state_record &tex_state();

// The unit of every length written: "zw" or "\\zw".
const char *tex_unit();

}  // namespace ribaso
