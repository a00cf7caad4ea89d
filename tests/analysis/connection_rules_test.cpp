// Connection rules: the verdict on one occurrence of a repeated kanji, and
// the link tests behind it.
#include "analysis/connection_rules.h"

#include "analysis/analysis_fixture.h"

namespace ribaso::test {
namespace {

class ConnectionRules : public AnalysisTest {};

TEST_F(ConnectionRules, BackwardLinkWhoseParticleTheKanjiAcceptsIsSound) {
  lexicon({{"hendoku.tbl", "読?W!ム\n"}});
  sentence("読書。");
  entry(1).kunjun = 1;
  std::strcpy(entry(1).okuri, "ヲ");
  char *kun = reading("書ヲ読ム");
  kanokuri k;
  ASSERT_TRUE(make_kanokuri(kun + 6, &k));
  EXPECT_EQ(connect_match(sa, 1, "ヲ", 0, &k, k.at, 1), 0);
  EXPECT_EQ(entry(0).is_dosi, 37);
  EXPECT_EQ(connect_match(sa, 1, "ノ", 0, &k, k.at, 1), 1);  // ノ is no particle 読 is read back with
}

TEST_F(ConnectionRules, ForwardLinkFromAnAdverbReadAsSuchIsSound) {
  lexicon({{"fukusi.tbl", "常?N!ニ\n"}});
  sentence("常学。");
  kanokuri k;
  char *kun = reading("常ニ学ブ");
  ASSERT_TRUE(succeeding_kan(kun, &k));
  EXPECT_EQ(connect_match(sa, 0, "ニ", 1, &k, k.at, 0), 0);
  EXPECT_EQ(connect_match(sa, -1, "", 1, &k, k.at, 0), 0);  // nothing read before
  EXPECT_EQ(connect_match(sa, -9, "", 1, &k, k.at, 0), 1);
}

TEST_F(ConnectionRules, AbsorbingRulesRejectAtOnce) {
  struct Case {
    const char *table;
    const char *entries;
    const char *plain;
    int pos;
    const char *kun;
  };
  const Case cases[] = {
      // A particle character between two runs of the reading, its kana in the okurigana before it.
      {"okikana.tbl", "而!テ\n", "学而時而。", 1, "時"},
      // A causative read with ヲシテ and no causative before it.
      {"siyeki.tbl", "使\n", "使人使。", 0, "使ヲシテ"},
      // A preposition whose later occurrence the particle of the kanji binds.
      {"kaisi.tbl", "於?G!ヨリ\n", "於師於書学。", 0, "書ヨリ学ブ"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.plain);
    lexicon({{c.table, c.entries}});
    sentence(c.plain);
    if (c.pos == 1) {
      entry(0).kunjun = 1;
      std::strcpy(entry(0).okuri, "ビテ");
      entry(2).kunjun = 2;
    }
    EXPECT_EQ(duplicated_kan(sa, c.pos, 3, reading(c.kun)), kVerdictCompound);
  }
}

TEST_F(ConnectionRules, CompoundWithANeighbourReadLaterRejects) {
  sentence("学好学問。");
  EXPECT_EQ(duplicated_kan(sa, 2, 1, reading("学ビテ学問ヲ好ム")), kVerdictCompound);
}

TEST_F(ConnectionRules, FirstAndLastKanjiAreJudgedOnOneSideOnly) {
  sentence("人知人。");
  // The only kanji of the reading: nothing on either side to judge.
  EXPECT_EQ(duplicated_kan(sa, 0, 1, reading("人")), kVerdictFits);
  entry(1).kunjun = 1;
  std::strcpy(entry(1).okuri, "ル");
  // The last kanji: its link with 知 read before it, forward and without a particle to return for.
  EXPECT_EQ(duplicated_kan(sa, 2, 2, reading("人")), kVerdictFits);
}

TEST_F(ConnectionRules, AlreadyReadAndPrepositionGuard) {
  lexicon({{"kaisi.tbl", "於?G!ヨリ\n"}});
  sentence("之於人之。");
  EXPECT_EQ(already_read(sa, 0), 1);  // a later occurrence is unread
  entry(3).kunjun = 4;
  entry(1).kunjun = 1;
  entry(2).kunjun = 2;
  EXPECT_EQ(already_read(sa, 0), 0);
  EXPECT_EQ(is_kaisi(sa, 2, "ヨリ", reading("人ヨリ")), 1);  // not a preposition
}

}  // namespace
}  // namespace ribaso::test
