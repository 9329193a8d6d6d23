// The arithmetic and the texts of Matrix's window, apart from any window: grid cells, the
// element under a point, the hover tips, the click ripple, the order dialog's rule, the
// long-operation question, the progress status and the copied report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine_core.h"
#include "matrix/matrix_model.h"

constexpr int32_t kGridCellStep = 16;       // cell sides are multiples of this (at 96 DPI)
constexpr int kMatrixTextSize = 128;        // element and order texts of the dialogs
constexpr int kMatrixTipSize = 256;
// Solve asks first when its estimate (EstimateModelSolve) is at least this many seconds; Set
// Order warns when the new order's estimate in complex mode, the slower, is at least a day.
constexpr double kQuestionSeconds = 1.0;
constexpr double kNoticeSeconds = 86400.0;

// A grid's cell size from the largest text width and height (measured at dpi): the width
// (W + 23) and the height (H + 15), each rounded down to a multiple of 16, and the width at
// least the height; the pads and the step are 96-DPI lengths, scaled to dpi (ScaleForDpi).
struct CellSize {
  int32_t width;
  int32_t height;
};
CellSize GridCellSize(int32_t widestText, int32_t tallestText, int32_t dpi);

// The column or row under an offset into a grid extent of count cells: offset ÷ (extent ÷
// count), limited to 0 .. count − 1 (0 for an extent smaller than count).
int32_t GridIndex(int32_t offset, int32_t extent, int32_t count);

// The element placeholder of the unknowns' grid: "x(column,row)", both from 1.
void FormatPlaceholder(int column, int row, char* text, size_t size);

// Hover tips ("title\nbody"). Rows and columns from 0.
void FormatCoefficientTip(const MatrixModel& model, int row, int column, char* text);
void FormatUnknownTip(int row, char* text);
void FormatOutputTip(const MatrixModel& model, int row, char* text);
void FormatSolutionTip(const MatrixModel& model, int row, char* text);
extern const char kAnywhereTip[];

// The click ripple: frame i of 10 (0 .. 9) draws a circle of radius i × 29 ÷ 10 (96-DPI
// pixels) whose rim fades from 0x80C0FFFF towards 0xFFC0C0FF.
constexpr int kRippleFrames = 10;
int32_t RippleRadius(int frame);
Colour RippleRim(int frame);

// Set Order's reading of the dialog's text: what atoi reads, then 2..32 or refused. Digits
// beyond the range of an int do not overflow: they read as out of range.
bool AcceptOrderText(const char* text, int& order);

// "This calculation will take %.4g %s on average to complete. ..." for the estimate in seconds
// (ScaleSolveTime's unit); when the tables keep fewer sizes than the order could use, a line
// after the first says so.
void FormatLongOperationQuestion(double seconds, bool fewerSizes, char* text, size_t size);

// "MATRIX Solution\n%s, Block %i of %i", the numbers in 64 bits.
void FormatProgressStatus(const char* phase, int64_t block, int64_t total, char* text,
                          size_t size);
// The progress bar's percentage: floor(done ÷ total × 100 + 0.5); 0 for a total of 0.
int32_t ProgressPercent(int64_t done, int64_t total);

// Copy Result's report: the order, the determinant and every row of [A], CRLF line ends.
std::string FormatCopyReport(const MatrixModel& model);

// Copy Solution's lines, each ended by CRLF: "Det[A] = " and the determinant, then "x1 = "
// to "xn = " and the solution's elements, formatted with FormatComplex, as `orvelle solve`
// prints them without --exact. Only the determinant line while no solution is shown.
std::string FormatSolutionCopy(const MatrixModel& model);
