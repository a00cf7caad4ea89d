// The analysis report (.org, written only with -t): its header, one block per
// sentence, and single lines the analysis adds. Every report writer does
// nothing while the report is not open. Without a report, echo_sentence shows
// a sentence worth checking on the console and in the log.
#pragma once

#include <cstdint>

namespace ribaso {

void org_file_usage();
// Writes sentence `n` and one line per entry of the sentence model. A
// trailing newline of `plain` is not written; `reading` may be NULL.
void out_put_kan_index(const char *plain, const char *reading, int n);
// Without -t: shows sentence `n` on the console and in the log, so the user
// can check the readings found for kana-written kanji.
void echo_sentence(const char *plain, const char *reading, int n);
void org_file_message_with_int(const char *before, int value, const char *after);
// With -t: keeps the block of a walk that failed, with the position that
// failed last and `connection[i]` in the 繋がり column of entry i, before the
// next attempt clears the walk's orders and okurigana; write_failed_walk
// writes the block last kept to the report.
void keep_failed_walk(const char *plain, const char *reading, int n, int error_point,
                      const std::int32_t *connection);
void write_failed_walk();

}  // namespace ribaso
