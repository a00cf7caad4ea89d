// Prints the help text on standard output: how to call ribaso, the default
// extensions, the style headers that come with it, the options, the sentence
// rules the two texts must follow, and where to report problems.
#include "driver/usage.h"

#include <cstdio>

namespace ribaso {

namespace {

// clang-format off
const char *const kHelpLines[] = {
    "これは白文と訓読文からTeXのソースファイルを生成するプログラムです。\n",
    "ribasoに続いて、白文、訓読文、書式設定のファイルを記述してください。\n",
    "例：$ ribaso haku.txt kundoku.txt shosiki.hd\n",
    "それぞれは、スペースで区切ってください。\n",
    "なお、白文、訓読文のファイルは、.txt拡張子がついているものと見做しますので、xx.txt\n",
    "ファイルは、xxだけでも構いません。また、shosikiファイルも、.hd拡張子がついたものと\n",
    "見做しますので、shosikiだけで構いません。\n",
    "このパッケージには、uplatex用のB4,B5横のub4w,ub5w、およびA4縦のua4hと、lualatex用の\n",
    "B4,B5横のxb4w,xb5w、およびA4縦のxa4hを準備しています。\n",
    "このribasoには、次のようなオプションスイッチをつけることができます\n\n",
    "-t: これはribasoが使っている訓読文の文法解析がどの程度うまくいっているかを\n",
    "テストするためです。texファイルの生成と同時に、.orgという拡張子のファイル\n",
    "を生成します。解析内容については、.orgというファイルの冒頭を見てください。\n",
    "-k: 白文ファイルと同じ名前の.kunten.txtというファイルに、各文の訓点を一行に書き、その下に\n",
    "返り点の順に読み下した文を書きます。読み下しが書き下し文と違う文には×が付きます。\n",
    "-a: 問題用紙と同じ白文と訓読文から解答用紙も作ります。exam.txtならexam.texの隣に\n",
    "exam_answer.texを書きます。解答用紙では、節の読みや返り点を隠した字もすべて示し、\n",
    "白文の文書の行で「＠」（半角でも）の後に書いた解答を印刷します（問題用紙には出ません）。\n",
    "-v: これには、allとpartialがありますが、いずれも各プログラムのルーチンがどういった\n",
    "働きをしているかを吐き出してくれます。動きがおかしいようでしたら、できれば-v allオプション\n",
    "で吐き出されたログも含めて作者に連絡していただけると助かります。\n",
    "-h: この使用法を表示します。これをつけると後にファイル名等を指定しても終了します。\n\n",
    "ribasoは白文と訓読文を句点で一文を分け処理します。白文と訓読文は、\n",
    "かならず、一文を「。」で区切り、両者が一致していなければなりません。\n",
    "ただし、「・・。」と。のような場合は、「と。」までを一文と扱います。\n",
    "訓点をつけるべき白文は＜＞で囲んでください。\n",
    "白文、訓読文のファイルはテキストファイルの形式でであれば、拡張子はなんでもかまいません。\n",
    "ただ、txt以外の拡張子の場合には、必ず拡張子までつけて下さい。\n",
    "ただし、文字コードはUnicodeの符号であるutf-8専用です。\n",
    "Windowsなどでしばしば用いられるutf-16,utf-32などには対応していません。\n",
    "メモ帳などにコピーして保存したものを使ってください。\n",
    "なお、どうしても返点（送り仮名）の付け方がおかしい場合には、白文の当該漢字の下にxを「曰x」の\n",
    "ようにつけてみて下さい。ただし、これは「曰」に文法解析は行わないという意味であり、ただ出現順に\n",
    "返点を打つという意味なので、うまくいかない場合一文に複数回出現する他の箇所でも試してみて下さい。\n",
    "ただし、書き下し文でひらがなとなっている漢字には適用できません。\n",
    "\n",
    "不具合や質問は、README.mdの「Reporting problems」の節にある方法で\n",
    "報告していただけると助かります。\n",
};
// clang-format on

}  // namespace

void usage() {
  for (const char *line : kHelpLines) std::printf("%s", line);
}

}  // namespace ribaso
