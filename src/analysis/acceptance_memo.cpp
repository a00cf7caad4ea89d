// The memo of acceptance products: one slot per hash of the question, the
// newest answer kept. Slots filled under another lexicon count as empty.
#include "analysis/acceptance_memo.h"

#include <cstring>

#include "lexicon/lexicon.h"
#include "sentence/sentence_model.h"

namespace ribaso {
namespace {

bool same_question(const AcceptanceQuestion &a, const AcceptanceQuestion &b) {
  return a.key == b.key && a.property == b.property && a.nodes == b.nodes &&
         std::strcmp(a.okuri, b.okuri) == 0;
}

AcceptanceSlot &slot_for(AcceptanceMemo &memo, const AcceptanceQuestion &q) {
  std::uint32_t h = q.key ^ static_cast<std::uint32_t>(q.property);
  for (const char *c = q.okuri; *c != '\0'; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619U;
  // Fibonacci hashing: the top bits of one multiplication spread the few bits that differ.
  return memo.slots[(h * 2654435761U) >> (32 - kAcceptanceMemoBits)];
}

}  // namespace

bool acceptance_question(const kan_entry &e, const char *okuri, AcceptanceQuestion *out) {
  if (e.key == 0 || okuri == nullptr || okuri[0] == '\0') return false;
  const std::size_t len = std::strlen(okuri);
  if (len >= sizeof out->okuri) return false;
  out->key = e.key;
  out->property = e.property;
  out->nodes = {e.hendoku_node,  e.hendoku2_node, e.hendoku3_node,
                e.hendoku4_node, e.hendoku5_node, e.no_hendoku_node};
  std::memcpy(out->okuri, okuri, len + 1);
  return true;
}

const accept_t *remembered_acceptance(AcceptanceMemo &memo, const AcceptanceQuestion &q) {
  const AcceptanceSlot &slot = slot_for(memo, q);
  if (slot.lexicon_changes != lexicon_changes() || !same_question(slot.question, q)) return nullptr;
  return &slot.product;
}

void remember_acceptance(AcceptanceMemo &memo, const AcceptanceQuestion &q, accept_t product) {
  AcceptanceSlot &slot = slot_for(memo, q);
  slot.question = q;
  slot.lexicon_changes = lexicon_changes();
  slot.product = product;
}

}  // namespace ribaso
