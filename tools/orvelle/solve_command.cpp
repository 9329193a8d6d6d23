// `orvelle solve`: Matrix's Solve on a system read from a file or standard input.
#include <cinttypes>
#include <string>

#include "complex/complex_text.h"
#include "complex/number_text.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"
#include "matrix/solve_system.h"
#include "matrix/solve_time.h"
#include "matrix/system_text.h"
#include "tools/orvelle/console.h"

namespace {

// Seventeen significant decimal digits are enough to tell any two different doubles apart.
constexpr int kExactDigits = 17;
constexpr int kEstimateDigits = 4;
constexpr size_t kNumberTextSize = 32;
constexpr const char* kDeterminantPhase = "Finding Determinant";
constexpr const char* kCramerPhase = "Solving Matrix";

// What the progress lines go to and the phase they name: the context of the solve's record.
struct ProgressLines {
  FILE* stream;
  // SolveModel changes this between the two phases; the record holds only a pointer to the struct,
  // so the next progress line picks up the new name.
  const char* phase;
};

// The progress as Matrix's status bar words it, one line per call; never asks to stop.
int PrintProgress(void* context, int64_t block, int64_t total) {
  const ProgressLines* lines = static_cast<const ProgressLines*>(context);
  std::fprintf(lines->stream, "%s, Block %" PRId64 " of %" PRId64 "\n", lines->phase, block,
               total);
  std::fflush(lines->stream);
  return 1;
}

// Reads the system from the named file, or standard input for "-" or no name, into the model.
// On failure the message has been written.
bool ReadInput(const std::string* path, ConsoleStreams& io, MatrixModel& model) {
  std::string text;
  char message[kSystemMessageSize];
  // The null test must come first, because the comparison dereferences path.
  const bool read = !path || *path == "-"
                        ? ReadSystemStream(io.in, "standard input", text, message)
                        : ReadSystemFile(path->c_str(), text, message);
  // The text is parsed only after a successful read. Both steps share the message buffer, so the
  // line printed below describes whichever step failed.
  if (read && ReadSystemText(text, model, message)) return true;
  std::fprintf(io.err, "orvelle solve: %s\n", message);
  return false;
}

// The exact form writes the two parts as plain numbers with a blank between them and no j, so 3+j4
// comes out as "label = 3 4"; the other form leaves the layout to FormatComplex.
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

// This solver's estimate for this machine of a solve of the given order, complex unless
// `real`: "VALUE UNIT", and a second line when memory keeps fewer sizes.
int PrintEstimate(const std::string& orderText, bool real, ConsoleStreams& io) {
  int n = 0;
  if (!ReadOrderText(orderText, n)) {
    std::fprintf(io.err, "orvelle solve: --estimate needs an order from %d to %d, not '%s'\n",
                 kMinOrder, kMaxOrder, orderText.c_str());
    return kExitUsage;
  }
  SolveCalibration calibration = {};
  MeasureSolveSpeed(calibration);
  const SolveEstimate estimate = EstimateSolve(n, !real, !real, calibration);
  double value = 0.0;
  const char* unit = nullptr;
  ScaleSolveTime(estimate.seconds, value, unit);
  char number[kNumberTextSize];
  FormatDouble(value, kEstimateDigits, number, sizeof number);
  std::fprintf(io.out, "%s %s\n", number, unit);
  if (estimate.fewerSizes) {
    std::fprintf(io.out,
                 "fewer sizes kept: minors up to size %d of the %d the order could use fit in "
                 "%" PRIu64 " MiB\n",
                 estimate.keptSize, n - 1, estimate.tableBytes >> 20);
  }
  std::fflush(io.out);
  return kExitOk;
}

// Names the phase that the progress lines report.
void StartPhase(void* context, SolvePhase phase) {
  static_cast<ProgressLines*>(context)->phase =
      phase == SolvePhase::Determinant ? kDeterminantPhase : kCramerPhase;
}

// The two phases of Matrix's Solve on the model, reporting progress when asked.
SolveOutcome SolveModel(MatrixModel& model, bool progress, FILE* err) {
  ProgressLines lines = {err, kDeterminantPhase};
  const SolveObserver observer = {&lines, progress ? PrintProgress : nullptr, nullptr,
                                  StartPhase};
  return SolveSystem(model, observer);
}

}  // namespace

int RunSolveCommand(const Arguments& args, ConsoleStreams& io) {
  bool exact = false;
  bool progress = false;
  bool real = false;
  const std::string* estimateOrder = nullptr;  // none: solve
  std::string estimateText;
  const std::string* path = nullptr;  // none: standard input
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--exact") {
      exact = true;
    } else if (a == "--progress") {
      progress = true;
    } else if (a == "--real") {
      real = true;
    } else if (a == "--estimate" || a.rfind("--estimate=", 0) == 0) {
      if (a == "--estimate" && k + 1 >= args.size()) {
        std::fputs("orvelle solve: --estimate needs an order\n", io.err);
        return kExitUsage;
      }
      estimateText = a == "--estimate" ? args[++k] : a.substr(11);
      estimateOrder = &estimateText;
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

  if (estimateOrder) return PrintEstimate(*estimateOrder, real, io);
  if (real) {
    std::fputs("orvelle solve: --real goes with --estimate\n", io.err);
    return kExitUsage;
  }

  MatrixModel model = {};
  if (!ReadInput(path, io, model)) return kExitUsage;

  // Nothing here asks the solve to stop, so it ends solved, singular or out of range.
  const SolveOutcome outcome = SolveModel(model, progress, io.err);
  PrintValue(io.out, "Det[A]", model.determinant, exact);
  for (int i = 0; i < model.solution.order; ++i) {
    const std::string label = "x" + std::to_string(i + 1);
    PrintValue(io.out, label.c_str(), model.solution.elements[i], exact);
  }
  std::fflush(io.out);
  if (outcome == SolveOutcome::Solved) return kExitOk;
  std::fprintf(io.err, "orvelle solve: %s\n", SolveOutcomeReason(outcome));
  return kExitFailed;
}
