// Writes the analysis report to out_file(): the header that explains the
// columns, and for each sentence its plain and reading text and one line per
// kan_entry with okurigana, reading order, repetition code, property word and
// connection verdict, so a user can judge how the reading text was understood.
// Without a report, a sentence worth checking is echoed to the console and
// the log instead.
#include "sentence/sentence_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/run_state.h"
#include "sentence/sentence_model.h"
#include "sentence/sentence_state.h"

namespace ribaso {

namespace {

// Bytes of `s` without a trailing newline, for "%.*s".
int without_newline(const char *s) {
  std::size_t len = std::strlen(s);
  if (len > 0 && s[len - 1] == '\n') --len;
  return static_cast<int>(len);
}

// One report line for entry i, showing `connection` in the 繋がり column.
// One report line for entry i, showing `connection` in the 繋がり column,
// into `line` (kEntryLineSize bytes, room for the longest okurigana and label).
constexpr std::size_t kEntryLineSize = 512;
void entry_line(char *line, int i, const kan_entry *e, std::int32_t connection) {
  // A kana is 3 bytes but 2 columns wide: one byte more of field width per
  // kana keeps the okurigana column 24 columns wide on screen.
  int width = -(24 + e->okuri_len / 3);
  std::snprintf(line, kEntryLineSize,
                "%02d:%5s:送り仮名:%*s: 訓順:%02d 重複:%08ld 性質:%08ld 繋がり=%03d is_dosi= %03d %s%s\n", i,
                e->kanji, width, e->okuri, e->kunjun, static_cast<long>(e->dup),
                static_cast<long>(e->property), connection, e->is_dosi, e->label != nullptr ? "ラベル: " : "",
                e->label != nullptr ? e->label->text : "");
}

// clang-format off
const char *const kHeaderLines[] = {
    "このファイルは、訓読文（書き下し文）から漢文の語順が正しく判定されていることを判断するためのものです。\n",
    "処理している各文について、白文、訓読文が出ます。次に漢字の位置が00〜100の数字、白文中の当該漢字、\n",
    "送り仮名（平仮名が漢字にしたもの、再読文字の送り仮名は出ません）、訓読順序（これから返点が打たれます）、\n",
    "文中の漢字の重複（０だと重複はありません）、性質（ここに、訓読文でひらがなにする、副詞、特殊な返読\n",
    "などの属性がつけてあります。ただ、あくまで可能性です、-1であれば属性がありません）、\n",
    "そして、最後に、繋がりとなっているのが、語順の判断です。内容は以下のとおりです。\n",
    "000 は、訓読文中で、ひらがなとなっている漢字、もしくは置字。句読点もこうなります。\n",
    "444 は漢字の繋がり（順読か、返読）がこの文法解析で妥当と判断されたもの\n",
    "-93は、後の漢字との繋がりがこの文法解析で不当と判断されたもの\n",
    "−92は、前の漢字との繋がりがこの文法解析で不当と判断されたもの\n",
    "-95は、前後の漢字との繋がりがいずれもこの文法解析で不当と判断されたもの\n",
    "-91は、繋がりの不当性に熟語等の問題が考えられるもの\n",
    "999は、繋がりの妥当性が判定できなかったもの\n",
    "但し、999でも訓点が打てなかったとは言えません。訓順を確認してみて下さい。\n\n",
    "なお、以上の判定はあくまで訓点を打つ最終段階の状態を示します。漢字に訓読順を当てはめる段階では\n",
    "何度か、同様な判定を行い、最も蓋然性の高い訓読順を当てはめる操作がされています。\n\n\n",
    "ーーーー解析結果ーーーー\n",
};
// clang-format on

}  // namespace

void org_file_usage() {
  FILE *out = out_file();
  if (out == nullptr) return;
  for (const char *line : kHeaderLines) std::fputs(line, out);
}

void out_put_kan_index(const char *plain, const char *reading, int n) {
  FILE *out = out_file();
  if (out == nullptr) return;
  const char *kun = reading != nullptr ? reading : "";
  const int len = without_newline(plain);
  std::fprintf(out, "文番号:%d:白文:%.*s\n", n, len, plain);
  std::fprintf(out, "文番号:%d:訓読文:%s\n", n, kun);
  if (read_non_sai_okiji() != 0) {
    std::printf("文番号:%d:白文:%.*s\n", n, len, plain);
    std::printf("文番号:%d:訓読文:%s\n", n, kun);
  }
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    char line[kEntryLineSize];
    entry_line(line, i, e, e->tuduki);
    std::fputs(line, out);
  }
}

void keep_failed_walk(const char *plain, const char *reading, int n, int error_point,
                      const std::int32_t *connection) {
  if (out_file() == nullptr) return;
  char head[64];
  std::snprintf(head, sizeof head, "temp_error_point = %d\n", error_point);
  std::string &block = sentence_globals().failed_walk_block;
  block = head;
  block += "文番号:" + std::to_string(n) +
           ":白文:" + std::string(plain, static_cast<std::size_t>(without_newline(plain))) + "\n";
  block += "文番号:" + std::to_string(n) + ":訓読文:" + (reading != nullptr ? reading : "") + "\n";
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i) {
    char line[kEntryLineSize];
    entry_line(line, i, e, connection[i]);
    block += line;
  }
}

void write_failed_walk() {
  FILE *out = out_file();
  std::string &block = sentence_globals().failed_walk_block;
  if (out != nullptr) std::fputs(block.c_str(), out);
  block.clear();
}

void echo_sentence(const char *plain, const char *reading, int n) {
  const int len = without_newline(plain);
  log_write("文番号:");
  log_printf("%d", n);
  log_write(":白 文:");
  log_printf("%.*s", len, plain);
  log_write("\n");
  log_write("文番号:");
  log_printf("%d", n);
  log_write(":訓読文:");
  log_printf("%s", reading);
  log_write("\n");
  std::printf("文番号:%d:白　文:%.*s\n", n, len, plain);
  std::printf("文番号:%d:訓読文:%s\n", n, reading);
}

void org_file_message_with_int(const char *before, int value, const char *after) {
  FILE *out = out_file();
  if (out == nullptr) return;
  std::fprintf(out, "%s%d%s\n", before, value, after);
}

}  // namespace ribaso
