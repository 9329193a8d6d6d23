/*
 * Checks the arithmetic and the texts behind the Matrix window without opening one: cell sizes,
 * hit testing, tips, the ripple, order input, the long-solve question, progress and the copied
 * reports. Most cases call a function with plain numbers or a model filled by hand and compare the
 * result exactly. The last test solves for real: it reads a text into a model, solves it, and
 * compares the copied solution with what the console program prints for the same text.
 */
#include "matrix/matrix_view.h"
#include "matrix/solve_time.h"

#include <gtest/gtest.h>

#include <string>

#include "matrix/solve_system.h"
#include "matrix/system_text.h"
#include "tests/matrix/startup_report.h"
#include "tests/tools/console_run.h"

namespace {

// At 96 DPI the width is widest + 23 and the height tallest + 15, each cut down to a multiple of
// 16. For 100 x 40 that is 123 down to 112 and 55 down to 48. Empty texts still give a width of 16
// (from 23), but a height of 0 (from 15), so callers can meet a zero height.
TEST(MatrixView, CellsAreRoundedDownToSixteenAndAtLeastSquare) {
  struct Case {
    int32_t widest, tallest, dpi, width, height;
  };
  const Case cases[] = {
      {9, 17, 96, 32, 32},   // 32 x 32: the width is raised to the height
      {25, 17, 96, 48, 32},  // 48 = (25 + 23) exactly
      {24, 16, 96, 32, 16},  // 47 rounds down to 32; 31 to 16; width stays above height
      {0, 0, 96, 16, 0},
      {100, 40, 96, 112, 48},
      // At other DPIs the pads and the step scale: 120 DPI pads 29 and 19 to steps of 20,
      // 144 DPI 35 and 23 to 24, 192 DPI 46 and 30 to 32.
      {31, 21, 120, 60, 40},    // 60 = (31 + 29) exactly; 40
      {30, 20, 120, 40, 20},    // 59 down to 40; 39 down to 20
      {37, 25, 144, 72, 48},    // 72 = (37 + 35); 48 = (25 + 23)
      {50, 34, 192, 96, 64},    // twice (25, 17) at 96
      {18, 34, 192, 64, 64},    // twice (9, 17): raised to the height
      {200, 80, 192, 224, 96},  // twice (100, 40)
      {25, 17, 0, 48, 32},      // an unusable DPI counts as 96
  };
  for (const Case& c : cases) {
    CellSize size = GridCellSize(c.widest, c.tallest, c.dpi);
    EXPECT_EQ(size.width, c.width) << c.widest << " x " << c.tallest << " at " << c.dpi;
    EXPECT_EQ(size.height, c.height) << c.widest << " x " << c.tallest << " at " << c.dpi;
  }
}

// The arguments are a position, the grid's extent and its number of cells. With 96 over 3 a cell
// is 32 wide, so 31 is still in cell 0 and 32 starts cell 1. Positions outside are clamped to the
// first or last cell, and a count of zero gives 0.
TEST(MatrixView, GridIndexDividesByTheCellAndStaysInside) {
  EXPECT_EQ(GridIndex(0, 96, 3), 0);
  EXPECT_EQ(GridIndex(31, 96, 3), 0);
  EXPECT_EQ(GridIndex(32, 96, 3), 1);
  EXPECT_EQ(GridIndex(95, 96, 3), 2);
  EXPECT_EQ(GridIndex(200, 96, 3), 2);
  EXPECT_EQ(GridIndex(-5, 96, 3), 0);
  EXPECT_EQ(GridIndex(10, 2, 3), 0);  // no division by a zero cell
  EXPECT_EQ(GridIndex(10, 96, 0), 0);
}

// Indices go in from zero and are printed from one: row 1, column 1 appears as [2,2].
TEST(MatrixView, TipTextsNameTheElementFromOne) {
  MatrixModel model{};
  SetStartupSystem(model);
  // No solve runs here, so the test writes in the solution value that the last tip shows.
  model.solution.order = 3;
  model.solution.elements[2] = Complex{0.72, -0.96};
  char tip[kMatrixTipSize];
  FormatCoefficientTip(model, 1, 1, tip);
  EXPECT_STREQ(tip, "Coefficient Matrix [2,2]\nValue = 3+j4 ... Click to change");
  FormatCoefficientTip(model, 0, 2, tip);
  EXPECT_STREQ(tip, "Coefficient Matrix [1,3]\nValue = 0 ... Click to change");
  FormatUnknownTip(2, tip);
  EXPECT_STREQ(tip, "Variables Matrix [3]\nThis is the matrix we purpose to solve");
  FormatOutputTip(model, 1, tip);
  EXPECT_STREQ(tip, "Outputs Matrix [2]\nValue = 4 ... Click to change");
  FormatSolutionTip(model, 2, tip);
  EXPECT_STREQ(tip, "Solution to Variables Matrix [3]\nValue = 0.72-j0.96");
  EXPECT_STREQ(kAnywhereTip, "Click matrices to edit");
}

TEST(MatrixView, RippleGrowsAndFades) {
  // After the first frame the radius is 2 + 3 * (i - 1), so frame 9 gives 2 + 24 = 26.
  const int32_t radii[kRippleFrames] = {0, 2, 5, 8, 11, 14, 17, 20, 23, 26};
  for (int i = 0; i < kRippleFrames; ++i) EXPECT_EQ(RippleRadius(i), radii[i]) << i;
  // Only the top byte is compared. Integer division makes it 128 + 127 * 230 / 256 = 128 + 114 =
  // 242.
  EXPECT_EQ(RippleRim(0), 0x80c0ffffu);
  // Weight 230 of 256 towards the end colour at the last frame: mostly faded.
  EXPECT_EQ(RippleRim(9) >> 24, 0x80u + (0xffu - 0x80u) * 230 / 256);
}

// Leading spaces and anything after the digits are ignored, and the number must then lie from 2 to
// 32. The cases 1 and 33 sit just outside both ends.
TEST(MatrixView, OrderTextIsReadAsAtoiReadsAndLimited) {
  struct Case {
    const char* text;
    bool accepted;
    int order;
  };
  const Case cases[] = {{"2", true, 2},     {"32", true, 32},     {" 15", true, 15},
                        {"12abc", true, 12}, {"1", false, 0},      {"33", false, 0},
                        {"abc", false, 0},  {"", false, 0},       {"-3", false, 0},
                        {"4294967298", false, 0},  // beyond an int: no wrap-around to 2
                        {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    int order = 0;
    EXPECT_EQ(AcceptOrderText(c.text, order), c.accepted) << '"' << c.text << '"';
    // The order is compared only for accepted texts; what a refused text leaves in it is not laid
    // down here.
    if (c.accepted) {
      EXPECT_EQ(order, c.order) << '"' << c.text;
    }
  }
}

TEST(MatrixView, LongOperationQuestionGivesTheEstimate) {
  char text[512];
  // The estimate is passed in seconds and the unit is picked by size: 132 / 60 = 2.2 minutes.
  FormatLongOperationQuestion(132.0, false, text, sizeof text);
  EXPECT_STREQ(text,
               "This calculation will take 2.2 minutes on average to complete.\nThe program "
               "will appear to have hang, but will recover on its own.\n\nContinue?");
  FormatLongOperationQuestion(1.0, false, text, sizeof text);
  // The first 37 characters reach just past the number and its unit. The unit stays plural even
  // for 1.
  EXPECT_EQ(std::string(text).substr(0, 37), "This calculation will take 1 seconds ");
  FormatLongOperationQuestion(EstimateSolveSeconds(19), false, text, sizeof text);
  EXPECT_EQ(std::string(text).substr(0, 37), "This calculation will take 1062 YEARS");
  // Tables bound by memory: one line more, after the first.
  FormatLongOperationQuestion(4.5, true, text, sizeof text);
  EXPECT_STREQ(text,
               "This calculation will take 4.5 seconds on average to complete.\nMemory allows "
               "fewer minors to be kept than this order could use.\nThe program will appear "
               "to have hang, but will recover on its own.\n\nContinue?");
}

// The middle of block b out of 11 is (2b + 1) / 22, which is why both arguments are doubled. The
// percentage is rounded to the nearest whole number: block 0 gives 4.5, shown as 5, and block 10
// gives 95.45, shown as 95.
TEST(MatrixView, ProgressShowsTheMiddleOfEachBlock) {
  const int32_t expected[] = {5, 14, 23, 32, 41, 50, 59, 68, 77, 86, 95};
  for (int block = 0; block < 11; ++block) {
    EXPECT_EQ(ProgressPercent(2 * block + 1, 2 * 11), expected[block]) << block;
  }
  // A total of zero gives 0 instead of a division by zero.
  EXPECT_EQ(ProgressPercent(1, 0), 0);
  char text[256];
  FormatProgressStatus("Finding Determinant", 3, 11, text, sizeof text);
  EXPECT_STREQ(text, "MATRIX Solution\nFinding Determinant, Block 3 of 11");
  // Order 22: past 32 bits.
  FormatProgressStatus("Finding Determinant", 4294967296, 309744468633600, text, sizeof text);
  EXPECT_STREQ(text, "MATRIX Solution\nFinding Determinant, Block 4294967296 of 309744468633600");
  // The block is exactly half of the total, so the result is 50; both arguments need 64 bits.
  EXPECT_EQ(ProgressPercent(2 * 154872234316800 + 1, 2 * 309744468633600), 50);
}

TEST(MatrixView, CopyReportOfTheStartupSystem) {
  MatrixModel model{};
  SetStartupSystem(model);
  model.solution.order = 3;
  // The determinant of the diagonal sample, set by hand: (3+j4) squared is -7+j24, and times 3+j4
  // again it is -117+j44.
  model.determinant = Complex{-117, 44};
  EXPECT_EQ(FormatCopyReport(model), kStartupReport);
}

// Order 32 with the longest element texts: the report holds them all.
TEST(MatrixView, CopyReportHasNoLengthLimit) {
  MatrixModel model{};
  ResetForOrder(model, 32);
  // Both parts are negative with three-digit exponents, which makes each element 27 characters
  // long before its line end.
  for (Complex& z : model.coefficients.elements) z = Complex{-1.23456e-100, -6.54321e-100};
  model.solution.order = 32;
  std::string report = FormatCopyReport(model);
  const std::string element = "-1.23456e-100-j6.54321e-100\r\n";
  size_t count = 0;
  // The search text includes the line end, so an element cut short is not counted. All 32 * 32 =
  // 1024 coefficients must be found.
  for (size_t at = report.find(element); at != std::string::npos;
       at = report.find(element, at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 1024u);
  EXPECT_GT(report.size(), 1024 * element.size());
}

TEST(MatrixView, SolutionCopyOfTheStartupSystem) {
  MatrixModel model{};
  SetStartupSystem(model);
  model.solution.order = 3;
  model.determinant = Complex{-117, 44};
  // Each unknown is its right-hand side divided by 3+j4: 2 * (3-j4) / 25 = 0.24-j0.32, and the
  // other two are twice and three times that.
  model.solution.elements[0] = Complex{0.24, -0.32};
  model.solution.elements[1] = Complex{0.48, -0.64};
  model.solution.elements[2] = Complex{0.72, -0.96};
  EXPECT_EQ(FormatSolutionCopy(model), kStartupSolutionLines);
}

// Solves the system written in text as `orvelle solve` does.
MatrixModel SolvedSystem(const std::string& text) {
  MatrixModel model{};
  char message[kSystemMessageSize];
  // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A failure
  // here is recorded and the solve still goes on.
  EXPECT_TRUE(ReadSystemText(text, model, message)) << message;
  EXPECT_EQ(SolveSystem(model, SolveObserver{}), SolveOutcome::Solved);
  return model;
}

// Copy Solution's lines are what `orvelle solve` prints, line for line, with CRLF line ends:
// values with exponents, negative and purely imaginary parts, and order 12's two-digit names.
TEST(MatrixView, SolutionCopyIsWhatTheConsoleSolvePrints) {
  // Row r has 9 on the diagonal and elsewhere whole numbers from -3 to 3. Column 12 is the
  // right-hand side, which r never reaches, so it takes no 9. Row 0 starts 9, 0, 3.
  std::string twelve = "12\n";
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c <= 12; ++c) {
      twelve += std::to_string(r == c ? 9 : (r * 5 + c * 3) % 7 - 3) + (c < 12 ? " " : "\n");
    }
  }
  const std::string systems[] = {
      "3\n3+j4 0 0 2\n0 3+j4 0 4\n0 0 3+j4 6\n",
      "4\n1e-7 2 -j3 0 1\n5 1e5 0.5+j 1 -j\n0 -2.5 3 j7 2\n1 1 1 -1e-3 1e6\n",
      twelve,
  };
  for (const std::string& system : systems) {
    SCOPED_TRACE(system);
    const ConsoleOutcome printed = RunOrvelle({"solve"}, system);
    // The output is compared only after a successful exit; otherwise the console's error text is
    // shown and the test ends.
    ASSERT_EQ(printed.status, kExitOk) << printed.err;
    std::string crlf;
    // The console ends lines with a bare line feed, so each one is widened to CR LF before the
    // comparison with the clipboard form.
    for (char c : printed.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(FormatSolutionCopy(SolvedSystem(system)), crlf);
  }
}

}  // namespace
