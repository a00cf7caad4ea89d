// The style sheet follows the way textbooks set kanbun: vertical columns
// from right to left; each character a cell whose annotations sit in lanes
// beside the kanji (html_cell.h gives the lengths along the column). Across
// the column, in kanji widths: the left lane 0 to .5, the kanji .75 to 1.75,
// the right lane 2 to 2.5, a side line from 2.55 (up to .2 wide) and a label
// at 2.8 to 3.3.
// The quarter between a lane and the kanji is room for the font's box
// around the kanji, which in common Mincho fonts is 1.45 wide. On a
// screen the columns fill a band as high as the window and go on in the
// next band below, so a narrow window gets more bands instead of smaller
// characters; in print the columns run from page to page of the style
// header's paper, each page as high as the paper.
#include "html/html_page.h"

#include <cstdio>
#include <fstream>
#include <regex>

#include "html/html_text.h"

namespace ribaso {

namespace {

// clang-format off
constexpr const char *kStyle = R"CSS(
:root { color-scheme: light; }
html { font-family: "Hiragino Mincho ProN", "Yu Mincho", YuMincho, "BIZ UDMincho", "Noto Serif CJK JP", IPAexMincho, serif;
  font-size: 18px; background: #fff; color: #000; }
body { margin: 0; }
.sheet { writing-mode: vertical-rl; box-sizing: border-box; width: 100%; padding: 1.5rem;
  column-width: min(56rem, calc(100vh - 3rem)); column-gap: 3rem; column-fill: auto; line-height: 1.9; }
.sheet p, .sheet h1, .sheet h2, .sheet ol { margin: 0; }
.s0 { font-size: .875rem; } .s1 { font-size: 1.05rem; } .s2 { font-size: 1.25rem; } .s3 { font-size: 1.5rem; }
.s4 { font-size: 1.8rem; } .s5 { font-size: 2.15rem; } .s6 { font-size: 2.6rem; } .s7 { font-size: 3.1rem; }
.title { display: flex; justify-content: space-between; align-items: baseline; margin-block-end: 1em; }
.title h1 { font-weight: normal; }
h2 { font-weight: normal; margin-block: .5em; }
.tcy { text-combine-upright: all; }
ol { list-style: none; padding: 0; }
li .no { margin-inline-end: .5em; }
.choices { margin-block: .5em; }
.choices .question { margin-inline-end: 1em; }
.choices ol.inline, .choices ol.inline li { display: inline; }
.choices ol.inline li { margin-inline-end: 2em; }
.choices.brace { display: flex; align-items: center; }
.choices.brace ol { border-inline-start: 1px solid; border-radius: .6em .6em 0 0; padding-inline-start: .4em;
  margin-inline-start: .5em; }
.columns { column-fill: balance; column-gap: 2em; column-rule: 1px solid #999; }
.spacing { line-height: calc(1.9 * var(--spacing)); }
.push { text-align: end; }
.hskip { display: inline-block; }
.passage { margin-block: .5em; }
.blank { display: inline-block; width: 1em; height: 1em; color: transparent; box-shadow: inset 0 0 0 .06em #000; }
.answer { display: flex; align-items: flex-start; gap: .5em; margin-block: .5em; break-inside: avoid; }
.cells { display: flex; flex-direction: column; }
.cells .col { display: flex; }
.cells .col + .col { margin-block-start: -1px; }
.cell { display: block; flex: none; inline-size: 1.4em; block-size: 1.4em; border: 1px solid; box-sizing: border-box; }
.cell + .cell { margin-inline-start: -1px; }
.answer .ruled { flex: 1; }
.ruled .line { display: block; block-size: 1.8em; border-block-start: 1px solid; }
.ruled .line:last-child { border-block-end: 1px solid; }
.name-line { text-align: end; }
.name-line .field { margin-inline-start: 1em; white-space: nowrap; }
.name-line .box { display: inline-block; block-size: 1.4em; border: 1px solid; box-sizing: border-box;
  margin-inline-start: .25em; vertical-align: middle; }
.notes-heading { margin-block-start: .5em; }
.kanbun { line-height: 1; }
.nb { white-space: nowrap; }
.k { display: inline-block; position: relative; box-sizing: content-box; width: 1em; line-height: 1;
  padding: 0 .9em 0 .75em; margin: 0 .65em 0 calc(var(--w, 1.5) * .3em); vertical-align: top; }
.k .a { position: absolute; font-size: .5em; line-height: 1; white-space: nowrap; }
.a.r, .a.o { left: 4em; }
.a.r2, .a.o2, .a.m { left: 0; }
.a.lb { left: 5.6em; top: 0; }
.hy { position: absolute; left: 1.22em; top: 1em; bottom: 0; border-left: .06em solid; }
.ln { position: absolute; left: 2.55em; top: 0; bottom: 0; width: .06em; background: currentColor; }
.ln.double { width: .2em; background: none; border-left: .05em solid; border-right: .05em solid; box-sizing: border-box; }
.ln.wavy { width: .2em; background: url("data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 8' width='4' height='8'%3E%3Cpath d='M2 0Q4 2 2 4T2 8' fill='none' stroke='black' stroke-width='.8'/%3E%3C/svg%3E") repeat-y center / 100% .4em; }
.a, .hy, .ln, .yomi { -webkit-user-select: none; user-select: none; }
.yomi { position: absolute; width: 1px; height: 1px; margin: -1px; overflow: hidden; clip-path: inset(50%);
  white-space: nowrap; }
)CSS";
// clang-format on

std::string pt(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%gpt", x);
  return text;
}

std::string mm(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%gmm", x);
  return text;
}

// The page margin in print, in millimetres.
constexpr double kPrintMargin = 12.0;
constexpr double kLatexTextPt = 10.0;

struct NamedPaper {
  const char *option;
  double width, height;  // portrait, in millimetres
};
constexpr NamedPaper kPapers[] = {
    {"a3paper", 297.0, 420.0}, {"a4paper", 210.0, 297.0}, {"a5paper", 148.0, 210.0},
    {"b4paper", 257.0, 364.0}, {"b5paper", 182.0, 257.0},
};
// The root size that gives the normal text size (.s2, 1.25rem) `pt` points.
constexpr double kNormalToRoot = 1.0 / 1.25;

std::string print_style(PrintPage paper) {
  // In print the whole page is vertical, so the pages follow one another as
  // the columns do; a vertical sheet inside a horizontal page would be cut
  // into pages by its width.
  return "@page { size: " + mm(paper.width) + " " + mm(paper.height) + "; margin: " + mm(kPrintMargin) +
         "; }\n@media print { html { font-size: " + pt(paper.text_pt * kNormalToRoot) +
         "; writing-mode: vertical-rl; }"
         " .sheet { padding: 0; width: auto; columns: auto; } }\n";
}

}  // namespace

PrintPage print_page_of_style_header(const std::string &path) {
  PrintPage paper{210.0, 297.0, kLatexTextPt};
  std::ifstream in(path);
  std::string line;
  const std::regex documentclass(R"(\\documentclass\[([^\]]*)\])");
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, documentclass)) continue;
    const std::string options = "," + m[1].str() + ",";
    for (const NamedPaper &named : kPapers) {
      if (options.find(std::string(",") + named.option + ",") != std::string::npos) {
        paper.width = named.width;
        paper.height = named.height;
      }
    }
    if (options.find(",landscape,") != std::string::npos) paper = {paper.height, paper.width, paper.text_pt};
    for (const double pt : {10.0, 11.0, 12.0}) {
      if (options.find("," + std::to_string(static_cast<int>(pt)) + "pt,") != std::string::npos)
        paper.text_pt = pt;
    }
    break;
  }
  return paper;
}

std::string page_head(const std::string &title, PrintPage paper, const std::string &text_class) {
  return "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         html_escape(title) + "</title>\n<style>" + kStyle + print_style(paper) +
         "</style>\n</head>\n<body>\n<main class=\"sheet " + text_class + "\">\n";
}

std::string page_end() { return "</main>\n</body>\n</html>\n"; }

}  // namespace ribaso
