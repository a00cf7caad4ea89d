// The stack of LaTeX environments opened by document commands: pushed when a
// command writes its \begin, popped by "/" and at the end of the document.
#include <cstdio>
#include <cstring>

#include "tex/tex_command.h"
#include "tex/tex_message.h"
#include "tex/tex_state.h"

namespace ribaso {

void env_nest_init() { tex_state().env_nest_num = 0; }

// A name that does not fit is reported and not pushed: its \begin is already
// written, so its \end has to be written by hand.
int intro_env(const char *name) {
  tex_state_record &st = tex_state();
  if (!name) return st.env_nest_num;
  if (st.env_nest_num >= kNestEnvMax) {
    document_warn("環境の入れ子が%d段を超えました。「%s」は自動では閉じられないので、\\end{%s}を自分で書いてください。\n",
                  kNestEnvMax, name, name);
    return st.env_nest_num;
  }
  if (std::strlen(name) > static_cast<std::size_t>(kNestEnvNameMax)) {
    document_warn("環境名「%s」が%dバイトを超えています。自動では閉じられないので、\\end{%s}を自分で書いてください。\n",
                  name, kNestEnvNameMax, name);
    return st.env_nest_num;
  }
  std::strcpy(st.nest_env[st.env_nest_num], name);
  return ++st.env_nest_num;
}

int end_env(FILE *out) {
  tex_state_record &st = tex_state();
  if (st.env_nest_num <= 0) return 0;
  --st.env_nest_num;
  if (out) std::fprintf(out, "\n\\end{%s}\n", st.nest_env[st.env_nest_num]);
  return st.env_nest_num;
}

}  // namespace ribaso
