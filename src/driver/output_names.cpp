// Derives the file names of a run: the inputs tried as given and with ".txt",
// the ".hd" of the style header, the ".tex" and ".org" outputs named after
// the plain text, and the style path below the style directory. A name that would not fit kPathSize stops the
// run with a message that names it and the limit.
#include "driver/output_names.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace ribaso {

namespace {

const char *file_name_part(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Joins the first `len` bytes of `head` and `tail` into `out`.
int join(const char *head, std::size_t len, const char *tail, char *out) {
  out[0] = '\0';
  const std::size_t tail_len = std::strlen(tail);
  if (len + tail_len >= static_cast<std::size_t>(kPathSize)) return 1;
  std::memcpy(out, head, len);
  std::memcpy(out + len, tail, tail_len + 1);
  return 0;
}

int report_too_long(const char *argument, const char *ext) {
  std::printf("ファイル名%sに%sを付けると%dバイトを超えます。短い名前にしてください。\n", argument, ext,
              kPathSize - 1);
  return 9;
}

int report_style_too_long(const char *style_dir, const char *style_name) {
  std::printf("書式設定ファイルのパス%s%sが%dバイトを超えます。短い名前にしてください。\n", style_dir,
              style_name, kPathSize - 1);
  return 9;
}

}  // namespace

int with_default_extension(const char *name, const char *ext, char *out) {
  bool has_dot = std::strchr(file_name_part(name), '.') != nullptr;
  return join(name, std::strlen(name), has_dot ? "" : ext, out);
}

int with_replaced_extension(const char *name, const char *ext, char *out) {
  constexpr const char *kTxt = ".txt";
  const std::size_t len = std::strlen(name);
  const std::size_t txt = std::strlen(kTxt);
  const char *base = file_name_part(name);
  const bool ends_in_txt = std::strlen(base) > txt && std::strcmp(name + len - txt, kTxt) == 0;
  return join(name, ends_in_txt ? len - txt : len, ext, out);
}

int input_file_name(const char *name, char *out) {
  struct stat st {};
  if (stat(name, &st) == 0 && !S_ISDIR(st.st_mode)) return join(name, std::strlen(name), "", out);
  char with_txt[kPathSize];
  const int too_long = join(name, std::strlen(name), ".txt", with_txt);
  if (too_long == 0 && stat(with_txt, &st) == 0) return join(with_txt, std::strlen(with_txt), "", out);
  if (stat(name, &st) == 0) return join(name, std::strlen(name), "", out);
  return with_default_extension(name, ".txt", out);
}

int derive_file_names(const CommandLine &cl, const char *style_dir, FileNames *names) {
  *names = FileNames{};
  const char *haku = cl.names[0];
  if (input_file_name(haku, names->haku) != 0) return report_too_long(haku, ".txt");
  if (with_replaced_extension(haku, ".tex", names->tex) != 0) return report_too_long(haku, ".tex");
  if (with_replaced_extension(haku, ".org", names->org) != 0) return report_too_long(haku, ".org");
  if (cl.count > 1 && input_file_name(cl.names[1], names->kun) != 0) {
    return report_too_long(cl.names[1], ".txt");
  }
  if (cl.count > 2) {
    char style_name[kPathSize];
    if (with_default_extension(cl.names[2], ".hd", style_name) != 0)
      return report_too_long(cl.names[2], ".hd");
    if (join(style_dir, std::strlen(style_dir), style_name, names->style) != 0) {
      return report_style_too_long(style_dir, style_name);
    }
  }
  return kGoOn;
}

}  // namespace ribaso
