// `orvelle solve`: Matrix's Solve on a system read from a file or standard input.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "complex/complex_text.h"
#include "complex/number_text.h"
#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"
#include "matrix/solve_time.h"
#include "tools/orvelle/console.h"

namespace {

constexpr int kExactDigits = 17;
constexpr int kEstimateDigits = 4;
constexpr size_t kNumberTextSize = 32;
constexpr const char* kDeterminantPhase = "Finding Determinant";
constexpr const char* kCramerPhase = "Solving Matrix";

// The hook is a plain function: what it writes to and the phase it names live here.
FILE* g_progressStream = nullptr;
const char* g_progressPhase = nullptr;

// The progress as Matrix's status bar words it, one line per call; never asks to stop.
int PrintProgress(int block, int total) {
  std::fprintf(g_progressStream, "%s, Block %i of %i\n", g_progressPhase, block, total);
  std::fflush(g_progressStream);
  return 1;
}

// A whole number from kMinOrder to kMaxOrder, nothing else.
bool ReadOrder(const std::string& word, int& order) {
  if (word.empty() || word.size() > 2) return false;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < kMinOrder || value > kMaxOrder) return false;
  order = value;
  return true;
}

bool ReadAll(FILE* from, std::string& text) {
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0) text.append(buffer, n);
  return !std::ferror(from);
}

// The input text: the named file, or standard input for "-" or no name. On failure the
// message has been written.
bool ReadInput(const std::string* path, ConsoleStreams& io, std::string& text) {
  if (!path || *path == "-") {
    if (ReadAll(io.in, text)) return true;
    std::fputs("orvelle solve: cannot read standard input\n", io.err);
    return false;
  }
  FILE* file = std::fopen(path->c_str(), "rb");
  if (!file) {
    std::fprintf(io.err, "orvelle solve: cannot open '%s': %s\n", path->c_str(),
                 std::strerror(errno));
    return false;
  }
  const bool read = ReadAll(file, text);
  const int error = errno;
  std::fclose(file);
  if (!read) {
    std::fprintf(io.err, "orvelle solve: cannot read '%s': %s\n", path->c_str(),
                 std::strerror(error));
  }
  return read;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t k = 0;
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (k < text.size()) {
    while (k < text.size() && blank(text[k])) ++k;
    const size_t start = k;
    while (k < text.size() && !blank(text[k])) ++k;
    if (k > start) words.push_back(text.substr(start, k - start));
  }
  return words;
}

// Fills [A] and [b] of the model from the words: the order, then each row's coefficients
// followed by its element of [b]. On failure the message has been written.
bool ReadSystem(const std::vector<std::string>& words, MatrixModel& model, FILE* err) {
  if (words.empty()) {
    std::fputs("orvelle solve: the input is empty; it must start with the order\n", err);
    return false;
  }
  int n = 0;
  if (!ReadOrder(words[0], n)) {
    std::fprintf(err, "orvelle solve: the order must be a whole number from %d to %d, not '%s'\n",
                 kMinOrder, kMaxOrder, words[0].c_str());
    return false;
  }
  const size_t needed = static_cast<size_t>(n) * (n + 1);
  const size_t given = words.size() - 1;
  if (given != needed) {
    std::fprintf(err,
                 "orvelle solve: order %d needs %d rows of %d values (%zu in all) after the "
                 "order, but the input has %s%zu\n",
                 n, n, n + 1, needed, given < needed ? "only " : "", given);
    return false;
  }
  model.chosenOrder = n;
  ResetForOrder(model, n);
  const std::string* word = &words[1];
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      ParseComplex((word++)->c_str(), model.coefficients.elements[r * n + c]);
    }
    ParseComplex((word++)->c_str(), model.outputs.elements[r]);
  }
  return true;
}

void PrintValue(FILE* out, const char* label, const Complex& z, bool exact) {
  if (!exact) {
    char text[kComplexTextSize];
    FormatComplex(z, text);
    std::fprintf(out, "%s = %s\n", label, text);
    return;
  }
  char re[kNumberTextSize];
  char im[kNumberTextSize];
  FormatDouble(z.re, kExactDigits, re, sizeof re);
  FormatDouble(z.im, kExactDigits, im, sizeof im);
  std::fprintf(out, "%s = %s %s\n", label, re, im);
}

int PrintEstimate(const std::string& orderText, ConsoleStreams& io) {
  int n = 0;
  if (!ReadOrder(orderText, n)) {
    std::fprintf(io.err, "orvelle solve: --estimate needs an order from %d to %d, not '%s'\n",
                 kMinOrder, kMaxOrder, orderText.c_str());
    return kExitUsage;
  }
  double value = 0.0;
  const char* unit = nullptr;
  ScaleSolveTime(EstimateSolveSeconds(n), value, unit);
  char number[kNumberTextSize];
  FormatDouble(value, kEstimateDigits, number, sizeof number);
  std::fprintf(io.out, "%s %s\n", number, unit);
  std::fflush(io.out);
  return kExitOk;
}

// The two phases of Matrix's Solve on the model, reporting progress when asked.
bool SolveModel(MatrixModel& model, bool progress, FILE* err) {
  const ProgressCallback hook = progress ? PrintProgress : nullptr;
  g_progressStream = err;

  g_progressPhase = kDeterminantPhase;
  progressHook = hook;
  model.determinant = MatrixDeterminant(model.coefficients);

  const int n = model.coefficients.order;
  model.outputs.order = n;
  model.solution.order = n;
  g_progressPhase = kCramerPhase;
  progressHook = hook;
  const bool solved =
      SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution);
  if (!solved) model.solution.order = 0;

  progressHook = nullptr;
  g_progressPhase = nullptr;
  return solved;
}

}  // namespace

int RunSolveCommand(const Arguments& args, ConsoleStreams& io) {
  bool exact = false;
  bool progress = false;
  const std::string* path = nullptr;  // none: standard input
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--exact") {
      exact = true;
    } else if (a == "--progress") {
      progress = true;
    } else if (a == "--estimate" || a.rfind("--estimate=", 0) == 0) {
      if (a == "--estimate" && k + 1 >= args.size()) {
        std::fputs("orvelle solve: --estimate needs an order\n", io.err);
        return kExitUsage;
      }
      return PrintEstimate(a == "--estimate" ? args[k + 1] : a.substr(11), io);
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(io.err, "orvelle solve: unknown option '%s'\n", a.c_str());
      return kExitUsage;
    } else if (path) {
      std::fprintf(io.err, "orvelle solve: one input only, but '%s' follows '%s'\n", a.c_str(),
                   path->c_str());
      return kExitUsage;
    } else {
      path = &a;
    }
  }

  std::string text;
  if (!ReadInput(path, io, text)) return kExitUsage;
  if (!ReadSystem(SplitWords(text), matrixModel, io.err)) return kExitUsage;

  if (!SolveModel(matrixModel, progress, io.err)) {
    std::fputs("orvelle solve: Matrix Solution Error!!!\n", io.err);
    return kExitFailed;
  }
  PrintValue(io.out, "Det[A]", matrixModel.determinant, exact);
  for (int i = 0; i < matrixModel.solution.order; ++i) {
    const std::string label = "x" + std::to_string(i + 1);
    PrintValue(io.out, label.c_str(), matrixModel.solution.elements[i], exact);
  }
  std::fflush(io.out);
  return kExitOk;
}
