// The particle code of an okurigana: which particle it ends with, in the
// family that the acceptance product of the kanji read next asks for, and
// the verb-form tests behind it.
//
// Classes are primes and sets of classes products of primes, so membership
// is divisibility. Acceptance products are 64-bit: the attributes of five
// tables are combined as a least common multiple, which keeps membership and
// cannot overflow.
#pragma once

#include <cstdint>

namespace ribaso {

struct SentenceAnalysis;

using accept_t = std::int64_t;

// Particle codes.
inline constexpr int kCodeNone = 2;
inline constexpr int kCodeRentai = 3;
inline constexpr int kCodeKoto = 5;
inline constexpr int kCodeNo = 7;
inline constexpr int kCodeRentaiGa = 11;
inline constexpr int kCodeIERow = 13;
inline constexpr int kCodeRentaiHa = 17;
inline constexpr int kCodeNi = 23;
inline constexpr int kCodeTo = 29;
inline constexpr int kCodeYori = 31;
inline constexpr int kCodeWo = 37;
inline constexpr int kCodeHe = 41;
inline constexpr int kCodeAdverbial = 109;
// Acceptance products with a fixed meaning.
inline constexpr accept_t kAcceptEveryCase = 1160579333;  // 23·29·31·37²·41
inline constexpr accept_t kAcceptNothing = 199;
inline constexpr accept_t kAcceptTokoro = 3;               // 所 and 可
inline constexpr accept_t kAcceptIERowOrAttributive = 26;  // 2·13: an i- or e-row ending

// The family of particles hogo_property looks for, as mode_judge reads it
// from an acceptance product; callers that know the family pass it directly.
enum class ParticleMode : int {
  case_particles = 2,    // ヲ ニ ヘ ト ヨリ, adverbs and コト, then the attributive endings
  attributive = 3,       // attributive endings, コト/モノ, ノ/ガ, then the i- and e-row endings
  ie_row = 5,            // i- and e-row endings only
  attributive_only = 6,  // as attributive, without the i- and e-row endings (6 = 2·3 is no multiple of 5)
  none = 19,             // the product of a kanji read back to with no particle
};

int mode_judge(accept_t a);
int hogo_property(SentenceAnalysis &sa, int pos, const char *str, accept_t a);
inline int hogo_property(SentenceAnalysis &sa, int pos, const char *str, ParticleMode mode) {
  return hogo_property(sa, pos, str, static_cast<accept_t>(mode));
}
int is_non_hendoku(int pos, const char *str);
int is_dosi_conj(const char *str);
int is_conj_josi(SentenceAnalysis &sa, int pos, const char *particle, const char *str, int kind);

}  // namespace ribaso
