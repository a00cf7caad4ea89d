// Choice lists of exam questions: parsed from "$question&choice&choice…"
// and written either in a row or stacked under a brace.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tex/tex_limits.h"

namespace ribaso {

struct choice_item {
  std::string text;
  int style;  // index into the choice-label styles
};

struct choice_set {
  std::string question;
  int style;
  std::vector<choice_item> items;
};

// Parses text (see the top of choice_list.cpp); null when memory runs out.
std::unique_ptr<choice_set> init_enum(int style, const char *text);
// Write the set and free it.
void choice_quest_tate(FILE *out, std::unique_ptr<choice_set> set);
void choice_quest_yoko(FILE *out, std::unique_ptr<choice_set> set);

}  // namespace ribaso
