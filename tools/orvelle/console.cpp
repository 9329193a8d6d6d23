/*
 * Picks the command named by the first argument and hands it the remaining arguments with the
 * caller's streams. One table ties each command's name to its function and its usage text, so
 * dispatch and help read the same entries. The command's exit status goes back to the caller
 * unchanged.
 */
#include "tools/orvelle/console.h"

#include <cstring>

namespace {

struct Command {
  const char* name;
  int (*run)(const Arguments&, ConsoleStreams&);
  const char* usage;
};

// The usage texts are printed in this order, and each ends in its own newline because fputs adds
// none.
const Command kCommands[] = {
    {"eval", RunEvalCommand,
     "  orvelle eval [--rad] [--set NAME=VALUE]... EXPR...\n"
     "      Evaluates each EXPR in turn as Calculator's Solve does and prints its answer.\n"
     "      --rad          radian mode (the default is degrees)\n"
     "      --set N=V      sets variable N (a to f, x or y) to the value V, e.g. --set a=3+j4\n"
     "      -              reads expressions from standard input, one per line\n"
     "      --             every argument after it is an expression\n"},
    {"solve", RunSolveCommand,
     "  orvelle solve [--exact] [--progress] [FILE | -]\n"
     "      Solves the linear system [A][x] = [b] in FILE (or standard input) as Matrix's\n"
     "      Solve does and prints det [A] and the unknowns x1 to xn.\n"
     "      The input holds the order n (2 to 32), then n rows of n coefficients of [A] and\n"
     "      that row's value of [b], separated by blanks; values such as 3+j4, -j, 2.5, 1e-3.\n"
     "      --exact        prints each value as its real and imaginary parts in 17 digits\n"
     "      --progress     writes the solver's progress to standard error\n"
     "      A singular system, or one whose det [A] or [x] is out of the range of numbers,\n"
     "      prints its values, then the reason on standard error, and exits with 1.\n"
     "  orvelle solve --estimate N [--real]\n"
     "      Prints how long this solver takes on this machine for a complex system of\n"
     "      order N (a real one with --real), from a short trial solve; a second line says\n"
     "      when memory keeps fewer sizes of minor than the order could use.\n"},
};

void PrintUsage(FILE* to) {
  std::fputs("Usage:\n", to);
  for (const Command& c : kCommands) std::fputs(c.usage, to);
  std::fputs("  orvelle --help\n"
             "Exit status: 0 when everything succeeded, 1 when anything failed, 2 for a usage "
             "error.\n",
             to);
}

}  // namespace

// Returns whether any byte was read, so an empty line still counts: "a\r\n\r\nb" gives "a", "",
// "b", then false.
bool ReadLine(FILE* in, std::string& line) {
  line.clear();
  // An int, since a char could not tell EOF from the byte 0xFF.
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  // Drops one CR at the end of the text; a CR inside the line stays.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

int RunConsole(const Arguments& args, ConsoleStreams& io) {
  if (args.empty()) {
    PrintUsage(io.err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(io.out);
    return kExitOk;
  }
  for (const Command& c : kCommands) {
    if (args[0] == c.name) {
      // The empty case has returned above, so begin() + 1 is valid; "eval 1+2" passes on just
      // "1+2".
      int status = c.run(Arguments(args.begin() + 1, args.end()), io);
      // The command has already written its specific reason, so the general usage follows it.
      if (status == kExitUsage) PrintUsage(io.err);
      return status;
    }
  }
  std::fprintf(io.err, "orvelle: unknown command '%s'\n", args[0].c_str());
  PrintUsage(io.err);
  return kExitUsage;
}
