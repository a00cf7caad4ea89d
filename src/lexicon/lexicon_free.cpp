// Releasing the lexicon lists: every record was allocated with malloc by a
// loader or by the placeholder expansion.
#include <cstdlib>

#include "lexicon/lexicon.h"

namespace ribaso {

namespace {

template <typename Record>
void free_chain(Record *list) {
  while (list != nullptr) {
    Record *next = list->next;
    std::free(list);
    list = next;
  }
}

}  // namespace

void free_lex_readings(lex_reading *list) { free_chain(list); }
void free_kan_list(kan_list_entry *list) { free_chain(list); }
void free_itai_nodes(itai_node *chain) { free_chain(chain); }
void free_yomi_records(yomi_record *list) { free_chain(list); }

void free_lex_entries(lex_entry *list) {
  for (lex_entry *e = list; e != nullptr; e = e->next) free_lex_readings(e->readings);
  free_chain(list);
}

void free_saidoku_entries(saidoku_entry *list) {
  for (saidoku_entry *e = list; e != nullptr; e = e->next) free_yomi_records(e->readings);
  free_chain(list);
}

void free_kankun_entries(kankun_entry *list) {
  for (kankun_entry *e = list; e != nullptr; e = e->next) free_yomi_records(e->readings);
  free_chain(list);
}

}  // namespace ribaso
