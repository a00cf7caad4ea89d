// Grammar classifiers: particle codes per mode and course, modes of the
// acceptance products, the products from the return-reading tables, and the
// adverb, pronoun, preposition, causative and particle-character tests.
#include "analysis/analysis_fixture.h"
#include "analysis/bound_characters.h"
#include "analysis/word_class.h"

namespace ribaso::test {
namespace {

class Grammar : public AnalysisTest {};

TEST_F(Grammar, ParticleCodes) {
  sentence("学。");
  struct Case {
    const char *okuri;
    accept_t a;
    int course;
    int code;
  };
  const Case cases[] = {
      {"ヲ", 2, 0, 37},    {"ルヲ", 2, 0, 37},        {"ルヲ", 2, 2, 109}, {"ヲ", 2, 2, 37},
      {"ニ", 2, 0, 23},    {"クニ", 2, 1, 109},       {"ヘ", 2, 0, 41},    {"ト", 2, 0, 29},
      {"スト", 2, 3, 109}, {"ヨリ", 2, 0, 31},        {"コト", 2, 0, 5},   {"ス", 2, 0, 2},
      {"", 3, 0, 2},       {"ル", 3, 0, 3},           {"モノ", 3, 0, 5},   {"ノ", 3, 0, 7},
      {"ガ", 3, 0, 7},     {"ルガ", 3, 0, 11},        {"ンガ", 3, 0, 11},  {"ルハ", 3, 0, 17},
      {"シ", 5, 0, 13},    {"ケ", 5, 0, 13},          {"ア", 5, 0, 2},     {"ス", 199, 0, 2},
      {"ル", 2 * 3, 0, 3}, {"ヲ", 1160579333, 0, 37},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.okuri) + " a=" + std::to_string(c.a) + " course " + std::to_string(c.course));
    sa.state.non_done = c.course;
    EXPECT_EQ(hogo_property(sa, 0, c.okuri, c.a), c.code);
  }
}

TEST_F(Grammar, ModesOfAcceptanceProducts) {
  const std::pair<accept_t, int> cases[] = {
      {1, 1},
      {3, 3},
      {5, 5},
      {199, 19},
      {26, 5},
      {6630, 5},
      {1160579333, 2},
      {77, 3},
      {1771, 2},
      {6, 3},
      // Primes from 43 on are no particle's code: 23·43 reads case particles, 43·47 none of them.
      {23 * 43, 2},
      {43 * 47, 3},
      {7 * 41, 2},
  };
  for (const auto &[a, mode] : cases) {
    SCOPED_TRACE(a);
    EXPECT_EQ(mode_judge(a), mode);
  }
}

TEST_F(Grammar, AcceptanceProducts) {
  lexicon({{"hendoku.tbl", "有?W!ル\n"}, {"hendoku2.tbl", "有?N!ル\n"}, {"nonhendoku.tbl", "多!ク\n"}});
  sentence("有所可多人。");
  char *kun = reading("有");
  struct Case {
    int pos;
    const char *okuri;
    accept_t product;
  };
  const Case cases[] = {
      {0, "ル", 37 * 23},  // both tables' readings begin the okurigana
      {0, "リ", 1160579333},
      {1, "ノ", 3},
      {2, "ケンヤ", 3},  // 所 and 可 whatever their okurigana
      {3, "ク", 199},    // the table of characters not read back to
      {4, "ガ", 199},
      {4, "ノ", 199},
      {4, "ス", 1160579333},
      {4, "ル", 1160579333},
      {4, "セシム", 1160579333},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.pos) + c.okuri);
    EXPECT_EQ(hendoku_property_identify(sa, c.pos, c.okuri, kun), c.product);
  }
}

// Products are remembered across walks and sentences; a remembered one must
// give way when the entry's bits change or the lexicon is loaded anew, even
// where the new lists take the places of the old ones.
TEST_F(Grammar, RememberedProductsFollowTheLexiconAndTheEntry) {
  lexicon({{"hendoku.tbl", "有?W!ル\n"}});
  sentence("有。");
  EXPECT_EQ(hendoku_property_identify(sa, 0, "ル", reading("有")), 37);
  EXPECT_EQ(hendoku_property_identify(sa, 0, "ル", reading("有")), 37);
  const std::int32_t bits = entry(0).property;
  entry(0).property = -1;  // no bits left: the reading decides
  EXPECT_EQ(hendoku_property_identify(sa, 0, "ル", reading("有")), 1160579333);
  entry(0).property = bits;

  reset_lexicon();
  lexicon({{"hendoku.tbl", "有?W!リ\n"}});
  reset_sentence_state();
  sentence("有。");
  EXPECT_EQ(hendoku_property_identify(sa, 0, "ル", reading("有")), 1160579333);
}

TEST_F(Grammar, ProductOfLargeAttributesDoesNotOverflow) {
  lexicon({{"hendoku.tbl", "有?E!ル\n"}, {"hendoku2.tbl", "有?EC!ル\n"}});
  sentence("有。");
  // 6630 × 510510 overflows 32 bits; as a least common multiple it is 510510.
  EXPECT_EQ(hendoku_property_identify(sa, 0, "ル", reading("有")), 510510);
}

TEST_F(Grammar, VerbFormBeforeAConjunctiveParticle) {
  const std::pair<const char *, int> cases[] = {
      {"テモ", 0}, {"ルモ", 0}, {"モ", 1}, {"クト", 0}, {"レドモ", 0}, {"ノ", 1}, {"", 1},
  };
  for (const auto &[okuri, result] : cases) {
    SCOPED_TRACE(okuri);
    EXPECT_EQ(is_dosi_conj(okuri), result);
  }
}

TEST_F(Grammar, AdverbReadingIsDecidedPerCall) {
  lexicon({{"fukusi.tbl", "常?N!ニ\n"}});
  sentence("常。");
  const std::int32_t property = entry(0).property;
  EXPECT_EQ(hukusi_property_identify(sa, 0, "ニ"), 23);
  EXPECT_EQ(hukusi_property_identify(sa, 0, "ニハ"), 0);
  EXPECT_EQ(entry(0).property, property);
  EXPECT_EQ(hukusi_property_identify(sa, 0, "ニ"), 23);
}

TEST_F(Grammar, PronounAfterANegation) {
  lexicon({{"daisi.tbl", "吾?D!ヲ\n"}, {"hiteihukusi.tbl", "不\n未\n"}});
  sentence("不吾知未吾知。");
  EXPECT_EQ(daisi_identify(sa, 1), 0);  // 不 not read yet
  entry(0).kunjun = 3;
  EXPECT_EQ(daisi_identify(sa, 1), 1);
  entry(3).kunjun = 5;
  EXPECT_EQ(daisi_identify(sa, 4), 0);  // 未 binds even when read
  EXPECT_EQ(daisi_identify(sa, 2), 1);  // not a pronoun
}

TEST_F(Grammar, PrepositionIsBoundToTheParticleThatReadsIt) {
  lexicon({{"kaisi.tbl", "於?G!ヨリ\n"}});
  sentence("学於師。");
  char *kun = reading("師ヨリ学ブ");
  EXPECT_EQ(kaisi_identify(sa, 2, "ヨリ", kun), 0);
  EXPECT_EQ(entry(1).kunjun, -2 - 2);
  // Once bound, its count for the walk is used up.
  entry(1).kunjun = 0;
  EXPECT_EQ(kaisi_identify(sa, 2, "ヨリ", kun), kCodeYori);
  EXPECT_EQ(kaisi_identify(sa, 2, "ニ", kun), kCodeNi);  // a particle it does not take
}

TEST_F(Grammar, PrepositionThatTheReadingReadsIsNotBound) {
  lexicon({{"kaisi.tbl", "於?G!ヨリ\n"}});
  sentence("学於師。");
  EXPECT_EQ(kaisi_identify(sa, 2, "ヨリ", reading("師ヨリ於イテ学ブ")), kCodeYori);
  EXPECT_EQ(entry(1).kunjun, 0);
}

TEST_F(Grammar, CausativeWithWoshite) {
  lexicon({{"siyeki.tbl", "使\n"}});
  sentence("使使人。");
  EXPECT_EQ(is_siyeki_on(sa, 0, "ヲシテ"), 1);
  EXPECT_EQ(is_siyeki_on(sa, 0, "ム"), 0);
  EXPECT_EQ(is_siyeki_on(sa, 2, "ヲシテ"), 0);  // not causative
  EXPECT_EQ(is_siyeki_on(sa, 1, "ヲシテ"), 0);  // an earlier causative exists
}

TEST_F(Grammar, ParticleCharacterAbsorbedBetweenTwoRuns) {
  lexicon({{"okikana.tbl", "而!テ\n"}});
  sentence("学而時習之。");
  entry(0).kunjun = 1;
  std::strcpy(entry(0).okuri, "ビテ");
  entry(2).kunjun = 2;
  kanokuri k{};
  EXPECT_EQ(is_kore_joji(sa, 1, &k, 3), 0);
  EXPECT_EQ(entry(1).kunjun, -2);
  EXPECT_EQ(is_kore_joji_simple(sa, 1), 1);

  entry(1).kunjun = 0;
  std::strcpy(entry(0).okuri, "ブ");
  EXPECT_EQ(is_kore_joji(sa, 1, &k, 3), 1);
  EXPECT_EQ(is_kore_joji(sa, 2, &k, 3), 1);  // not a particle character
}

}  // namespace
}  // namespace ribaso::test
