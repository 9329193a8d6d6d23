// The real Matrix.exe, started as a user starts it and driven from outside by messages:
// start-up with the sample system solved, Copy Result and Copy Solution, a change of order,
// and the exit; a long solve that refuses changes, stops on Escape and ends the process on a
// close request.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/matrix_resources.h"
#include "tests/matrix/close_requests_win32.h"
#include "tests/matrix/startup_report.h"
#include "tests/support/accessible_test_support_win32.h"
#include "tests/support/program_process_win32.h"

namespace {

class MatrixProgram : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(matrix.Start(MATRIX_EXE, "")) << MATRIX_EXE; }
  void TearDown() override { matrix.Close(); }
  // A menu command, sent: it returns once the command is done, so that this process never
  // holds the clipboard open while Matrix copies.
  void Command(int id) { SendMessageA(matrix.main, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // A key pressed and released, posted to the main window as the keyboard sends it.
  void PressKey(UINT key) {
    PostMessageA(matrix.main, WM_KEYDOWN, key, 1);
    PostMessageA(matrix.main, WM_KEYUP, key, 0xC0000001);
  }
  // The Input dialog that comes next, titled title and showing shown: value typed, then OK.
  void AnswerInputDialog(const char* title, const char* shown, const char* value) {
    HWND dialog = matrix.WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), title);
    EXPECT_EQ(ControlText(GetDlgItem(dialog, IDC_INPUT_VALUE)), shown);
    SetDlgItemTextA(dialog, IDC_INPUT_VALUE, value);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, kProgramStepTimeout));
  }

  ProgramProcess matrix;
};

// A complex system of order n as text in the form Paste System reads: no element is zero and
// the system is far from singular.
std::string ComplexSystemText(int n) {
  std::string text = std::to_string(n) + "\r\n";
  char value[64];
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c <= n; ++c) {
      const double re = (r * 7 + c * 3) % 11 - 4.5;
      const double im = (r + 2 * c) % 5 - 1.75;
      std::snprintf(value, sizeof value, "%s%g%cj%g", c ? " " : "", re, im < 0 ? '-' : '+',
                    std::fabs(im));
      text += value;
    }
    text += "\r\n";
  }
  return text;
}

constexpr char kStoppedStatus[] = "MATRIX\nSolve stopped: [A] and [b] are as they were";
constexpr DWORD kPromptly = 1000;  // milliseconds from a stop or close request to its effect

// Matrix started, with a complex system of order n pasted and its solve confirmed and under
// way (a block shown in the status bar).
class MatrixLongSolve : public MatrixProgram {
 protected:
  void StartSolve(int n) {
    ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
    system = ComplexSystemText(n);
    PutClipboardText(system.c_str());
    Command(IDM_PASTE_SYSTEM);
    ASSERT_EQ(matrix.Status(), "MATRIX\nSystem loaded from the clipboard");
    PostMessageA(matrix.main, WM_COMMAND, IDM_EVALUATE, 0);
    // A solve estimated at a second or more asks first; a faster machine may not.
    const auto running = [&] { return matrix.Status().rfind("MATRIX Solution\n", 0) == 0; };
    ASSERT_TRUE(PumpUntil([&] { return running() || !matrix.Find().dialogs.empty(); },
                          kProgramStepTimeout));
    if (!running()) {
      HWND question = matrix.Find().dialogs[0];
      EXPECT_EQ(WindowText(question), "Continue Long Operation?");
      PostMessageA(question, WM_COMMAND, IDYES, 0);
    }
    ASSERT_TRUE(PumpUntil(running, kProgramStepTimeout)) << matrix.Status();
  }
  std::string system;
};

// A close request during a solve that has seconds to go (each of kCloseCases) ends the process
// within a second, with exit code 0.
TEST_F(MatrixLongSolve, ACloseRequestEndsTheProcessPromptly) {
  matrix.Close();
  for (const CloseCase& c : kCloseCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(matrix.Start(MATRIX_EXE, ""));
    StartSolve(20);  // some ten seconds of work
    const DWORD start = GetTickCount();
    if (c.sent) {
      DWORD_PTR answer = 1;
      if (c.message == WM_ENDSESSION) {
        SendMessageTimeoutA(matrix.main, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, kPromptly,
                            &answer);
        EXPECT_EQ(answer, 1u);  // the session may end
      }
      SendMessageTimeoutA(matrix.main, c.message, c.wParam, c.lParam, SMTO_BLOCK, kPromptly,
                          &answer);
    } else {
      PostMessageA(matrix.main, c.message, c.wParam, c.lParam);
    }
    EXPECT_EQ(matrix.WaitForExit(), 0);
    const DWORD elapsed = GetTickCount() - start;
    std::printf("[ FIGURE   ] %s during an order-20 solve: exit after %lu ms\n", c.name,
                static_cast<unsigned long>(elapsed));
    EXPECT_LT(elapsed, kPromptly);
    matrix.Close();
  }
}

// Escape stops the solve within a second: nothing to copy, and the program goes on.
TEST_F(MatrixLongSolve, EscapeStopsTheSolve) {
  StartSolve(20);
  const DWORD start = GetTickCount();
  PostMessageA(matrix.main, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageA(matrix.main, WM_KEYUP, VK_ESCAPE, 0xC0000001);
  ASSERT_TRUE(matrix.WaitForStatus(kStoppedStatus)) << matrix.Status();
  EXPECT_LT(GetTickCount() - start, kPromptly);
  Command(IDM_COPY_RESULT);  // refused: no solution is shown
  EXPECT_EQ(ClipboardText(), system);
  PostMessageA(matrix.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(matrix.WaitForExit(), 0);
}

// Set Order, Paste System and New, posted and sent during a solve, change nothing, then or
// later: the solve ends on the pasted system, which Copy Result gives.
TEST_F(MatrixLongSolve, CommandsDuringTheSolveChangeNothing) {
  StartSolve(18);  // about a second of work
  PutClipboardText("2\r\n1 2 5\r\n3 4 6\r\n");
  const int refused[] = {IDM_SET_ORDER, IDM_PASTE_SYSTEM, IDM_NEW, IDM_SET_ELEMENTS};
  for (int id : refused) {
    PostMessageA(matrix.main, WM_COMMAND, static_cast<WPARAM>(id), 0);
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(matrix.main, WM_COMMAND, static_cast<WPARAM>(id), 0, SMTO_BLOCK,
                        kProgramStepTimeout, &answer);
  }
  ASSERT_TRUE(matrix.WaitForStatus("MATRIX\nDone...")) << matrix.Status();
  PumpFor(300);
  EXPECT_TRUE(matrix.Find().dialogs.empty());
  Command(IDM_COPY_RESULT);
  const std::string report = ClipboardText();
  EXPECT_EQ(report.rfind("Matrix\r\n\r\nOrder = 18 , 18 \r\n", 0), 0u) << report;
  // The first row of [A] as pasted: -4.5-j1.75, then -1.5+j0.25, ...
  EXPECT_NE(report.find("//================================\r\n-4.5-j1.75\r\n-1.5+j0.25\r\n"),
            std::string::npos)
      << report.substr(0, 300);
}

// The version record, the manifest's identity, the menu, accelerators, icon, dialogs, bitmaps.
TEST(MatrixProgramFile, CarriesVersionManifestAndResources) {
  EXPECT_EQ(ProgramFileProblems(MATRIX_EXE, "Matrix"), "");
}

TEST_F(MatrixProgram, StartsSolvedCopiesChangesOrderAndExitsCleanly) {
  // Start-up: the sample system is solved before the status bar ends on "All Systems GO!!".
  ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  EXPECT_TRUE(matrix.Find().dialogs.empty());
  EXPECT_EQ(WindowText(matrix.main), "Orvelle Math 1.41 | Matrix");
  RECT frame;
  GetWindowRect(matrix.main, &frame);
  EXPECT_EQ(frame.right - frame.left, 500);
  EXPECT_EQ(frame.bottom - frame.top, 500);
  EXPECT_NE(GetWindowLongA(matrix.main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);

  // The solution is there to copy, as the report and as the solution's lines.
  Command(IDM_COPY_RESULT);
  EXPECT_EQ(ClipboardText(), kStartupReport);
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), kStartupSolutionLines);

  // Set Order 4 from the menu; Enter (the accelerator) solves the identity.
  PostMessageA(matrix.main, WM_COMMAND, IDM_SET_ORDER, 0);
  AnswerInputDialog("Edit Matrix Order", "3", "4");
  PressKey(VK_RETURN);
  ASSERT_TRUE(matrix.WaitForStatus("MATRIX\nDone...")) << matrix.Status();
  Command(IDM_COPY_RESULT);
  const std::string header = "Matrix\r\n\r\nOrder = 4 , 4 \r\n\r\nDeterminant = 1 \r\n";
  EXPECT_EQ(ClipboardText().rfind(header, 0), 0u) << ClipboardText();
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), "Det[A] = 1\r\nx1 = 1\r\nx2 = 1\r\nx3 = 1\r\nx4 = 1\r\n");

  // Closing ends the process with exit code 0.
  PostMessageA(matrix.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(matrix.WaitForExit(), 0);
}

// Keys alone, posted as the keyboard sends them: Tab, Right and F2 open [A]'s element (1, 2) in
// the Input dialog; its new value is in the grid and Enter solves with it.
TEST_F(MatrixProgram, EditsAndSolvesFromTheKeyboard) {
  ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  PressKey(VK_TAB);
  PressKey(VK_RIGHT);
  PressKey(VK_F2);
  AnswerInputDialog("Edit Matrix Element", "0", "1");
  PressKey(VK_RETURN);
  ASSERT_TRUE(matrix.WaitForStatus("MATRIX\nDone...")) << matrix.Status();
  Command(IDM_COPY_RESULT);
  const std::string report = ClipboardText();
  EXPECT_NE(report.find("//================================\r\n3+j4\r\n1\r\n0\r\n"),
            std::string::npos)
      << report;
  // det [A] = (3+j4)^3 still: the element is above the diagonal.
  EXPECT_NE(report.find("Determinant = -117+j44 "), std::string::npos) << report;
}

// Rectangles of a window of the process in its parent's client coordinates.
RECT ChildRect(HWND parent, HWND child) {
  RECT r = {0, 0, 0, 0};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The real Matrix on a screen of another DPI (in a prefix of its own, tests/matrix/CMakeLists.txt;
// skipped in the shared prefix): the window opens 500 x 500 scaled, the status bar and the Solve
// button sit where the scaled layout puts them, and [A]'s left bracket is drawn at the scaled
// place with lines of the scaled width.
class MatrixAtTestDpi : public testing::Test {
 protected:
  void SetUp() override {
    dpi = TestDpi();
    if (dpi == 0) GTEST_SKIP() << "runs in a prefix of its own at another DPI";
    ASSERT_TRUE(matrix.Start(MATRIX_EXE, ""));
    ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  }
  void TearDown() override { matrix.Close(); }
  int scaled(int length) const { return MulDiv(length, dpi, 96); }

  int32_t dpi = 0;
  ProgramProcess matrix;
};

TEST_F(MatrixAtTestDpi, WindowChildrenAndBracketsScale) {
  RECT frame = {0, 0, 0, 0};
  GetWindowRect(matrix.main, &frame);
  EXPECT_EQ(frame.right - frame.left, scaled(500));
  EXPECT_EQ(frame.bottom - frame.top, scaled(500));

  RECT client = {0, 0, 0, 0};
  GetClientRect(matrix.main, &client);
  const RECT bar = ChildRect(matrix.main, matrix.statusBar);
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.top, client.bottom - scaled(24));
  EXPECT_EQ(bar.right, client.right);
  EXPECT_EQ(bar.bottom, client.bottom);
  HWND solve = FindWindowExA(matrix.main, nullptr, "button", "Solve");
  ASSERT_NE(solve, nullptr);
  const RECT button = ChildRect(matrix.main, solve);
  EXPECT_EQ(button.left, client.right - scaled(80));
  EXPECT_EQ(button.top, client.bottom - scaled(56));
  EXPECT_EQ(button.right - button.left, scaled(64));
  EXPECT_EQ(button.bottom - button.top, scaled(24));

  // [A] from (32, 32) scaled; its left stem 6 scaled left of it, ScaleForDpi(1) wide.
  const ClientPixels shown = CaptureClientFromScreen(matrix.main);
  const int stem = scaled(32) - scaled(6);
  const int width = scaled(1);
  const int y = scaled(32) + scaled(8);
  const auto red = [&](int x) { return (shown.At(x, y) >> 16) & 0xff; };
  for (int x = stem; x < stem + width; ++x) EXPECT_LE(red(x), 0x7fu) << x;
  EXPECT_GT(red(stem - 1), 0xa0u);
  EXPECT_GT(red(stem + width), 0xa0u);
}

// On a screen of another DPI (run in a prefix of its own, tests/matrix/CMakeLists.txt): the cells
// are read where the scaled layout paints them, and the focus rectangle that Tab puts on [A]'s
// first element is drawn inside it with the scaled line width.
TEST_F(MatrixAtTestDpi, TheTreeAndTheFocusFollowTheScaledLayout) {
  const std::vector<ProbedElement> read = ProbeAccessible(ACCESSIBLE_PROBE_EXE, matrix.main);
  const ProbedElement* first = FindProbed(read, "A row 1, column 1");
  ASSERT_NE(first, nullptr);
  POINT corner = {scaled(32), scaled(32)};
  ClientToScreen(matrix.main, &corner);
  EXPECT_EQ(first->location.left, corner.x);
  EXPECT_EQ(first->location.top, corner.y);

  PostMessageA(matrix.main, WM_KEYDOWN, VK_TAB, 1);
  PostMessageA(matrix.main, WM_KEYUP, VK_TAB, 0xC0000001);
  const int line = scaled(1);
  const int x = scaled(32);
  const int y = scaled(32) + (first->location.bottom - first->location.top) / 2;
  ClientPixels shown = {};
  ASSERT_TRUE(PumpUntil(
      [&] {
        shown = CaptureClientFromScreen(matrix.main);
        return shown.At(x + line, y) == 0;
      },
      kProgramStepTimeout));
  for (int k = line; k < 3 * line; ++k) EXPECT_EQ(shown.At(x + k, y), 0u) << k;
  EXPECT_NE(shown.At(x + line - 1, y), 0u);
  EXPECT_NE(shown.At(x + 3 * line, y), 0u);
}

// A shortcut's "Run: Maximised" (the STARTUPINFO's wShowWindow) opens Matrix maximised.
TEST(MatrixShowState, HonoursTheStartUpShowCommand) {
  ProgramProcess matrix;
  ASSERT_TRUE(matrix.Start(MATRIX_EXE, "", SW_SHOWMAXIMIZED));
  ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  EXPECT_TRUE(IsZoomed(matrix.main));
  matrix.Close();
}

}  // namespace
