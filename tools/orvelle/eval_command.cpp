// `orvelle eval`: Calculator's Solve on the command line.
#include <cctype>
#include <cstring>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/evaluator.h"
#include "complex/complex_text.h"
#include "tools/orvelle/console.h"

namespace {

Complex* VariableByName(CalculatorState& state, const std::string& name) {
  if (name.size() != 1) return nullptr;
  switch (std::tolower(static_cast<unsigned char>(name[0]))) {
    case 'a': return &state.a;
    case 'b': return &state.b;
    case 'c': return &state.c;
    case 'd': return &state.d;
    case 'e': return &state.e;
    case 'f': return &state.f;
    case 'x': return &state.x;
    case 'y': return &state.y;
    default: return nullptr;
  }
}

// Solves one expression with state and prints its line; returns whether it succeeded.
bool SolveOne(CalculatorState& state, std::string text, int index, ConsoleStreams& io) {
  if (text.size() > static_cast<size_t>(kMaxExpressionLength)) {
    std::fprintf(io.err, "orvelle: expression %d is longer than %d characters\n", index,
                 kMaxExpressionLength);
    return false;
  }
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  // The tokenizer's warning is reported even when the evaluation then fails and its error
  // text takes the message buffer.
  char warning[kEvalMessageSize] = "";
  {
    std::vector<Token> tokens(kTokenCapacity);
    Tokenize(text.c_str(), tokens.data(), warning);
  }
  if (warning[0]) std::fprintf(io.err, "%s\n", warning);

  char message[kEvalMessageSize] = "";
  Complex result{0.0, 0.0};
  if (!SolveExpression(state, text.c_str(), result, message)) {
    std::fprintf(io.out, "ERROR: %s\n", message);
    return false;
  }
  char answer[kComplexTextSize];
  FormatComplex(result, answer);
  std::fprintf(io.out, "%s\n", answer);
  return true;
}

}  // namespace

int RunEvalCommand(const Arguments& args, ConsoleStreams& io) {
  // One state for the whole command, from the start-up contents: ans carries from one
  // expression to the next.
  CalculatorState state = kCalculatorStartUp;
  // All options are checked before anything is evaluated. A null entry stands for the
  // expressions of standard input.
  std::vector<const std::string*> expressions;
  bool optionsEnded = false;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (optionsEnded || a.empty() || a[0] != '-') {
      expressions.push_back(&a);
    } else if (a == "-") {
      expressions.push_back(nullptr);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--rad") {
      state.angleMode = RadianMode;
    } else if (a == "--set" || a.rfind("--set=", 0) == 0) {
      if (a == "--set" && k + 1 >= args.size()) {
        std::fputs("orvelle eval: --set needs NAME=VALUE\n", io.err);
        return kExitUsage;
      }
      const std::string assignment = a == "--set" ? args[++k] : a.substr(6);
      size_t eq = assignment.find('=');
      Complex* variable =
          eq == std::string::npos ? nullptr : VariableByName(state, assignment.substr(0, eq));
      if (!variable) {
        std::fprintf(io.err,
                     "orvelle eval: cannot set '%s': use NAME=VALUE, NAME one of a to f, x, y\n",
                     assignment.c_str());
        return kExitUsage;
      }
      ParseComplex(assignment.c_str() + eq + 1, *variable);
    } else {
      std::fprintf(io.err,
                   "orvelle eval: unknown option '%s' (put -- before an expression that "
                   "starts with '-')\n",
                   a.c_str());
      return kExitUsage;
    }
  }
  if (expressions.empty()) {
    std::fputs("orvelle eval: no expression given\n", io.err);
    return kExitUsage;
  }

  bool allSucceeded = true;
  int index = 0;
  for (const std::string* expression : expressions) {
    if (expression) {
      allSucceeded &= SolveOne(state, *expression, ++index, io);
      continue;
    }
    std::string line;
    while (ReadLine(io.in, line)) allSucceeded &= SolveOne(state, line, ++index, io);
  }
  std::fflush(io.out);
  return allSucceeded ? kExitOk : kExitFailed;
}
