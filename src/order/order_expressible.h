// Whether a sentence's final reading order can be written with return
// marks at all, as a reader of the marks sees it: going down the column,
// every kanji passed over waits, and a return may land only on the kanji
// that waits last, or on a run of waiting kanji ending there that is then
// read in one piece (a hyphenated compound). Unread kanji and punctuation
// take no part. Unlike check_kunjun, which steers the repair of repeated
// kanji, this answers exactly, so it can judge every sentence.
#pragma once

namespace ribaso {

// True when the orders of the current sentence model can carry return marks.
bool order_expressible();

}  // namespace ribaso
