// Matrix's layout at 96, 120, 144 and 192 DPI: every length scales by one rule, line widths
// included, and at every DPI the grids, their brackets, the labels, the panel and the children
// keep clear of one another and every cell is found where it is drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "matrix/matrix_layout.h"
#include "shell/dpi_scale.h"

namespace {

constexpr int32_t kDpis[] = {96, 120, 144, 192};

// A system of the order, its elements of several text lengths, solved or not.
MatrixModel SystemOfOrder(int order, bool solved) {
  MatrixModel model{};
  SetStartupSystem(model);
  ResetForOrder(model, order);
  for (int i = 0; i < order * order; ++i) {
    model.coefficients.elements[i] = Complex{(i % 7) * 1.5, (i % 3) * -0.25};
  }
  for (int i = 0; i < order; ++i) model.outputs.elements[i] = Complex{i * 10.0 + 1, 0};
  if (solved) {
    model.solution.order = order;
    for (int i = 0; i < order; ++i) model.solution.elements[i] = Complex{0.125 * i, -1e-5};
  }
  return model;
}

// The texts measured as a font at dpi would: 7 pixels a character and 19 high at 96 DPI.
MatrixTextExtents MeasureAt(const MatrixModel& model, int32_t dpi) {
  MatrixTextExtents extents = {};
  char text[kComplexTextSize];
  for (int grid = 0; grid < kGridCount; ++grid) {
    const GridShape shape = MatrixGridShape(model, static_cast<MatrixGrid>(grid));
    TextExtent& e = extents.grids[grid];
    for (int32_t row = 0; row < shape.rows; ++row) {
      for (int32_t column = 0; column < shape.columns; ++column) {
        FormatGridCell(model, static_cast<MatrixGrid>(grid), row, column, text);
        const int32_t width = ScaleForDpi(7 * static_cast<int32_t>(std::strlen(text)), dpi);
        if (width > e.width) e.width = width;
        e.height = ScaleForDpi(19, dpi);
      }
    }
  }
  return extents;
}

LayoutRect ChildRect(const ChildPlacement& c) { return {c.x, c.y, c.x + c.width, c.y + c.height}; }

bool Overlap(const LayoutRect& a, const LayoutRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const LayoutRect& inner, const LayoutRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// What a grid covers: its cells and the bands of its brackets.
LayoutRect GridExtent(const GridLayout& g) {
  const LayoutRect& stem = g.bracketLines[kLeftStem];
  const LayoutRect& right = g.bracketLines[kRightStem];
  return {stem.left, stem.top, right.right, right.bottom};
}

void ExpectRect(const LayoutRect& r, const LayoutRect& want, const char* what) {
  EXPECT_EQ(r.left, want.left) << what;
  EXPECT_EQ(r.top, want.top) << what;
  EXPECT_EQ(r.right, want.right) << what;
  EXPECT_EQ(r.bottom, want.bottom) << what;
}

// Every rectangle and point of a layout, for comparing two layouts as a whole.
std::vector<int32_t> AllLengths(const MatrixLayout& l) {
  std::vector<int32_t> v;
  const auto add = [&v](const LayoutRect& r) {
    v.insert(v.end(), {r.left, r.top, r.right, r.bottom});
  };
  for (const GridLayout& g : l.grids) {
    add(g.rect);
    v.insert(v.end(), {g.cell.width, g.cell.height, g.leftStem, g.rightStem, g.bracketTop,
                       g.bracketBottom});
    for (const LayoutRect& band : g.bracketLines) add(band);
  }
  add(l.equalsBox);
  v.insert(v.end(), {l.determinant.x, l.determinant.y, l.answer.x, l.answer.y, l.invitation.x,
                     l.invitation.y, l.shadeWidth, l.lineWidth});
  add(l.panel);
  add(ChildRect(l.statusBar));
  add(ChildRect(l.solveButton));
  return v;
}

// The start-up system solved, measured at 144 DPI: hand-worked lengths, each the 96-DPI
// length times 1.5 rounded half away from zero, the cells rounded down to steps of 24.
TEST(MatrixLayoutDpi, At144EveryLengthIsOneAndAHalfTimesRounded) {
  MatrixModel model{};
  SetStartupSystem(model);
  model.solution.order = 3;
  // Texts of 60, 45, 15 and 75 pixels (40, 30, 10 and 50 at 96 DPI), 27 high.
  const MatrixTextExtents extents = {{{60, 27}, {45, 27}, {15, 27}, {75, 27}}};
  const MatrixLayout layout = LayOutMatrix(model, 750, 750, extents, 144);
  EXPECT_EQ(layout.dpi, 144);
  EXPECT_EQ(layout.lineWidth, 2);  // 1.5 rounds up
  const GridLayout& a = layout.grids[kCoefficientsGrid];
  EXPECT_EQ(a.cell.width, 72);   // 60 + 35 = 95, down to a multiple of 24
  EXPECT_EQ(a.cell.height, 48);  // 27 + 23 = 50
  ExpectRect(a.rect, {48, 48, 264, 192}, "[A]");
  EXPECT_EQ(a.leftStem, 39);    // 48 - 9
  EXPECT_EQ(a.rightStem, 272);  // 264 + 8 (7.5 rounds up)
  EXPECT_EQ(a.bracketTop, 42);
  EXPECT_EQ(a.bracketBottom, 198);
  ExpectRect(a.bracketLines[kLeftStem], {39, 42, 41, 200}, "left stem");
  ExpectRect(a.bracketLines[kLeftTopSerif], {41, 42, 50, 44}, "left top serif");
  ExpectRect(a.bracketLines[kLeftBottomSerif], {41, 198, 50, 200}, "left bottom serif");
  ExpectRect(a.bracketLines[kRightStem], {272, 42, 274, 200}, "right stem");
  ExpectRect(a.bracketLines[kRightTopSerif], {262, 42, 272, 44}, "right top serif");
  ExpectRect(a.bracketLines[kRightBottomSerif], {262, 198, 272, 200}, "right bottom serif");
  ExpectRect(layout.grids[kUnknownsGrid].rect, {288, 48, 360, 192}, "unknowns");
  ExpectRect(layout.equalsBox, {378, 48, 390, 192}, "=");
  ExpectRect(layout.grids[kOutputsGrid].rect, {408, 48, 456, 192}, "[b]");
  ExpectRect(layout.grids[kSolutionGrid].rect, {240, 264, 336, 408}, "solution");
  EXPECT_EQ(layout.determinant.x, 39);
  EXPECT_EQ(layout.determinant.y, 216);
  EXPECT_EQ(layout.answer.x, 48);
  EXPECT_EQ(layout.answer.y, 192 + 47 + 72);
  EXPECT_EQ(layout.invitation.x, 39);
  EXPECT_EQ(layout.invitation.y, 228);
  ExpectRect(layout.panel, {0, 654, 750, 750}, "panel");
  EXPECT_EQ(layout.shadeWidth, 24);
  ExpectRect(ChildRect(layout.statusBar), {0, 714, 750, 750}, "status bar");
  ExpectRect(ChildRect(layout.solveButton), {630, 666, 726, 702}, "Solve");
}

// At 192 DPI, with texts twice as wide and a client twice as large, the whole layout is the
// 96-DPI one doubled, lines included; a DPI out of range lays out at 96.
TEST(MatrixLayoutDpi, At192EverythingIsTwiceThe96DpiLayout) {
  for (int order : {2, 8, 32}) {
    for (bool solved : {false, true}) {
      const MatrixModel model = SystemOfOrder(order, solved);
      const MatrixLayout at96 = LayOutMatrix(model, 700, 600, MeasureAt(model, 96), 96);
      const MatrixLayout at192 = LayOutMatrix(model, 1400, 1200, MeasureAt(model, 192), 192);
      std::vector<int32_t> doubled = AllLengths(at96);
      for (int32_t& length : doubled) length *= 2;
      EXPECT_EQ(AllLengths(at192), doubled) << "order " << order << " solved " << solved;
      EXPECT_EQ(at96.lineWidth, 1);
      EXPECT_EQ(AllLengths(LayOutMatrix(model, 700, 600, MeasureAt(model, 96), 0)),
                AllLengths(at96));
    }
  }
}

// Orders 2, 8 and 32, with and without a solution, at each DPI, in a client that holds the
// whole system: nothing overlaps and nothing is cut off, and the hit test finds every cell at
// its corners and its centre.
TEST(MatrixLayoutDpi, NothingOverlapsOrIsClippedAndEveryCellIsFound) {
  for (int32_t dpi : kDpis) {
    for (int order : {2, 8, 32}) {
      for (bool solved : {false, true}) {
        SCOPED_TRACE(testing::Message() << dpi << " DPI, order " << order << ", solved "
                                        << solved);
        const MatrixModel model = SystemOfOrder(order, solved);
        const int32_t right = ScaleForDpi(2800, dpi);
        const int32_t bottom = ScaleForDpi(2400, dpi);
        const MatrixLayout l = LayOutMatrix(model, right, bottom, MeasureAt(model, dpi), dpi);
        const int32_t w = l.lineWidth;
        EXPECT_EQ(w, ScaleForDpi(1, dpi));

        // The grids and their brackets: clear of each other, of the shading and the panel.
        const LayoutRect drawable = {l.shadeWidth, l.shadeWidth, right, l.panel.top};
        const int shown = solved ? kGridCount : kSolutionGrid;
        for (int i = 0; i < shown; ++i) {
          const GridLayout& g = l.grids[i];
          EXPECT_TRUE(Within(GridExtent(g), drawable)) << "grid " << i;
          EXPECT_EQ(g.cell.width % ScaleForDpi(16, dpi), 0);
          EXPECT_EQ(g.cell.height % ScaleForDpi(16, dpi), 0);
          EXPECT_GE(g.cell.width, g.cell.height);
          EXPECT_GT(g.cell.height, MeasureAt(model, dpi).grids[i].height);
          for (int j = i + 1; j < shown; ++j) {
            EXPECT_FALSE(Overlap(GridExtent(g), GridExtent(l.grids[j]))) << i << " and " << j;
          }
          // Each line is w thick, none overlaps another or the cells, each serif meets its
          // stem and reaches over the frame (w inside the cells).
          const LayoutRect* b = g.bracketLines;
          for (int k = 0; k < kBracketLineCount; ++k) {
            const bool stem = k == kLeftStem || k == kRightStem;
            EXPECT_EQ(stem ? b[k].right - b[k].left : b[k].bottom - b[k].top, w) << k;
            EXPECT_FALSE(Overlap(b[k], g.rect)) << k;
            for (int m = k + 1; m < kBracketLineCount; ++m) {
              EXPECT_FALSE(Overlap(b[k], b[m])) << k << " and " << m;
            }
          }
          EXPECT_EQ(b[kLeftTopSerif].left, b[kLeftStem].right);
          EXPECT_EQ(b[kLeftBottomSerif].left, b[kLeftStem].right);
          EXPECT_EQ(b[kRightTopSerif].right, b[kRightStem].left);
          EXPECT_EQ(b[kLeftTopSerif].right, g.rect.left + w);
          EXPECT_EQ(b[kRightTopSerif].left, g.rect.right - w);
          EXPECT_EQ(b[kLeftTopSerif].top, b[kLeftStem].top);
          EXPECT_EQ(b[kLeftBottomSerif].bottom, b[kLeftStem].bottom);
          EXPECT_EQ(b[kRightBottomSerif].bottom, b[kRightStem].bottom);
        }
        // The "=" between the unknowns' brackets and [b]'s; the labels below [A]'s brackets,
        // "Answer [x] =" left of the solution's bracket.
        const LayoutRect& eq = l.equalsBox;
        EXPECT_GE(eq.left, GridExtent(l.grids[kUnknownsGrid]).right);
        EXPECT_LE(eq.right, GridExtent(l.grids[kOutputsGrid]).left);
        const int32_t belowA = GridExtent(l.grids[kCoefficientsGrid]).bottom;
        EXPECT_GE(solved ? l.determinant.y : l.invitation.y, belowA);
        if (solved) {
          EXPECT_LT(l.determinant.y, GridExtent(l.grids[kSolutionGrid]).top);
          EXPECT_LT(l.answer.x, GridExtent(l.grids[kSolutionGrid]).left);
        }

        // The children: the status bar along the bottom, the Solve button on the panel above
        // it, both inside the client.
        const LayoutRect client = {0, 0, right, bottom};
        const LayoutRect bar = ChildRect(l.statusBar);
        const LayoutRect button = ChildRect(l.solveButton);
        ExpectRect(bar, {0, bottom - ScaleForDpi(24, dpi), right, bottom}, "status bar");
        EXPECT_TRUE(Within(button, {0, l.panel.top, right, bar.top}));
        EXPECT_TRUE(Within(button, client));
        EXPECT_EQ(button.right - button.left, ScaleForDpi(64, dpi));
        EXPECT_EQ(button.bottom - button.top, ScaleForDpi(24, dpi));
        EXPECT_EQ(l.panel.bottom - l.panel.top, ScaleForDpi(64, dpi));

        // Every cell at its two corners and its centre.
        for (int i = 0; i < shown; ++i) {
          const GridLayout& g = l.grids[i];
          for (int32_t row = 0; row < g.shape.rows; ++row) {
            for (int32_t column = 0; column < g.shape.columns; ++column) {
              const int32_t x = g.rect.left + column * g.cell.width;
              const int32_t y = g.rect.top + row * g.cell.height;
              const LayoutPoint points[] = {{x, y},
                                            {x + g.cell.width / 2, y + g.cell.height / 2},
                                            {x + g.cell.width - 1, y + g.cell.height - 1}};
              for (const LayoutPoint& p : points) {
                const GridCell cell = HitTestMatrix(l, p.x, p.y);
                ASSERT_EQ(cell.grid, i) << p.x << "," << p.y;
                ASSERT_EQ(cell.row, row) << p.x << "," << p.y;
                ASSERT_EQ(cell.column, column) << p.x << "," << p.y;
              }
            }
          }
          // Just outside the cells, on the brackets, is no cell.
          EXPECT_EQ(HitTestMatrix(l, g.leftStem, g.rect.top).grid, kNoGrid);
          EXPECT_EQ(HitTestMatrix(l, g.rect.left, g.bracketBottom).grid, kNoGrid);
        }
      }
    }
  }
}

}  // namespace
