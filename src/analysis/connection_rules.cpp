// The verdict on one occurrence of a repeated kanji, from its compounds, the
// characters the reading absorbs, and the grammar of its two links. Reads the
// sentence model and the reading text; sets `is_dosi` of the kanji a link
// returns to, and the classifiers it asks may bind characters.
#include "analysis/connection_rules.h"

#include <cstring>

#include "analysis/bound_characters.h"
#include "analysis/compound_words.h"
#include "analysis/sentence_analysis.h"
#include "analysis/word_class.h"
#include "order/my_math.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

bool is_repeated(const kan_entry *e) { return e->dup > 1; }

// A side that cannot be judged (no neighbour, or one that cannot be placed)
// neither supports nor rejects the occurrence.
int judged(int side) { return side < 0 ? 0 : side; }

// The particle family for the acceptance products that name one; the others
// let hogo_property read the family from the product itself.
bool mode_for(accept_t c, ParticleMode *mode) {
  // The acceptance value c is a product of ending codes, and connect_match accepts an ending whose
  // code divides it. With 15, code 5 passes (15 % 5 = 0) and code 7 does not (15 % 7 = 1). On
  // false, *mode is left untouched.
  switch (c) {
    case kAcceptEveryCase:
    case 851:  // 23·37
    case kCodeNi:
    case kCodeTo:
    case kCodeYori:
    case kCodeWo:
    case kCodeHe:
      *mode = ParticleMode::case_particles;
      return true;
    case 6630:  // 2·3·5·13·17
    case 1771:  // 7·11·23
    case kAcceptTokoro:
    case 15:  // 3·5
    case 77:  // 7·11
      *mode = ParticleMode::attributive;
      return true;
    case kAcceptIERowOrAttributive:
      *mode = ParticleMode::ie_row;
      return true;
    default:
      return false;
  }
}

// An occurrence of `left` still to be read after the link to `right`; the
// kanji linked to is itself no such occurrence (知之…不知 links 知 to 知).
int later_than_link(int left, int right) {
  // When the first later occurrence is the linked kanji itself, the search resumes behind it, so a
  // negative result means that no other occurrence remains.
  const int later = find_double_kanji(left, 1);
  return later == right ? find_double_kanji(right, 1) : later;
}

// The result is 0 whatever happens, so a caller can record the mark and report a sound link in one
// return statement.
int set_is_dosi(SentenceAnalysis &sa, int pos, int value) {
  if (kan_entry *e = sa.sentence.kan_at(pos)) e->is_dosi = value;
  return 0;
}

// Nothing is read after this kanji, so only a compound or the link before it can decide.
int verdict_as_last(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int after) {
  if (after == 0 || after == 1) return kVerdictFits;
  if (after != -1) return kVerdictCompound;
  int verdict = kVerdictPre * judged(pre_connect_match(sa, pos, order, k, pos));
  // When the kanji read before stands further right, a later occurrence that links to it equally
  // well is preferred. This one is then rejected even if its own link was sound. Only a result of
  // exactly 0 counts for the rival, not the -1 of a link that cannot be judged.
  const int d = find_double_kanji(pos, 1);
  if (d >= 0 && preceeding_kan(sa, order, 1) > pos && pre_connect_match(sa, d, order, k, d) == 0)
    verdict = kVerdictCompound;
  return verdict;
}

// With -1 (no compound) or 1 (the compound partner stands directly behind), the link to the next
// kanji decides. The values -2 and -9 reject the occurrence.
int verdict_as_first(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int before) {
  if (before == 0) return kVerdictFits;
  if (before == 1 || before == -1) return kVerdictPost * judged(post_connect_match(sa, pos, order, k, pos));
  return kVerdictCompound;
}

int verdict_between(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int after, int before) {
  switch (judge_juku_ret(after, before)) {
    case 0:
      return kVerdictFits;
    case 1:
    case 2:
      // The link results are 0 or 1 once judged, so the sum names the unsound sides: 3 for the
      // next link, 2 for the previous one, and 5 for both, which the report shows as -95.
      return kVerdictPost * judged(post_connect_match(sa, pos, order, k, pos)) +
             kVerdictPre * judged(pre_connect_match(sa, pos, order, k, pos));
    case 3:
    case 4:
      return kVerdictPost * judged(post_connect_match(sa, pos, order, k, pos));
    default:
      return kVerdictCompound;
  }
}

// The forward link of connect_match, once the particle fits the right kanji.
int forward_fits(SentenceAnalysis &sa, int left, const char *left_okuri, char *buf, int right,
                 const kanokuri *right_k, char *right_text, int e, bool *again) {
  *again = false;
  // This takes the full okurigana, not the shortened buf. A result of 0 means that an earlier
  // preposition has just been bound to left, which accounts for the particle without a return.
  if (kaisi_identify(sa, left, left_okuri, right_text) == 0) return 0;
  // The 0 returned here is not a verdict: `again` makes connect_match judge the shortened buf from
  // the start.
  if (del_kana_posteria_list(buf, 3) > 0) {
    *again = true;
    return 0;
  }
  const int g = hogo_property(sa, right, right_k->okuri, ParticleMode::case_particles);
  // The right kanji's own okurigana ends in a case particle, so the link holds only if no other
  // occurrence of left is still to come.
  if (kAcceptEveryCase % g == 0) {
    if (later_than_link(left, right) == -1) return set_is_dosi(sa, right, 1);
    return 1;
  }
  // An ending of left that is no case particle asks for no return, so reading on to the right is
  // sound.
  if (kAcceptEveryCase % e != 0) return left < right ? set_is_dosi(sa, right, 1) : 1;
  if (right == left + 1 &&
      (kaisi_identify(sa, left, buf, right_text) == 0 || daisi_identify(sa, left) == 0)) {
    return set_is_dosi(sa, right, e);
  }
  // A case particle would normally lead back to an earlier kanji. Going forward is accepted only
  // when nothing before left is still open, no other occurrence of left follows, and the
  // return-point test agrees.
  if (already_read(sa, left, right) == 0 && hendoku_point_identify(sa, left, right, right_text) == 0)
    return set_is_dosi(sa, right, 1);
  return 1;
}

}  // namespace

int duplicated_kan(SentenceAnalysis &sa, int pos, int order, char *text) {
  kanokuri k;
  if (sa.sentence.kan_at(pos) == nullptr || !make_kanokuri(text, &k)) return kVerdictFits;
  // The tests for absorbed characters come before the link tests because a character that the
  // reading absorbs has no links of its own to judge. They can also bind entries, so calling this
  // function may change the sentence model.
  if (has_property(sa, pos, kPropOkikana) && is_kore_joji(sa, pos, &k, order) == 0) return kVerdictCompound;
  if (is_kaisi(sa, pos, k.okuri, k.at) == 0) return kVerdictCompound;
  if (is_siyeki_on(sa, pos, k.okuri) != 0) return kVerdictCompound;
  if (find_jukugo(sa, pos, text) != 0) return kVerdictCompound;
  const bool first = order == 1;
  const int after = first ? -1 : juku_after_identify(sa, pos, order, &k, text);
  kanokuri next;
  const bool last = !succeeding_kan(text, &next);
  const int before = last ? -1 : juku_before_identify(sa, pos, &k, text);
  if (last) return verdict_as_last(sa, pos, order, &k, after);
  if (first) return verdict_as_first(sa, pos, order, &k, before);
  return verdict_between(sa, pos, order, &k, after, before);
}

int pre_connect_match(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int /*unused*/) {
  const int b = preceeding_kan(sa, order, 1);
  if (b < 0) return -1;
  return connect_match(sa, b, sa.sentence.kan_at(b)->okuri, pos, k, k->at, 1);
}

int post_connect_match(SentenceAnalysis &sa, int pos, int order, const kanokuri *k, int from) {
  kanokuri k2;
  if (!succeeding_kan(k->at, &k2)) return -1;
  const int e = find_kan(sa, k2.at);
  if (e < 0) return -1;
  const int f = is_real_succeeding_kan(sa, from, e, &k2, order);
  const kan_entry *found = f < 0 ? nullptr : sa.sentence.kan_at(f);
  // The compound test on the following side needs a next kanji in the text, so the last one gets
  // -1, just as the first one does for `after`.
  if (found == nullptr) return -1;
  int g = f;
  // If the candidate is absorbed as a particle or belongs to a causative, the link is judged
  // against its next occurrence instead.
  const int h = is_repeated(found) ? find_double_kanji(g, 1) : -1;
  if (h >= 0) {
    if (is_kore_joji(sa, g, &k2, order) == 0) g = h;
    if (is_siyeki_on(sa, g, k2.okuri) != 0) g = h;
  }
  return connect_match(sa, pos, k->okuri, g, &k2, k2.at, 0);
}

// Returns 0 for a sound link and 1 for an unsound one. `left` is read directly before `right`, so
// left > right means a return. `flag` is 1 when the candidate being judged is `right`, and 0 when
// it is `left`.
int connect_match(SentenceAnalysis &sa, int left, const char *left_okuri, int right, const kanokuri *right_k,
                  char *right_text, int flag) {
  if (left == -1) return 0;
  if (left == -9) return 1;
  if (right_k == nullptr || sa.sentence.kan_at(right) == nullptr || sa.sentence.kan_at(left) == nullptr)
    return 0;
  char buf[kKanokuriOkuriSize];
  std::strncpy(buf, left_okuri, sizeof buf - 1);
  buf[sizeof buf - 1] = '\0';
  if (hukusi_property_identify(sa, left, buf) > 0 && left < right) return 0;
  // A preposition read as a word in its te-form (師に於いて学ぶ) leads back to
  // the verb it governs.
  if (left > right && has_property(sa, left, kPropKaisi) && b3_strrcmp(buf, "テ") == 0)
    return set_is_dosi(sa, right, 1);
  // Each further round follows a successful cut of buf, so the loop ends once no ending can be
  // removed.
  for (;;) {
    const accept_t c = hendoku_property_identify(sa, right, right_k->okuri, right_text);
    ParticleMode mode = ParticleMode::none;
    const int e = mode_for(c, &mode) ? hogo_property(sa, left, buf, mode) : hogo_property(sa, left, buf, c);
    if (c % e == 0) {
      if (left > right) {
        if (!is_repeated(sa.sentence.kan_at(right))) return set_is_dosi(sa, right, e);
        const int d = find_double_kanji(right, 1);
        if (d == -1) return 0;
        // A later occurrence d that also stands before left is nearer to it and takes the return.
        // With right 2, d 5 and flag 1, left 8 rejects position 2, while left 4 accepts it.
        if (left > d && flag == 1) return 1;
        return set_is_dosi(sa, right, e);
      }
      bool again = false;
      const int result = forward_fits(sa, left, left_okuri, buf, right, right_k, right_text, e, &again);
      if (!again) return result;
      continue;
    }
    if (left < right) return 0;
    if (del_kana_posteria_list(buf, 3) > 0) continue;
    return 1;
  }
}

int is_real_succeeding_kan(SentenceAnalysis &sa, int from, int pos, const kanokuri *k, int /*unused*/) {
  const kan_entry *e = sa.sentence.kan_at(pos);
  if (e == nullptr) return -1;
  if (!is_repeated(e) || (from != pos && !has_property(sa, pos, kPropKanakan))) return pos;
  const int r = juku_before_identify(sa, pos, k, k->at);
  if (r == 1) return pos;
  if (r == -2) {
    kanokuri next;
    if (!succeeding_kan(k->at, &next)) return -1;
    const std::int64_t code = exist_juku(sa, k->kan, next.kan, 0);
    // The remainder is the last place where the unread pair stands. Places 4 and 9 give (101 + 4)
    // · 101 + 9 = 10614, and 10614 % 101 = 9.
    return code < 0 ? -1 : static_cast<int>(code % kJukuBase);
  }
  // The lookup came back to the kanji being judged, which cannot follow itself, so another
  // occurrence is taken, a later one first.
  if (from == pos) {
    const int later = find_double_kanji(pos, 1);
    return later >= 0 ? later : find_double_kanji(pos, -1);
  }
  return pos;
}

// Returns 0 when the okurigana, tried as that of the next occurrence, binds a preposition standing
// before it. Without a later occurrence this one must be read itself, hence 1.
int is_kaisi(SentenceAnalysis &sa, int pos, const char *okuri, char *text) {
  if (!has_property(sa, pos, kPropKaisi)) return 1;
  const int later = find_double_kanji(pos, 1);
  if (later < 0) return 1;
  return kaisi_identify(sa, later, okuri, text) != 0 ? 1 : 0;
}

// Returns 0 when nothing is left open: no further occurrence of the kanji, and no entry before it
// with order 0 unless it has kPropKanakan. Bound entries hold a negative order and do not count as
// open.
int already_read(SentenceAnalysis &sa, int pos, int linked) {
  if (later_than_link(pos, linked) > 0) return 1;
  for (int j = 0; j < pos; ++j) {
    const kan_entry *e = sa.sentence.kan_at(j);
    if (e == nullptr) break;
    if (e->kunjun == 0 && !has_property(sa, j, kPropKanakan)) return 1;
  }
  return 0;
}

}  // namespace ribaso
