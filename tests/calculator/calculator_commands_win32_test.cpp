// Calculator's commands for real: the accelerators, the Solve request, the input change, the
// menu's states and texts, the clipboard, the Set Variable dialogs and the message boxes of
// Launch Matrix and Help, each driven inside its own modal loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "calculator/calculator_layout.h"
#include "resources/calculator_resources.h"
#include "shell/program_launch.h"
#include "tests/calculator/calculator_fixture_win32.h"

namespace {

// The two ways to come back without text can be told apart: a clipboard that cannot be opened
// gives "<no clipboard>", one that holds no CF_TEXT gives an empty string.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<no clipboard>";
  HANDLE data = GetClipboardData(CF_TEXT);
  if (data) {
    const char* memory = static_cast<const char*>(GlobalLock(data));
    // The text is copied while the memory is locked, because the pointer is good only until
    // GlobalUnlock. The handle stays the clipboard's own, so it is not freed here.
    if (memory) text = memory;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Binary mode keeps the content byte for byte. The stream is a temporary that closes at the end of
// the statement, so the file is complete and no longer held open when the caller has it started as
// a program.
void WriteFile(const std::string& path, const char* content) {
  std::ofstream(path, std::ios::binary) << content;
}

using Commands = CalculatorWindowTest;

TEST_F(Commands, EnterEvaluatesAndSelectsTheWholeInput) {
  SetInput("2+3*4");
  // Setting the text alone is already reported as an edit; nothing is solved until Enter.
  EXPECT_EQ(StatusText(), "CALC\nEquation Changed...");
  EXPECT_TRUE(PressAcceleratedKey(VK_RETURN, false));
  EXPECT_STREQ(state.answerText, "14");
  EXPECT_STREQ(state.inputText, "2+3*4");
  EXPECT_EQ(StatusText(), "CALC\nDone...");
  EXPECT_FALSE(state.graphShown);
  EXPECT_EQ(calculator.ans.re, 14.0);
  // The start values differ from the expected 0 and 5, so a message that wrote nothing would fail
  // the checks. 5 is the length of "2+3*4".
  DWORD start = 1, end = 0;
  SendMessageA(state.inputEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
}

// Up and Down in the real input box step through the lines solved in this run, newest first
// (the start-up line among them, a repeated line once); Escape returns to the line being
// typed. Each line shown is an edit: the answer goes until the next Solve.
TEST_F(Commands, UpAndDownRecallTheLinesSolvedInThisRun) {
  // Four solves leave three entries, newest first: "sin 30" (kept in lower case), "2*3" once,
  // "1+1". The start-up line lies below them as the oldest.
  for (const char* line : {"1+1", "2*3", "2*3", "SIN 30"}) {
    SetInput(line);
    EXPECT_TRUE(PressAcceleratedKey(VK_RETURN, false));
  }
  SetInput("");
  // This half-typed line is never solved. It is what Escape, or Down past the newest entry, has to
  // bring back.
  TypeCharacters(state.inputEdit, "7-");
  struct Step {
    UINT key;
    const char* shows;
  };
  // The fifth Up stays on the oldest line, and the next Down moves to "1+1" at once, so extra
  // presses at the end are not counted. Escape leaves the list: a second Escape or a Down then
  // changes nothing, and Up begins at the newest line again. The last two steps stop on "2*3",
  // which the solve after the loop needs for its answer 6.
  const Step steps[] = {
      {VK_UP, "sin 30"},  {VK_UP, "2*3"},   {VK_UP, "1+1"},     {VK_UP, kCalculatorSampleInput},
      {VK_UP, kCalculatorSampleInput},     {VK_DOWN, "1+1"},   {VK_DOWN, "2*3"},
      {VK_ESCAPE, "7-"},  {VK_ESCAPE, "7-"}, {VK_DOWN, "7-"},   {VK_UP, "sin 30"},
      {VK_DOWN, "7-"},    {VK_UP, "sin 30"}, {VK_UP, "2*3"},
  };
  for (const Step& step : steps) {
    SendMessageA(state.inputEdit, WM_KEYDOWN, step.key, 1);
    // A key press on a real keyboard is followed by its character message. SendMessageA goes round
    // the translation that makes it, so the Escape character is sent by hand.
    if (step.key == VK_ESCAPE) SendMessageA(state.inputEdit, WM_CHAR, VK_ESCAPE, 1);
    Settle();
    EXPECT_EQ(WindowText(state.inputEdit), step.shows) << step.key;
    EXPECT_STREQ(state.inputText, step.shows) << step.key;
    // An empty selection at the end of the text means that the caret stands behind the recalled
    // line, ready for more typing.
    DWORD start = 0, end = 0;
    SendMessageA(state.inputEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, std::strlen(step.shows)) << step.key;
    EXPECT_EQ(end, start) << step.key;
  }
  EXPECT_STREQ(state.answerText, "");
  EXPECT_TRUE(PressAcceleratedKey(VK_RETURN, false));
  EXPECT_STREQ(state.answerText, "6");
  // Solving returns to the line being typed: Up shows the newest line before this one.
  SendMessageA(state.inputEdit, WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(WindowText(state.inputEdit), "sin 30");
}

// Presses OK in the two step dialogs of a graph solve, keeping the steps.
void KeepSteps(std::vector<std::string>* titles) {
  // Each pass queues one action for one dialog. They are queued before the solve because the
  // dialogs run inside it, and the title is read before the button closes the box. The caller's
  // vector must live until both dialogs are done.
  for (int i = 0; i < 2; ++i) {
    OnNextDialog([titles](HWND box) {
      titles->push_back(WindowText(box));
      PressDialogButton(box, IDOK);
    });
  }
}

// Checks the state the fixture leaves before any command: the sample line is plotted, although no
// dialog action was queued to answer a question about the steps.
TEST_F(Commands, StartUpPlotsTheSampleLineWithoutAsking) {
  EXPECT_TRUE(state.graphShown);
  EXPECT_TRUE(state.graph.firstPlotDone);
  EXPECT_STREQ(state.inputText, " y=(5e-3x)(7sin(x)+j3)^(cos(x))");
  EXPECT_STREQ(state.answerText, "");
  EXPECT_EQ(StatusText(), "GRAPH\nDone...");
  // Plotting runs through x and leaves its last sample there, 3839.0625, which the menu shows with
  // six digits.
  EXPECT_EQ(MenuText(IDM_SET_X), "X = 3839.06");
  EXPECT_TRUE(MenuState(IDM_COPY_RESULT) & MF_GRAYED);
}

// Solves a good graph line and then a broken one. The second must take down the graph of the first
// and put its error in the status bar only, not in the answer line.
TEST_F(Commands, GraphLinesAskForTheStepsAndReportTheirErrors) {
  std::vector<std::string> titles;
  KeepSteps(&titles);
  SetInput("y=3+sin(x)");
  Command(IDM_EVALUATE);
  EXPECT_TRUE(state.graphShown);
  EXPECT_EQ(StatusText(), "GRAPH\nDone...");
  EXPECT_EQ(titles, (std::vector<std::string>{"Enter x-Axis Step", "Enter y-Axis Step"}));
  EXPECT_STREQ(state.answerText, "");

  KeepSteps(&titles);
  SetInput("y=(x");
  Command(IDM_EVALUATE);
  EXPECT_FALSE(state.graphShown);
  EXPECT_EQ(StatusText(), "GRAPH ERROR\nBracket Mismatch");
  EXPECT_STREQ(state.answerText, "");
  // Two titles from each solve: the steps are asked for even when the line then turns out to have
  // a bracket mismatch.
  EXPECT_EQ(titles.size(), 4u);
}

// A mode change solves the current line again, here the sample line. Unlike the plot at start-up,
// this one asks for the x step and then the y step.
TEST_F(Commands, RadianReplotsAGraphAfterAskingForBothSteps) {
  std::vector<std::string> titles;
  KeepSteps(&titles);
  Command(IDM_RADIAN);
  EXPECT_EQ(titles, (std::vector<std::string>{"Enter x-Axis Step", "Enter y-Axis Step"}));
  EXPECT_TRUE(state.graphShown);
  EXPECT_EQ(calculator.angleMode, RadianMode);
}

TEST_F(Commands, EditBoxLowersTypedCapitalsAndStopsAtItsWidth) {
  SetInput("");
  TypeCharacters(state.inputEdit, "SIN(X)");
  Settle();
  EXPECT_EQ(WindowText(state.inputEdit), "sin(x)");
  EXPECT_STREQ(state.inputText, "sin(x)");
  // Far more digits than the box can show. How many fit depends on the font and the window, so the
  // checks below only set loose bounds, 20 and 200, on what was kept.
  TypeCharacters(state.inputEdit, std::string(400, '9'));
  Settle();
  size_t kept = WindowText(state.inputEdit).size();
  EXPECT_GT(kept, 20u);
  EXPECT_LT(kept, 200u);  // no automatic scrolling: typing stops at the visible width
}

TEST_F(Commands, SolveButtonClickAndInputInCapitalsAreLowerCased) {
  SetInput("ANS+2");  // the edit box lowers typed capitals; a set text keeps them
  // The same message the button itself sends to its parent when clicked: its id with BN_CLICKED,
  // and its window handle in the last parameter.
  SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(state.solveButton));
  Settle();
  EXPECT_STREQ(state.inputText, "ans+2");
  // The answer 2 shows that ans still counts as 0 here, as nothing has been calculated yet.
  EXPECT_STREQ(state.answerText, "2");
}

// The bare reason is kept in evalError, while the answer line holds it with "ERROR: " in front. An
// error counts as an answer for Copy Result, so the item is enabled and copies the whole line.
TEST_F(Commands, BracketMismatchShowsTwiceAndIsCopied) {
  SetInput("(2+3");
  Command(IDM_EVALUATE);
  EXPECT_STREQ(state.answerText, "ERROR: Bracket Mismatch");
  EXPECT_STREQ(state.evalError, "Bracket Mismatch");
  EXPECT_EQ(StatusText(), "CALC ERROR\nBracket Mismatch");
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, 0u);
  // Known text goes in first, so that a copy that did nothing would leave "before" and be noticed.
  PutClipboardText("before");
  Command(IDM_COPY_RESULT);
  EXPECT_EQ(ClipboardText(), "ERROR: Bracket Mismatch");
}

TEST_F(Commands, CopyResultCopiesTheAnswerAndIsGreyedWithoutOne) {
  // 3/(2-j4) = 3(2+j4)/(4+16) = (6+j12)/20 = 0.3+j0.6.
  SetInput("3/(2-j4)");
  Command(IDM_EVALUATE);
  ASSERT_STREQ(state.answerText, "0.3+j0.6");
  Command(IDM_COPY_RESULT);
  EXPECT_EQ(ClipboardText(), "0.3+j0.6");

  SetInput("3/(2-j4)+1");  // an edit drops the answer at once
  EXPECT_STREQ(state.answerText, "");
  UINT copy = MenuState(IDM_COPY_RESULT);
  EXPECT_TRUE(copy & MF_GRAYED);
  EXPECT_TRUE(copy & MF_DISABLED);
}

// The values are put straight into the calculator, with no dialog or solve, so the menu has to
// take its texts from the live variables. A zero real part is left out and an imaginary part of -1
// is written without its digit: "-j". The variables not set here show their start value 1.
TEST_F(Commands, VariablesMenuShowsTheCurrentValues) {
  calculator.b = Complex{2.0, 3.0};
  calculator.x = Complex{3839.0625, 0.0};
  calculator.y = Complex{0.0, -1.0};
  const struct {
    int id;
    const char* text;
  } items[] = {{IDM_SET_A, "A = 1"}, {IDM_SET_B, "B = 2+j3"}, {IDM_SET_C, "C = 1"},
               {IDM_SET_D, "D = 1"}, {IDM_SET_E, "E = 1"},    {IDM_SET_F, "F = 1"},
               {IDM_SET_X, "X = 3839.06"}, {IDM_SET_Y, "Y = -j"}};
  for (const auto& item : items) EXPECT_EQ(MenuText(item.id), item.text) << item.id;
}

// The counts are positions in each menu, separators included: Variables has 9, from six letters, a
// separator, x and y. A row with command 0 and an empty text is a separator. Positions 1 to 4 of
// Variables have no row and enter only through the count.
TEST_F(Commands, MenuHoldsEveryItemInOrder) {
  ExpectMenuLayout(GetMenu(main), {"&File", "&Edit", "&Mode", "&Variables", "&Help"},
                   {3, 2, 4, 9, 2},
                   {
                       {0, 0, IDM_NEW, "&New...\tCtrl+N"},
                       {0, 1, 0, ""},
                       {0, 2, IDM_LAUNCH_MATRIX, "Launch &Matrix Solver\tCtrl+1"},
                       {1, 0, IDM_COPY_RESULT, "Copy Result"},
                       {1, 1, IDM_EVALUATE, "&Evaluate Expression\tEnter"},
                       {2, 0, IDM_DEGREE, "&Degree Trigonometry"},
                       {2, 1, IDM_RADIAN, "&Radian Trigonometry"},
                       {2, 2, IDM_COMPLEX, "&Complex Trigonometry"},
                       {2, 3, 0, ""},
                       {3, 0, IDM_SET_A, "A ="},
                       {3, 5, IDM_SET_F, "F ="},
                       {3, 6, 0, ""},
                       {3, 7, IDM_SET_X, "X ="},
                       {3, 8, IDM_SET_Y, "Y ="},
                       {4, 0, IDM_ABOUT, "&About"},
                       {4, 1, IDM_HELP_CONTENTS, "&Contents\tF1"},
                   });
  // The complex mode's item is greyed by the resource and stays so.
  EXPECT_TRUE(MenuState(IDM_COMPLEX) & MF_GRAYED);
}

TEST_F(Commands, ModeCommandsSwitchTheCheckAndSolveAgain) {
  SetInput("sin(90)");
  Command(IDM_EVALUATE);
  EXPECT_STREQ(state.answerText, "1");
  EXPECT_TRUE(MenuState(IDM_DEGREE) & MF_CHECKED);
  EXPECT_FALSE(MenuState(IDM_RADIAN) & MF_CHECKED);

  Command(IDM_RADIAN);
  EXPECT_EQ(calculator.angleMode, RadianMode);
  EXPECT_STREQ(state.answerText, "0.893997");
  EXPECT_FALSE(MenuState(IDM_DEGREE) & MF_CHECKED);
  EXPECT_TRUE(MenuState(IDM_RADIAN) & MF_CHECKED);
  EXPECT_FALSE(MenuState(IDM_COMPLEX) & MF_CHECKED);

  Command(IDM_COMPLEX);  // only reachable from outside the menu
  EXPECT_EQ(calculator.angleMode, ComplexMode);
  EXPECT_STREQ(state.answerText, "0.893997");
  EXPECT_TRUE(MenuState(IDM_COMPLEX) & MF_CHECKED);
  EXPECT_FALSE(MenuState(IDM_RADIAN) & MF_CHECKED);

  Command(IDM_DEGREE);
  EXPECT_STREQ(state.answerText, "1");
}

TEST_F(Commands, ModeChangeClearsTheAnswerUntilTheSolveRuns) {
  SetInput("(1");
  Command(IDM_EVALUATE);
  ASSERT_STREQ(state.evalError, "Bracket Mismatch");
  // Sent directly and without Settle, so the checks below see the window between the mode change
  // and the posted solve: no answer, no error and no graph. Once the messages run, the same line
  // fails again with the same error.
  SendMessageA(main, WM_COMMAND, IDM_RADIAN, 0);  // the Solve request is only posted
  EXPECT_STREQ(state.answerText, "");
  EXPECT_STREQ(state.evalError, "");
  EXPECT_FALSE(state.graphShown);
  Settle();
  EXPECT_STREQ(state.answerText, "ERROR: Bracket Mismatch");
}

// The keys are pressed in the input box, where they are typed. Ctrl+1 looks for Matrix beside
// Calculator only, F1 for the help file; the test's program folder is empty.
TEST_F(Commands, AcceleratorsSendTheirCommands) {
  // A row gives the key, whether Ctrl is held, the command, and the caption and text of the
  // message box if one follows. Command 0 means the key must not be an accelerator: plain N and 1
  // have to reach the input box as characters, and Ctrl+V and Ctrl+C have to stay with its own
  // paste and copy.
  ExpectAccelerators(state.inputEdit,
                     {
                         {VK_RETURN, false, IDM_EVALUATE},
                         {'N', true, IDM_NEW},
                         {'1', true, IDM_LAUNCH_MATRIX, "File not found!!",
                          "Orvelle Math | Matrix is not installed!"},
                         {VK_F1, false, IDM_HELP_CONTENTS, "File not found!!",
                          "Orvelle Math could not find \"Help.chm\""},
                         {'N', false, 0},
                         {'1', false, 0},
                         {'V', true, 0},
                         {'C', true, 0},
                         {VK_F2, false, 0},
                     });
}

// New is tried both by its key and by its command. The answer, the input and the status must all
// stay, so it does not even count as an edit.
TEST_F(Commands, NewDoesNothing) {
  SetInput("7*6");
  Command(IDM_EVALUATE);
  EXPECT_TRUE(PressAcceleratedKey('N', true));
  Command(IDM_NEW);
  EXPECT_STREQ(state.answerText, "42");
  EXPECT_EQ(WindowText(state.inputEdit), "7*6");
  EXPECT_EQ(StatusText(), "CALC\nDone...");
}

TEST_F(Commands, SetVariableDialogsAskAndStoreEachVariable) {
  const char* titles[] = {"Set Variable \"a\"", "Set Variable \"b\"", "Set Variable \"c\"",
                          "Set Variable \"d\"", "Set Variable \"e\"", "Set Variable \"f\"",
                          "Set Variable \"x\"", "Set Variable \"y\""};
  // x holds the last sample of the start-up plot; the others their start-up 1.
  const char* shownValues[] = {"1", "1", "1", "1", "1", "1", "3839.06", "1"};
  for (int i = 0; i < 8; ++i) {
    std::string title, prompt, shown;
    // The action is queued first because Command returns only after the modal dialog has closed.
    // For the same reason the strings captured by reference are still alive when it runs.
    OnNextDialog([&](HWND box) {
      title = WindowText(box);
      prompt = DialogItemText(box, IDC_INPUT_QUERY);
      shown = DialogItemText(box, IDC_INPUT_VALUE);
      SetDlgItemTextA(box, IDC_INPUT_VALUE, "2-j0.5");
      PressDialogButton(box, IDOK);
    });
    // Relies on the eight command ids being consecutive in the order a to f, x, y, the order of
    // the titles and shown values above.
    Command(IDM_SET_A + i);
    EXPECT_EQ(title, titles[i]);
    EXPECT_EQ(prompt, "Enter the new value for this variable:");
    EXPECT_EQ(shown, shownValues[i]);
  }
  const Complex* values[] = {&calculator.a, &calculator.b, &calculator.c,
                             &calculator.d, &calculator.e, &calculator.f,
                             &calculator.x, &calculator.y};
  for (const Complex* value : values) {
    EXPECT_EQ(value->re, 2.0);
    EXPECT_EQ(value->im, -0.5);
  }
  EXPECT_EQ(MenuText(IDM_SET_Y), "Y = 2-j0.5");
}

TEST_F(Commands, CancelKeepsTheValueAndTheAnswerStays) {
  // More digits than the dialog shows. If Cancel read the shown "1.23457" back, the exact
  // comparison below would fail.
  calculator.c = Complex{1.23456789, 0.0};
  SetInput("c*2");
  Command(IDM_EVALUATE);
  std::string shown;
  OnNextDialog([&](HWND box) {
    shown = DialogItemText(box, IDC_INPUT_VALUE);
    SetDlgItemTextA(box, IDC_INPUT_VALUE, "99");
    PressDialogButton(box, IDCANCEL);
  });
  Command(IDM_SET_C);
  EXPECT_EQ(shown, "1.23457");
  EXPECT_EQ(calculator.c.re, 1.23456789);
  EXPECT_STREQ(state.answerText, "2.46914");  // not recomputed
}

// Compares the bytes because == would not do: a NaN is unequal to itself, and 0 equals -0.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The dialog shows six digits at most: Cancel, and OK on the pre-filled text as it was, keep
// the variable to the bit; only a text the user changed is read back.
TEST_F(Commands, SetVariableReadsOnlyAnEditedText) {
  struct Case {
    int id;
    Complex value;
    const char* typed;  // null: the pre-filled text left as it is
    int button;
    Complex after;
  };
  const Complex x = {3839.0625, 0};  // x after the start-up plot, shown as 3839.06
  const Complex big = {1e7, 1};      // shown without its imaginary part
  const Complex inf = {INFINITY, -INFINITY};
  const Complex nan = {NAN, 0};
  // The rows with a null text and OK matter most: reading "3839.06" back would lose the last
  // digits of x, and the text of big would lose its imaginary part. The edited rows show the
  // opposite, that a changed text replaces both parts: "-2" over the infinities leaves an
  // imaginary part of 0.
  const Case cases[] = {
      {IDM_SET_X, x, nullptr, IDCANCEL, x},
      {IDM_SET_X, x, nullptr, IDOK, x},
      {IDM_SET_X, x, "7", IDCANCEL, x},
      {IDM_SET_A, big, nullptr, IDOK, big},
      {IDM_SET_B, big, nullptr, IDCANCEL, big},
      {IDM_SET_D, inf, nullptr, IDOK, inf},
      {IDM_SET_E, nan, nullptr, IDCANCEL, nan},
      {IDM_SET_F, nan, nullptr, IDOK, nan},
      {IDM_SET_Y, x, "3839.0625", IDOK, x},
      {IDM_SET_Y, x, "3839.06", IDOK, x},       // typed as it was shown: unchanged
      {IDM_SET_Y, big, "1e7+j1", IDOK, big},    // edited: read back
      {IDM_SET_Y, inf, "-2", IDOK, {-2, 0}},
  };
  for (const Case& c : cases) {
    // The variable is set anew for each row, so rows can share one, as the four for y do, without
    // depending on their order.
    Complex* variable = VariableByIndex(calculator, c.id - IDM_SET_A);
    *variable = c.value;
    OnNextDialog([&c](HWND box) {
      if (c.typed) SetDlgItemTextA(box, IDC_INPUT_VALUE, c.typed);
      PressDialogButton(box, c.button);
    });
    Command(c.id);
    EXPECT_TRUE(SameBits(variable->re, c.after.re) && SameBits(variable->im, c.after.im))
        << "item " << c.id - IDM_SET_A << " typed " << (c.typed ? c.typed : "nothing")
        << ": " << variable->re << "+j" << variable->im;
  }
  // No action is left over, so every command in the table did open its dialog.
  EXPECT_EQ(CancelDialogActions(), 0);
}

// The file exists but is no program, so the launch gets past the search for Matrix and fails only
// when starting it. That has its own message, different from the one for a missing file.
TEST_F(Commands, LaunchMatrixThatCannotStartSaysSo) {
  std::string fake = emptyDir + "\\Matrix.exe";
  WriteFile(fake, "not a program");
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  Command(IDM_LAUNCH_MATRIX);
  DeleteFileA(fake.c_str());
  EXPECT_EQ(seen.caption, "Application Error!!");
  EXPECT_EQ(seen.text, "The specified module failed to load!");
}

// Main windows of other processes.
BOOL CALLBACK CollectOtherMainWindows(HWND window, LPARAM context) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  // Windows of this process are left out, so that a main window belonging to the test itself is
  // not taken for the started program.
  if (owner != GetCurrentProcessId() && std::strcmp(name, "PellixGlass_Main") == 0) {
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  }
  // TRUE keeps the enumeration going, so that all matching windows are collected and not just the
  // first.
  return TRUE;
}

std::vector<HWND> OtherMainWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectOtherMainWindows, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

TEST_F(Commands, LaunchMatrixStartsTheProgramBesideCalculator) {
  // A copy of Calculator stands in for Matrix: what counts is that the program in the
  // directory is started, as its own process, without a message.
  std::string copy = emptyDir + "\\Matrix.exe";
  std::string program = WindowsPathOf(CALCULATOR_EXE);
  ASSERT_TRUE(CopyFileA(program.c_str(), copy.c_str(), FALSE)) << program;
  // Must hold before the launch: a Calculator already running would be taken for the started one,
  // and the loop below would close it.
  ASSERT_TRUE(OtherMainWindows().empty());
  SeenBox seen;
  // Queued only in case a message box appears, which would otherwise hold up the test in its modal
  // loop. The action still waiting at the end proves that none came.
  OnNextDialog(RecordAndPress(&seen, IDOK));
  Command(IDM_LAUNCH_MATRIX);
  std::vector<HWND> started;
  EXPECT_TRUE(PumpUntil([&] { return !(started = OtherMainWindows()).empty(); }, 30000));
  EXPECT_EQ(CancelDialogActions(), 1);  // no box was shown
  EXPECT_EQ(seen.caption, "");
  for (HWND window : started) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // The process is opened before its window is told to close. Afterwards it could already be
    // gone, and there would be nothing to wait on.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (process) {
      EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
      CloseHandle(process);
    }
  }
  // Comes after the waits because Windows does not delete the file of a program that is still
  // running.
  DeleteFileA(copy.c_str());
}

TEST_F(Commands, HelpViewerThatCannotStartSaysSo) {
  std::string viewer = emptyDir + "\\hh.exe";
  std::string help = emptyDir + "\\Help.chm";
  WriteFile(viewer, "not a program");
  WriteFile(help, "not a help file");
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  // The list names the test's folder alone, which holds both the viewer and the help file. Both
  // are found there, so the failure comes from starting the viewer and not from a missing file.
  const char* directories[] = {emptyDir.c_str()};
  OpenHelpFrom(main, directories, 1);
  DeleteFileA(viewer.c_str());
  DeleteFileA(help.c_str());
  EXPECT_EQ(seen.caption, "HTML Help Error!!");
  EXPECT_EQ(seen.text, "Orvelle Math could not load Help.");
}

TEST_F(Commands, AboutBoxBelongsToCalculator) {
  EXPECT_EQ(DialogTitleAfter(IDM_ABOUT), "About Orvelle Math 1.41 | Calculator");
}

}  // namespace
