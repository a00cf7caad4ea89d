// The per-sentence memory behind the warning lines. The analysis retries a
// hard sentence many times and repeats its verdicts on each attempt; the
// memory is dropped when the next sentence is met.
#include "base/sentence_messages.h"

#include <set>

namespace ribaso {

namespace {

struct SentenceMessages {
  int sentence = 0;
  std::set<std::string> said;    // warning lines said, a verdict on the sentence by its message
  std::set<std::string> quoted;  // sentence texts already quoted in full
  std::set<std::string> notices;
};

SentenceMessages g_messages;

void enter_sentence(int n) {
  if (g_messages.sentence == n) return;
  g_messages = SentenceMessages{};
  g_messages.sentence = n;
}

// A message that starts on a new line puts the text it follows, the whole
// sentence, on a line of its own.
bool quotes_sentence(const char *message) { return message[0] == '\n'; }

}  // namespace

MessageTurn take_caution_turn(int n, const char *text, const char *message) {
  enter_sentence(n);
  if (!quotes_sentence(message)) {
    // A warning about one character: the same words once.
    const std::string line = std::string(text) + '\n' + message;
    return g_messages.said.insert(line).second ? MessageTurn::first : MessageTurn::said_already;
  }
  if (!g_messages.said.insert(message).second) return MessageTurn::said_already;
  return g_messages.quoted.insert(text).second ? MessageTurn::first : MessageTurn::echoed;
}

bool first_time_in_sentence(int n, const char *message) {
  enter_sentence(n);
  return g_messages.notices.insert(message).second;
}

void reset_sentence_messages() { g_messages = SentenceMessages{}; }

}  // namespace ribaso
