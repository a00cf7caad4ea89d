// The program as a whole: start-up, then the sentence loop.
#include "driver/run.h"

namespace ribaso {

int ribaso_main(int argc, char **argv) {
  RunFiles files;
  int status = start_run(argc, argv, &files);
  if (status != kGoOn) return status;
  return run_sentences(files);
}

}  // namespace ribaso
