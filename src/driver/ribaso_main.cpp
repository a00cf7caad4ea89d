// Entry point of the ribaso console program.
#include "driver/output_file.h"
#include "driver/run.h"

int main(int argc, char **argv) {
  ribaso::remove_outputs_on_interrupt();
  return ribaso::ribaso_main(argc, argv);
}
