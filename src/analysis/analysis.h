// The reading analysis of one sentence, as the driver calls it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ribaso {

struct SentenceAnalysis;

// Analyses the sentence model against `kun`, the matching reading sentence
// (none when the reading text is exhausted), which the analysis copies into
// its own buffer, `sa.reading`: the walk may rewrite variants there. Returns 0
// when the sentence was analysed, a negative value when the two texts do not
// match (the caller reports it), and a positive value when the analysis gave
// up on this sentence.
int process_kan(SentenceAnalysis &sa, std::optional<std::string_view> kun);
// No reading is std::nullopt; a null pointer would become a string_view of it.
int process_kan(SentenceAnalysis &sa, std::nullptr_t) = delete;
// True when the last process_kan on `sa` stopped at its runaway limit rather
// than at a mismatch of the two texts.
bool analysis_ran_away(const SentenceAnalysis &sa);

// Leaves the sentence model without readings or marks, to be typeset as it
// was written.
void leave_unanalysed(SentenceAnalysis &sa);

}  // namespace ribaso
