/*
 * Calls UseDoublePrecision first, then runs the console on the standard streams.
 */
#include "real/fpu.h"
#include "tools/orvelle/console.h"

int main(int argc, char** argv) {
  UseDoublePrecision();
  ConsoleStreams io{stdin, stdout, stderr};
  return RunConsole(Arguments(argv + 1, argv + argc), io);
}
