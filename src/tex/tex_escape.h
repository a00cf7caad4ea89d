// User text on its way into TeX. Every TeX special character is written in a
// form that prints it, so that nothing a user types is read by TeX as a
// command, a comment, a group, a parameter or math.
#pragma once

#include <string>
#include <string_view>

namespace ribaso {

// The ten characters TeX gives a meaning of its own, and "<", ">" and "|",
// which the default text font of upLaTeX prints as other glyphs.
inline constexpr const char *kTexSpecials = "\\{}%$#&^_~<>|";
// Those of them that the document commands never read as syntax. Document
// lines escape these first (tex_form) and the rest ("#", "&", "$") in
// the pieces left after the commands have read their syntax.
inline constexpr const char *kTexSpecialsWithoutSyntax = "\\{}%^_~<>|";
inline constexpr const char *kTexSpecialsOfSyntax = "#&$";

// `text` with every character of `specials` in its printing form, and every
// ASCII control character other than tab and line end, which TeX refuses,
// as the geta mark 〓.
std::string escape_tex(std::string_view text, const char *specials = kTexSpecials);

}  // namespace ribaso
