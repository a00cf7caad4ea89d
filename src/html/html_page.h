// The frame of the HTML sheet: the head with its style sheet, sized for
// screens of any width and, in print, for the paper of the style header;
// and the end of the page.
#pragma once

#include <string>

#include "html/html_sheet_writer.h"

namespace ribaso {

// Everything up to the opening of the sheet; `text_class` sizes the text
// between the passages.
std::string page_head(const std::string &title, PrintPage paper, const std::string &text_class);
std::string page_end();

}  // namespace ribaso
