// Choice lists. A list text holds an optional question after "$" and the
// choices, each after an "&": "$意味は&甲&乙". Without "$" the choices begin
// at the first "&". The lists are written as a description item with the
// choices in a row, or as a tabular under a brace beside the question.
#include "tex/choice_list.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "sentence/document_warning.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "tex/tex_text.h"

namespace ribaso {

namespace {

// The limit is measured in bytes on the text before document_text converts it, and exceeding it
// only warns.
void add_choice(choice_set &set, std::string text) {
  if (text.size() > static_cast<std::size_t>(kChoiceTextMax)) {
    document_warn("選択肢「%s」が%dバイトを超えています。切らずにそのまま書き出します。\n",
                  without_line_end(text.c_str()).c_str(), kChoiceTextMax);
  }
  set.items.push_back(choice_item{document_text(text), set.style});
}

}  // namespace

std::unique_ptr<choice_set> init_enum(int style, const char *text) {
  std::unique_ptr<choice_set> set(new (std::nothrow) choice_set{});
  if (!set) {
    std::printf("選択肢用のメモリが足りませんでした。");
    return set;
  }
  // Must be set before the first add_choice, which copies it into each item.
  set->style = style;
  const char *dollar = std::strchr(text, '$');
  // The search starts after the "$", so an "&" before it separates nothing: "a&b$q&x" gives the
  // question q and the single choice x.
  const char *amp = std::strchr(dollar ? dollar + 1 : text, '&');
  if (dollar) {
    set->question = amp ? std::string(dollar + 1, amp) : without_line_end(dollar + 1);
    if (set->question.size() > static_cast<std::size_t>(kQuestionMax)) {
      document_warn("選択問題の問い「%s」が%dバイトを超えています。切らずにそのまま書き出します。\n",
                    set->question.c_str(), kQuestionMax);
    }
    set->question = document_text(set->question);
  }
  // The set goes back with its question and no items, so both writers have to accept an empty
  // list.
  if (!amp) {
    document_warn("選択肢がありません。選択肢はそれぞれ「&」の後に書いてください。\n");
    return set;
  }
  // Each pass takes the text up to the next "&", the last one the remainder. Two "&" in a row, or
  // one at the very end, yield an empty choice.
  for (const char *p = amp + 1;;) {
    const char *next = std::strchr(p, '&');
    if (!next) {
      add_choice(*set, p);
      break;
    }
    add_choice(*set, std::string(p, next));
    p = next + 1;
  }
  if (set->items.size() > static_cast<std::size_t>(kChoiceMax)) {
    document_warn("選択肢が%d個を超えています（%zu個）。すべて書き出します。\n", kChoiceMax,
                  set->items.size());
  }
  return set;
}

// A null set, as init_enum returns when memory runs out, writes nothing.
void choice_quest_tate(FILE *out, std::unique_ptr<choice_set> set) {
  if (!set) return;
  std::string tex = std::string("\n\\begin{") + env_name[kEnvDescription] + "}\n";
  tex += "\\item[\\rm " + set->question + "]";
  for (std::size_t i = 0; i < set->items.size(); ++i) {
    const choice_item &item = set->items[i];
    tex += std::string(enum_myitem_label[item.style]) + " " + item.text;
    // The skip stands only between choices, so three choices get two skips and the last gets a
    // line end.
    tex += i + 1 < set->items.size() ? std::string("\\hskip2") + tex_unit() : std::string("\n");
  }
  // LaTeX sets counters globally, so a reset inside the environment still holds after its end and
  // the next list starts from zero.
  tex += std::string("\n\\setcounter{myitem}{0}\\end{") + env_name[kEnvDescription] + "}";
  put_tex(out, tex);
}

void choice_quest_yoko(FILE *out, std::unique_ptr<choice_set> set) {
  if (!set) return;
  const char *unit = tex_unit();
  std::string tex = "\n\\raisebox{" + fixed(raise_value[tex_state().mondai_moji_size], 2) + unit + "}{" +
                    set->question + "}\n";
  // The box is set horizontally and the tabular in it vertically, so each choice is a column and
  // the width grows with their number: four choices give 1.5 * 4 = 6.0 units.
  tex += std::string("\\begin{") + env_name[kEnvMinipage] + "}<y>{" +
         fixed(1.5 * static_cast<double>(set->items.size()), 1) + unit + "}\n";
  // \overbrace works only in math mode, hence the "$" here and the one after the tabular ends.
  tex += std::string("$\\overbrace{\\begin{") + env_name[kEnvTabular] + "}<t>{l}\n";
  for (const choice_item &item : set->items) {
    tex += std::string(enum_myitem_label[item.style]) + " " + item.text + "\\\\\n";
  }
  tex += std::string("\\end{") + env_name[kEnvTabular] + "}}$\n\\setcounter{myitem}{0}\\end{" +
         env_name[kEnvMinipage] + "}\n";
  put_tex(out, tex);
}

}  // namespace ribaso
