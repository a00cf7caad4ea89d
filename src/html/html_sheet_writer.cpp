// The HTML writer: document lines become paragraphs, headings and lists,
// passages a section of character cells with the reading text beside them
// for screen readers. The blocks that commands open ("/" closes the
// innermost) are kept on a stack and closed at the end of the page.
#include "html/html_sheet_writer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "html/html_cell.h"
#include "html/html_page.h"
#include "sentence/exam_parts.h"
#include "sentence/sentence_model.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

// Strips CR and LF in any mix from the end and leaves other white space. The result is a view into
// the caller's text, which must outlive it.
std::string_view without_line_end(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Document text as HTML: a reference "(key)" is set apart, everything else escaped.
std::string document_html(std::string_view text) {
  text = without_line_end(text);
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('(', at);
    // Without a "(" close becomes npos too, so the one test below covers either bracket missing;
    // the rest is then escaped as it stands.
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) {
      out += html_escape(text.substr(at));
      break;
    }
    out += html_escape(text.substr(at, open - at));
    // Full-width brackets replace the ASCII ones. The key runs to the first ")": in "(a(b)c)" it
    // is "a(b", and "c)" follows as ordinary text.
    out += "（<span class=\"ref\">" + html_escape(text.substr(open + 1, close - open - 1)) + "</span>）";
    at = close + 1;
  }
  return out;
}

constexpr double kMaxTiers = 10.0;
constexpr int kNormalSize = 2;  // 普通

// An index outside the table gives the class of the normal size, so a bad setting never makes up a
// class name.
std::string size_class(int size) {
  return "s" + std::to_string(size >= 0 && size < kTextSizeCount ? size : kNormalSize);
}

// A number after "=" as the commands read it; `fallback` when there is none.
double number_value(const DocumentCommand &c, double fallback, double low, double high) {
  if (!c.has_value) return fallback;
  char *end = nullptr;
  const double x = std::strtod(c.value.c_str(), &end);
  // strtod leaves end at the start when it finds no number; text after a number is ignored. A
  // value out of range gives the fallback and is not clamped: 12 with a high of 10 and a fallback
  // of 2 gives 2.
  return end == c.value.c_str() || x < low || x > high ? fallback : x;
}

// %g drops trailing zeros, so 2.0 is written "2" and 1.50 "1.5".
std::string decimal(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

std::string em(double x) { return decimal(x) + "em"; }

// Choice list text: an optional question after "$", the choices each after an "&".
struct ChoiceText {
  std::string question;
  std::vector<std::string> choices;
};

// "$Q&A&B" gives the question Q and the choices A and B. Whatever stands before the "$", or before
// the first "&" when there is no "$", is dropped; write_choices relies on this when a style name
// comes first.
ChoiceText split_choices(std::string_view text) {
  ChoiceText out;
  text = without_line_end(text);
  const std::size_t dollar = text.find('$');
  std::size_t amp = text.find('&', dollar == std::string_view::npos ? 0 : dollar + 1);
  // With no "&" amp is npos and the length comes out larger than the text; substr cuts it, so the
  // question takes all that is left.
  if (dollar != std::string_view::npos) out.question = std::string(text.substr(dollar + 1, amp - dollar - 1));
  while (amp != std::string_view::npos) {
    const std::size_t next = text.find('&', amp + 1);
    // An "&" with nothing after it still gives a choice, an empty one.
    out.choices.emplace_back(text.substr(amp + 1, next == std::string_view::npos ? next : next - amp - 1));
    amp = next;
  }
  return out;
}

}  // namespace

// The head is built from the member settings_, since the parameter has been moved from by then.
// The stream stays the caller's: nothing in this class closes it.
HtmlSheetWriter::HtmlSheetWriter(FILE *out, HtmlSheetSettings settings)
    : out_(out), settings_(std::move(settings)) {
  write(page_head(settings_.title, settings_.paper, size_class(settings_.question_size)));
}

void HtmlSheetWriter::write(const std::string &html) {
  if (out_ != nullptr) std::fputs(html.c_str(), out_);
}

// The entry must be opened before the push, while the surrounding block is still the innermost.
// Afterwards the check would see the new block, and a block nested in a list would stand outside
// any li element.
void HtmlSheetWriter::open_block(Block kind, const std::string &html, Numbering numbering) {
  enter_list_entry();
  write(html);
  open_.push_back(OpenBlock{kind, numbering, 0, false});
}

// A "/" with no block open changes nothing. The entry still open belongs to the block being
// closed, so it ends before the list does.
void HtmlSheetWriter::close_block() {
  if (open_.empty()) return;
  const OpenBlock block = open_.back();
  open_.pop_back();
  if (block.entry_open) write("</li>");
  write(block.kind == Block::list ? "</ol>\n" : "</div>\n");
}

// A bare entry is not counted in entries: text that comes before the first item leaves that item
// the number 1. Only the innermost block is looked at, because open_block has already seen to the
// lists further out.
void HtmlSheetWriter::enter_list_entry() {
  if (open_.empty() || open_.back().kind != Block::list || open_.back().entry_open) return;
  write("<li class=\"bare\">");
  open_.back().entry_open = true;
}

void HtmlSheetWriter::write_line(const std::string &html) {
  enter_list_entry();
  write(html.empty() ? "" : "<p>" + html + "</p>\n");
}

// Text before the command goes into the entry still open, as the new one starts only after it.
// Outside a list the body becomes a plain paragraph without a number.
void HtmlSheetWriter::write_item(const DocumentCommand &c) {
  if (!c.before.empty()) write_line(document_html(c.before));
  if (open_.empty() || open_.back().kind != Block::list) {
    write_line(document_html(c.body));
    return;
  }
  write_entry(document_html(c.body));
}

// The innermost block must be a list; write_item checks this, and choice_list has just opened one.
// The new entry stays open, so later lines and nested blocks fall into it until the next entry or
// close_block.
void HtmlSheetWriter::write_entry(const std::string &html) {
  OpenBlock &list = open_.back();
  if (list.entry_open) write("</li>");
  ++list.entries;
  write("<li><span class=\"no\">" + entry_number(list.numbering, list.entries) + "</span>" + html);
  list.entry_open = true;
}

// Works on a copy, so a style named here holds for this one command. An unknown name leaves the
// default of the settings in place.
Numbering HtmlSheetWriter::choice_numbering(const DocumentCommand &c) const {
  Numbering numbering = settings_.choices;
  if (c.has_value) choice_style_named(c.value, &numbering);
  return numbering;
}

void HtmlSheetWriter::write_choices(const DocumentCommand &c, bool brace) {
  const Numbering numbering = choice_numbering(c);
  // One value can hold both the style and the choices: "丸数字&春&夏" is matched by its beginning for
  // the style and split from the first "&", giving ① 春 and ② 夏.
  const ChoiceText text = split_choices(c.has_value ? c.value : c.body);
  // This list is written and closed in one go. It never enters the open_ stack, so a later "/"
  // closes the block around it.
  std::string html = brace ? "<div class=\"choices brace\">" : "<div class=\"choices row\">";
  if (!text.question.empty()) html += "<span class=\"question\">" + document_html(text.question) + "</span>";
  html += brace ? "<ol>" : "<ol class=\"inline\">";
  for (std::size_t i = 0; i < text.choices.size(); ++i) {
    html += "<li><span class=\"no\">" + entry_number(numbering, static_cast<int>(i) + 1) + "</span>" +
            document_html(text.choices[i]) + "</li>";
  }
  enter_list_entry();
  write(html + "</ol></div>\n");
}

// Each case goes through enter_list_entry, itself or in the method it calls, before its own
// markup; a new case must do the same, or its output may stand directly in a list.
void HtmlSheetWriter::write_command(const DocumentCommand &c) {
  switch (c.kind) {
    case DocumentCommandKind::title: {
      std::string html = "<header class=\"title\"><h1 class=\"" + size_class(settings_.title_size[0]) +
                         "\">" + document_html(c.body) + "</h1>";
      if (c.has_value) {
        html += "<p class=\"subtitle " + size_class(settings_.title_size[1]) + "\">" +
                document_html(c.value) + "</p>";
      }
      enter_list_entry();
      write(html + "</header>\n");
      break;
    }
    case DocumentCommandKind::main_question:
      enter_list_entry();
      write("<h2 class=\"" + size_class(settings_.main_question_size) + "\" style=\"padding-inline-start:" +
            em(settings_.main_question_indent) + "\">" + document_html(c.body) + "</h2>\n");
      break;
    case DocumentCommandKind::sub_questions:
      // Unlike a choice style, the named style is stored in settings_ and so also numbers the
      // later question lists that name none.
      if (c.has_value) question_style_named(c.value, &settings_.questions);
      open_block(Block::list, "<ol class=\"questions\">\n", settings_.questions);
      break;
    case DocumentCommandKind::choice_list: {
      // The list has to be on the stack before write_entry can add to it. The last choice stays
      // open for the lines that follow.
      open_block(Block::list, "<ol class=\"choices list\">\n", choice_numbering(c));
      // Choices written on the command line itself are its first entries.
      const ChoiceText text = split_choices(c.has_value ? c.value : c.body);
      // The question is closed at once and not counted, so the first choice still gets number 1.
      if (!text.question.empty()) write("<li class=\"bare\">" + document_html(text.question) + "</li>");
      for (const std::string &choice : text.choices) write_entry(document_html(choice));
      break;
    }
    case DocumentCommandKind::choice_row:
      write_choices(c, false);
      break;
    case DocumentCommandKind::choice_brace:
      write_choices(c, true);
      break;
    // The cast drops a fraction, so 2.5 gives 2 tiers; 0 and 12 lie outside the range and give the
    // default 2.
    case DocumentCommandKind::columns:
      // 段組 in vertical writing stacks tiers of columns, as many as the command names.
      open_block(Block::columns, "<div class=\"columns\" style=\"column-count:" +
                                     std::to_string(static_cast<int>(number_value(c, 2.0, 1.0, kMaxTiers))) +
                                     "\">\n");
      break;
    // Zero and negative factors fall below the lower limit and give 1.
    case DocumentCommandKind::spacing:
      open_block(Block::spacing, "<div class=\"spacing\" style=\"--spacing:" +
                                     decimal(number_value(c, 1.0, 0.01, 10.0)) + "\">\n");
      break;
    case DocumentCommandKind::line_skip:
      write_line(document_html(c.before));
      enter_list_entry();
      write("<div class=\"skip\" style=\"padding-block-start:" + em(number_value(c, 1.0, -100.0, 100.0)) +
            "\"></div>\n");
      break;
    case DocumentCommandKind::char_skip: {
      const double x = c.has_value ? std::strtod(c.value.c_str(), nullptr) : 1.0;
      std::string_view rest = c.has_value ? std::string_view(c.value) : std::string_view(c.body);
      const std::size_t space = rest.find_first_of(" ");
      // The full-width space takes three bytes, so it is searched for as a string; find_first_of
      // would stop at any one of its bytes.
      const std::size_t wide = rest.find("　");
      // npos is the largest value, so min picks whichever space was found, or the earlier of two.
      // For the value "2 abc" the gap is 2 and the rest " abc", its space kept.
      const std::size_t at = std::min(space, wide);
      rest = at == std::string_view::npos ? std::string_view() : rest.substr(at);
      write_line(document_html(c.before) + "<span class=\"hskip\" style=\"padding-inline-start:" +
                 em(x >= -100.0 && x <= 100.0 ? x : 1.0) + "\"></span>" + document_html(rest));
      break;
    }
    case DocumentCommandKind::push_right:
      enter_list_entry();
      write("<p class=\"push\">" + document_html(c.body) + "</p>\n");
      break;
    case DocumentCommandKind::answer_space:
      write_answer_space(c);
      break;
    case DocumentCommandKind::name_line:
      write_name_line(c);
      break;
    case DocumentCommandKind::notes:
      write_notes(c);
      break;
    // Lines that document_command writes itself.
    case DocumentCommandKind::text:
    case DocumentCommandKind::item:
    case DocumentCommandKind::unknown:
      break;
  }
}

// The TeX writer has said what is wrong with a size or a field list; the
// page takes the same defaults without saying it again.
void HtmlSheetWriter::write_answer_space(const DocumentCommand &c) {
  const AnswerSpaceSize size = answer_space_size(c);
  const std::string label = document_html(c.body);
  std::string html = "<div class=\"answer\">";
  if (!label.empty()) html += "<span class=\"label\">" + label + "</span>";
  if (size.lines) {
    html += "<div class=\"ruled\">";
    for (int i = 0; i < size.count; ++i) html += "<span class=\"line\"></span>";
  } else {
    // As many cells as the answer needs, so that both sheets stay alike.
    const int cells =
        std::max(size.count, static_cast<int>(written_characters(without_line_end(c.answer)).size()));
    // Zero or a negative setting would break the remainder below, hence the default.
    const int per_column = settings_.answer_cells > 0 ? settings_.answer_cells : kDefaultAnswerSpaceCells;
    html += "<div class=\"cells\">";
    for (int i = 0; i < cells; ++i) {
      // A column starts at each multiple of per_column, and all but the first close the one
      // before: 23 cells at 10 a column give 10, 10 and 3.
      if (i % per_column == 0) html += i == 0 ? "<span class=\"col\">" : "</span><span class=\"col\">";
      html += "<span class=\"cell\"></span>";
    }
    html += "</span>";
  }
  enter_list_entry();
  write(html + "</div></div>\n");
}

void HtmlSheetWriter::write_name_line(const DocumentCommand &c) {
  // Fields named by the command replace those of the settings as a whole. With no names at all
  // nothing is written, not even a list entry.
  const std::vector<std::string> names = name_fields_of(c.has_value ? c.value : settings_.name_fields);
  if (names.empty()) return;
  std::string html = "<p class=\"name-line\">";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last field gets its own width, since the name stands last in a list such as "組,番,氏名".
    const int room = i + 1 == names.size() ? kNameRoom : kNameFieldRoom;
    html += "<span class=\"field\">" + document_html(names[i]) +
            "<span class=\"box\" style=\"inline-size:" + em(room) + "\"></span></span>";
  }
  enter_list_entry();
  write(html + "</p>\n");
}

void HtmlSheetWriter::write_notes(const DocumentCommand &c) {
  const std::string heading = document_html(c.body);
  const std::string size = size_class(settings_.note_size);
  enter_list_entry();
  // The heading comes before open_block so that it stands outside the list.
  write("<p class=\"notes-heading " + size + "\">" + (heading.empty() ? kNoteHeading : heading) + "</p>\n");
  open_block(Block::list, "<ol class=\"notes " + size + "\">\n", Numbering::notes);
}

void HtmlSheetWriter::document_command(const DocumentCommand &c) {
  switch (c.kind) {
    case DocumentCommandKind::text:
      write_line(document_html(c.body));
      break;
    case DocumentCommandKind::item:
      write_item(c);
      break;
    case DocumentCommandKind::unknown:
      return;
    default:
      write_command(c);
      return;
  }
  // Only text and item lines get here. They are written first, so a "/" on the line closes the
  // block after the line's own text.
  if (c.closes) close_block();
}

// Opens the paragraph that sentence fills with cells while it gathers reading_; passage_close then
// writes the reading. The visible characters are hidden from screen readers, which would otherwise
// read both.
void HtmlSheetWriter::passage_open(const PassageMode &mode) {
  enter_list_entry();
  ++passages_;
  in_passage_ = true;
  reading_.clear();
  write("<section class=\"passage " + size_class(mode.size) + "\" style=\"--w:" + decimal(mode.width) +
        "\"><p class=\"kanbun\" aria-hidden=\"true\">");
}

namespace {

// Punctuation that must not begin a column, and brackets that must not end one.
bool closes_line(std::string_view c) { return c == "、" || c == "。" || c == "」" || c == "』" || c == "・"; }
bool opens_line(std::string_view c) { return c == "「" || c == "『"; }

// Cells with the characters that may not stand at the head or foot of a
// column kept together with their neighbour, as textbooks keep them.
class CellRun {
 public:
  // A cell waits in pending_ until the next character shows whether it must stay with it. For 「,
  // 春, 、 the bracket glues 春 and the comma joins them, so all three share one unbroken span.
  void add(std::string_view character, std::string cell) {
    const bool join = closes_line(character) || glue_next_;
    if (join && !pending_.empty()) {
      pending_ += cell;
      ++joined_;
    } else {
      flush();
      pending_ = std::move(cell);
    }
    glue_next_ = opens_line(character);
  }
  // Flushes the cell still waiting; without this the last one would be lost. The run is used up
  // afterwards.
  std::string take() {
    flush();
    return std::move(html_);
  }

 private:
  void flush() {
    html_ += joined_ > 0 ? "<span class=\"nb\">" + pending_ + "</span>" : pending_;
    pending_.clear();
    joined_ = 0;
  }
  std::string html_;
  std::string pending_;
  int joined_ = 0;
  bool glue_next_ = false;
};

}  // namespace

void HtmlSheetWriter::sentence(const SheetSentence &sentence) {
  CellRun cells;
  std::string plain;
  // The characters end at the size of kan or at its first null entry, whichever comes first. kaeri
  // may be shorter, so it is checked separately.
  for (std::size_t i = 0; i < sentence.kan.size() && sentence.kan[i] != nullptr; ++i) {
    const kan_entry &kan = *sentence.kan[i];
    const bool hyphen =
        i < sentence.kaeri.size() && sentence.kaeri[i] != nullptr && sentence.kaeri[i]->juku == 1;
    const std::string_view written = kan.iteration_mark[0] != '\0' ? kan.iteration_mark : kan.kanji;
    cells.add(written, character_cell(kan, hyphen));
    plain += written;
  }
  for (std::size_t at = 0; at < sentence.tail.size();) {
    const std::string ch(
        sentence.tail.substr(at, static_cast<std::size_t>(char_span(sentence.tail.data() + at))));
    // Moves on by at least one byte, so the loop ends even where char_span gives 0.
    at += ch.empty() ? 1 : ch.size();
    // Characters of one or two bytes and those of class 0 are left out of both the cells and the
    // plain text.
    if (ch.size() <= 2 || is_utf_kan_or_yaku(ch.c_str()) == 0) continue;
    cells.add(ch, bare_cell(ch));
    plain += ch;
  }
  // The reading as the reading text has it, its kana in hiragana as a
  // reader speaks them; a sentence without one has its characters stand in.
  reading_ +=
      spoken_kana(sentence.reading_as_typed.empty() ? std::string_view(plain) : sentence.reading_as_typed);
  // A pause between two sentences whose reading lacks its full stop.
  if (plain.ends_with("。") && !reading_.ends_with("。")) reading_ += "。";
  write(cells.take());
}

void HtmlSheetWriter::passage_close() {
  // finish calls this as well, so a passage already closed must write nothing more.
  if (!in_passage_) return;
  in_passage_ = false;
  // Read aloud in place of the kanji, which stand in Chinese order.
  write("</p><p class=\"yomi\" lang=\"ja\" id=\"yomi-" + std::to_string(passages_) + "\">" +
        html_escape(reading_) + "</p></section>\n");
}

// Ends things from the inside out: the passage, which may lie inside open blocks, then the blocks,
// then the page. To be called once, after the last command.
void HtmlSheetWriter::finish() {
  passage_close();
  while (!open_.empty()) close_block();
  write(page_end());
}

}  // namespace ribaso
