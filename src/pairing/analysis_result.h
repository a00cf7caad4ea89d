// What the analysis of one sentence came to, read from process_kan's number
// in one place.
#pragma once

#include <cstddef>

namespace ribaso {

enum class AnalysisResult { analysed, texts_differ, gave_up, runaway };

// Analyses the sentence model against the reading in `buffer` (`size`
// bytes, owned by the caller, which the analysis may rewrite).
AnalysisResult analyse_sentence(char *buffer, std::size_t size);

}  // namespace ribaso
