// Derives the file names of a run: the inputs tried as given and with ".txt",
// the ".hd" of the style header, the ".tex" and ".org" outputs named after
// the plain text, and the style path below the style directory.
#include "driver/output_names.h"

#include <sys/stat.h>

namespace ribaso {

namespace {

constexpr const char *kTxt = ".txt";
constexpr const char *kAnswerSheetSuffix = "_answer.tex";

std::string file_name_part(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool names_anything(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool names_file(const std::string &path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

std::string with_default_extension(const std::string &name, const char *ext) {
  return file_name_part(name).find('.') == std::string::npos ? name + ext : name;
}

std::string with_replaced_extension(const std::string &name, const char *ext) {
  const std::string base = file_name_part(name);
  const std::size_t txt = std::char_traits<char>::length(kTxt);
  const bool ends_in_txt = base.size() > txt && base.ends_with(kTxt);
  return (ends_in_txt ? name.substr(0, name.size() - txt) : name) + ext;
}

std::string input_file_name(const std::string &name) {
  if (names_file(name)) return name;
  if (names_anything(name + kTxt)) return name + kTxt;
  if (names_anything(name)) return name;
  return with_default_extension(name, kTxt);
}

FileNames derive_file_names(const CommandLine &cl, const char *style_dir) {
  FileNames names;
  names.haku = input_file_name(cl.names[0]);
  names.tex = with_replaced_extension(cl.names[0], ".tex");
  names.org = with_replaced_extension(cl.names[0], ".org");
  if (cl.answer_sheet) names.answer = with_replaced_extension(cl.names[0], kAnswerSheetSuffix);
  if (cl.kunten) names.kunten = with_replaced_extension(cl.names[0], ".kunten.txt");
  if (cl.count > 1) names.kun = input_file_name(cl.names[1]);
  if (cl.count > 2) names.style = style_dir + with_default_extension(cl.names[2], ".hd");
  return names;
}

}  // namespace ribaso
