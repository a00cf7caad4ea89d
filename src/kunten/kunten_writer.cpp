// One block per sentence: its number, the notation, the read-back (or why
// there is none) and, where the read-back differs, the reading text.
#include "kunten/kunten_writer.h"

#include <string>
#include <vector>

#include "kunten/kana_text.h"
#include "kunten/kunten_char.h"
#include "kunten/kunten_notation.h"
#include "kunten/read_back.h"
#include "kunten/reading_compare.h"

namespace ribaso {

namespace {

constexpr const char *kHead =
    "訓点と、返り点の順に読み下した文です。読み下しが書き下し文と違う文には×を付け、"
    "書き下し文を添えます。\n\n";
constexpr const char *kSame = "　";
constexpr const char *kDiffers = "×";

}  // namespace

KuntenWriter::KuntenWriter(FILE *out) : out_(out) {
  if (out_ != nullptr) std::fputs(kHead, out_);
}

void KuntenWriter::sentence(int number, std::string_view reading) const {
  if (out_ == nullptr) return;
  const std::vector<KuntenChar> chars = sentence_characters();
  std::fprintf(out_, "第%d文\n%s\n", number, kunten_notation(chars).c_str());
  if (reading.empty()) {
    std::fprintf(out_, "%s訓点を付けずに組んだ文です。\n\n", kDiffers);
    return;
  }
  const std::string back = read_back(chars);
  if (same_reading(back, reading)) {
    std::fprintf(out_, "%s%s\n\n", kSame, back.c_str());
  } else {
    // The reading as analysed holds its okurigana in katakana.
    std::fprintf(out_, "%s%s\n%s書き下し文：%s\n\n", kDiffers, back.c_str(), kSame,
                 as_hiragana(reading).c_str());
  }
}

}  // namespace ribaso
