// Loading the whole lexicon at start-up: the sixteen tables in their fixed
// order, each into its list head. A table that fails stays empty.
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_state.h"

namespace ribaso {

namespace {
// Every letter of the long-form value table except D, which is allowed for daisi.tbl alone. A
// letter outside a table's set is reported and leaves the attribute as it was.
constexpr const char *kHendokuLetters = "GECASTYWHNMR";
}  // namespace

void load_lexicon() {
  // Releasing the old lists first lets the lexicon be loaded again without leaking them.
  reset_lexicon();
  // This one call marks the index stale for all the assignments below, which is enough as long as
  // no lookup rebuilds the index before the last of them.
  LexiconState &s = lexicon_state();
  s.kanakan_moji = readdata_kanakan();
  s.saidoku_moji = readdata_sai();
  s.root_itai = readdata_itai();
  s.root_okuri = readdata_short_okuri("okuri.tbl", "特殊な送り仮名", "");
  s.okikana_root = readdata_long_okuri("okikana.tbl", "他に挟まれる助字", "");
  s.hendoku_moji = readdata_long_okuri("hendoku.tbl", "特殊な返読文字", kHendokuLetters);
  s.hendoku_moji2 =
      readdata_long_okuri("hendoku2.tbl", "別の読み方をする返読文字用の補助リスト１", kHendokuLetters);
  s.hendoku_moji3 =
      readdata_long_okuri("hendoku3.tbl", "別の読み方をする返読文字用の補助リスト２", kHendokuLetters);
  s.hendoku_moji4 =
      readdata_long_okuri("hendoku4.tbl", "別の読み方をする返読文字用の補助リスト３", kHendokuLetters);
  s.hendoku_moji5 =
      readdata_long_okuri("hendoku5.tbl", "別の読み方をする返読文字用の補助リスト４", kHendokuLetters);
  s.daisi = readdata_long_okuri("daisi.tbl", "代詞", "D");
  s.fukusi = readdata_short_okuri("fukusi.tbl", "副詞", "NTYMO");
  s.kaisi = readdata_short_okuri("kaisi.tbl", "介詞", "WFGQ");
  s.siyeki = read_kan_list("siyeki.tbl", "使役の助動詞で読む漢字");
  s.hitei_hukusi = read_kan_list("hiteihukusi.tbl", "否定の副詞となる漢字");
  s.no_hendoku = readdata_short_okuri("nonhendoku.tbl", "返読文字と紛れやすい漢字", "");
}

}  // namespace ribaso
