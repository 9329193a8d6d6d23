// The graph solve with the real step dialogs and status bar, and the graph drawn into a back
// buffer with the theme's fonts, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calculator/graph_plot.h"
#include "resources/shell_resources.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr const char* kSampleLine = " y=(5e-3x)(7sin(x)+j3)^(cos(x))";
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 450;
constexpr int kPanelTop = kClientHeight - 152;  // 298
constexpr Colour kWhite = 0x00ffffff;

// What a step dialog showed, and the status text while it was open.
struct StepView {
  std::string title;
  std::string prompt;
  std::string value;
  std::string status;
};

class GraphSolve : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    host = CreateHostWindow(kClientWidth, kClientHeight);
    bar = CreateStatusBar(GetModuleHandleA(nullptr), host, ShellTheme(), &barState);
    MoveWindow(bar, 0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight, TRUE);
    graph = std::make_unique<GraphPlot>();
    ResetGraphPlot(*graph);
  }
  void TearDown() override {
    EXPECT_EQ(CancelDialogActions(), 0);
    DestroyWindow(host);
    PumpUntilIdle();
  }
  bool Solve(const char* line) {
    std::strcpy(typesetMessage, "stale");
    std::strcpy(evalError, "stale");
    return SolveGraph(host, bar, calculator, *graph, line, typesetMessage, evalError);
  }
  // Records the next step dialog, puts text into its edit box and presses the button.
  void Answer(StepView* view, const char* text, int button = IDOK) {
    std::string typed = text ? text : "";
    bool replace = text != nullptr;
    OnNextDialog([this, view, typed, replace, button](HWND dialog) {
      view->title = WindowText(dialog);
      view->prompt = DialogItemText(dialog, IDC_INPUT_QUERY);
      view->value = DialogItemText(dialog, IDC_INPUT_VALUE);
      view->status = WindowText(bar);
      if (replace) SetDlgItemTextA(dialog, IDC_INPUT_VALUE, typed.c_str());
      PressDialogButton(dialog, button);
    });
  }
  std::string Status() { return WindowText(bar); }

  HWND host = nullptr;
  StatusBarState barState = {};
  HWND bar = nullptr;
  CalculatorState calculator = kCalculatorStartUp;
  std::unique_ptr<GraphPlot> graph;
  char typesetMessage[512];
  char evalError[512];
};

TEST_F(GraphSolve, FirstSolvePlotsOnTheDefaultStepsWithoutAsking) {
  StepView unused;
  Answer(&unused, "99");
  calculator.ans = {4, 0};
  EXPECT_TRUE(Solve(kSampleLine));
  EXPECT_EQ(CancelDialogActions(), 1);  // no dialog was shown
  EXPECT_TRUE(graph->firstPlotDone);
  EXPECT_EQ(graph->xStep, 15);
  EXPECT_EQ(graph->yStep, 1);
  EXPECT_EQ(calculator.x.re, 3839.0625);
  EXPECT_EQ(calculator.x.im, 0);
  EXPECT_EQ(calculator.ans.re, 4);
  EXPECT_EQ(Status(), "GRAPH\nDone...");
  EXPECT_STREQ(evalError, "");
  EXPECT_STREQ(typesetMessage, "");
  // Sample 16 is the line at x = 15: (0.075)(7 sin 15 + j3)^(cos 15), degrees.
  EXPECT_NE(graph->samples[16].re, 0);
  EXPECT_NE(graph->samples[16].im, 0);
}

TEST_F(GraphSolve, LaterSolvesAskBothStepsAndZeroAsksAgain) {
  ASSERT_TRUE(Solve("y=x"));
  StepView x, y, yAgain;
  Answer(&x, "30");
  Answer(&y, "0");
  Answer(&yAgain, "2");
  EXPECT_TRUE(Solve("y=x"));
  EXPECT_EQ(x.title, "Enter x-Axis Step");
  EXPECT_EQ(x.prompt, "Specify the value per division for the x-axis.\nThis should be a real number.");
  EXPECT_EQ(x.value, "15");
  EXPECT_EQ(x.status, "GRAPH\nSolving Equation");
  EXPECT_EQ(y.title, "Enter y-Axis Step");
  EXPECT_EQ(y.prompt, "Specify the value per division for the y-axes.\nThis should be a real number.");
  EXPECT_EQ(y.value, "1");
  EXPECT_EQ(yAgain.title, "Enter y-Axis Step");
  EXPECT_EQ(yAgain.value, "0");  // shown again with what was entered
  EXPECT_EQ(graph->xStep, 30);
  EXPECT_EQ(graph->yStep, 2);
  EXPECT_EQ(calculator.x.re, 4095 * 30.0 / 16);
  EXPECT_EQ(graph->samples[16].re, 30);
  EXPECT_EQ(Status(), "GRAPH\nDone...");
}

TEST_F(GraphSolve, CancelKeepsTheStepsAndTextThatIsNoNumberAsksAgain) {
  graph->firstPlotDone = true;
  graph->xStep = 2.5;
  graph->yStep = -4;
  StepView x, y;
  Answer(&x, "123", IDCANCEL);  // Cancel keeps the step, whatever was typed
  Answer(&y, "456", IDCANCEL);
  EXPECT_TRUE(Solve("y=2"));
  EXPECT_EQ(x.value, "2.5");
  EXPECT_EQ(y.value, "-4");
  EXPECT_EQ(graph->xStep, 2.5);
  EXPECT_EQ(graph->yStep, -4);

  StepView word, again, keep;
  Answer(&word, "abc");
  Answer(&again, "-2");
  Answer(&keep, nullptr, IDCANCEL);
  EXPECT_TRUE(Solve("y=x"));
  EXPECT_EQ(again.title, "Enter x-Axis Step");
  EXPECT_EQ(again.value, "abc");
  EXPECT_EQ(keep.title, "Enter y-Axis Step");
  EXPECT_EQ(graph->xStep, -2);  // negative steps sample negative x
  EXPECT_EQ(graph->yStep, -4);
  EXPECT_EQ(graph->samples[16].re, -2);
  EXPECT_EQ(calculator.x.re, 4095 * -2.0 / 16);
}

// Cancel ends the step dialog with the old step kept; OK on the pre-filled text keeps it
// exactly (it shows six digits); a step that is zero, not finite or no number asks again
// with the text entered.
TEST_F(GraphSolve, StepDialogKeepsTheStepOnCancelAndAsksAgainForAnUnusableOne) {
  constexpr double kOldStep = 0.1234567;  // shown as 0.123457
  struct Typed {
    const char* text;  // null: the shown text left as it is
    int button;
  };
  struct Case {
    std::vector<Typed> answers;  // the x step's dialogs
    double xStep;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{{nullptr, IDOK}}, kOldStep, {"0.123457"}},
      {{{"5", IDCANCEL}}, kOldStep, {"0.123457"}},
      {{{"2", IDOK}}, 2, {"0.123457"}},
      {{{"abc", IDOK}, {nullptr, IDCANCEL}}, kOldStep, {"0.123457", "abc"}},
      {{{"abc", IDOK}, {nullptr, IDOK}, {"0.123457", IDOK}}, kOldStep,
       {"0.123457", "abc", "abc"}},
      {{{"1e999", IDOK}, {"0", IDOK}, {"nan", IDOK}, {"-inf", IDOK}, {"-2.5", IDOK}}, -2.5,
       {"0.123457", "1e999", "0", "nan", "-inf"}},
  };
  for (const Case& c : cases) {
    graph->firstPlotDone = true;
    graph->xStep = kOldStep;
    graph->yStep = 1;
    std::vector<StepView> views(c.answers.size());
    for (size_t i = 0; i < c.answers.size(); ++i) {
      Answer(&views[i], c.answers[i].text, c.answers[i].button);
    }
    StepView y;
    Answer(&y, "9", IDCANCEL);
    const std::string first = c.answers[0].text ? c.answers[0].text : "-";
    EXPECT_TRUE(Solve("y=x")) << first;
    EXPECT_EQ(CancelDialogActions(), 0) << first;
    EXPECT_EQ(graph->xStep, c.xStep) << first;
    EXPECT_EQ(graph->yStep, 1) << first;
    EXPECT_EQ(y.title, "Enter y-Axis Step") << first;
    std::vector<std::string> shown;
    for (const StepView& view : views) shown.push_back(view.value);
    EXPECT_EQ(shown, c.shown) << first;
    EXPECT_EQ(graph->samples[16].re, c.xStep) << first;
  }
}

TEST_F(GraphSolve, AFailedSampleIsAGraphErrorAndShowsNoGraph) {
  // 'x!' needs whole x: with the default step x is 0.9375 at the second sample.
  EXPECT_FALSE(Solve("y=x!"));
  EXPECT_STREQ(evalError, "Factorials Error : Decimal Input");
  EXPECT_EQ(Status(), "GRAPH ERROR\nFactorials Error : Decimal Input");
  EXPECT_EQ(graph->samples[0].re, 1);  // 0! before the failure
  EXPECT_EQ(graph->samples[1].re, 0);  // kept
}

TEST_F(GraphSolve, ATokenizerWarningIsShownAndSamplingStillRuns) {
  EXPECT_TRUE(Solve("y=3j+x"));
  EXPECT_STREQ(typesetMessage, kPostfixWarning);
  EXPECT_EQ(graph->samples[16].re, 15);
  EXPECT_EQ(graph->samples[16].im, 3);
  EXPECT_EQ(Status(), "GRAPH\nDone...");
}

TEST_F(GraphSolve, TokenizerMessagesGoToTheStatusBar) {
  SetStatusText(bar, "CALC\nDone...");
  ReportTokenizerMessage(bar, "");
  EXPECT_EQ(Status(), "CALC\nDone...");  // nothing to report
  ReportTokenizerMessage(bar, kPostfixWarning);
  EXPECT_EQ(Status(), kPostfixWarning);  // its own category
  ReportTokenizerMessage(bar, "Unreadable");
  EXPECT_EQ(Status(), "GRAPH ERROR\nUnreadable");
}

// ---- drawing -------------------------------------------------------------------------------

class GraphDrawing : public GraphSolve {
 protected:
  void SetUp() override {
    GraphSolve::SetUp();
    ASSERT_EQ(CanvasCreate(&buffer, kClientWidth + 32, kClientHeight + 32, 0), 1);
    ClearBuffer();
  }
  void ClearBuffer() {
    ASSERT_NE(CanvasLock(&buffer, 0), nullptr);
    FillRect(&buffer, 0, 0, buffer.width - 1, buffer.height - 1, kWhite, 0);
    CanvasUnlock(&buffer);
  }
  void TearDown() override {
    CanvasDestroy(&buffer);
    GraphSolve::TearDown();
  }
  void Plot(const char* line) {
    ASSERT_TRUE(Solve(line));
    // The paint's clip: the client area grown by one (the status bar's paints set their own).
    EngineSetClip(-1, -1, kClientWidth, kClientHeight);
    DrawGraph(&buffer, kClientWidth, kPanelTop, *graph, ShellTheme());
  }
  Colour At(int x, int y) { return CanvasPixel(&buffer, x, y) & 0x00ffffff; }
  static Colour Over(Colour pixel, Colour colour) {
    PixelOver(&pixel, colour);
    return pixel & 0x00ffffff;
  }
  // Pixels of the rectangle whose colour passes the test.
  int Count(int left, int top, int right, int bottom, bool (*test)(Colour)) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) count += test(At(x, y));
    }
    return count;
  }
  Canvas buffer{};
};

TEST_F(GraphDrawing, YEqualsJ3IsAGreenBandOf48PixelsAlongTheDiagonal) {
  Plot("y=j3");
  const int baseline = 272;  // nothing negative: 298 - 16 = 282, rounded down
  const Colour green = Over(kWhite, 0xd000ff00);
  for (int k : {10, 100, 200, 250}) {  // clear of the legend at the right
    const int x = 32 + k;
    for (int t = 2; t <= 48; ++t) ASSERT_EQ(At(x + t, baseline - t), green) << k << " " << t;
    EXPECT_EQ(At(x + 49, baseline - 49), kWhite) << k;
  }
}

TEST_F(GraphDrawing, ThreePlusSineLiesOnTheAxisAboveThePanel) {
  Plot("y=3+sin(x)");
  const int baseline = 272;
  const Colour blue = Over(kWhite, 0xd00000ff);
  for (int x : {100, 200, 300}) {
    EXPECT_NE(At(x, baseline), kWhite) << x;               // the x axis
    EXPECT_NE(At(x, baseline), blue) << x;                 // ... under the areas
    EXPECT_EQ(At(x, baseline + 2), kWhite) << x;           // nothing below it
    EXPECT_EQ(At(x, baseline - 20), blue) << x;            // 3 + sin(x) >= 2 divisions
    EXPECT_EQ(At(x, baseline - 65), kWhite) << x;          // at most 4 divisions
  }
  // No other axis position: the middle one would be (298 + 56) / 2 + 15 = 192.
  EXPECT_EQ(At(250, 192), kWhite);
}

TEST_F(GraphDrawing, SineOnTheDefaultStepsMovesTheAxisToTheMiddle) {
  Plot("y=sin(x)");
  const int baseline = 192;
  const Colour blue = Over(kWhite, 0xd00000ff);
  // x = 270 degrees at sample 288 (column 288): sin = -1, the area hangs 16 pixels below.
  EXPECT_EQ(At(32 + 288, baseline + 8), blue);
  EXPECT_EQ(At(32 + 96, baseline - 8), blue);  // 90 degrees: +1, above
  EXPECT_NE(At(200, baseline), kWhite);
}

// Values whose pixels pass the 32-bit integers (exp(x) from about column 20 on, overflowing
// to inf from x = 710, beyond the columns shown) still rise to the top edge, with nothing below the axis.
TEST_F(GraphDrawing, HugeValuesRiseToTheTopEdge) {
  const Colour blue = Over(kWhite, 0xd00000ff);
  for (const char* line : {"y=exp(x)", "y=1e9"}) {
    ResetGraphPlot(*graph);  // the default steps, without asking
    ClearBuffer();
    Plot(line);
    const int baseline = 272;  // nothing negative
    for (int column : {30, 200, 300}) {  // clear of the legend
      const int x = 32 + column;
      EXPECT_EQ(At(x, 100), blue) << line << " column " << column;
      EXPECT_EQ(At(x, baseline + 2), kWhite) << line << " column " << column;
      EXPECT_EQ(At(x, kPanelTop - 2), kWhite) << line << " column " << column;
    }
  }
}

TEST_F(GraphDrawing, LabelsLegendAndItsBox) {
  Plot(kSampleLine);
  const int baseline = GraphBaseline(graph->samples, kPanelTop);
  auto magenta = [](Colour c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return r > g + 60 && b > g + 60;
  };
  auto legendRed = [](Colour c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return r > g + 60 && r > b + 60;
  };
  EXPECT_GT(Count(36, 80, 80, 100, magenta), 10);                          // "Re(y)"
  EXPECT_GT(Count(baseline - 42, 80, baseline, 100, magenta), 10);         // "Im(y)"
  EXPECT_GT(Count(kClientWidth - 24, baseline - 6, kClientWidth - 10, baseline + 12, magenta), 3);
  // The legend ends 16 pixels inside the right edge and 16 above the panel; its box reaches
  // 4 pixels further and is framed.
  const int right = kClientWidth - 16, bottom = kPanelTop - 16;
  EXPECT_GT(Count(right - 120, bottom - 40, right, bottom, legendRed), 20);
  const Colour box = Over(kWhite, 0xf000007f);
  EXPECT_EQ(At(right + 4, bottom + 4), Over(box, 0xf000007f));
  EXPECT_EQ(At(right + 3, bottom + 3), box);
  EXPECT_EQ(At(right + 5, bottom + 4), kWhite);
  EXPECT_EQ(At(right + 4, bottom + 5), kWhite);
}

// The graph's share of a full repaint of a 1280 x 1024 client with the start-up graph: labels,
// axes, areas and legend into a 1312 x 1056 back buffer. The whole repaint has 16 ms; the
// median of 15 draws is printed and must stay well inside that.
TEST_F(GraphSolve, DrawsTheStartUpGraphAt1280x1024WellInsideTheRepaintBudget) {
  constexpr int kWidth = 1280, kHeight = 1024;
  Canvas large{};
  ASSERT_EQ(CanvasCreate(&large, kWidth + 32, kHeight + 32, 0), 1);
  ASSERT_TRUE(Solve(kSampleLine));
  std::vector<double> times;
  for (int round = 0; round < 15; ++round) {
    CanvasLock(&large, 0);
    FillRect(&large, 0, 0, large.width - 1, large.height - 1, kWhite, 0);
    CanvasUnlock(&large);
    EngineSetClip(-1, -1, kWidth, kHeight);
    const auto start = std::chrono::steady_clock::now();
    DrawGraph(&large, kWidth, kHeight - 152, *graph, ShellTheme());
    times.push_back(std::chrono::duration<double, std::milli>(
                        std::chrono::steady_clock::now() - start).count());
  }
  CanvasDestroy(&large);
  std::sort(times.begin(), times.end());
  std::printf("DrawGraph 1280 x 1024, start-up graph: median %.3f ms, best %.3f ms\n", times[7],
              times[0]);
  EXPECT_LT(times[7], 8.0);
}

// The graph solve of the start-up line: 4096 evaluations and the status bar's repaints.
TEST_F(GraphSolve, SolvesTheStartUpLineInAFewMilliseconds) {
  std::vector<double> times;
  for (int round = 0; round < 9; ++round) {
    graph->firstPlotDone = false;  // no step dialogs
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Solve(kSampleLine));
    times.push_back(std::chrono::duration<double, std::milli>(
                        std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("SolveGraph, start-up line: median %.3f ms, best %.3f ms\n", times[4], times[0]);
  // A guard against a gross slowdown only, with room for a loaded machine; the speed itself
  // is measured by the graph loop benchmark.
  EXPECT_LT(times[4], 40.0);
}

}  // namespace
