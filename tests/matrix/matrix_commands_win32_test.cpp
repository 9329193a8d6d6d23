// Matrix's commands and its solve command under Wine: Copy Result, Set Order, Set Elements,
// New, the long-operation question, progress during an order-11 solve, and singular systems.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

#include "complex/complex_text.h"
#include "matrix/matrix_view.h"
#include "matrix/solve_time.h"
#include "resources/matrix_resources.h"
#include "shell/clipboard.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"
#include "tests/matrix/close_requests_win32.h"
#include "tests/matrix/startup_report.h"
#include "tests/matrix/matrix_fixture_win32.h"

namespace {

using MatrixCommands = MatrixWindowTest;

// What the Input dialog recorded at index showed: its title and its text (null: not checked).
struct SeenCase {
  size_t index;
  const char* title;
  const char* shown;
};

void ExpectSeen(const InputAnswer* seen, const std::vector<SeenCase>& cases) {
  for (const SeenCase& c : cases) {
    if (c.title) {
      EXPECT_EQ(seen[c.index].title, c.title) << "dialog " << c.index;
    }
    if (c.shown) {
      EXPECT_EQ(seen[c.index].shown, c.shown) << "dialog " << c.index;
    }
  }
}

// Answers the dialogs recorded in seen[from] onwards with OK on the text shown, except dialog
// edited, which gets text.
void KeepAllBut(std::vector<InputAnswer>& seen, size_t from, size_t edited, const char* text) {
  for (size_t k = from; k < seen.size(); ++k) {
    OnNextDialog(k == edited ? AnswerInput(&seen[k], text) : KeepInput(&seen[k]));
  }
}

TEST_F(MatrixCommands, CopyResultGivesTheReport) {
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
  Command(IDM_COPY_RESULT);
  EXPECT_EQ(ClipboardText(), kStartupReport);
}

// Copy Solution gives the determinant and the unknowns as `orvelle solve` prints them, for
// the solution shown; without one it is greyed and copies nothing.
TEST_F(MatrixCommands, CopySolutionGivesTheLinesOfTheShownSolution) {
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, 0u);
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), kStartupSolutionLines);

  SetSystem(2, {{1, 0}, {1, 0}, {3, 0}, {1, 0}, {-1, 0}, {1, 0}});
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText().rfind("Det[A] = -117+j44\r\n", 0), 0u);  // left as it was
  Solve();
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, 0u);
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), "Det[A] = -2\r\nx1 = 2\r\nx2 = 1\r\n");
}

// The order dialog comes back with a rejected text until a valid order or Cancel.
TEST_F(MatrixCommands, SetOrderAsksAgainUntilTheOrderIsValid) {
  InputAnswer seen[4];
  OnNextDialog(AnswerInput(&seen[0], "1"));
  OnNextDialog(AnswerInput(&seen[1], "33"));
  OnNextDialog(AnswerInput(&seen[2], "abc"));
  OnNextDialog(AnswerInput(&seen[3], "2"));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(seen[0].prompt, "Enter the new order for the matrix. It should be between 2 and 32.");
  ExpectSeen(seen, {
                       {0, "Edit Matrix Order", "3"},
                       {1, nullptr, "1"},
                       {2, nullptr, "33"},
                       {3, nullptr, "abc"},
                   });
  EXPECT_EQ(state.model.chosenOrder, 2);
  EXPECT_EQ(state.model.solution.order, 0);
  EXPECT_EQ(CancelDialogActions(), 0);

  SeenBox notice;
  OnNextDialog(AnswerInput(nullptr, "32"));
  OnNextDialog(RecordAndPress(&notice, IDOK));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(state.model.chosenOrder, 32);
  EXPECT_EQ(notice.caption, "Very Long Operation Warning");
  // 32 rows each
  EXPECT_EQ(Grid(kOutputsGrid).rect.bottom, Grid(kCoefficientsGrid).rect.bottom);

  OnNextDialog(AnswerInput(nullptr, nullptr));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(state.model.chosenOrder, 32);
}

// The notice comes only when the order's estimate in complex mode is a day or more: not for
// 15, which this solver ends in a fraction of a second, but for 24. While the notice is up the
// window goes on showing the system as it was, its orders in step, and the new order arrives
// with the identity.
TEST_F(MatrixCommands, SetOrderWarnsWhenTheEstimateIsADayOrMore) {
  OnNextDialog(AnswerInput(nullptr, "15"));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(state.model.chosenOrder, 15);
  EXPECT_EQ(Text(state.model.coefficients.elements[14 * 15 + 14]), "1");
  EXPECT_EQ(Text(state.model.coefficients.elements[14 * 15 + 13]), "0");
  EXPECT_LT(EstimateSolve(15, true, true, state.calibration).seconds, kNoticeSeconds);

  SeenBox notice;
  MatrixModel during = {};
  GridShape shownDuring = {};
  OnNextDialog(AnswerInput(nullptr, "24"));
  OnNextDialog([&](HWND box) {
    during = state.model;
    shownDuring = Grid(kCoefficientsGrid).shape;
    RecordAndPress(&notice, IDOK)(box);
  });
  Command(IDM_SET_ORDER);
  EXPECT_EQ(during.chosenOrder, 15);
  EXPECT_EQ(during.coefficients.order, 15);
  EXPECT_EQ(during.outputs.order, 15);
  EXPECT_EQ(shownDuring.rows, 15);
  EXPECT_EQ(Grid(kCoefficientsGrid).shape.rows, 24);
  EXPECT_EQ(Grid(kOutputsGrid).shape.rows, 24);
  EXPECT_EQ(notice.caption, "Very Long Operation Warning");
  EXPECT_EQ(notice.text, "Be warned that this matrix may take DAYS or even YEARS to solve");
  EXPECT_EQ(state.model.chosenOrder, 24);
  EXPECT_GE(EstimateSolve(24, true, true, state.calibration).seconds, kNoticeSeconds);
  EXPECT_TRUE(state.calibration.measured);
}

// [b] keeps its imaginary parts through a change of order, the fourth slot included.
TEST_F(MatrixCommands, SetOrderKeepsTheImaginaryPartsOfB) {
  state.model.outputs.elements[0] = Complex{0.1, 0};
  state.model.outputs.elements[1] = Complex{0, 0.2};
  state.model.outputs.elements[2] = Complex{5, 7};
  state.model.outputs.elements[3] = Complex{9, 0.75};
  OnNextDialog(AnswerInput(nullptr, "4"));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(Text(state.model.outputs.elements[0]), "1");
  EXPECT_EQ(Text(state.model.outputs.elements[1]), "1+j0.2");
  EXPECT_EQ(Text(state.model.outputs.elements[2]), "1+j7");
  EXPECT_EQ(Text(state.model.outputs.elements[3]), "1+j0.75");
}

TEST_F(MatrixCommands, SetElementsAsksEveryElementRowByRow) {
  std::vector<InputAnswer> seen(12);
  const char* values[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "10", "j", "-j", "3+j4"};
  for (int k = 0; k < 12; ++k) OnNextDialog(AnswerInput(&seen[k], values[k]));
  Command(IDM_SET_ELEMENTS);
  const char* titles[12] = {
      "Coefficients Matrix Element [1,1]", "Coefficients Matrix Element [1,2]",
      "Coefficients Matrix Element [1,3]", "Coefficients Matrix Element [2,1]",
      "Coefficients Matrix Element [2,2]", "Coefficients Matrix Element [2,3]",
      "Coefficients Matrix Element [3,1]", "Coefficients Matrix Element [3,2]",
      "Coefficients Matrix Element [3,3]", "Output Matrix Element [1]",
      "Output Matrix Element [2]",         "Output Matrix Element [3]"};
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(seen[k].title, titles[k]);
    EXPECT_EQ(seen[k].prompt, k < 9
                                  ? "Enter the new value for the entry. Complex numbers are allowed."
                                  : "Enter the new value for the entry. Complex number ares allowed.");
  }
  EXPECT_EQ(seen[0].shown, "3+j4");
  EXPECT_EQ(seen[9].shown, "2");
  EXPECT_EQ(Text(state.model.coefficients.elements[8]), "10");
  EXPECT_EQ(Text(state.model.outputs.elements[0]), "j");
  EXPECT_EQ(Text(state.model.outputs.elements[2]), "3+j4");
  EXPECT_EQ(state.model.solution.order, 0);
}

TEST_F(MatrixCommands, CancelStopsSetElementsAndKeepsWhatWasEntered) {
  OnNextDialog(AnswerInput(nullptr, "9"));
  OnNextDialog(AnswerInput(nullptr, nullptr));
  OnNextDialog(AnswerInput(nullptr, "8"));
  Command(IDM_SET_ELEMENTS);
  EXPECT_EQ(CancelDialogActions(), 1);
  EXPECT_EQ(Text(state.model.coefficients.elements[0]), "9");
  EXPECT_EQ(Text(state.model.coefficients.elements[1]), "0");
  EXPECT_EQ(state.model.solution.order, 0);
  EXPECT_FALSE(state.layout.solutionShown);
}

// The dialog shows six digits; OK on that text as shown keeps the element as it was, to the
// last bit, even where the text would read back as another value. An edited text is read.
TEST_F(MatrixCommands, OkOnAnUneditedElementKeepsItsExactValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SetSystem(3, {{3839.0625, 0}, {1e7, 1}, {inf, 0}, {1.23456789, -9.87654321},
                {nan, 0}, {0, 1}, {-inf, nan}, {2, 0},
                {1.0 / 3, 2.0 / 3}, {5, 0}, {6, 0}, {1e-300, -1e300}});
  const MatrixModel before = state.model;
  std::vector<InputAnswer> seen(12);
  KeepAllBut(seen, 0, 7, "7-j");
  Command(IDM_SET_ELEMENTS);
  EXPECT_EQ(CancelDialogActions(), 0);
  ExpectSeen(seen.data(), {
                              {0, nullptr, "3839.06"},
                              {1, nullptr, "1e+007"},
                              {2, nullptr, "inf"},
                              {3, nullptr, "nan"},
                              {5, nullptr, "-inf-jnan"},
                          });
  const MatrixModel& after = state.model;
  for (int k = 0; k < 9; ++k) {
    if (k == 7) continue;
    EXPECT_EQ(std::memcmp(&after.coefficients.elements[k], &before.coefficients.elements[k],
                          sizeof(Complex)),
              0)
        << "element " << k << " became " << Text(after.coefficients.elements[k]);
  }
  EXPECT_EQ(Text(after.coefficients.elements[7]), "7-j");
  EXPECT_EQ(std::memcmp(after.outputs.elements, before.outputs.elements, 3 * sizeof(Complex)), 0);
}

// ---- menu 109 and accelerator table 107 ---------------------------------------------------

TEST_F(MatrixCommands, MenuHoldsEveryItemInOrder) {
  ExpectMenuLayout(GetMenu(main), {"&File", "&Edit", "&Matrix", "&Help"}, {3, 4, 2, 2},
                   {
                       {0, 0, IDM_NEW, "&New...\tCtrl+N"},
                       {0, 1, 0, ""},
                       {0, 2, IDM_LAUNCH_CALCULATOR, "Launch &Calculator\tCtrl+1"},
                       {1, 0, IDM_COPY_RESULT, "Copy Result"},
                       {1, 1, IDM_COPY_SOLUTION, "Copy Solution"},
                       {1, 2, IDM_PASTE_SYSTEM, "Paste System\tCtrl+V"},
                       {1, 3, IDM_EVALUATE, "&Evaluate Expression\tEnter"},
                       {2, 0, IDM_SET_ORDER, "Set &Order"},
                       {2, 1, IDM_SET_ELEMENTS, "Set &Elements"},
                       {3, 0, IDM_ABOUT, "&About"},
                       {3, 1, IDM_HELP_CONTENTS, "&Contents\tF1"},
                   });
  EXPECT_EQ(IDM_NEW, 40001);
  EXPECT_EQ(IDM_LAUNCH_CALCULATOR, 40002);
  EXPECT_EQ(IDM_SET_ORDER, 40003);
  EXPECT_EQ(IDM_ABOUT, 40005);
  EXPECT_EQ(IDM_HELP_CONTENTS, 40006);
  EXPECT_EQ(IDM_COPY_RESULT, 40007);
  EXPECT_EQ(IDM_EVALUATE, 40017);
  EXPECT_EQ(IDM_SET_ELEMENTS, 40018);
  EXPECT_EQ(IDM_PASTE_SYSTEM, 40019);
  EXPECT_EQ(IDM_COPY_SOLUTION, 40020);

  // The two copies are greyed while no solution is shown, and only then; the others never
  // are.
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, 0u);
  state.model.solution.order = 0;
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(MenuState(IDM_PASTE_SYSTEM) & MF_GRAYED, 0u);
  EXPECT_EQ(MenuState(IDM_EVALUATE) & MF_GRAYED, 0u);
  Solve();
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
  EXPECT_EQ(MenuState(IDM_COPY_SOLUTION) & MF_GRAYED, 0u);
}

// Ctrl+1 looks for Calculator beside Matrix only, F1 for the help file; the test's program
// folder is empty.
TEST_F(MatrixCommands, AcceleratorsSendTheirCommands) {
  ExpectAccelerators(
      main, {
                {'N', true, IDM_NEW},
                {'1', true, IDM_LAUNCH_CALCULATOR, "File not found!!",
                 "Orvelle Math | Calculator is not installed!"},
                {VK_F1, false, IDM_HELP_CONTENTS, "File not found!!",
                 "Orvelle Math could not find \"Help.chm\""},
                {VK_RETURN, false, IDM_EVALUATE},
                {'V', true, IDM_PASTE_SYSTEM},
                {'N', false, 0},
                {'1', false, 0},
                {'V', false, 0},
                {'C', true, 0},
                {'O', true, 0},
            });
}

// ---- Set Order and Set Elements together ----------------------------------------------------

// Every byte of [A] and [b], the slots beyond the order included.
bool SameElements(const MatrixModel& a, const MatrixModel& b) {
  return std::memcmp(&a.coefficients, &b.coefficients, sizeof a.coefficients) == 0 &&
         std::memcmp(&a.outputs, &b.outputs, sizeof a.outputs) == 0;
}

// Cancel, at once or after a refused text, leaves the order, [A] and [b] element for element
// and the shown solution as they were.
TEST_F(MatrixCommands, SetOrderCancelLeavesTheSystemAsItWas) {
  for (int k = 0; k < kMaxOrder; ++k) state.model.outputs.elements[k] = Complex{k + 0.5, -1.0 * k};
  state.model.coefficients.elements[3 * 3 + 1] = Complex{1.0 / 3, 7};  // beyond order 3's slots
  const MatrixModel before = state.model;
  const char* answers[][2] = {{nullptr, nullptr}, {"abc", nullptr}, {"33", nullptr}};
  for (const auto& answer : answers) {
    OnNextDialog(AnswerInput(nullptr, answer[0]));
    if (answer[0]) OnNextDialog(AnswerInput(nullptr, answer[1]));
    Command(IDM_SET_ORDER);
    EXPECT_EQ(CancelDialogActions(), 0);
    EXPECT_EQ(state.model.chosenOrder, 3);
    EXPECT_TRUE(SameElements(state.model, before)) << (answer[0] ? answer[0] : "Cancel");
    EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
  }
}

// New: the order first, then every element of the new order, offered as the reset left it.
TEST_F(MatrixCommands, NewAsksTheOrderThenEveryElement) {
  std::vector<InputAnswer> seen(7);
  OnNextDialog(AnswerInput(&seen[0], "2"));
  const char* values[6] = {"2", "j", "-1", "4", "3+j4", "5"};
  for (int k = 0; k < 6; ++k) OnNextDialog(AnswerInput(&seen[k + 1], values[k]));
  EXPECT_TRUE(PressAcceleratorKey(main, 'N', true));
  EXPECT_EQ(CancelDialogActions(), 0);
  ExpectSeen(seen.data(), {
                              {0, "Edit Matrix Order", "3"},
                              {1, "Coefficients Matrix Element [1,1]", "1"},
                              {2, "Coefficients Matrix Element [1,2]", "0"},
                              {3, "Coefficients Matrix Element [2,1]", "0"},
                              {4, "Coefficients Matrix Element [2,2]", "1"},
                              {5, "Output Matrix Element [1]", "1"},
                              {6, "Output Matrix Element [2]", "1"},
                          });
  EXPECT_EQ(state.model.chosenOrder, 2);
  EXPECT_EQ(state.model.solution.order, 0);
  const char* entered[4] = {"2", "j", "-1", "4"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Text(state.model.coefficients.elements[k]), entered[k]);
  EXPECT_EQ(Text(state.model.outputs.elements[0]), "3+j4");
  EXPECT_EQ(Text(state.model.outputs.elements[1]), "5");
}

// New whose order dialog is cancelled goes on to Set Elements over the system as it was.
TEST_F(MatrixCommands, NewAfterACancelledOrderSetsTheElementsOfTheOldOrder) {
  for (int k = 0; k < 3; ++k) state.model.outputs.elements[k] = Complex{2.0 * k + 2, 0.125};
  const MatrixModel before = state.model;
  std::vector<InputAnswer> seen(13);
  OnNextDialog(AnswerInput(&seen[0], nullptr));
  KeepAllBut(seen, 1, 5, "-7");
  Command(IDM_NEW);
  EXPECT_EQ(CancelDialogActions(), 0);
  ExpectSeen(seen.data(), {
                              {0, "Edit Matrix Order", nullptr},
                              {1, "Coefficients Matrix Element [1,1]", "3+j4"},
                              {9, "Coefficients Matrix Element [3,3]", nullptr},
                              {12, "Output Matrix Element [3]", "6+j0.125"},
                          });
  EXPECT_EQ(state.model.chosenOrder, 3);
  EXPECT_EQ(state.model.solution.order, 0);
  EXPECT_EQ(Text(state.model.coefficients.elements[4]), "-7");
  MatrixModel expected = before;
  expected.coefficients.elements[4] = Complex{-7, 0};
  EXPECT_TRUE(SameElements(state.model, expected));

  // Cancel within the elements stops New there; what was entered stays.
  OnNextDialog(AnswerInput(nullptr, "2"));
  OnNextDialog(AnswerInput(nullptr, "8"));
  OnNextDialog(AnswerInput(nullptr, nullptr));
  OnNextDialog(AnswerInput(nullptr, "9"));
  Command(IDM_NEW);
  EXPECT_EQ(CancelDialogActions(), 1);
  EXPECT_EQ(state.model.chosenOrder, 2);
  EXPECT_EQ(Text(state.model.coefficients.elements[0]), "8");
  EXPECT_EQ(Text(state.model.coefficients.elements[1]), "0");
}

TEST_F(MatrixCommands, AboutBoxBelongsToMatrix) {
  EXPECT_EQ(DialogTitleAfter(IDM_ABOUT), "About Orvelle Math 1.41 | Matrix");
}

// ---- the solve command ----------------------------------------------------------------------

// What the status bar and the main window receive during a solve.
struct SolveLog {
  std::vector<std::string> texts;
  std::vector<int> percents;
  int paints = 0;
  std::vector<int> paintsAtText;  // paints so far when each text arrived
  int statusPaints = 0;           // the same for the status bar
  std::vector<int> statusPaintsAtText;
  // How long each pump of the solve is made to take at least (a message that puts itself back
  // in the queue), so that every block and column is due its own service; 0 for none.
  DWORD pumpMilliseconds = 0;
  size_t exposeAtText = 0;        // the text at which the window is exposed, 0 for none
  // Called with each text as it arrives, in the middle of the solve.
  std::function<void(const std::string& text)> onText;
};
SolveLog solveLog;
WNDPROC statusProcedure = nullptr;
WNDPROC mainProcedure = nullptr;

LRESULT CALLBACK RecordStatus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    solveLog.texts.push_back(reinterpret_cast<const char*>(lParam));
    solveLog.paintsAtText.push_back(solveLog.paints);
    solveLog.statusPaintsAtText.push_back(solveLog.statusPaints);
    // As if a window above had moved away: the main window must repaint at the next pump.
    if (solveLog.texts.size() == solveLog.exposeAtText) {
      InvalidateRect(GetParent(window), nullptr, FALSE);
    }
    if (solveLog.onText) solveLog.onText(solveLog.texts.back());
  }
  if (message == WM_STATUS_PROGRESS) solveLog.percents.push_back(static_cast<int>(lParam));
  if (message == WM_PAINT) ++solveLog.statusPaints;
  return CallWindowProcA(statusProcedure, window, message, wParam, lParam);
}

constexpr UINT WM_SLOW_PUMP = WM_APP + 77;

LRESULT CALLBACK RecordMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++solveLog.paints;
  if (message == WM_SLOW_PUMP) {
    Sleep(solveLog.pumpMilliseconds);
    // Not while a modal box disables the window: its timer (the test's action) comes only once
    // the queue is empty.
    if (IsWindowEnabled(window)) PostMessageA(window, WM_SLOW_PUMP, 0, 0);
    return 0;
  }
  return CallWindowProcA(mainProcedure, window, message, wParam, lParam);
}

class MatrixSolve : public MatrixWindowTest {
 protected:
  void Record() {
    solveLog = SolveLog();
    statusProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        state.statusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordStatus)));
    mainProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordMain)));
  }
  // Every pump of the solve to come takes at least milliseconds.
  void SlowPumps(DWORD milliseconds) {
    solveLog.pumpMilliseconds = milliseconds;
    PostMessageA(main, WM_SLOW_PUMP, 0, 0);
  }
  void StopRecording() {
    SetWindowLongPtrA(state.statusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(statusProcedure));
    SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mainProcedure));
  }
  // A real system of order n with 4 on the diagonal and a pattern of ones and zeros elsewhere.
  void SetRealSystem(int n) {
    std::vector<Complex> rows;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        rows.push_back(Complex{r == c ? 4.0 : ((r + c) % 3 ? 1.0 : 0.0), 0.0});
      }
      rows.push_back(Complex{static_cast<double>(r), 0.0});
    }
    SetSystem(n, rows);
  }
};

// The status texts of a confirmed solve of order n above 10 with `blocks` determinant blocks.
std::vector<std::string> SolveTexts(int n, int blocks) {
  const std::string total = " of " + std::to_string(blocks);
  std::vector<std::string> texts = {"MATRIX\nFinding Matrix's Determinant"};
  for (int k = 0; k < blocks; ++k) {
    texts.push_back("MATRIX Solution\nFinding Determinant, Block " + std::to_string(k) + total);
  }
  texts.push_back("MATRIX\nSolving Matrix Equation");
  for (int k = 0; k < n; ++k) {
    texts.push_back("MATRIX Solution\nSolving Matrix, Block " + std::to_string(k) + " of " +
                    std::to_string(n));
  }
  texts.push_back("MATRIX\nDone...");
  return texts;
}

// Expects seen to be part of all, in its order, with the phases' own texts, the first block and
// the last block of each phase among them.
void ExpectPartOf(const std::vector<std::string>& seen, const std::vector<std::string>& all) {
  size_t next = 0;
  for (const std::string& text : seen) {
    while (next < all.size() && all[next] != text) ++next;
    ASSERT_LT(next, all.size()) << "out of order or unknown: " << text;
    ++next;
  }
  for (size_t k = 0; k < all.size(); ++k) {
    const bool block = all[k].rfind("MATRIX Solution", 0) == 0;
    const bool lastOfPhase = k + 1 == all.size() || all[k + 1].rfind("MATRIX Solution", 0) != 0;
    if (block && k != 1 && !lastOfPhase) continue;
    EXPECT_NE(std::find(seen.begin(), seen.end(), all[k]), seen.end()) << all[k];
  }
}

// Order 11: both phases report blocks 0 to 10 of 11 with the bar at the middle of each block,
// the bar repaints at every block and the window at every column, and input made meanwhile is
// thrown away. Each pump takes longer than the solve's shortest time between services, so that
// every block is served.
TEST_F(MatrixSolve, OrderElevenReportsEveryBlockAndDropsInput) {
  SetRealSystem(11);
  // Its estimate is far below a second: no question. A click on a cell and a key press wait in
  // the queue, so that the solve's first pump finds them.
  POINT cell = CellCentre(kCoefficientsGrid, 0, 0);
  PostMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
  PostMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
  PostMessageA(main, WM_KEYDOWN, 'A', 1);
  OnNextDialog(AnswerInput(nullptr, "99"));  // must not be needed: the click is dropped
  Record();
  SlowPumps(40);
  SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(state.solveButton));
  StopRecording();
  Settle();

  EXPECT_EQ(solveLog.texts, SolveTexts(11, 11));
  const std::vector<int> steps = {5, 14, 23, 32, 41, 50, 59, 68, 77, 86, 95};
  std::vector<int> percents = steps;
  percents.insert(percents.end(), steps.begin(), steps.end());
  EXPECT_EQ(solveLog.percents, percents);
  // The bar repaints between every two blocks of the determinant phase (texts 1 to 11), and
  // the window, which shows the solution's elements as they come, after every column (texts 13
  // to 23).
  ASSERT_EQ(solveLog.texts.size(), 25u);
  for (size_t k = 1; k < 11; ++k) {
    EXPECT_GT(solveLog.statusPaintsAtText[k + 1], solveLog.statusPaintsAtText[k])
        << solveLog.texts[k];
  }
  for (size_t k = 13; k < 24; ++k) {
    EXPECT_GT(solveLog.paintsAtText[k + 1], solveLog.paintsAtText[k]) << solveLog.texts[k];
  }
  EXPECT_TRUE(IsWindow(main));
  EXPECT_EQ(CancelDialogActions(), 1);
  EXPECT_EQ(state.model.solution.order, 11);
  EXPECT_EQ(Text(state.model.coefficients.elements[0]), "4");
}

// Order 12 in complex mode, whose blocks take microseconds: the status text, the bar, the
// repaint and the pump are served about 30 times a second at most, each time with the latest
// block, so the texts are an increasing part of every block's, ending on the last block; a
// window exposed during the solve is repainted at the next service.
TEST_F(MatrixSolve, FastBlocksRepaintAtMostThirtyTimesASecond) {
  constexpr int n = 12;
  std::vector<Complex> rows;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      rows.push_back(Complex{(r * 7 + c * 3) % 11 - 5.0, (r + c) % 4 - 1.5});
    }
  }
  SetSystem(n, rows);
  Record();
  constexpr size_t kExposed = 2;  // the first block's text
  solveLog.exposeAtText = kExposed;
  const auto start = std::chrono::steady_clock::now();
  SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(state.solveButton));
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  StopRecording();
  Settle();
  std::printf("[ FIGURE   ] order-12 complex solve, Yes to Done: %.0f ms, %d paints\n", ms,
              solveLog.paints);

  EXPECT_FALSE(state.calibration.measured);  // an estimate far below a second asks nothing
  ExpectPartOf(solveLog.texts, SolveTexts(n, 132));
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");
  EXPECT_EQ(state.model.solution.order, n);
  // The first block repaints, then one at most every 1/30 s, and the window once at the end.
  EXPECT_LE(solveLog.paints, 3 + static_cast<int>(ms * 30 / 1000));
  EXPECT_GE(solveLog.percents.size(), 1u);
  ASSERT_GT(solveLog.paintsAtText.size(), kExposed);
  EXPECT_GT(solveLog.paintsAtText[kExposed], solveLog.paintsAtText[kExposed - 1]);
  EXPECT_LT(ms, 20000.0);
}

// ---- a solve that nothing can change, and that stops when asked ----------------------------

constexpr char kStoppedStatus[] = "MATRIX\nSolve stopped: [A] and [b] are as they were";
constexpr char kFirstBlock[] = "MATRIX Solution\nFinding Determinant, Block 0 of 11";
constexpr char kFirstColumn[] = "MATRIX Solution\nSolving Matrix, Block 0 of 11";

// [A], [b] and the order as they are, to compare after a solve.
struct SystemCopy {
  int order;
  std::vector<std::string> elements;
};
SystemCopy CopySystem(const MatrixModel& model) {
  SystemCopy copy = {model.chosenOrder, {}};
  const int n = model.coefficients.order;
  for (int k = 0; k < n * n; ++k) copy.elements.push_back(Text(model.coefficients.elements[k]));
  for (int k = 0; k < model.outputs.order; ++k) {
    copy.elements.push_back(Text(model.outputs.elements[k]));
  }
  return copy;
}
void ExpectSameSystem(const SystemCopy& before, const MatrixModel& model) {
  const SystemCopy after = CopySystem(model);
  EXPECT_EQ(after.order, before.order);
  EXPECT_EQ(after.elements, before.elements);
}

class MatrixSolveGuard : public MatrixSolve {
 protected:
  // Starts an order-11 solve (no question) whose every block is served (each pump takes
  // longer than the time between services); calls during() at the first text that is text.
  void SolveWith(const char* text, const std::function<void()>& during) {
    SetRealSystem(11);
    Record();
    SlowPumps(40);
    bool called = false;
    solveLog.onText = [&, text](const std::string& arrived) {
      if (called || arrived != text) return;
      called = true;
      during();
    };
    SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
                 reinterpret_cast<LPARAM>(state.solveButton));
    if (IsWindow(main)) StopRecording();
    solveLog.onText = nullptr;
    EXPECT_TRUE(called) << text;
  }
};

// While a solve runs, every command and message that would change the system, its order or its
// solution is refused and has no later effect, sent or posted, from the menu, a drop or a
// click; the menu shows them greyed; About still works.
TEST_F(MatrixSolveGuard, NothingChangesTheSystemWhileItIsSolved) {
  const std::string pasted = "2\r\n1 2 5\r\n3 4 6\r\n";
  const std::string file = emptyDir + "\\dropped.txt";
  FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(pasted.data(), 1, pasted.size(), f);
  std::fclose(f);
  SetRealSystem(11);
  const SystemCopy before = CopySystem(state.model);
  ASSERT_TRUE(OpenClipboard(main));
  EmptyClipboard();
  CloseClipboard();

  SeenBox about;
  const int refused[] = {IDM_SET_ORDER, IDM_SET_ELEMENTS, IDM_NEW,
                         IDM_PASTE_SYSTEM, IDM_EVALUATE,  IDM_COPY_RESULT};
  std::vector<UINT> menuStates;
  UINT calculatorState = 0;
  SolveWith(kFirstBlock, [&] {
    OnNextDialog(RecordAndPress(&about, IDOK));  // About's box, the one box the solve shows
    SendMessageA(main, WM_COMMAND, IDM_ABOUT, 0);
    for (int k = 0; k < 4; ++k) OnNextDialog(AnswerInput(nullptr, "2"));  // must not be needed
    const std::vector<std::pair<int, int>> items = {{2, IDM_SET_ORDER},   {2, IDM_SET_ELEMENTS},
                                                    {0, IDM_NEW},         {1, IDM_PASTE_SYSTEM},
                                                    {1, IDM_EVALUATE},    {1, IDM_COPY_RESULT}};
    for (const auto& item : items) menuStates.push_back(MenuItemState(item.first, item.second));
    calculatorState = MenuItemState(0, IDM_LAUNCH_CALCULATOR);
    CopyTextToClipboard(main, pasted.c_str(), pasted.size() + 1);
    for (int id : refused) {
      SendMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
      PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
    SendMessageA(main, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({file})), 0);
    const POINT cell = CellCentre(kCoefficientsGrid, 2, 3);
    SendMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    // A second Solve request, sent and posted.
    SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
                 reinterpret_cast<LPARAM>(state.solveButton));
    PostSolveRequest(main, state.solveButton);
  });
  // After the solve, nothing that was refused happens either.
  Settle();
  DeleteFileA(file.c_str());

  EXPECT_EQ(about.caption, "About Orvelle Math 1.41 | Matrix");
  for (size_t k = 0; k < menuStates.size(); ++k) {
    EXPECT_NE(menuStates[k] & MF_GRAYED, 0u) << "menu item " << refused[k];
  }
  EXPECT_EQ(calculatorState & MF_GRAYED, 0u);
  EXPECT_EQ(CancelDialogActions(), 4);
  ExpectSameSystem(before, state.model);
  EXPECT_EQ(state.model.solution.order, 11);
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");
  EXPECT_EQ(ClipboardText(), pasted);  // Copy Result was refused too
  // Once the solve is over the items are enabled again.
  EXPECT_EQ(MenuItemState(2, IDM_SET_ORDER) & MF_GRAYED, 0u);
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
}

// Escape stops a solve in either phase: [A] and [b] stay, no solution is shown, and the status
// says so without an alert's words.
TEST_F(MatrixSolveGuard, EscapeStopsTheSolveInEitherPhase) {
  const char* const phases[] = {kFirstBlock, kFirstColumn};
  for (const char* phase : phases) {
    SCOPED_TRACE(phase);
    SetRealSystem(11);
    const SystemCopy before = CopySystem(state.model);
    SolveWith(phase, [&] { PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 1); });
    Settle();
    EXPECT_EQ(StatusText(), kStoppedStatus);
    EXPECT_FALSE(IsAlertStatusText(kStoppedStatus));
    ExpectSameSystem(before, state.model);
    EXPECT_EQ(state.model.solution.order, 0);
    EXPECT_NE(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
    // The solve ended where it was stopped: no column after the one that saw Escape, and no
    // Cramer phase at all after a stop in the determinant's.
    const char* const notReached =
        phase == kFirstBlock ? "MATRIX\nSolving Matrix Equation"
                             : "MATRIX Solution\nSolving Matrix, Block 1 of 11";
    EXPECT_EQ(std::find(solveLog.texts.begin(), solveLog.texts.end(), notReached),
              solveLog.texts.end());
  }
  // The next solve runs to the end.
  Solve();
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");
  EXPECT_EQ(state.model.solution.order, 11);
}

// A close request during a solve (each of kCloseCases) stops it, then closes the window.
TEST_F(MatrixSolveGuard, ACloseRequestStopsTheSolveThenCloses) {
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.name);
    if (!IsWindow(main)) {
      if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
      state = MatrixWindow{};
      CreateScratchCanvas(state);
      ShowProgramWindow(CreateMatrixWindows(GetModuleHandleA(nullptr), ProgramTheme(), &state));
    }
    SolveWith(kFirstBlock, [&] {
      if (c.sent) {
        SendMessageA(main, c.message, c.wParam, c.lParam);
      } else {
        PostMessageA(main, c.message, c.wParam, c.lParam);
      }
    });
    EXPECT_FALSE(IsWindow(main));
    EXPECT_EQ(state.model.solution.order, 0);
    EXPECT_FALSE(state.solve.running);
    // The solve stopped at once: no Cramer column was reached.
    EXPECT_EQ(std::find(solveLog.texts.begin(), solveLog.texts.end(), kFirstColumn),
              solveLog.texts.end());
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  }
}

// A solve of a second or more asks first, with this solver's estimate on this machine; No
// leaves everything as it was. Order 20 in complex mode takes seconds.
TEST_F(MatrixSolve, NoToTheLongOperationQuestionChangesNothing) {
  constexpr int n = 20;
  std::vector<Complex> rows;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) rows.push_back(Complex{(r * 7 + c * 3) % 11 - 4.5, 1.0});
  }
  SetSystem(n, rows);
  state.model.solution.order = 3;  // a solution shown from before
  const MatrixModel before = state.model;
  const std::string status = StatusText();
  SeenBox question;
  OnNextDialog(RecordAndPress(&question, IDNO));
  Solve();
  EXPECT_EQ(question.caption, "Continue Long Operation?");
  const SolveEstimate estimate = EstimateModelSolve(state.model, state.calibration);
  EXPECT_GE(estimate.seconds, kQuestionSeconds);
  char expected[512];
  FormatLongOperationQuestion(estimate.seconds, estimate.fewerSizes, expected, sizeof expected);
  EXPECT_EQ(question.text, expected);
  EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
  EXPECT_EQ(StatusText(), status);
}

TEST_F(MatrixSolve, BelowOrderTenNoQuestionAndNoProgress) {
  SetRealSystem(9);
  OnNextDialog(AnswerInput(nullptr, nullptr));
  Record();
  Solve();
  StopRecording();
  EXPECT_EQ(CancelDialogActions(), 1);
  EXPECT_TRUE(solveLog.percents.empty());
  EXPECT_EQ(solveLog.texts.size(), 3u);
  EXPECT_EQ(state.model.solution.order, 9);
}

// A determinant of exactly zero is no answer: an alert says so, while the solution that came
// out (infinite or NaN) stays shown and can still be copied.
TEST_F(MatrixSolve, SingularSystemIsReportedAsAnError) {
  struct Singular {
    const char* name;
    int n;
    std::vector<Complex> rows;
  };
  const Singular cases[] = {
      {"equal rows", 2, {{1, 0}, {2, 0}, {1, 0}, {2, 0}, {4, 0}, {2, 0}}},
      {"zero column", 2, {{0, 0}, {2, 0}, {1, 0}, {0, 0}, {4, 0}, {2, 0}}},
      {"all zero", 2, {{0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}}},
      {"equal complex rows", 2, {{1, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 2}, {3, -1}}},
      {"complex zero row",
       3,
       {{1, 1}, {2, 0}, {0, 1}, {1, 0},
        {0, 0}, {0, 0}, {0, 0}, {0, 1},
        {3, 0}, {1, -1}, {2, 2}, {5, 0}}},
  };
  for (const Singular& c : cases) {
    SCOPED_TRACE(c.name);
    SetSystem(c.n, c.rows);
    Solve();
    const std::string status = StatusText();
    EXPECT_EQ(status, "MATRIX ERROR\nSingular matrix: det [A] = 0, no unique solution");
    EXPECT_TRUE(IsAlertStatusText(status.c_str()));
    ASSERT_EQ(state.model.solution.order, c.n);
    EXPECT_EQ(state.model.determinant.re, 0.0);
    EXPECT_EQ(state.model.determinant.im, 0.0);
    for (int k = 0; k < c.n; ++k) {
      const Complex& x = state.model.solution.elements[k];
      EXPECT_TRUE(!std::isfinite(x.re) || !std::isfinite(x.im)) << k;
    }
    EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
  }
  // A determinant that is small but not zero is an answer.
  SetSystem(2, {{1, 0}, {1, 0}, {2, 0}, {1, 0}, {1 + 1e-15, 0}, {2, 0}});
  Solve();
  EXPECT_NE(state.model.determinant.re, 0.0);
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");
}

// A solve whose det [A] or [x] leaves the range of numbers from finite [A] and [b] is no
// answer either: a diagonal of 1e308 gives det [A] = inf and x = 0 (true: 1e-308).
TEST_F(MatrixSolve, OutOfRangeResultIsReportedAsAnError) {
  SetSystem(2, {{1e308, 0}, {0, 0}, {1, 0}, {0, 0}, {1e308, 0}, {1, 0}});
  Solve();
  const std::string status = StatusText();
  EXPECT_EQ(status,
            "MATRIX ERROR\nOut of range: det [A] or [x] is too large or too small to compute");
  EXPECT_TRUE(IsAlertStatusText(status.c_str()));
  ASSERT_EQ(state.model.solution.order, 2);  // shown as it came out
  EXPECT_TRUE(std::isinf(state.model.determinant.re));
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
}

// Enter anywhere in the window solves, through the accelerator table.
TEST_F(MatrixSolve, EnterSolves) {
  state.model.solution.order = 0;
  EXPECT_TRUE(PressAcceleratorKey(main, VK_RETURN, false));
  EXPECT_EQ(state.model.solution.order, 3);
}

// ---- performance ----------------------------------------------------------------------------

TEST_F(MatrixSolve, PaintOfAnOrderThirtyTwoSystem) {
  std::vector<Complex> rows;
  for (int r = 0; r < 32; ++r) {
    for (int c = 0; c <= 32; ++c) rows.push_back(Complex{1.5 * r - c, 0.25 * c});
  }
  SetSystem(32, rows);
  SetWindowPos(main, nullptr, 0, 0, 1260, 1000, SWP_NOZORDER);
  Settle();
  constexpr int kPaints = 20;
  auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kPaints; ++k) Repaint();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count() / kPaints;
  std::printf("[ FIGURE   ] order-32 paint: %.1f ms per WM_PAINT\n", ms);
  EXPECT_LT(ms, 500.0);

  // The layout, which measures every text, runs on a change of the model, not in the paint.
  start = std::chrono::steady_clock::now();
  for (int k = 0; k < kPaints; ++k) LayOutMatrixWindow(state);
  ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
           .count() / kPaints;
  std::printf("[ FIGURE   ] order-32 layout: %.1f ms per change of the model\n", ms);
  EXPECT_LT(ms, 500.0);
}

}  // namespace
