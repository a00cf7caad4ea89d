// Capacities of the TeX generator. Input that exceeds one of them is reported
// with the file, the line and the limit; nothing is cut without a message.
#pragma once

namespace ribaso {

// Name tables are compared as fixed 16-byte entries: five kanji and a NUL.
inline constexpr int kNameSize = 16;
// A settings entry longer than this is a broken file, not a setting.
inline constexpr int kIniEntryMax = 4095;
// Style header lines are LaTeX preamble lines; longer ones are reported.
inline constexpr int kHeaderLineMax = 4095;
// A preamble opens few environments; the closing list is kept this short.
inline constexpr int kHeaderEnvMax = 7;
inline constexpr int kHeaderEnvNameMax = 12;
// Document commands nest lists, columns and spacing only a few levels deep.
inline constexpr int kNestEnvMax = 10;
inline constexpr int kNestEnvNameMax = 23;
// "[%.1lf]" of a sensible line adjustment fits easily in this.
inline constexpr int kLineAdjustComMax = 15;
// Document lines, and the pieces cut out of them for titles and items, are
// short in an exam sheet; longer ones are written whole but reported.
inline constexpr int kOriLineMax = 4095;
inline constexpr int kPieceMax = 63;
// TeX reads a source line into a fixed buffer; the character calls of a
// passage are broken into lines of about this many bytes.
inline constexpr int kTexLineMax = 2000;
// A choice list of an exam sheet holds at most ten choices; more are written but reported.
inline constexpr int kChoiceMax = 10;
inline constexpr int kQuestionMax = 63;
inline constexpr int kChoiceTextMax = 127;

}  // namespace ribaso
