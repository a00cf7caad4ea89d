// The passage mode (which annotations are printed, the text size, the line
// spacing) and the short mode text that may change it at the head of a
// passage: the letters "fpkon" name the annotation, "mlLhH" the size, and
// "W=" or "w=" the line spacing.
#include "sentence/passage_mode.h"

#include <cstring>
#include <string>

#include "sentence/document_warning.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_state.h"
#include "text/char_form.h"
#include "text/eq_number.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// The position of a letter is the value it selects: f is 0 and n is 4. The order must therefore
// match the values of Annotation.
constexpr char kAnnotationLetters[] = "fpkon";
constexpr char kSizeLetters[] = "mlLhH";
constexpr int kSizeLetterBase = 3;  // m is text size 3
// A character outside this set ends the mode text, so a letter added to either table above must be
// added here too.
constexpr char kModeTextLetters[] = "fpkontmlLhHWw=0123456789.";
constexpr double kMaxPassageSpacing = 10.0;

// strchr also finds the terminating NUL, so without the test for 0 a character with c == 0 would
// count as a member.
bool in_alphabet(int c, const char *alphabet) { return c != 0 && std::strchr(alphabet, c) != nullptr; }

bool opens_mode_text(const char *ch) { return std::strcmp(ch, "<") == 0 || is_utf_angle(ch) == 2; }

// Passes the text on from its "=", so "W=1.8" reaches read_eq_number as "=1.8". A missing key or a
// failed read keeps the former width.
void read_width_key(const std::string &text, const char *key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return;
  double width = 0.0;
  if (read_eq_number(text.c_str() + at + 1, &width) != 0) return;
  // 0 sets every line of the passage on the one before; TeX refuses far less than 1e9.
  if (width <= 0.0 || width > kMaxPassageSpacing) {
    document_warn("節の行間%gは0より大きく%g以下の数にしてください。前の行間のままにします。\n", width,
                  kMaxPassageSpacing);
    return;
  }
  sentence_globals().passage_mode.width = width;
}

// Only the first letter found from each table counts, and a part the text doesn't name keeps its
// value. "pLW=1.8" gives annotation 1, size 2 + 3 = 5 and width 1.8.
void apply_mode_text(const std::string &text) {
  PassageMode &mode = sentence_globals().passage_mode;
  const std::size_t m = text.find_first_of(kAnnotationLetters);
  if (m != std::string::npos) {
    mode.annotation = static_cast<Annotation>(std::strchr(kAnnotationLetters, text[m]) - kAnnotationLetters);
  }
  const std::size_t s = text.find_first_of(kSizeLetters);
  if (s != std::string::npos) {
    mode.size = static_cast<int>(std::strchr(kSizeLetters, text[s]) - kSizeLetters) + kSizeLetterBase;
  }
  read_width_key(text, "W=");
  // Read second, so a valid "w=" wins over a "W=" in the same text.
  read_width_key(text, "w=");
}

}  // namespace

// An earlier valid argument hides the later ones: to set the size, pass a mode out of range such
// as -1.
int init_write_haku_moji_mode(int mode, int size, double width) {
  PassageMode &rec = sentence_globals().passage_mode;
  if (mode >= 0 && mode < kAnnotationCount) {
    rec.annotation = static_cast<Annotation>(mode);
    return 1;
  }
  if (size >= 0 && size < kTextSizeCount) {
    rec.size = size;
    return 2;
  }
  if (width > 0) {
    rec.width = width;
    return 3;
  }
  return 0;
}

int read_haku_moji_mode(int which) {
  const PassageMode &rec = sentence_globals().passage_mode;
  if (which == 1) return static_cast<int>(rec.annotation);
  if (which == 2) return rec.size;
  return 0;
}

double read_haku_moji_mode_width() { return sentence_globals().passage_mode.width; }

// Returned by value, so open_passage can set in_line without changing the stored mode.
PassageMode read_passage_mode() { return sentence_globals().passage_mode; }

// Returns the byte length of the character left in ch, or -1 when the input ends first. Mode text
// needs a "<" of its own here; any other character goes back untouched.
int write_haku_moji_mode(FILE *file, char *ch) {
  if (!get_one_char(file, ch)) {
    write_file_end_flag(1);
    return -1;
  }
  if (!opens_mode_text(ch)) {
    // The caller carries this character into the sentence, past the count in on_passage_char, so
    // an opening quote is counted here.
    if (is_utf_kakko(ch) == 2 || is_utf_wkakko(ch) == 2) add_kakko_u(1);
    return static_cast<int>(std::strlen(ch));
  }
  std::string text;
  bool too_long = false;
  int c = 0;
  for (;;) {
    if (!get_one_char(file, ch)) {
      write_file_end_flag(1);
      return -1;
    }
    c = ascii_form(ch);
    if (!in_alphabet(c, kModeTextLetters)) break;
    // Characters beyond the limit are still consumed, so the loop reaches the real end of the mode
    // text.
    if (text.size() < static_cast<std::size_t>(kModeTextMax)) {
      text.push_back(static_cast<char>(c));
    } else if (!too_long) {
      document_warn("モード指定が%d文字を超えています。%d文字目より後は読み飛ばします。\n", kModeTextMax,
                    kModeTextMax);
      too_long = true;
    }
  }
  // Reached only once a character has ended the text; input that stops inside it leaves the mode
  // unchanged.
  apply_mode_text(text);
  if (c != 0 || std::strlen(ch) <= 1) {
    ch[0] = static_cast<char>(c);
    ch[1] = '\0';
    return 1;
  }
  return static_cast<int>(std::strlen(ch));
}

LabelForm read_default_label_form() { return sentence_globals().default_label_form; }

void write_default_label_form(LabelForm form) { sentence_globals().default_label_form = form; }

}  // namespace ribaso
