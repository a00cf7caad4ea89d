// The one place where the state of the text primitives lives.
#include "text/text_state.h"

namespace ribaso {

namespace {
TextState g_text_state{};
}  // namespace

TextState &text_state() { return g_text_state; }

void reset_text_state() { g_text_state = TextState{}; }

}  // namespace ribaso
