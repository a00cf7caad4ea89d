// Reads the reading text ahead of the pairing, one sentence at a time.
#include "driver/reading_queue.h"

#include "sentence/sentence_model.h"
#include "sentence/text_readers.h"

namespace ribaso {

bool ReadingQueue::fill(std::size_t count) {
  while (ahead_.size() < count && ahead_.size() < kReadingLookahead && kun_ != nullptr) {
    const char *k = read_buf_kun(kun_);
    if (k == nullptr) {
      // Clearing the pointer stops later calls from reading past the end; sentences already queued
      // can still be peeked.
      kun_ = nullptr;
      break;
    }
    ahead_.push_back({k, read_kun_typed(), next_number_++, read_kun_sentence_line()});
  }
  return ahead_.size() >= count;
}

const QueuedReading *ReadingQueue::peek(std::size_t ahead) {
  if (ahead >= kReadingLookahead || !fill(ahead + 1)) return nullptr;
  // A deque keeps this pointer valid while later peeks append; dropping this entry ends it.
  return &ahead_[ahead];
}

void ReadingQueue::drop(std::size_t count) {
  while (count-- > 0 && !ahead_.empty()) {
    typed_taken_ += ahead_.front().typed;
    ahead_.pop_front();
  }
}

void ReadingQueue::keep_rest(std::string rest) {
  if (ahead_.empty()) return;
  ahead_.front().text = std::move(rest);
  // The whole typed text is handed over at the split, and the clear keeps a later drop from adding
  // it again.
  typed_taken_ += ahead_.front().typed;
  ahead_.front().typed.clear();
}

std::string ReadingQueue::take_typed() {
  std::string typed = std::move(typed_taken_);
  // A moved-from string has unspecified content, so it is emptied explicitly.
  typed_taken_.clear();
  return typed;
}

void ReadingQueue::pass_over_next() {
  if (!ahead_.empty()) ++ahead_.front().passed_over;
}

int ReadingQueue::count_left(QueuedReading *first) {
  int count = 0;
  // Each drop makes room for peek to read one more; `first` stays unwritten when the count is 0.
  for (; peek(0) != nullptr; drop(1)) {
    if (count++ == 0) *first = ahead_.front();
  }
  return count;
}

}  // namespace ribaso
