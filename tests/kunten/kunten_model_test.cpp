// The kunten writer on the sentence model: the characters taken from the
// tables, and every order of up to seven kanji that return marks can
// express, with its marks computed by the program, read back in that order
// (also with an unread kanji put in between).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/return_marks_fixture.h"
#include "kunten/kunten_char.h"
#include "kunten/kunten_notation.h"
#include "kunten/read_back.h"
#include "order/order_expressible.h"

namespace ribaso::test {
namespace {

// The cost grows as the factorial: length 7 alone has 5040 orders. With an unread kanji, length 5
// gives 120 orders times 4 places, 480 in all.
constexpr int kLongestSentence = 7;
constexpr int kLongestWithUnread = 5;
// The kanji must differ, or two orders could read back as the same string. A sentence may have at
// most eight entries, counting an inserted unread one; longer limits need more kanji here.
const char *const kKanji[] = {"天", "地", "玄", "黄", "宇", "宙", "洪", "荒"};

class KuntenModel : public ReturnMarksTest {
 protected:
  // Gives every entry its own kanji, so that the read-back shows the order.
  static void name_entries() {
    for (int i = 0; kan_entry *e = get_kan_index(i); ++i) std::strcpy(e->kanji, kKanji[i]);
  }

  // `orders` holds the reading rank of each character by position, so {2, 1} gives 地天. Ranks are
  // looked up from 1, which leaves out unread characters (0); the last ranks are then not found
  // and are skipped.
  static std::string in_order(const std::vector<int> &orders) {
    std::string out;
    for (int k = 1; k <= static_cast<int>(orders.size()); ++k) {
      const auto at = std::find(orders.begin(), orders.end(), k);
      if (at != orders.end()) out += kKanji[at - orders.begin()];
    }
    return out;
  }
};

TEST_F(KuntenModel, TheTablesBecomeCharacters) {
  // The first number of each entry is its reading rank; -1 is punctuation and 0 an unread
  // character. 之 in the expected notation is the kanji of entries given no text.
  build({{2}, {1}, {-1, 0, 0, "・"}, {0}, {3}});
  get_kan_index(0)->reading_aligned = true;  // a kana-written kanji
  std::strcpy(get_kan_index(0)->yomi, "ず");
  std::strcpy(get_kan_index(1)->okuri, "ヲ");
  std::strcpy(get_kan_index(1)->kaeri, "一レ");
  get_kaeri_index(1)->juku = 1;
  get_kan_index(4)->saidoku = 1;
  std::strcpy(get_kan_index(4)->yomi, "まさ");
  std::strcpy(get_kan_index(4)->okuri, "ニ");
  std::strcpy(get_kan_index(4)->yomi2, "べ");
  std::strcpy(get_kan_index(4)->okuri2, "シ");
  const std::vector<KuntenChar> chars = sentence_characters();
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(chars[0].role, CharRole::kana);
  EXPECT_EQ(chars[0].kana, "ず");
  // The reading of a kana-written kanji goes to `kana` and not to `furigana`, and the notation
  // prints the kanji without it.
  EXPECT_EQ(chars[0].furigana, "");
  EXPECT_EQ(chars[1].role, CharRole::kanji);
  EXPECT_TRUE(chars[1].mark.re);
  EXPECT_EQ(chars[1].mark.series, MarkSeries::ichini);
  EXPECT_TRUE(chars[1].joined);
  EXPECT_EQ(chars[2].role, CharRole::punctuation);
  EXPECT_EQ(chars[2].text, "・");
  EXPECT_EQ(chars[3].role, CharRole::unread);
  EXPECT_TRUE(chars[4].reread);
  EXPECT_EQ(chars[4].furigana, "まさ");
  EXPECT_EQ(chars[4].second, "ベシ");
  EXPECT_EQ(kunten_notation(chars), "之之ヲ㆒㆑-・之之（まさ）ニ〈ベシ〉");
}

TEST_F(KuntenModel, EveryExpressibleOrderReadsBack) {
  for (int n = 1; n <= kLongestSentence; ++n) {
    std::vector<int> orders(static_cast<std::size_t>(n));
    // next_permutation reaches every order only when it starts from the sorted one.
    std::iota(orders.begin(), orders.end(), 1);
    int expressible = 0;
    do {
      marks_for(orders);
      // In a do-while loop `continue` still evaluates the condition, so the next order is tried.
      if (!order_expressible()) continue;
      ++expressible;
      name_entries();
      const std::vector<KuntenChar> chars = sentence_characters();
      EXPECT_EQ(read_back(chars), in_order(orders)) << kunten_notation(chars);
    } while (std::next_permutation(orders.begin(), orders.end()));
    std::printf("%d kanji: %d orders read back\n", n, expressible);
  }
}

TEST_F(KuntenModel, AnUnreadKanjiBetweenChangesNothing) {
  for (int n = 2; n <= kLongestWithUnread; ++n) {
    std::vector<int> kanji(static_cast<std::size_t>(n));
    std::iota(kanji.begin(), kanji.end(), 1);
    do {
      // Starting at 1 and stopping before the end puts the unread kanji strictly between two
      // others. {2, 1} becomes {2, 0, 1}, which must read 玄天.
      for (std::size_t at = 1; at < kanji.size(); ++at) {
        // The zero goes into a copy, because `kanji` itself drives the permutations.
        std::vector<int> orders(kanji);
        orders.insert(orders.begin() + static_cast<std::ptrdiff_t>(at), 0);
        marks_for(orders);
        if (!order_expressible()) continue;
        name_entries();
        const std::vector<KuntenChar> chars = sentence_characters();
        EXPECT_EQ(read_back(chars), in_order(orders)) << kunten_notation(chars);
      }
    } while (std::next_permutation(kanji.begin(), kanji.end()));
  }
}

}  // namespace
}  // namespace ribaso::test
