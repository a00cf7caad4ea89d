// What the analysis of one sentence came to, read from process_kan's number
// in one place.
#pragma once

#include <string_view>

namespace ribaso {

struct SentenceAnalysis;

enum class AnalysisResult { analysed, texts_differ, gave_up, runaway };

// Analyses the sentence model against `reading`, which the analysis copies
// into its own buffer (`sa.reading`, the reading as analysed afterwards).
AnalysisResult analyse_sentence(SentenceAnalysis &sa, std::string_view reading);

}  // namespace ribaso
