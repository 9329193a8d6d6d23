// The real Calculator.exe, started as a user starts it and driven from outside by messages:
// start-up, the sample graph, Enter, the menus and the step dialogs, and the exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <oleacc.h>

#include "resources/calculator_resources.h"
#include "tests/support/accessible_test_support_win32.h"
#include "tests/support/program_process_win32.h"

namespace {

constexpr DWORD kStepTimeout = kProgramStepTimeout;

class CalculatorProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.Start(CALCULATOR_EXE, " /firstrun")) << CALCULATOR_EXE;
    main = program.main;
    statusBar = program.statusBar;
    edit = GetDlgItem(main, IDC_INPUT_EDIT);
  }
  void TearDown() override { program.Close(); }
  ProcessWindows Find() { return program.Find(); }
  std::string Status() { return program.Status(); }
  bool WaitForStatus(const char* text) { return program.WaitForStatus(text); }
  // The dialog the program shows next.
  HWND WaitForDialog() { return program.WaitForDialog(); }
  // Answers a step dialog: checks its title and pre-filled value, enters a value, OK.
  void AnswerStep(const char* title, const char* shown, const char* entered) {
    HWND dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr) << title;
    EXPECT_EQ(WindowText(dialog), title);
    EXPECT_EQ(ControlText(GetDlgItem(dialog, IDC_INPUT_VALUE)), shown) << title;
    SetDlgItemTextA(dialog, IDC_INPUT_VALUE, entered);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    PumpUntil([&] { return !IsWindow(dialog); }, kStepTimeout);
  }
  void PressEnter() {
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
  }
  // Types a line, evaluates it with Enter and copies the answer, as a user would.
  std::string Evaluate(const char* line) { return EvaluateInCalculator(program, line); }
  // Pixels of the client area near the colour (each channel within the tolerance).
  int CountOnScreen(int left, int top, int right, int bottom, uint32_t colour, int tolerance) {
    ClientPixels shot = CaptureClientFromScreen(main);
    int count = 0;
    for (int y = top; y < bottom && y < shot.height; ++y) {
      for (int x = left; x < right && x < shot.width; ++x) {
        count += ColourNear(shot.At(x, y), colour, tolerance);
      }
    }
    return count;
  }

  ProgramProcess program;
  HWND main = nullptr;
  HWND statusBar = nullptr;
  HWND edit = nullptr;
};

// What the program file carries: the version record that Setup compares, the manifest's
// identity, the menu and accelerators, the icon and the shared dialogs and bitmaps.
TEST(CalculatorProgramFile, CarriesVersionManifestAndResources) {
  EXPECT_EQ(ProgramFileProblems(CALCULATOR_EXE, "Calculator"), "");
}

TEST_F(CalculatorProgram, StartsPlotsAnswersAndExitsCleanly) {
  // Start-up: the status bar ends on "All Systems GO!!", and no dialog asked anything.
  ASSERT_TRUE(WaitForStatus("START-UP\nAll Systems GO!!")) << Status();
  EXPECT_TRUE(Find().dialogs.empty());
  EXPECT_EQ(WindowText(main), "Orvelle Math 1.41 | Calculator");
  EXPECT_EQ(ControlText(edit), " y=(5e-3x)(7sin(x)+j3)^(cos(x))");

  // 500 x 500, centred on the desktop.
  RECT frame, desktop;
  GetWindowRect(main, &frame);
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_EQ(frame.right - frame.left, 500);
  EXPECT_EQ(frame.bottom - frame.top, 500);
  EXPECT_LE(std::abs((frame.left + frame.right) / 2 - (desktop.left + desktop.right) / 2), 1);
  EXPECT_LE(std::abs((frame.top + frame.bottom) / 2 - (desktop.top + desktop.bottom) / 2), 1);

  // The sample graph is shown: its step legend (reddish brown) sits above the panel at the
  // right, where otherwise the variables box (purple) would be.
  RECT client;
  GetClientRect(main, &client);
  int panelTop = client.bottom - 152;
  EXPECT_TRUE(PumpUntil([&] { return CountOnScreen(client.right / 2, panelTop - 60,
                                                   client.right - 16, panelTop - 16, 0xc04040,
                                                   40) > 20; }, kStepTimeout));
  EXPECT_EQ(CountOnScreen(client.right / 2, 40, client.right, panelTop, 0xc000ff, 60), 0);

  // The start-up plot left x at its last sample, as the Variables menu shows it (read here as
  // the answer of "x", since the menus of another process cannot be read).
  EXPECT_EQ(Evaluate("x"), "3839.06");

  // Enter evaluates; Copy Result hands the answer over.
  EXPECT_EQ(Evaluate("2+3*4"), "14");
  EXPECT_EQ(Evaluate("(2+3"), "ERROR: Bracket Mismatch");
  EXPECT_EQ(Status(), "CALC ERROR\nBracket Mismatch");

  // Radian re-plots a graph line and asks for both steps first; 0 asks again.
  SetWindowTextA(edit, " y=(5e-3x)(7sin(x)+j3)^(cos(x))");
  ASSERT_TRUE(WaitForStatus("CALC\nEquation Changed..."));
  PostMessageA(main, WM_COMMAND, IDM_RADIAN, 0);
  AnswerStep("Enter x-Axis Step", "15", "0");
  AnswerStep("Enter x-Axis Step", "0", "30");
  AnswerStep("Enter y-Axis Step", "1", "2");
  EXPECT_TRUE(WaitForStatus("GRAPH\nDone...")) << Status();
  EXPECT_TRUE(Find().dialogs.empty());

  // Closing ends the process with exit code 0.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0);
}

// The show state the starting program asks for (a shortcut's "Run: Maximised" arrives as the
// STARTUPINFO's wShowWindow): maximised, the layout follows the maximised client area;
// minimised, it starts up all the same; without one, a normal window inside the
// monitor's work area.
TEST(CalculatorShowState, HonoursTheStartUpShowCommand) {
  const struct {
    int showCommand;
    bool zoomed;
    bool iconic;
  } cases[] = {{SW_SHOWMAXIMIZED, true, false},
               {SW_SHOWMINNOACTIVE, false, true},
               {kNoShowCommand, false, false}};
  for (const auto& c : cases) {
    ProgramProcess program;
    ASSERT_TRUE(program.Start(CALCULATOR_EXE, " /firstrun", c.showCommand)) << c.showCommand;
    ASSERT_TRUE(program.WaitForStatus("START-UP\nAll Systems GO!!")) << program.Status();
    EXPECT_EQ(IsZoomed(program.main) != FALSE, c.zoomed) << c.showCommand;
    EXPECT_EQ(IsIconic(program.main) != FALSE, c.iconic) << c.showCommand;
    if (c.iconic) {
      program.Close();
      continue;
    }
    RECT client;
    GetClientRect(program.main, &client);
    RECT bar;
    GetWindowRect(program.statusBar, &bar);
    MapWindowPoints(nullptr, program.main, reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.bottom, client.bottom) << c.showCommand;  // laid out for this size
    RECT frame;
    GetWindowRect(program.main, &frame);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (!c.zoomed) {
      EXPECT_GE(frame.left, work.left);
      EXPECT_GE(frame.top, work.top);
      EXPECT_LE(frame.right, work.right);
      EXPECT_LE(frame.bottom, work.bottom);
    } else {
      EXPECT_GT(client.right, 500);  // larger than the 500 x 500 it is created at
    }
    program.Close();
  }
}

}  // namespace

namespace {

// The real program read from another process, as a screen reader reads it: the probe program
// asks the main window (and the status bar) for their accessible objects after each change.
class CalculatorProgramRead : public CalculatorProgram {
 protected:
  std::vector<ProbedElement> Probe(HWND window) {
    int exitCode = 0;
    std::vector<ProbedElement> read = ProbeAccessible(ACCESSIBLE_PROBE_EXE, window, &exitCode);
    EXPECT_FALSE(read.empty()) << "probe exit code " << exitCode;
    return read;
  }
  std::string ValueOf(const std::vector<ProbedElement>& read, const char* name) {
    const ProbedElement* element = FindProbed(read, name);
    return element ? element->value : "(no " + std::string(name) + ")";
  }
  std::string StatusRead(const std::vector<ProbedElement>& read) {
    for (const ProbedElement& element : read) {
      if (element.id != 0 && element.role == ROLE_SYSTEM_STATUSBAR) return element.value;
    }
    return "(no status bar)";
  }
};

TEST_F(CalculatorProgramRead, TheTreeFollowsEveryChange) {
  ASSERT_TRUE(WaitForStatus("START-UP\nAll Systems GO!!")) << Status();
  std::vector<ProbedElement> read = Probe(main);
  ASSERT_EQ(read.size(), 15u);  // the client object and its fourteen children
  EXPECT_EQ(read[0].name, "Orvelle Math 1.41 | Calculator");
  EXPECT_EQ(read[0].role, ROLE_SYSTEM_CLIENT);
  const std::string sample =
      "y = (0.005 \xC3\x97 x)(7 \xC2\xB7 sin(x\xC2\xB0) + j3) ^ cos(x\xC2\xB0)";
  EXPECT_EQ(ValueOf(read, "Reading"), sample);
  EXPECT_EQ(ValueOf(read, "Graph"),
            sample + "; 15 per division on x-axis, 1 per division on y-axis");
  EXPECT_EQ(ValueOf(read, "x"), "3839.06");
  EXPECT_EQ(ValueOf(read, "Angle mode"), "Degree");
  EXPECT_EQ(StatusRead(read), "START-UP\nAll Systems GO!!");
  // The status bar answers for itself too.
  std::vector<ProbedElement> bar = Probe(statusBar);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].role, ROLE_SYSTEM_STATUSBAR);
  EXPECT_EQ(bar[0].value, "START-UP\nAll Systems GO!!");

  // An edit: the reading follows, the status says so, no answer yet.
  SetWindowTextA(edit, "2+3*4");
  ASSERT_TRUE(WaitForStatus("CALC\nEquation Changed...")) << Status();
  read = Probe(main);
  EXPECT_EQ(ValueOf(read, "Reading"), "2 + 3 \xC3\x97 4");
  EXPECT_EQ(ValueOf(read, "Answer"), "");
  EXPECT_EQ(StatusRead(read), "CALC\nEquation Changed...");
  EXPECT_EQ(Probe(statusBar)[0].value, "CALC\nEquation Changed...");

  // Enter: the answer, ans and the status, the answer inside the client area on the screen.
  PressEnter();
  ASSERT_TRUE(WaitForStatus("CALC\nDone...")) << Status();
  read = Probe(main);
  EXPECT_EQ(ValueOf(read, "Answer"), "14");
  EXPECT_EQ(ValueOf(read, "ans"), "14");
  EXPECT_EQ(ValueOf(read, "a"), "1");
  EXPECT_EQ(StatusRead(read), "CALC\nDone...");
  const ProbedElement* answer = FindProbed(read, "Answer");
  ASSERT_NE(answer, nullptr);
  RECT client;
  GetClientRect(main, &client);
  MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GE(answer->location.left, client.left);
  EXPECT_GT(answer->location.right, answer->location.left);
  EXPECT_LE(answer->location.bottom, client.bottom);
  EXPECT_EQ(answer->state & STATE_SYSTEM_INVISIBLE, 0);

  // An error reads as the window shows it, in the answer and in the status bar.
  EXPECT_EQ(Evaluate("(2+3"), "ERROR: Bracket Mismatch");
  read = Probe(main);
  EXPECT_EQ(ValueOf(read, "Answer"), "ERROR: Bracket Mismatch");
  EXPECT_EQ(StatusRead(read), "CALC ERROR\nBracket Mismatch");
  EXPECT_EQ(Probe(statusBar)[0].value, "CALC ERROR\nBracket Mismatch");
}

}  // namespace
