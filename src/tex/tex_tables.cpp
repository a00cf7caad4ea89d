// Every name the settings files and document commands are read with, and
// every macro, environment and unit the output is written with, in one place
// so that the output's contract with the TeX macro package can be read here.
#include "tex/tex_tables.h"

namespace ribaso {

const char moji_size_kan[kSizeCount][kNameSize] = {"より小", "小", "普通", "やや大",
                                                   "より大", "大", "特大", "最大"};
const char kundoku_mode[kKunModeCount][kNameSize] = {"すべて", "一部読み", "返点のみ", "仮名のみ", "なし"};
const char label_form_index[kLabelFormCount][kNameSize] = {
    "数字のみ",   "まる数字",   "英字小のみ", "英字大のみ", "括弧数字", "括弧英字小", "アイウ", "丸アイウ",
    "括弧アイウ", "括弧英字大", "角括弧英字", "角括弧数字", "丸英字大", "丸英字小",   "注番号"};
const char enum_shomon_index[kShomonStyleCount][kNameSize] = {"問一", "問１", "問1", "（1）"};
const char enum_form_index[kChoiceStyleCount][kNameSize] = {"アイウ", "丸数字", "丸アイウ", "漢数字",
                                                            "イロハ"};
const char init_com_list[kKanComKeyCount][kNameSize] = {"KUNSTYLE",      "KANSIZE", "LFWIDTH", "LINEADJUST",
                                                        "STANDARDLABEL", "KANHEAD", "ENVCOMM", "LABELFORM",
                                                        "NAKABOU",       "NAKAGURO"};
const char init_mondai_list[kMondaiKeyCount][kNameSize] = {
    "TITLESIZE",  "SUBTITLE",   "DAIMONSIZE", "DAIMONPOS",   "MONDAISEZE",
    "SHOMONFORM", "ITEM_LABEL", "NOTESIZE",   "ANSWERCELLS", "NAMEFIELDS"};

// Index = 2 × position of the group letter in head_index, + 1 with a label.
const char *const kan_head_list[10] = {"\\KAN",    "\\CKAN", "\\BKAN",  "\\BBKAN", "\\NBKAN",
                                       "\\BNBKAN", "\\NKAN", "\\BNKAN", "\\QKAN",  "\\BQKAN"};
const char *const label_list[kLabelFormCount] = {
    "\\nsujitoi",      "\\marusujitoi", "\\eimojitoi",     "\\Eimojitoi",     "\\kakkosujitoi",
    "\\kakkoeijitoi",  "\\kaiutoi",     "\\marukaiutoi",   "\\kakkokaiutoi",  "\\kakkoEimojitoi",
    "\\kakuEimojitoi", "\\kakusujitoi", "\\maruEimojitoi", "\\marueimojitoi", "\\chuutoi"};
const char *const zatu_con[2] = {"\\CL", "\\NG"};
const char *const blank_box = "\\ribasoblank";
const char *const upright_number = "\\ribasotcy";
const char *const moji_size_list[kSizeCount] = {"\\scriptsize", "\\small", "\\normalsize", "\\large",
                                                "\\Large",      "\\LARGE", "\\huge",       "\\Huge"};
const char *const moji_unit_list[4] = {"zw", "\\zw", "zh", "\\zh"};
const char *const h_skip[2] = {"\\kern", "\\hskip"};
const char *const v_skip = "\\vskip";
const double st_moji_width = 1.7;

const char *const enum_myitem_label[kChoiceStyleCount] = {"\\myitemaiu", "\\myitemmsuji", "\\myitemmaiu",
                                                          "\\myitemksuji", "\\myitemiroha"};
const char *const enum_item_label[kChoiceStyleCount] = {"[kk", "[ms", "[mk", "[ks", "[ki"};
const char *const enum_shomon_label[kShomonStyleCount] = {"[label=問\\kansuji*]", "[zs]",
                                                          "[label=問\\rensuji{\\arabic*}]", "[kz]"};
// How far a bracketed choice list is raised, by the size of the question text.
const float raise_value[kSizeCount] = {0.0f, -0.6f, 0.6f, -0.2f, -0.12f, 0.0f, 0.0f, 0.0f};

const char *const combined_mark[std::size(kCombinedMarks)] = {"\\IR", "\\JR", "\\KR", "\\TR"};

const char *const env_name[6] = {"spacing", "description", "enumerate", "multicols", "minipage", "tabular"};

}  // namespace ribaso
