// Entry point of the ribaso console program.
#include "driver/run.h"

int main(int argc, char **argv) { return ribaso::ribaso_main(argc, argv); }
