#include "tools/orvelle/console.h"

#include <cstring>

#include "complex/plain_text.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const Arguments&, ConsoleStreams&);
  const char* usage;
};

const Command kCommands[] = {
    {"eval", RunEvalCommand,
     "  orvelle eval [--rad] [--set NAME=VALUE]... EXPR...\n"
     "      Evaluates each EXPR in turn as Calculator's Solve does and prints its answer.\n"
     "      An expression holds at most 255 characters, as Calculator's input line does.\n"
     "      --rad          radian mode (the default is degrees)\n"
     "      --set N=V      sets variable N (a to f, x or y) to the value V, a complex number\n"
     "                     as Calculator writes one, e.g. --set a=3+j4\n"
     "      -              reads expressions from standard input, one per line (8-bit text,\n"
     "                     lines ending in LF, CR LF or CR)\n"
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
             "Exit status: 0 when everything succeeded, 1 when anything failed (input that is\n"
             "refused included), 2 for a usage error (an unknown option or a missing, extra or\n"
             "refused argument).\n",
             to);
}

}  // namespace

LineRead ReadTextLine(TextLines& lines, std::string& line, char* message, size_t size) {
  line.clear();
  size_t ending = 0;
  int c = 0;
  while ((c = std::fgetc(lines.in)) != EOF) {
    if (c == '\n' || c == '\r') {
      ending = 1;
      if (c == '\r') {
        const int next = std::fgetc(lines.in);
        if (next == '\n') {
          ending = 2;
        } else if (next != EOF) {
          std::ungetc(next, lines.in);
        }
      }
      break;
    }
    line += static_cast<char>(c);
  }
  if (line.empty() && ending == 0) return LineRead::kEnd;
  const bool start = lines.line == 0;
  const size_t mark = start ? Utf8MarkLength(line.data(), line.data() + line.size()) : 0;
  const TextPlace place{lines.offset + mark, lines.line + 1, start};
  if (!CheckPlainText(line.data() + mark, line.data() + line.size(), lines.name, place, message,
                      size))
    return LineRead::kRefused;
  line.erase(0, mark);
  lines.offset += mark + line.size() + ending;
  ++lines.line;
  return LineRead::kLine;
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
      int status = c.run(Arguments(args.begin() + 1, args.end()), io);
      if (status == kExitUsage) PrintUsage(io.err);
      return status;
    }
  }
  std::fprintf(io.err, "orvelle: unknown command '%s'\n", args[0].c_str());
  PrintUsage(io.err);
  return kExitUsage;
}
