// Calculator's main window for real: its children, layout, the messages it answers and the
// painting read back from the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <cstdio>
#include <vector>

#include "calculator/typeset.h"
#include "calculator/graph_plot.h"
#include "calculator/calculator_layout.h"
#include "calculator/typeset_reading.h"
#include "resources/calculator_resources.h"
#include "shell/back_buffer.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "tests/calculator/calculator_fixture_win32.h"

namespace {

// Colours are written with red in the high byte, the reverse of a Windows COLORREF.
constexpr Colour kAnswerLabelRed = 0xff0000;
constexpr Colour kAnswerPurple = 0xc00080;

// GetWindowRect answers in screen coordinates. Mapping the RECT as two points moves both corners
// into the parent's client coordinates, where the layout's numbers apply.
RECT ChildRect(HWND parent, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Measures in a memory device context, so no window is needed. The old font goes back in before
// the context is deleted, and the caller keeps ownership of the font passed in.
SIZE TextSize(HFONT font, const char* text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return size;
}

// Median time of 21 runs of work, in milliseconds.
double MedianMilliseconds(const std::function<void()>& work) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int i = 0; i < 21; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                    static_cast<double>(frequency.QuadPart));
  }
  std::sort(times.begin(), times.end());
  // With 21 sorted times this is index 10, with ten values on either side, so a few slow runs do
  // not move the result.
  return times[times.size() / 2];
}

class MainWindow : public CalculatorWindowTest {
 protected:
  // Drops the top byte, so comparisons see red, green and blue only.
  Colour Pixel(int x, int y) { return CanvasPixel(&state.backBuffer, x, y) & 0xffffff; }
  // How many pixels of the back buffer within the rectangle (right and bottom excluded) are
  // close to the colour (each channel within the tolerance: text is anti-aliased).
  int CountNear(int left, int top, int right, int bottom, Colour colour, int tolerance = 24) {
    return CountPixelsNear(&state.backBuffer, left, top, right, bottom, colour, tolerance);
  }
  // The columns from the leftmost to the rightmost pixel close to the colour, inclusive.
  int Span(int left, int top, int right, int bottom, Colour colour, int tolerance) {
    // These starting values make a miss fail the caller's check: with no matching column between
    // 10 and 20 the result is 9 - 20 + 1 = -10, below any text width.
    int first = right, last = left - 1;
    for (int x = left; x < right; ++x) {
      if (CountNear(x, top, x + 1, bottom, colour, tolerance) == 0) continue;
      first = std::min(first, x);
      last = x;
    }
    return last - first + 1;
  }
  RECT Client() {
    RECT client;
    GetClientRect(main, &client);
    return client;
  }
};

TEST_F(MainWindow, MainWindowAndChildrenAsCreated) {
  EXPECT_EQ(WindowText(main), "Orvelle Math 1.41 | Calculator");
  char name[64];
  GetClassNameA(main, name, sizeof name);
  EXPECT_STREQ(name, "PellixGlass_Main");
  RECT frame;
  GetWindowRect(main, &frame);
  EXPECT_EQ(frame.right - frame.left, 500);
  EXPECT_EQ(frame.bottom - frame.top, 500);
  EXPECT_TRUE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  EXPECT_TRUE(GetWindowLongA(main, GWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_NE(GetMenu(main), nullptr);

  EXPECT_EQ(GetDlgItem(main, IDC_INPUT_EDIT), state.inputEdit);
  EXPECT_EQ(WindowText(state.inputEdit), " y=(5e-3x)(7sin(x)+j3)^(cos(x))");
  LONG editStyle = GetWindowLongA(state.inputEdit, GWL_STYLE);
  EXPECT_TRUE(editStyle & ES_LOWERCASE);
  EXPECT_FALSE(editStyle & ES_AUTOHSCROLL);
  EXPECT_TRUE(GetWindowLongA(state.inputEdit, GWL_EXSTYLE) & WS_EX_STATICEDGE);
  // Compares handles, so the control must use the theme's own font object and not merely one that
  // looks the same.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(state.inputEdit, WM_GETFONT, 0, 0)),
            ProgramTheme().fontNormal);

  EXPECT_EQ(GetDlgItem(main, IDC_SOLVE_BUTTON), state.solveButton);
  EXPECT_EQ(WindowText(state.solveButton), "Solve");
  EXPECT_TRUE(GetWindowLongA(state.solveButton, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(state.solveButton, WM_GETFONT, 0, 0)),
            ProgramTheme().fontNormal);
}

TEST_F(MainWindow, ChildrenFollowEverySize) {
  // Grows the window and then shrinks it, so a child that only follows one direction is caught.
  // Both widths stay above the 500-pixel minimum.
  for (int width : {700, 520}) {
    SetWindowPos(main, nullptr, 0, 0, width, 600, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    RECT client = Client();
    // The expected places come from the same layout function, so this checks that the window
    // applies the layout for its current client size, not that the layout's own numbers are right.
    CalculatorLayout layout = LayOutCalculator(client.right, client.bottom, kDesignDpi);
    EXPECT_EQ(state.panelTop, client.bottom - 152);
    const struct {
      HWND child;
      ChildPlacement want;
    } children[] = {{state.statusBar, layout.statusBar},
                    {state.inputEdit, layout.inputEdit},
                    {state.solveButton, layout.solveButton}};
    for (const auto& c : children) {
      RECT rect = ChildRect(main, c.child);
      EXPECT_EQ(rect.left, c.want.x);
      EXPECT_EQ(rect.top, c.want.y);
      EXPECT_EQ(rect.right - rect.left, c.want.width);
      EXPECT_EQ(rect.bottom - rect.top, c.want.height);
      EXPECT_TRUE(IsWindowVisible(c.child));
    }
  }
}

TEST_F(MainWindow, SizingStopsAt500By500) {
  // The proposal is 200 by 150. Dragging the bottom right corner keeps left and top, so right and
  // bottom become 100 + 500 = 600. The handler edits the rectangle in place and returns 1 to say
  // so.
  RECT proposed = {100, 100, 300, 250};
  EXPECT_EQ(SendMessageA(main, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed)),
            1);
  EXPECT_EQ(proposed.left, 100);
  EXPECT_EQ(proposed.top, 100);
  EXPECT_EQ(proposed.right, 600);
  EXPECT_EQ(proposed.bottom, 600);
  // Here the left edge moves, so the right one must stay: the width of 400 is widened to 500 by
  // setting left to 800 - 500 = 300. Correcting the right edge instead would make the window creep
  // away from the mouse.
  RECT fromLeft = {400, 100, 800, 700};
  SendMessageA(main, WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&fromLeft));
  EXPECT_EQ(fromLeft.left, 300);
  EXPECT_EQ(fromLeft.right, 800);
  RECT large = {0, 0, 900, 800};
  SendMessageA(main, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&large));
  EXPECT_EQ(large.right, 900);
  EXPECT_EQ(large.bottom, 800);
}

TEST_F(MainWindow, BottomRightCornerSizesUnlessMaximised) {
  RECT client = Client();
  // Three pixels inside the corner is still client area, so it is the window's own hit test that
  // has to report a sizing corner there. WM_NCHITTEST takes screen coordinates, hence the
  // conversions below.
  POINT corner = {client.right - 3, client.bottom - 3};
  POINT inside = {client.right - 40, client.bottom - 60};
  ClientToScreen(main, &corner);
  ClientToScreen(main, &inside);
  EXPECT_EQ(SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
  EXPECT_EQ(SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
  ShowWindow(main, SW_MAXIMIZE);
  Settle();
  // Maximising moves the corner, so the client size is read again before the new point is
  // computed.
  client = Client();
  POINT maximisedCorner = {client.right - 3, client.bottom - 3};
  ClientToScreen(main, &maximisedCorner);
  EXPECT_NE(SendMessageA(main, WM_NCHITTEST, 0,
                         MAKELPARAM(maximisedCorner.x, maximisedCorner.y)),
            HTBOTTOMRIGHT);
}

TEST_F(MainWindow, SmallMessagesAnswerAsTheProgramNeeds) {
  // Answering 1 tells Windows that the background is dealt with, so nothing is erased ahead of the
  // copy from the back buffer.
  EXPECT_EQ(SendMessageA(main, WM_ERASEBKGND, 0, 0), 1);
  EXPECT_EQ(SendMessageA(main, WM_POWERBROADCAST, 0, 0), 1);
  // Focus given to the main window has to be passed on to the input line, so that typing goes
  // there.
  SetFocus(main);
  EXPECT_EQ(GetFocus(), state.inputEdit);
}

TEST_F(MainWindow, DroppedFilesAreIgnoredAndTheirMemoryFreed) {
  // A movable block has a handle that GlobalFlags can query; it reports GMEM_INVALID_HANDLE once
  // the block is freed. The check before the message shows that the handle was valid, so the
  // change afterwards is the window's doing.
  HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 64);
  ASSERT_NE(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE));
  EXPECT_EQ(SendMessageA(main, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0), 0);
  EXPECT_EQ(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE));
  EXPECT_EQ(WindowText(state.inputEdit), " y=(5e-3x)(7sin(x)+j3)^(cos(x))");
}

TEST_F(MainWindow, CloseDestroysTheWindowAndFreesItsBuffer) {
  // Painting first makes sure there is a buffer; without it the check after closing would hold
  // even if nothing were freed.
  Repaint();
  EXPECT_TRUE(CanvasIsValid(&state.backBuffer));
  SendMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(main));
  // The state outlives the window, so its buffer can still be examined after the window is
  // destroyed.
  EXPECT_FALSE(CanvasIsValid(&state.backBuffer));
  MSG message;
  // Takes WM_QUIT off the thread's queue as well as checking it, so that a later test's message
  // loop does not end early. Its wParam is the exit code.
  EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 0u);
}

TEST_F(MainWindow, BackBufferIsKeptWithin32PixelsAndReplacedBeyond) {
  SetWindowPos(main, nullptr, 0, 0, 600, 600, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  RECT client = Client();
  EXPECT_EQ(state.backBuffer.width, client.right + 32);
  EXPECT_EQ(state.backBuffer.height, client.bottom + 32);
  // The pixel pointer serves as the buffer's identity: equal after a resize means that nothing was
  // allocated again.
  Colour* pixels = state.backBuffer.pixels;
  // Grown by 20 either way: the buffer still serves.
  SetWindowPos(main, nullptr, 0, 0, 620, 620, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  EXPECT_EQ(state.backBuffer.pixels, pixels);
  EXPECT_EQ(state.backBuffer.width, client.right + 32);
  EXPECT_EQ(state.backBuffer.height, client.bottom + 32);
  // Grown by 40: a new one, 32 larger than the client again.
  SetWindowPos(main, nullptr, 0, 0, 640, 620, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  // Only the width outgrew its spare 32 pixels; the height grew by 20 and would still have fitted.
  // Both are expected at client size + 32, so a replacement renews both dimensions.
  RECT grown = Client();
  EXPECT_EQ(state.backBuffer.width, grown.right + 32);
  EXPECT_EQ(state.backBuffer.height, grown.bottom + 32);
  // Back to the first size: more than 32 larger than the client, so replaced again.
  SetWindowPos(main, nullptr, 0, 0, 600, 600, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  EXPECT_EQ(state.backBuffer.width, client.right + 32);
  EXPECT_EQ(state.backBuffer.height, client.bottom + 32);
}

TEST_F(MainWindow, PaintDrawsAnswerPanelsAndHelpText) {
  SetInput("1+1");
  SendMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
  Settle();
  // Stops here if the evaluation failed, since the pixel counts below would then say nothing about
  // the painting.
  ASSERT_STREQ(state.answerText, "2");
  Repaint();
  RECT client = Client();
  int panelTop = client.bottom - 152;
  // "Answer = " in red, the answer in purple, on one line near the top.
  EXPECT_GT(CountNear(32, 40, 140, 110, kAnswerLabelRed), 20);
  EXPECT_GT(CountNear(60, 40, 200, 110, kAnswerPurple), 5);
  // The variables box: purple values and a blue title at the right, above the panel.
  EXPECT_GT(CountNear(client.right / 2, 40, client.right - 12, panelTop - 12, 0xc000ff, 60), 20);
  EXPECT_GT(CountNear(client.right / 2, 40, client.right - 12, panelTop - 12, 0x0000ff, 60), 10);
  // The title is drawn whole, even where it is wider than every value.
  EXPECT_GE(Span(client.right / 2, 40, client.right - 12, panelTop - 12, 0x0000ff, 60),
            TextSize(ProgramTheme().fontNormal, "VARIABLES:").cx - 3);
  // Nothing of the boxes right of the 16-pixel margin (the frame is 4 pixels outside).
  EXPECT_EQ(CountNear(client.right - 11, 40, client.right, panelTop - 40, 0xc000ff, 60), 0);
  // "RAW INPUT:" in white and the help text in dark blue-grey on the bottom panel.
  EXPECT_GT(CountNear(16, panelTop + 4, 100, panelTop + 16, 0xffffff, 8), 10);
  EXPECT_GT(CountNear(16, panelTop + 44, client.right - 16, client.bottom - 24, 0x404080, 30),
            100);
  // The panel's top line: white at 50 % over the panel.
  Colour line = Pixel(200, panelTop);
  // Two rows down is clear of the line. The low byte is blue, and blending half white over the
  // panel has to raise it.
  Colour below = Pixel(200, panelTop + 2);
  EXPECT_GT(line & 0xff, below & 0xff);
}

TEST_F(MainWindow, TypesetReadingFollowsTheInputAndReportsItsWarning) {
  SetInput("");
  Repaint();
  // Dark pixels that are there without any input are counted first, so the check below measures
  // only what the typeset reading adds. The wide tolerance of 100 takes in anti-aliased edges.
  int emptyDark = CountNear(16, 8, 300, 60, 0x000000, 100);
  SetInput("3+4j");
  Repaint();
  EXPECT_GT(CountNear(16, 8, 300, 60, 0x000000, 100), emptyDark + 50);
  EXPECT_EQ(StatusText(), "TOKEN WARNING\nPostfix complex detected, Use prefix");
}

TEST_F(MainWindow, PaintingLeavesTheStatusAndTheLayoutAsTheyWere) {
  SetInput("3+4j");
  ASSERT_EQ(StatusText(), "TOKEN WARNING\nPostfix complex detected, Use prefix");
  // Overwrites the warning on purpose: a repaint that laid the reading out again would bring the
  // warning back and be noticed.
  SetStatusText(state.statusBar, "CALC\nDone...");
  const int32_t panelTop = state.panelTop;
  // An unchanged number of pieces shows that repainting neither appends to the kept reading nor
  // empties it.
  const size_t pieces = state.reading.pieces.size();
  Repaint();
  Repaint();
  EXPECT_EQ(StatusText(), "CALC\nDone...");
  EXPECT_EQ(state.panelTop, panelTop);
  EXPECT_EQ(state.reading.pieces.size(), pieces);
  // A new width lays the reading out again, and so reports its warning again.
  RECT window;
  GetWindowRect(main, &window);
  SetWindowPos(main, nullptr, 0, 0, window.right - window.left + 100,
               window.bottom - window.top + 60, SWP_NOMOVE | SWP_NOZORDER);
  Settle();
  EXPECT_EQ(state.panelTop, Client().bottom - 152);
  EXPECT_EQ(StatusText(), "TOKEN WARNING\nPostfix complex detected, Use prefix");
}

// Laying out once and drawing the kept pieces must give the same pixels, last line position and
// message as TypesetExpression, which does both in one call. Each line is drawn both ways on equal
// canvases and compared.
TEST_F(MainWindow, TheKeptReadingDrawsWhatTheTypesettingDraws) {
  constexpr int32_t kWidth = 420;
  constexpr int32_t kHeight = 220;
  for (const char* line : {"3+4j", "sin(30)+2^3/4", " y=(5e-3x)(7sin(x)+j3)^(cos(x))",
                           "asin(0.5)*pi-ans!", "1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17"}) {
    Canvas direct = {};
    Canvas kept = {};
    ASSERT_TRUE(CanvasCreate(&direct, kWidth, kHeight, 0));
    ASSERT_TRUE(CanvasCreate(&kept, kWidth, kHeight, 0));
    // The clip belongs to the engine and not to a canvas, so one call covers both. Its right and
    // bottom are inclusive, hence the - 1.
    EngineSetClip(0, 0, kWidth - 1, kHeight - 1);
    char directMessage[512] = "";
    char keptMessage[512] = "";
    const int32_t directY =
        TypesetExpression(&direct, 16, 8, kWidth - 32, 32, line, directMessage,
                          calculator.angleMode);
    TypesetReading reading;
    // The layout takes no canvas and fills the reading and the message; only the draw call after
    // it touches pixels.
    LayOutTypesetReading(reading, 16, 8, kWidth - 32, 32, line, keptMessage,
                         calculator.angleMode);
    DrawTypesetReading(&kept, reading);
    EXPECT_EQ(reading.lastLineY, directY) << line;
    EXPECT_STREQ(keptMessage, directMessage) << line;
    // Mismatches are counted, so a broken line gives one failure with a total and not one for
    // every pixel.
    int differing = 0;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        if (CanvasPixel(&direct, x, y) != CanvasPixel(&kept, x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << line;
    // The canvases are released by hand. The comparisons above are EXPECTs, which do not leave the
    // loop, so a mismatch still reaches these calls.
    CanvasDestroy(&direct);
    CanvasDestroy(&kept);
  }
}

TEST_F(MainWindow, AngleIndicatorShowsTheModeInBlack) {
  SetInput("1");
  RECT client = Client();
  // The indicator's row begins 32 pixels above the 152-pixel bottom panel.
  int y = client.bottom - 152 - 32;
  // The measured width of the first label splits the row: " Deg |" starts at 16 and the next label
  // at 16 + deg.cx, which is given the same width.
  SIZE deg = TextSize(ProgramTheme().fontNormal, " Deg |");
  // In complex mode neither of the two labels may be black.
  const struct {
    int command;
    bool degBlack;
    bool radBlack;
  } cases[] = {{IDM_DEGREE, true, false}, {IDM_RADIAN, false, true}, {IDM_COMPLEX, false, false}};
  for (const auto& c : cases) {
    Command(c.command);
    Repaint();
    // Stops four columns short of the next label, so its edge is not counted here. More than 5
    // near-black pixels count as a label drawn in black; a few stray ones do not.
    int degDark = CountNear(16, y, 16 + deg.cx - 4, y + deg.cy, 0x000000, 70);
    int radDark = CountNear(16 + deg.cx, y, 16 + 2 * deg.cx, y + deg.cy, 0x000000, 70);
    EXPECT_EQ(degDark > 5, c.degBlack) << c.command;
    EXPECT_EQ(radDark > 5, c.radBlack) << c.command;
  }
}

TEST_F(MainWindow, PaintingLeavesNoGdiObjectBehind) {
  SetInput("sin(30)+2^3/4");
  Command(IDM_EVALUATE);
  Repaint();
  // Counted after one repaint, so objects made once and then kept are already in the figure and
  // only growth per paint shows up.
  int before = LiveGdiObjects();
  // A count of 0 would make the final comparison hold without proving anything.
  ASSERT_GT(before, 0);
  for (int i = 0; i < 200; ++i) Repaint();
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(MainWindow, FullRepaintOfALargeWindowTakesAFrame) {
  // A 1280 x 1024 client with the start-up graph; the window may be larger than the screen,
  // so the paint is timed as WM_PAINT runs it but without the screen's clipping: back buffer,
  // clip, every drawing step and the copy to the window.
  RECT frame = {0, 0, 1280, 1024};
  // Grows the client rectangle by the frame, caption and menu bar (TRUE). Left and top turn
  // negative, so the window size below is taken as differences.
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
  // SWP_NOSENDCHANGING keeps WM_WINDOWPOSCHANGING from being sent; its default handling would
  // limit the window to the maximum tracking size, which depends on the screen.
  SetWindowPos(main, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOSENDCHANGING);
  Settle();
  ASSERT_TRUE(state.graphShown);  // the start-up plot of the sample line
  RECT client = {0, 0, 1280, 1024};
  HDC dc = GetDC(main);
  std::vector<double> times;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (int i = 0; i < 41; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    RECT area;
    // Passing the client as the update rectangle too asks for a full repaint. The buffer has to be
    // ensured first, because the drawing step below writes into state.backBuffer and the last step
    // copies from it.
    BeginPaintArea(&client, &client, EnsureBackBuffer(&state.backBuffer, 1280, 1024), &area);
    DrawCalculatorWindow(state, client);
    PresentPaintArea(dc, &area, &client, &state.backBuffer);
    QueryPerformanceCounter(&end);
    // The first round is left out as a warm-up, as it may have to allocate the buffer. 40 times
    // remain, so index 20 is the upper of the two middle ones.
    if (i > 0) {
      times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart));
    }
  }
  ReleaseDC(main, dc);
  std::sort(times.begin(), times.end());
  double median = times[times.size() / 2];
  // The two largest parts on their own: the typesetting (it makes its fonts on every call)
  // and the graph.
  double typesetMs = MedianMilliseconds([&] {
    TypesetExpression(&state.backBuffer, 16, 8, state.backBuffer.width - 32, 32,
                      state.inputText, state.typesetMessage, calculator.angleMode);
  });
  // Runs the graph alone with the same right edge, panel top and plot as the full paint, so its
  // time can be set against the median above.
  double graphMs = MedianMilliseconds([&] {
    if (CanvasLock(&state.backBuffer, 0)) CanvasUnlock(&state.backBuffer);
    DrawGraph(&state.backBuffer, client.right, state.panelTop, state.graph, ProgramTheme());
  });
  std::printf("of which typesetting %.2f ms, graph %.2f ms\n", typesetMs, graphMs);
  std::printf("full repaint of 1280 x 1024: median %.2f ms, best %.2f ms, graph shown: %d\n",
              median, times.front(), state.graphShown ? 1 : 0);
  // Adding 0.5 before the cast rounds to the nearest millisecond: 15.6 is recorded as 16, where
  // plain truncation would give 15.
  RecordProperty("repaint_ms", static_cast<int>(median + 0.5));
  EXPECT_LT(median, 100.0);  // the target is 16 ms; this bound only catches a collapse
}

}  // namespace
