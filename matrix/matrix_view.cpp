/*
 * Turns numbers and the model into cell sizes, indexes, colours and text, without calling the
 * window system or keeping state between calls. The solve takes its question, status line and bar
 * percentage from here, and the ripple loop asks for a radius and a rim colour frame by frame.
 * Short texts go into a buffer the caller owns, cut to its size by snprintf, while the two
 * clipboard texts grow in a std::string. The model is only read, and element indexes are not
 * checked, so callers must pass rows and columns that exist.
 */
#include "matrix/matrix_view.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "complex/complex_text.h"
#include "complex/number_text.h"
#include "engine/colour.h"
#include "matrix/solve_time.h"
#include "shell/dpi_scale.h"

namespace {

// Rounding down to 16 takes back at most 15 pixels, so at 96 DPI a cell keeps at least 8 pixels
// beyond its widest text and is never lower than its tallest.
constexpr int32_t kCellWidthPad = 23;
constexpr int32_t kCellHeightPad = 15;
constexpr int32_t kRippleGrowth = 29;  // tenths of a pixel per frame
constexpr Colour kRippleRimStart = 0x80c0ffff;
constexpr Colour kRippleRimEnd = 0xffc0c0ff;
constexpr int32_t kLerpWhole = 256;
constexpr int kEstimateDigits = 4;

int32_t RoundDownToStep(int32_t value, int32_t step) { return value / step * step; }

}  // namespace

const char kAnywhereTip[] = "Click matrices to edit";

// At 96 DPI a text 5 wide and 20 high gives 28 and 35, rounded down to 16 and 32; the width is
// then raised to 32.
CellSize GridCellSize(int32_t widestText, int32_t tallestText, int32_t dpi) {
  const int32_t step = ScaleForDpi(kGridCellStep, dpi);
  CellSize size = {RoundDownToStep(widestText + ScaleForDpi(kCellWidthPad, dpi), step),
                   RoundDownToStep(tallestText + ScaleForDpi(kCellHeightPad, dpi), step)};
  if (size.width < size.height) size.width = size.height;
  return size;
}

int32_t GridIndex(int32_t offset, int32_t extent, int32_t count) {
  if (count <= 0) return 0;
  // The division drops the remainder: an extent of 100 with 3 cells gives 33, so offset 99 reads
  // as index 3 and is limited to 2.
  int32_t cell = extent / count;
  if (cell <= 0) return 0;
  int32_t index = offset / cell;
  if (index < 0) return 0;
  return index > count - 1 ? count - 1 : index;
}

void FormatPlaceholder(int column, int row, char* text, size_t size) {
  std::snprintf(text, size, "x(%i,%i)", column, row);
}

void FormatCoefficientTip(const MatrixModel& model, int row, int column, char* text) {
  char value[kComplexTextSize];
  // Elements lie row by row, so the matrix's own order is the stride; only the printed indexes
  // start at 1.
  FormatComplex(model.coefficients.elements[row * model.coefficients.order + column], value);
  std::snprintf(text, kMatrixTipSize, "Coefficient Matrix [%i,%i]\nValue = %s ... Click to change",
                row + 1, column + 1, value);
}

void FormatUnknownTip(int row, char* text) {
  std::snprintf(text, kMatrixTipSize,
                "Variables Matrix [%i]\nThis is the matrix we purpose to solve", row + 1);
}

void FormatOutputTip(const MatrixModel& model, int row, char* text) {
  char value[kComplexTextSize];
  FormatComplex(model.outputs.elements[row], value);
  std::snprintf(text, kMatrixTipSize, "Outputs Matrix [%i]\nValue = %s ... Click to change",
                row + 1, value);
}

void FormatSolutionTip(const MatrixModel& model, int row, char* text) {
  char value[kComplexTextSize];
  FormatComplex(model.solution.elements[row], value);
  std::snprintf(text, kMatrixTipSize, "Solution to Variables Matrix [%i]\nValue = %s", row + 1,
                value);
}

// Whole-number division gives 0, 2, 5 and so on up to 26 in frame 9, which stays inside the
// half-square of 30 that PlayRipple saves and restores.
int32_t RippleRadius(int frame) { return frame * kRippleGrowth / kRippleFrames; }

Colour RippleRim(int frame) {
  // The weight runs from 0 to 230 of 256 in frame 9, so the fade stops short of its far end.
  return ColourLerp(kRippleRimEnd, kRippleRimStart, kLerpWhole * frame / kRippleFrames);
}

bool AcceptOrderText(const char* text, int& order) {
  // atoi's reading, without its undefined result for numbers beyond an int.
  long value = std::strtol(text, nullptr, 10);
  // Text without a leading number reads as 0 and is refused here, leaving order untouched; "12abc"
  // reads as 12.
  if (value < kMinOrder || value > kMaxOrder) return false;
  order = static_cast<int>(value);
  return true;
}

void FormatLongOperationQuestion(double seconds, bool fewerSizes, char* text, size_t size) {
  double value = 0.0;
  const char* unit = nullptr;
  ScaleSolveTime(seconds, value, unit);
  char number[kComplexTextSize];
  FormatDouble(value, kEstimateDigits, number, sizeof number);  // "%.4g"
  std::snprintf(text, size,
                "This calculation will take %s %s on average to complete.\n%sThe program will "
                "appear to have hang, but will recover on its own.\n\nContinue?",
                number, unit,
                fewerSizes ? "Memory allows fewer minors to be kept than this order could use.\n"
                           : "");
}

void FormatProgressStatus(const char* phase, int64_t block, int64_t total, char* text,
                          size_t size) {
  std::snprintf(text, size, "MATRIX Solution\n%s, Block %" PRId64 " of %" PRId64, phase, block,
                total);
}

int32_t ProgressPercent(int64_t done, int64_t total) {
  if (total == 0) return 0;
  // Dividing as doubles first avoids overflowing a 64-bit product. Block 0 of 3 arrives from
  // ShowLatestBlock as 1 of 6, and 16.67 becomes 17.
  return static_cast<int32_t>(std::floor(static_cast<double>(done) / total * 100.0 + 0.5));
}

std::string FormatCopyReport(const MatrixModel& model) {
  char line[kMatrixTipSize];
  std::string report;
  const int n = model.solution.order;
  std::snprintf(line, sizeof line, "Matrix\r\n\r\nOrder = %i , %i \r\n\r\n", n, n);
  report += line;
  char value[kComplexTextSize];
  FormatComplex(model.determinant, value);
  std::snprintf(line, sizeof line, "Determinant = %s \r\n\r\n", value);
  report += line;
  report += "Values = \r\n\r\n//================================\r\n";
  const int m = model.chosenOrder;
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) {
      FormatComplex(model.coefficients.elements[r * model.coefficients.order + c], value);
      report += value;
      report += "\r\n";
    }
    report += "//--------------------------------\r\n";
  }
  return report;
}

std::string FormatSolutionCopy(const MatrixModel& model) {
  char line[kMatrixTipSize];
  char value[kComplexTextSize];
  FormatComplex(model.determinant, value);
  std::snprintf(line, sizeof line, "Det[A] = %s\r\n", value);
  std::string text = line;
  // The bound is the solution's order, not that of [A], so an empty solution adds no lines.
  for (int i = 0; i < model.solution.order; ++i) {
    FormatComplex(model.solution.elements[i], value);
    std::snprintf(line, sizeof line, "x%i = %s\r\n", i + 1, value);
    text += line;
  }
  return text;
}
