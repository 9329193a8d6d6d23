#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "real/fpu.h"
#include "tools/orvelle/console.h"

int main(int argc, char** argv) {
  UseDoublePrecision();
#ifdef _WIN32
  // The commands read standard input as the bytes it holds, as they read files: the C
  // runtime's text mode would end it at a Ctrl+Z and take the CR out of each CR LF first.
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  ConsoleStreams io{stdin, stdout, stderr};
  return RunConsole(Arguments(argv + 1, argv + argc), io);
}
