// The stack of LaTeX environments opened by document commands: pushed when a
// command writes its \begin, popped by "/" and at the end of the document.
#include "tex/env_stack.h"

#include <cstdio>
#include <cstring>

#include "sentence/document_warning.h"
#include "tex/tex_command.h"
#include "tex/tex_state.h"
#include "tex/tex_tables.h"
#include "tex/tex_text.h"

namespace ribaso {

void env_nest_init() { tex_state().env_nest_num = 0; }

// A name that does not fit is reported and not pushed: its \begin is already
// written, so its \end has to be written by hand.
int intro_env(const char *name) {
  tex_state_record &st = tex_state();
  if (!name) return st.env_nest_num;
  if (st.env_nest_num >= kNestEnvMax) {
    document_warn(
        "環境の入れ子が%d段を超えました。「%s」は自動では閉じられないので、\\end{%s}"
        "を自分で書いてください。\n",
        kNestEnvMax, name, name);
    return st.env_nest_num;
  }
  if (std::strlen(name) > static_cast<std::size_t>(kNestEnvNameMax)) {
    document_warn(
        "環境名「%s」が%dバイトを超えています。自動では閉じられないので、\\end{%s}を自分で書いてください。\n",
        name, kNestEnvNameMax, name);
    return st.env_nest_num;
  }
  std::strcpy(st.nest_env[st.env_nest_num], name);
  st.nest_has_item[st.env_nest_num] = false;
  return ++st.env_nest_num;
}

namespace {

bool is_list(const char *name) { return std::strcmp(name, env_name[kEnvEnumerate]) == 0; }

}  // namespace

// A list without an item stops TeX ("perhaps a missing \item"): it gets an
// empty one.
int end_env(FILE *out) {
  tex_state_record &st = tex_state();
  if (st.env_nest_num <= 0) return 0;
  --st.env_nest_num;
  const int top = st.env_nest_num;
  const bool empty_list = is_list(st.nest_env[top]) && !st.nest_has_item[top];
  if (empty_list) {
    document_warn(
        "#小問や#選択横並びの一覧に「&」の項目が一つもありません。空の項目を一つ入れて閉じます。\n");
  }
  if (out) std::fprintf(out, "%s\n\\end{%s}\n", empty_list ? "\\item[]" : "", st.nest_env[top]);
  return st.env_nest_num;
}

// Closing makes room where the stack or LaTeX would refuse the \begin, so the
// sheet compiles; the user's later "/" then finds fewer environments to close.
void begin_env(FILE *out, const std::string &begin_tex, EnvName env) {
  const tex_state_record &st = tex_state();
  if (env == kEnvEnumerate && open_lists() >= kMaxOpenLists) {
    document_warn(
        "#小問や#選択横並びの一覧が%d段より深くなります。「/」で閉じていない一覧を閉じてから始めます。\n",
        kMaxOpenLists);
    while (open_lists() >= kMaxOpenLists) end_env(out);
  }
  if (st.env_nest_num >= kNestEnvMax) {
    document_warn(
        "#小問,#選択横並び,#段組,#改行幅全体の入れ子が%d段を超えます。いちばん内側の「%"
        "s」を閉じてから始めます。\n",
        kNestEnvMax, st.nest_env[st.env_nest_num - 1]);
    end_env(out);
  }
  put_tex(out, begin_tex);
  intro_env(env_name[env]);
}

int open_lists() {
  const tex_state_record &st = tex_state();
  int lists = 0;
  for (int i = 0; i < st.env_nest_num; ++i) lists += is_list(st.nest_env[i]) ? 1 : 0;
  return lists;
}

void item_before_material(FILE *out) {
  tex_state_record &st = tex_state();
  for (int i = st.env_nest_num - 1; i >= 0; --i) {
    if (!is_list(st.nest_env[i])) continue;
    if (st.nest_has_item[i]) return;
    st.nest_has_item[i] = true;
    document_warn(
        "#小問や#選択横並びの一覧の最初の「&"
        "」より前に文や命令があります。その前に空の項目を一つ入れます。\n");
    if (out) std::fputs("\\item[]\n", out);
    return;
  }
}

bool note_list_item() {
  tex_state_record &st = tex_state();
  for (int i = st.env_nest_num - 1; i >= 0; --i) {
    if (!is_list(st.nest_env[i])) continue;
    st.nest_has_item[i] = true;
    return true;
  }
  return false;
}

}  // namespace ribaso
