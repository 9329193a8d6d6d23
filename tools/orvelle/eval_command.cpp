// `orvelle eval`: Calculator's Solve on the command line.
#include <cctype>
#include <cstring>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/evaluator.h"
#include "complex/complex_text.h"
#include "complex/written_form.h"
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

constexpr const char* kStandardInput = "standard input";
// Room for a message about a value or the input, terminator included.
constexpr size_t kMessageSize = 256;

// Sets the variable to the value as another program writes one, or says why not.
bool SetVariable(Complex& variable, char name, const char* value, ConsoleStreams& io) {
  const WrittenOutcome outcome = ReadWrittenComplex(value, variable);
  if (outcome.reading == WrittenReading::kRead) return true;
  char reason[kMessageSize];
  DescribeWrittenRefusal(value, outcome, "Calculator", reason, sizeof reason);
  std::fprintf(io.err, "orvelle eval: cannot set %c: the value '%s' %s\n", name, value, reason);
  return false;
}

// Where an expression comes from, for the message that refuses it: "expression 2" of the
// arguments, or "line 3 of standard input".
struct ExpressionPlace {
  int index;      // of the expressions in turn, from 1
  int inputLine;  // of standard input, from 1; 0 for an argument
};

// Solves one expression with state and prints its line; returns whether it succeeded. A text
// longer than Calculator's input line is refused as that line would not hold it.
bool SolveOne(CalculatorState& state, std::string text, ExpressionPlace place,
              ConsoleStreams& io) {
  if (text.size() > static_cast<size_t>(kInputLineLength)) {
    if (place.inputLine > 0) {
      std::fprintf(io.err, "orvelle eval: line %d of %s", place.inputLine, kStandardInput);
    } else {
      std::fprintf(io.err, "orvelle eval: expression %d", place.index);
    }
    std::fprintf(io.err, " is longer than %d characters, the length of Calculator's input line\n",
                 kInputLineLength);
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
      const char name = static_cast<char>(std::tolower(static_cast<unsigned char>(assignment[0])));
      if (!SetVariable(*variable, name, assignment.c_str() + eq + 1, io)) return kExitUsage;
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
  TextLines input{io.in, kStandardInput};
  bool inputRefused = false;  // standard input is not text: it is read no further
  for (const std::string* expression : expressions) {
    if (expression) {
      allSucceeded &= SolveOne(state, *expression, ExpressionPlace{++index, 0}, io);
      continue;
    }
    if (inputRefused) continue;
    std::string line;
    char message[kMessageSize];
    LineRead read = LineRead::kEnd;
    while ((read = ReadTextLine(input, line, message, sizeof message)) == LineRead::kLine)
      allSucceeded &= SolveOne(state, line, ExpressionPlace{++index, input.line}, io);
    if (read == LineRead::kRefused) {
      std::fprintf(io.err, "orvelle eval: %s\n", message);
      allSucceeded = false;
      inputRefused = true;
    }
  }
  std::fflush(io.out);
  return allSucceeded ? kExitOk : kExitFailed;
}
