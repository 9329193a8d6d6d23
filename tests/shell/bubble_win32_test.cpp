// Bubble tips as a real layered popup: placement beside the cursor, repeated requests ignored,
// fading and hiding, the painted tip read back from its back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/bubble.h"
#include "shell/dpi_scale.h"
#include "shell/input_dialog.h"
#include "shell/shell_layout.h"
#include "shell/theme.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// Gives the alpha of a layered window, 0 to 255, and 256 for a window without the layered style,
// so that "not layered" can't be mistaken for a fully opaque 255.
int Opacity(HWND window) {
  if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return 256;
  BYTE alpha = 0;
  DWORD flags = 0;
  GetLayeredWindowAttributes(window, nullptr, &alpha, &flags);
  return alpha;
}

// Holds one tip record and its owner window for each test. gtest builds a new fixture object per
// test, so the last cursor position and the age that ShowBubble keeps in the record don't carry
// over from one test to the next.
class Bubble : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    bubble.theme = &ShellTheme();
    owner = CreateHostWindow(300, 200, 600, 600);
    // Fixes the position that the placement checks count from: 200 plus an offset of 24 gives the
    // 224 expected below.
    SetCursorPos(200, 200);
  }
  void TearDown() override {
    // DestroyWindow returns after the window is gone, so the next check can ask at once whether
    // the record's handle was reset to null with it.
    if (bubble.window) DestroyWindow(bubble.window);
    EXPECT_EQ(bubble.window, nullptr);
    // The owner goes last: destroying it first would take its owned popup along, and the tip's own
    // destruction would not be tested.
    DestroyWindow(owner);
    PumpUntilIdle();
  }
  RECT BubbleRect() {
    RECT rect;
    GetWindowRect(bubble.window, &rect);
    return rect;
  }
  BubbleState bubble = {};  // the test's own, as a fresh process's: no last cursor
  HWND owner = nullptr;
};

TEST_F(Bubble, OneLineTipBesideTheCursorPaintedAndShown) {
  EXPECT_EQ(ShowBubble(bubble, owner, nullptr), 0);  // nothing to clear yet
  ASSERT_EQ(ShowBubble(bubble, owner, "Click matrices to edit"), 1);
  ASSERT_NE(bubble.window, nullptr);
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  EXPECT_STREQ(bubble.title, "Click matrices to edit");
  EXPECT_STREQ(bubble.body, "");
  SIZE title = MeasureText(ShellTheme().fontNormal, "Click matrices to edit");
  EXPECT_EQ(bubble.lineWidth, title.cx);
  RECT rect = BubbleRect();
  EXPECT_EQ(rect.left, 224);
  EXPECT_EQ(rect.top, 224);
  // The padding adds 12 to the text's width and 6 to its height, with one line height here because
  // the body is empty.
  EXPECT_EQ(rect.right - rect.left, bubble.lineWidth + 12);
  EXPECT_EQ(rect.bottom - rect.top, bubble.lineHeight + 6);
  EXPECT_EQ(Opacity(bubble.window), kBubbleOpacity);
  EXPECT_TRUE(GetWindowLongA(bubble.window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(bubble.window, GW_OWNER), owner);
  // Gradient from white at the top to light yellow at the bottom, outline blended over it.
  Canvas* canvas = &bubble.bubbleCanvas;
  int height = rect.bottom - rect.top;
  // The mask keeps red and green, which stay full over the whole gradient; the fall from white to
  // yellow shows in the blue byte alone. Column 2 and the rows one pixel in from the top and
  // bottom keep clear of the one-pixel outline.
  EXPECT_EQ(CanvasPixel(canvas, 2, 1) & 0xFFFF00, 0xFFFF00u);
  EXPECT_EQ(CanvasPixel(canvas, 2, height - 2) & 0xFFFF00, 0xFFFF00u);
  EXPECT_LT(CanvasPixel(canvas, 2, height - 2) & 0xFF, CanvasPixel(canvas, 2, 1) & 0xFF);
  // Column 0 at half height lies on the left outline: red stays full, while blue drops below half,
  // which the pale fill never does here.
  Colour outline = CanvasPixel(canvas, 0, height / 2) & 0xFFFFFF;
  EXPECT_EQ(outline >> 16, 0xFFu);
  EXPECT_LT(outline & 0xFF, 0x80u);
}

TEST_F(Bubble, TwoLinesMeasuredWiderLineAndRepeatIgnoredUntilTheCursorMoves) {
  ShowBubble(bubble, owner, "Coefficient Matrix [1,1]\nValue = 3-j4 ... Click to change");
  EXPECT_STREQ(bubble.title, "Coefficient Matrix [1,1]");
  EXPECT_STREQ(bubble.body, "Value = 3-j4 ... Click to change");
  SIZE body = MeasureText(ShellTheme().fontItalic, bubble.body);
  // The body is the wider of the two lines, so it sets the width, measured in the italic font it
  // is drawn with.
  EXPECT_EQ(bubble.lineWidth, body.cx);
  RECT rect = BubbleRect();
  EXPECT_EQ(rect.bottom - rect.top, 2 * bubble.lineHeight + 6);

  // An ignored request returns 1 too, so the result can't tell it from an accepted one; the
  // unchanged title does.
  EXPECT_EQ(ShowBubble(bubble, owner, "Other tip\nsecond"), 1);
  EXPECT_STREQ(bubble.title, "Coefficient Matrix [1,1]");  // the cursor did not move

  HideBubble();
  EXPECT_FALSE(IsWindowVisible(bubble.window));
  ShowBubble(bubble, owner, "Other tip\nsecond");
  EXPECT_FALSE(IsWindowVisible(bubble.window));  // still the same cursor position

  // Any new position lifts the block, and the text refused twice above is now taken.
  SetCursorPos(210, 205);
  ShowBubble(bubble, owner, "Other tip\nsecond");
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  EXPECT_STREQ(bubble.title, "Other tip");
}

TEST_F(Bubble, TheInputDialogHidesTheTipOfWhicheverRecordShowsIt) {
  ASSERT_EQ(ShowBubble(bubble, owner, "Click matrices to edit"), 1);
  ASSERT_TRUE(IsWindowVisible(bubble.window));
  // Starts as true, so the test also fails if the dialog never appears and the action never runs.
  bool visibleInDialog = true;
  // Registered before the dialog opens, because ShowInputDialog doesn't return until the box is
  // closed; the action looks at the tip from inside that wait and then cancels.
  OnNextDialog([this, &visibleInDialog](HWND dialog) {
    visibleInDialog = IsWindowVisible(bubble.window) != 0;
    PressDialogButton(dialog, IDCANCEL);
  });
  char text[32] = "1";
  EXPECT_FALSE(ShowInputDialog(owner, "Edit Matrix Element", "Enter the new value", text, sizeof text));
  // No action is left pending, which proves that the dialog did appear.
  EXPECT_EQ(CancelDialogActions(), 0);
  EXPECT_FALSE(visibleInDialog);
  EXPECT_FALSE(IsWindowVisible(bubble.window));
  EXPECT_STREQ(bubble.title, "Click matrices to edit");  // hidden, not cleared
}

TEST_F(Bubble, FlipsLeftAndUpNearTheScreenEdges) {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // With 20 pixels left to the right and below, a tip placed 24 pixels beyond the cursor would
  // start off the screen.
  SetCursorPos(screenWidth - 20, screenHeight - 20);
  ShowBubble(bubble, owner, "Solution to Variables Matrix [2]\nValue = 1");
  RECT rect = BubbleRect();
  // The tip is lineWidth + 12 wide, so its right edge ends 18 pixels left of the cursor. The
  // upward shift below counts one line height, although this tip has two lines.
  EXPECT_EQ(rect.left, screenWidth - 20 - bubble.lineWidth - 30);
  EXPECT_EQ(rect.top, screenHeight - 20 - bubble.lineHeight - 30);
  EXPECT_EQ(bubble.xGap, 48);
  EXPECT_EQ(bubble.yGap, 48);
}

TEST_F(Bubble, FadesAndHidesAfterTwoAndAHalfSeconds) {
  ShowBubble(bubble, owner, "Click matrices to edit");
  DWORD shown = GetTickCount();
  PumpFor(1500);
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  EXPECT_EQ(Opacity(bubble.window), kBubbleOpacity);
  // Waits for the first step below full opacity instead of sleeping for a fixed time, so a slow
  // machine delays the test but doesn't break it.
  EXPECT_TRUE(PumpUntil([this] { return Opacity(bubble.window) < kBubbleOpacity; }, 3000));
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  EXPECT_EQ(bubble.bubbleTimerPeriod, 25);
  EXPECT_TRUE(PumpUntil([this] { return !IsWindowVisible(bubble.window); }, 3000));
  DWORD hidden = GetTickCount() - shown;
  // The bound lies 100 ms under the nominal time, because the clock is read after ShowBubble
  // returns and GetTickCount advances in coarse steps.
  EXPECT_GE(hidden, 2400u);
  EXPECT_LT(hidden, 4000u);  // timers only run late, and late on a busy machine
  // A value of 0 also shows that the layered style is still set; without it Opacity would give
  // 256.
  EXPECT_EQ(Opacity(bubble.window), 0);

  // A fade-in request brings the current tip back.
  SendMessageA(bubble.window, WM_BUBBLE_FADEIN, 0, 0);
  // SendMessageA has already run the window procedure to its end, so the results can be checked
  // without pumping messages.
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  EXPECT_EQ(Opacity(bubble.window), kBubbleOpacity);
  EXPECT_EQ(bubble.bubbleAge, 0);
}

TEST_F(Bubble, ClearingAndTheMouseHideTheTip) {
  ShowBubble(bubble, owner, "Click matrices to edit");
  SendMessageA(bubble.window, WM_MOUSEMOVE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(bubble.window));
  // Without this move the next request would be ignored as a repeat at the same cursor position.
  SetCursorPos(220, 220);
  ShowBubble(bubble, owner, "Click matrices to edit");
  EXPECT_TRUE(IsWindowVisible(bubble.window));
  // Empty text takes effect although the cursor has not moved since the last call: clearing is
  // exempt from the repeat check.
  EXPECT_EQ(ShowBubble(bubble, owner, ""), 1);
  EXPECT_FALSE(IsWindowVisible(bubble.window));
  EXPECT_EQ(bubble.bubbleAge, kBubbleClearedAge);
  EXPECT_STREQ(bubble.title, "");
  SendMessageA(bubble.window, WM_BUBBLE_FADEIN, 0, 0);  // no title: stays hidden
  EXPECT_FALSE(IsWindowVisible(bubble.window));
  EXPECT_EQ(SendMessageA(bubble.window, WM_SETCURSOR, 0, 0), 0);
}

TEST(BubbleOpacity, LayeredStyleComesAndGoes) {
  PrepareShell();
  HWND window = CreateHostWindow(100, 50);
  EXPECT_TRUE(SetBubbleOpacity(window, 100));
  EXPECT_EQ(Opacity(window), 100);
  // Values below the range are clamped to 0, while 256 below takes the layered style off
  // altogether.
  EXPECT_TRUE(SetBubbleOpacity(window, -20));
  EXPECT_EQ(Opacity(window), 0);
  EXPECT_TRUE(SetBubbleOpacity(window, 256));
  EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
  DestroyWindow(window);
}

// A tip drawn with a theme at another DPI: its lines as high as the theme's fonts make them,
// its padding, offsets from the cursor and outline scaled, both lines drawn inside the outline.
TEST(BubbleDpi, TipSizeOffsetsLinesAndOutlineScale) {
  PrepareShell();
  for (int32_t dpi : {144, 192}) {
    // Scales a design length to the DPI of this pass: S(24) is 36 at 144 and 48 at 192.
    auto S = [dpi](int32_t value) { return ScaleForDpi(value, dpi); };
    ThemeAtDpi own(dpi);
    // A new record for each pass has no last cursor, so the second pass isn't ignored for showing
    // its tip at 200, 200 again.
    BubbleState bubble = {};
    bubble.theme = &own.theme;
    HWND owner = CreateHostWindow(300, 200, 600, 600);
    SetCursorPos(200, 200);
    ASSERT_EQ(ShowBubble(bubble, owner, "Coefficient Matrix [1,1]\nValue = 3-j4"), 1);
    SIZE title = MeasureText(own.theme.fontNormal, "Coefficient Matrix [1,1]");
    SIZE body = MeasureText(own.theme.fontItalic, "Value = 3-j4");
    EXPECT_EQ(bubble.lineWidth, title.cx > body.cx ? title.cx : body.cx) << dpi;
    // Both lines share one height, taken from the title's font.
    EXPECT_EQ(bubble.lineHeight, title.cy) << dpi;
    EXPECT_GE(bubble.lineHeight, S(14)) << dpi;  // the font's character height at the DPI
    RECT rect;
    GetWindowRect(bubble.window, &rect);
    EXPECT_EQ(rect.left, 200 + S(24)) << dpi;
    EXPECT_EQ(rect.top, 200 + S(24)) << dpi;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    EXPECT_EQ(width, bubble.lineWidth + S(12)) << dpi;
    EXPECT_EQ(height, 2 * bubble.lineHeight + S(6)) << dpi;

    Canvas* canvas = &bubble.bubbleCanvas;
    // The outline is S(1) pixels thick: red over the pale fill, then the fill itself.
    for (int x = 0; x < S(1); ++x) {
      Colour outline = CanvasPixel(canvas, x, height / 2) & 0xFFFFFF;
      EXPECT_EQ(outline >> 16, 0xFFu) << dpi;
      EXPECT_LT(outline & 0xFF, 0x80u) << dpi << " at " << x;
    }
    // The first pixel inside the outline is pale again, so the outline is no thicker than S(1).
    EXPECT_GE(CanvasPixel(canvas, S(1), height / 2) & 0xFF, 0x80u) << dpi;
    // Each line in its own band, none of their pixels on the outline.
    auto count = [canvas](int left, int top, int right, int bottom, Colour colour) {
      int found = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          // Counts the matches in a half-open rectangle: the right column and bottom row are left
          // out.
          found += ColourNear(CanvasPixel(canvas, x, y) & 0xFFFFFF, colour, 40);
        }
      }
      return found;
    };
    const Colour titleColour = 0x802000;
    const Colour bodyColour = 0x608020;
    // The two bands overlap by S(2) rows, which does no harm as each is searched for its own
    // line's colour.
    EXPECT_GT(count(S(5), 0, width, bubble.lineHeight + S(2), titleColour), 0) << dpi;
    EXPECT_GT(count(S(5), bubble.lineHeight, width, height, bodyColour), 0) << dpi;
    const int inner = S(1);
    // Title pixels are looked for on the top and left strips, the ones nearest to it, and body
    // pixels on the bottom and right strips.
    EXPECT_EQ(count(0, 0, width, inner, titleColour) + count(0, 0, inner, height, titleColour) +
                  count(0, height - inner, width, height, bodyColour) +
                  count(width - inner, 0, width, height, bodyColour),
              0)
        << dpi;

    // Near the bottom-right corner of the screen it flips above and to the left, by the
    // scaled offsets.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    SetCursorPos(screenWidth - 20, screenHeight - 20);
    ShowBubble(bubble, owner, "Solution to Variables Matrix [2]\nValue = 1");
    GetWindowRect(bubble.window, &rect);
    EXPECT_EQ(rect.left, screenWidth - 20 - bubble.lineWidth - S(30)) << dpi;
    EXPECT_EQ(rect.top, screenHeight - 20 - bubble.lineHeight - S(30)) << dpi;
    // The window has to go while the record and the theme it uses are still alive; both end with
    // this pass of the loop.
    DestroyWindow(bubble.window);
    DestroyWindow(owner);
    PumpUntilIdle();
  }
}

}  // namespace
