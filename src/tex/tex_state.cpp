// Owns the one record of TeX generator state and puts it back to its start.
#include "tex/tex_state.h"

#include "tex/tex_command.h"
#include "tex/tex_tables.h"

namespace ribaso {

namespace {
tex_state_record g_tex_state{};
}  // namespace

tex_state_record &tex_state() { return g_tex_state; }

const char *tex_unit() { return moji_unit_list[g_tex_state.unit_index == 1 ? 1 : 0]; }

void reset_tex_state() { g_tex_state = tex_state_record{}; }

}  // namespace ribaso
