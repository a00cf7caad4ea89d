// Whole runs: each passage of the sheet carries the reading sentences that
// its plain sentences were paired with, as the reading text has them (line
// ends out), and none that the pairing skipped or that no sentence took.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"

namespace ribaso::test {
namespace {

void append_utf8(std::string *out, unsigned c) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
    return;
  }
  const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  static const unsigned lead[] = {0, 0xC0, 0xE0, 0xF0};
  out->push_back(static_cast<char>(lead[tail] | (c >> (6 * tail))));
  for (int k = tail - 1; k >= 0; --k) out->push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
}

// The text of every \ribasoreading of `tex`, in order.
std::vector<std::string> passage_readings(const std::string &tex) {
  static const std::regex call(R"(\\ribasoreading\{([0-9A-F\n]*)\})");
  std::vector<std::string> out;
  for (std::sregex_iterator m(tex.begin(), tex.end(), call), end; m != end; ++m) {
    std::string digits = (*m)[1];
    digits.erase(std::remove(digits.begin(), digits.end(), '\n'), digits.end());
    std::string text;
    for (std::size_t at = 0; at + 4 <= digits.size(); at += 4) {
      unsigned c = static_cast<unsigned>(std::stoul(digits.substr(at, 4), nullptr, 16));
      if (c >= 0xD800 && c < 0xDC00 && at + 8 <= digits.size()) {
        at += 4;
        c = 0x10000 + ((c - 0xD800) << 10) +
            (static_cast<unsigned>(std::stoul(digits.substr(at, 4), nullptr, 16)) - 0xDC00);
      }
      append_utf8(&text, c);
    }
    out.push_back(text);
  }
  return out;
}

const char kTwoPassages[] =
    "<学而時習之、不亦説乎。有朋自遠方来、不亦楽乎。>\n"
    "<王欲観察之。使人読書。>\n";
const char kFirst[] = "学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。";
const char kSecond[] = "王之を観察せんと欲す。人をして書を読ましむ。";

struct Case {
  const char *name;
  const char *plain;
  const char *reading;
  std::vector<std::string> passages;
};

TEST(ReadingsAsTyped, EachPassageCarriesTheReadingsItsSentencesTook) {
  const std::vector<Case> cases = {
      {"clean",
       kTwoPassages,
       "学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。\n"
       "王之を観察せんと欲す。人をして書を読ましむ。\n",
       {kFirst, kSecond}},
      {"a sentence wrapped, a heading skipped",
       kTwoPassages,
       "学びて時に之を\n習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。\n"
       "【第二問】\n王之を観察せんと欲す。人をして書を読ましむ。\n",
       {kFirst, kSecond}},
      // The reading sentence split over two plain sentences comes once.
      {"a stop missing",
       kTwoPassages,
       "学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。\n"
       "王之を観察せんと欲す人をして書を読ましむ。\n",
       {kFirst, "王之を観察せんと欲す人をして書を読ましむ。"}},
      // A sentence with no reading adds nothing; a passage without any has no reading line.
      {"a reading missing",
       kTwoPassages,
       "学びて時に之を習ふ、亦説ばしからずや。王之を観察せんと欲す。人をして書を読ましむ。\n",
       {"学びて時に之を習ふ、亦説ばしからずや。", kSecond}},
      {"the reading ends early",
       kTwoPassages,
       "学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。\n",
       {kFirst}},
      // The character after a 。 inside quotation marks begins the next sentence, once.
      {"quoted sentences",
       "<曰、「学而時習之、不亦説乎。有朋自遠方来、不亦楽乎。」>\n",
       "曰はく、「学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。」と。\n",
       {"曰はく、「学びて時に之を習ふ、亦説ばしからずや。朋有り遠方より来たる、亦楽しからずや。」と。"}},
  };
  for (const Case &c : cases) {
    TempDir dir;
    dir.copy_repo_data();
    dir.write("haku.txt", c.plain);
    dir.write("kun.txt", c.reading);
    const RunResult r = run_ribaso(dir.path(), "haku kun minimal");
    EXPECT_EQ(passage_readings(read_file(dir / "haku.tex")), c.passages) << c.name << "\n" << r.output;
  }
}

}  // namespace
}  // namespace ribaso::test
