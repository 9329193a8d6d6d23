// The window rules of Calculator: layout of the children, the sizing corner and the smallest
// window, and the texts of the variables panel and menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "calculator/calculator_layout.h"

namespace {

TEST(CalculatorLayout, ChildrenFollowTheClientArea) {
  CalculatorLayout layout = LayOutCalculator(484, 442, kDesignDpi);
  EXPECT_EQ(layout.panelTop, 442 - 152);
  EXPECT_EQ(layout.statusBar.x, 0);
  EXPECT_EQ(layout.statusBar.y, 442 - 24);
  EXPECT_EQ(layout.statusBar.width, 484);
  EXPECT_EQ(layout.statusBar.height, 24);
  EXPECT_EQ(layout.inputEdit.x, 16);
  EXPECT_EQ(layout.inputEdit.y, 442 - 152 + 16);
  EXPECT_EQ(layout.inputEdit.width, 484 - 97);
  EXPECT_EQ(layout.inputEdit.height, 24);
  EXPECT_EQ(layout.solveButton.x, 484 - 80);
  EXPECT_EQ(layout.solveButton.y, layout.inputEdit.y);
  EXPECT_EQ(layout.solveButton.width, 64);
  EXPECT_EQ(layout.solveButton.height, 24);
  // The edit box ends one pixel before the button.
  EXPECT_EQ(layout.inputEdit.x + layout.inputEdit.width + 1, layout.solveButton.x);
}

// The smallest window's client area (484 x 442 at 96 DPI) scaled, laid out at each DPI: every
// length is its 96-DPI value scaled by dpi / 96 to the nearest pixel (halves up), lengths from
// the right and bottom edges as distances from those edges.
TEST(CalculatorLayout, ScalesEveryLengthWithTheDpi) {
  struct Case {
    int32_t dpi;
    int32_t panel, status, margin, child, editLess, buttonFromRight, button;
    int32_t helpBelow, helpBottomLess, typesetSize, lineWidth, wrapAdvance;
  };
  const Case cases[] = {
      {96, 152, 24, 16, 24, 97, 80, 64, 44, 24, 32, 1, 50},
      {120, 190, 30, 20, 30, 121, 100, 80, 55, 30, 40, 1, 63},  // 97 x 1.25 = 121.25
      {144, 228, 36, 24, 36, 146, 120, 96, 66, 36, 48, 2, 75},  // 97 x 1.5 = 145.5, 1.5 up
      {192, 304, 48, 32, 48, 194, 160, 128, 88, 48, 64, 2, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    const int32_t right = ScaleForDpi(484, c.dpi);
    const int32_t bottom = ScaleForDpi(442, c.dpi);
    const CalculatorLayout layout = LayOutCalculator(right, bottom, c.dpi);
    EXPECT_EQ(layout.dpi, c.dpi);
    EXPECT_EQ(layout.panelTop, bottom - c.panel);
    EXPECT_EQ(PanelTop(bottom, c.dpi), layout.panelTop);
    const ChildPlacement status = {0, bottom - c.status, right, c.status};
    const ChildPlacement edit = {c.margin, layout.panelTop + c.margin, right - c.editLess, c.child};
    const ChildPlacement button = {right - c.buttonFromRight, edit.y, c.button, c.child};
    const auto same = [](const ChildPlacement& a, const ChildPlacement& b) {
      return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    EXPECT_TRUE(same(layout.statusBar, status));
    EXPECT_TRUE(same(layout.inputEdit, edit));
    EXPECT_TRUE(same(layout.solveButton, button));
    EXPECT_EQ(layout.panelHelp.left, c.margin);
    EXPECT_EQ(layout.panelHelp.top, layout.panelTop + c.helpBelow);
    EXPECT_EQ(layout.panelHelp.right, right - c.margin);
    EXPECT_EQ(layout.panelHelp.bottom, bottom - c.helpBottomLess);
    EXPECT_EQ(layout.lengths.typesetSize, c.typesetSize);
    EXPECT_EQ(layout.lengths.lineWidth, c.lineWidth);
    EXPECT_EQ(layout.lengths.typesetWrap.lineAdvance, c.wrapAdvance);

    // Nothing overlaps and nothing is cut off: the edit box ends before the button (one pixel
    // apart at 96 DPI, about dpi / 96 pixels elsewhere), both lie inside the panel and the
    // client, above the help text, which ends above the status bar.
    const int32_t gap = button.x - (edit.x + edit.width);
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, ScaleForDpi(1, c.dpi) + 1);
    EXPECT_GT(edit.y, layout.panelTop);
    EXPECT_LE(button.x + button.width, right - c.margin);
    EXPECT_LE(edit.y + edit.height, layout.panelHelp.top);
    EXPECT_LT(layout.panelHelp.top, layout.panelHelp.bottom);
    EXPECT_LE(layout.panelHelp.bottom, status.y);
    EXPECT_EQ(status.y + status.height, bottom);
    // Each child is its 96-DPI rectangle scaled, to within the rounding of two lengths.
    const CalculatorLayout design = LayOutCalculator(484, 442, kDesignDpi);
    const ChildPlacement* scaled[] = {&layout.statusBar, &layout.inputEdit, &layout.solveButton};
    const ChildPlacement* unscaled[] = {&design.statusBar, &design.inputEdit, &design.solveButton};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(scaled[i]->x, unscaled[i]->x * c.dpi / 96.0, 1.5);
      EXPECT_NEAR(scaled[i]->y, unscaled[i]->y * c.dpi / 96.0, 1.5);
      EXPECT_NEAR(scaled[i]->width, unscaled[i]->width * c.dpi / 96.0, 1.5);
      EXPECT_NEAR(scaled[i]->height, unscaled[i]->height * c.dpi / 96.0, 1.5);
    }
  }
}

TEST(CalculatorLayout, SizingCornerIsTheLast16PixelsEachWay) {
  EXPECT_TRUE(InSizingCorner(499, 499, 500, 500, kDesignDpi));
  EXPECT_TRUE(InSizingCorner(484, 484, 500, 500, kDesignDpi));
  EXPECT_FALSE(InSizingCorner(483, 499, 500, 500, kDesignDpi));
  EXPECT_FALSE(InSizingCorner(499, 483, 500, 500, kDesignDpi));
  EXPECT_FALSE(InSizingCorner(500, 499, 500, 500, kDesignDpi));
}

TEST(CalculatorLayout, WindowKeepsAtLeast500By500) {
  struct Case {
    SizingEdges dragged;
    int32_t left, top, right, bottom;
    int32_t wantLeft, wantTop, wantRight, wantBottom;
  };
  const Case cases[] = {
      // dragging the bottom-right corner inwards: right and bottom stop at 500
      {{false, false}, 100, 50, 400, 300, 100, 50, 600, 550},
      // dragging the top-left corner inwards: left and top stop, right and bottom stay
      {{true, true}, 300, 250, 700, 650, 200, 150, 700, 650},
      // large enough: unchanged
      {{false, false}, 10, 20, 900, 700, 10, 20, 900, 700},
      {{true, false}, 10, 20, 510, 520, 10, 20, 510, 520},
  };
  for (const Case& c : cases) {
    int32_t left = c.left, top = c.top, right = c.right, bottom = c.bottom;
    KeepMinimumSize(&left, &top, &right, &bottom, c.dragged, kDesignDpi);
    EXPECT_EQ(left, c.wantLeft);
    EXPECT_EQ(top, c.wantTop);
    EXPECT_EQ(right, c.wantRight);
    EXPECT_EQ(bottom, c.wantBottom);
  }
}

TEST(CalculatorTexts, VariablesPanelListsEveryValueUnderAnEmptyTitleLine) {
  CalculatorState state;
  ResetCalculatorState(state);
  state.b = Complex{2.0, 3.0};
  state.x = Complex{3839.0625, 0.0};
  state.ans = Complex{0.0, -0.5};
  char text[512];
  int length = FormatVariablesText(state, text, sizeof text);
  EXPECT_STREQ(text,
               "\nA = 1\nB = 2+j3\nC = 1\nD = 1\nE = 1\nF = 1\nX = 3839.06\nY = 1\nAns = -j0.5");
  EXPECT_EQ(length, static_cast<int>(std::strlen(text)));
  char small[8];
  // Eight bytes hold seven characters and the ending zero, so the text is cut after "\nA = 1\n".
  // The result is the length actually written, not the length the full text would need.
  EXPECT_EQ(FormatVariablesText(state, small, sizeof small), 7);
  EXPECT_STREQ(small, "\nA = 1\n");
}

TEST(CalculatorTexts, MenuItemsAndDialogTitlesNameTheVariables) {
  CalculatorState state;
  ResetCalculatorState(state);
  state.y = Complex{2.0, 3.0};
  const char* items[kVariableCount] = {"A = 1", "B = 1", "C = 1", "D = 1",
                                       "E = 1", "F = 1", "X = 1", "Y = 2+j3"};
  const char* titles[kVariableCount] = {
      "Set Variable \"a\"", "Set Variable \"b\"", "Set Variable \"c\"", "Set Variable \"d\"",
      "Set Variable \"e\"", "Set Variable \"f\"", "Set Variable \"x\"", "Set Variable \"y\""};
  // The index runs a to f, then x as 6 and y as 7, for menu texts and dialog titles alike.
  // Variable names are capitals in the menu and small letters in the titles.
  for (int i = 0; i < kVariableCount; ++i) {
    char text[64];
    FormatVariableItem(i, *VariableByIndex(state, i), text, sizeof text);
    EXPECT_STREQ(text, items[i]);
    FormatSetVariableTitle(i, text, sizeof text);
    EXPECT_STREQ(text, titles[i]);
  }
  // The address is compared, not the value: callers get the variable inside the state and can
  // change it through the pointer. An index outside 0 to 7 gives null.
  EXPECT_EQ(VariableByIndex(state, 6), &state.x);
  EXPECT_EQ(VariableByIndex(state, 8), nullptr);
  EXPECT_EQ(VariableByIndex(state, -1), nullptr);
}

TEST(CalculatorTexts, HelpTextUsesTheSingleByteDivisionSignAndTabs) {
  std::string help = kPanelHelpText;
  // Position 0 means the text starts with this line. The division sign is the single byte F7, not
  // a UTF-8 sequence.
  EXPECT_EQ(help.find("SYMBOLS: \t+  -  x  \xf7  ^  !  (  )\n"), 0u);
  EXPECT_NE(help.find("GRAPHING: \tuse the form y = fn(x) \te.g. y = 3 + sin(x)\n"),
            std::string::npos);
  EXPECT_EQ(help.back(), '\n');
  // The last character is one of the six line ends, so the text is six complete lines.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 6);
}

}  // namespace
