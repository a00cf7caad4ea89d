// Parses the command line with getopt_long ("htkav:", --help and --html,
// GNU permutation, so options may stand among the file names), sets the
// switches of the run state, keeps the first three file names and reports
// the rest as ignored. Also prints the notices for a command line that names
// fewer than three files.
#include "driver/command_line.h"

#include <getopt.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "driver/usage.h"

namespace ribaso {

namespace {

// --help is the -h users type first; --html has no letter, so its value
// lies outside the short options.
constexpr int kHtmlOption = 256;
constexpr option kLongOptions[] = {{"help", no_argument, nullptr, 'h'},
                                   {"html", no_argument, nullptr, kHtmlOption},
                                   {nullptr, 0, nullptr, 0}};

// A word other than the two levels is a typing error like an unknown
// option: going on would hide it behind a run that looks normal.
int read_verbose_argument(const char *arg) {
  if (std::strcmp(arg, "all") == 0) {
    write_verbose(2);
  } else if (std::strcmp(arg, "partial") == 0) {
    write_verbose(1);
  } else {
    std::printf("Unknown Argument for v %s\n", arg);
    std::printf("-vの後にはallかpartialを書いてください。\n");
    return 1;
  }
  return kGoOn;
}

// `position` counts the file names from 0.
void take_file_name(const char *arg, int position, CommandLine *cl) {
  if (position >= kUsedArguments) {
    std::printf("余分な引数%sは無視します。\n", arg);
    return;
  }
  // A front end passes "" for the layout without a style header.
  if (position == kUsedArguments - 1 && arg[0] == '\0') return;
  cl->names[cl->count++] = arg;
}

}  // namespace

int parse_command_line(int argc, char **argv, CommandLine *cl) {
  *cl = CommandLine{};
  write_g_test(0);
  write_verbose(0);
  optind = 0;  // glibc starts a fresh scan, also when a test parses twice
  int c = 0;
  while ((c = getopt_long(argc, argv, "htkav:", kLongOptions, nullptr)) != -1) {
    switch (c) {
      case 'h':
        usage();
        return 1;
      case 't':
        write_g_test(1);
        break;
      case 'k':
        cl->kunten = true;
        break;
      case 'a':
        cl->answer_sheet = true;
        break;
      case kHtmlOption:
        cl->html = true;
        break;
      case 'v':
        if (read_verbose_argument(optarg) != kGoOn) return 1;
        break;
      default:
        // An unknown long option has no option character: name it whole.
        if (optopt == 0) {
          std::printf("error! '%c' '%s'\n", c, argv[optind - 1]);
        } else {
          std::printf("error! '%c' '%c'\n", c, optopt);
        }
        return 1;
    }
  }
  for (int i = optind; i < argc; ++i) take_file_name(argv[i], i - optind, cl);
  return kGoOn;
}

int report_missing_arguments(const CommandLine &cl) {
  if (cl.count == 0) {
    std::printf("処理対象のファイルがありません。処理対象は、テキスト形式で書かれた\n");
    std::printf("白文のファイルが必要です。拡張子が書かれていない場合は、txtが拡張\n");
    std::printf("子と見做します。Windowsのメモ帳などで保存するとtxtファイルになっ\n");
    std::printf("ているはずです。\n");
    std::printf("このプログラムは処理対象のファイルがないので用法説明をしてこのまま終了します。\n");
    usage();
    return 9;
  }
  if (cl.count == 1) {
    std::printf("書き下し文のファイルの指定がありません。このままでは、漢文の処理ができません。\n");
    std::printf("漢文の処理をするのであれば、このプログラムは中断します。\n");
  }
  if (cl.count < kUsedArguments) {
    std::printf("TeX用のヘッダファイルが指定されていません。TeX処理をするためには\n");
    std::printf("自分で書き加えるかやり直してください。\n");
  }
  return kGoOn;
}

}  // namespace ribaso
