// What has been said about the sentence at hand, so that the analysis can
// report as often as it likes and the user still reads each thing once: a
// warning about a character once per sentence, each verdict on the whole
// sentence once, the sentence itself quoted once, and notices once.
#pragma once

#include <string>

namespace ribaso {

// How a warning line about sentence `n` is to be written.
enum class MessageTurn {
  said_already,  // the same warning was said for this sentence: say nothing
  first,         // say it in full
  echoed,        // say it, but the sentence it quotes is already on the screen
};

// Decides the turn of caution(text, message) for sentence `n` and records it.
MessageTurn take_caution_turn(int n, const char *text, const char *message);

// True the first time `message` comes for sentence `n`.
bool first_time_in_sentence(int n, const char *message);

void reset_sentence_messages();

}  // namespace ribaso
