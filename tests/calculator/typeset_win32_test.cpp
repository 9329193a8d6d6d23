// The typeset display drawn with GDI into a real canvas: where the pixels go, the clip and the
// right edge, the fonts, the device context given back as it was, no GDI object left behind,
// and the time one call takes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calc/token.h"
#include "calculator/typeset.h"
#include "calculator/typeset_gdi.h"
#include "engine/engine.h"
#include "shell/fonts.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 320;
constexpr int32_t kX0 = 16;
constexpr int32_t kY0 = 8;
constexpr int32_t kSize = 32;
constexpr Colour kPaper = 0x00ffffff;
const char* const kSample = " y=(5e-3x)(7sin(x)+j3)^(cos(x))";

struct Box {
  int32_t left, top, right, bottom;  // right and bottom exclusive
  bool Contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// The pieces the layout places with GDI's measures, and each one's measured box.
struct Placed {
  std::vector<TypesetPiece> pieces;
  std::vector<Box> boxes;
  TypesetSurface gdi;
};

void RecordPiece(void* context, const TypesetPiece& piece) {
  Placed* placed = static_cast<Placed*>(context);
  TypesetExtent extent = placed->gdi.measure(placed->gdi.context, piece.font, piece.text);
  placed->pieces.push_back(piece);
  placed->boxes.push_back({piece.x, piece.y, piece.x + extent.width, piece.y + extent.height});
}

TypesetExtent MeasureThroughGdi(void* context, TypesetFont font, const char* text) {
  Placed* placed = static_cast<Placed*>(context);
  return placed->gdi.measure(placed->gdi.context, font, text);
}

class TypesetWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineInit();
    ASSERT_EQ(CanvasCreate(&canvas_, kWidth, kHeight, 0), 1);
    Clear();
    EngineSetClip(0, 0, kWidth - 1, kHeight - 1);
  }
  void TearDown() override { CanvasDestroy(&canvas_); }

  void Clear() {
    ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
    FillRect(&canvas_, 0, 0, kWidth - 1, kHeight - 1, kPaper, 0);
    CanvasUnlock(&canvas_);
  }

  bool Inked(int32_t x, int32_t y) {
    return (canvas_.pixels[y * canvas_.stride + x] & 0x00ffffff) != kPaper;
  }

  // Lays the text out with the canvas's GDI measures, recording instead of drawing.
  Placed LayOut(const char* text, int32_t right, int32_t* y) {
    Placed placed;
    CanvasDC dc = nullptr;
    EXPECT_NE(CanvasGetDC(&canvas_, &dc, nullptr), nullptr);
    GdiTypesetter typesetter;
    OpenGdiTypesetter(&typesetter, dc, kSize);
    placed.gdi = GdiTypesetSurface(&typesetter);
    TypesetSurface recorder = {&placed, MeasureThroughGdi, RecordPiece};
    *y = LayOutExpression(recorder, kX0, kY0, right, text, nullptr, DegreeMode);
    CloseGdiTypesetter(&typesetter);
    CanvasReleaseDC(&canvas_, &dc);
    return placed;
  }

  int32_t Draw(const char* text, int32_t right = kWidth - 32) {
    char message[kEvalMessageSize] = "";
    return TypesetExpression(&canvas_, kX0, kY0, right, kSize, text, message, DegreeMode);
  }

  Canvas canvas_ = {};
};

// Every inked pixel lies in the box of a piece the layout placed (italic letters may lean a
// little past their advance, either way), every visible piece inks some pixel of its box, and the call
// returns the layout's y.
TEST_F(TypesetWin32Test, InksWhereTheLayoutPlacesThePieces) {
  constexpr int32_t kLean = kSize / 4;
  const char* const lines[] = {kSample, "2^3+1", "asin(x)*pi/ans", "(3)!8", "1+2+3+4+5+6+7+8+9"};
  for (const char* text : lines) {
    SCOPED_TRACE(text);
    Clear();
    int32_t layoutY = 0;
    Placed placed = LayOut(text, 400, &layoutY);
    EXPECT_EQ(Draw(text, 400), layoutY);
    std::vector<bool> pieceInked(placed.pieces.size(), false);
    int32_t stray = 0;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        if (!Inked(x, y)) continue;
        bool inside = false;
        for (size_t i = 0; i < placed.boxes.size(); ++i) {
          Box box = placed.boxes[i];
          box.left -= kLean;
          box.right += kLean;
          if (box.Contains(x, y)) {
            inside = true;
            if (placed.boxes[i].Contains(x, y)) pieceInked[i] = true;
          }
        }
        if (!inside) ++stray;
      }
    }
    EXPECT_EQ(stray, 0);
    for (size_t i = 0; i < placed.pieces.size(); ++i)
      EXPECT_TRUE(pieceInked[i]) << "piece " << i << " '" << placed.pieces[i].text << "'";
  }
}

// The colours reach the pixels: the darkest pixel of a number is navy, of the cursor red.
TEST_F(TypesetWin32Test, DrawsInThePiecesColours) {
  int32_t y = 0;
  Placed placed = LayOut("88", kWidth, &y);
  Draw("88");
  ASSERT_EQ(placed.pieces.size(), 2u);
  auto strongest = [&](const Box& box) {
    Colour best = kPaper;
    int bestInk = 0;
    for (int32_t py = box.top; py < box.bottom; ++py) {
      for (int32_t px = box.left; px < box.right; ++px) {
        Colour c = canvas_.pixels[py * canvas_.stride + px];
        int ink = 765 - static_cast<int>((c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff));
        if (ink > bestInk) {
          bestInk = ink;
          best = c & 0x00ffffff;
        }
      }
    }
    return best;
  };
  EXPECT_EQ(strongest(placed.boxes[0]), 0x000080u);  // 0xRRGGBB: navy
  EXPECT_EQ(strongest(placed.boxes[1]), 0xff0000u);  // cursor red
}

// Drawing stays inside the thread's engine clip rectangle, as the paint's other drawing does.
TEST_F(TypesetWin32Test, StaysInsideTheEngineClip) {
  const int32_t left = 60, top = 10, right = 200, bottom = 30;  // inclusive
  EngineSetClip(left, top, right, bottom);
  Draw(kSample);
  int32_t inside = 0;
  int32_t outside = 0;
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      if (!Inked(x, y)) continue;
      if (x >= left && x <= right && y >= top && y <= bottom) {
        ++inside;
      } else {
        ++outside;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
}

// A long line of narrow tokens wraps before the right edge and never crosses it; the next
// lines are 50 pixels apart, the returned y is the last line's.
TEST_F(TypesetWin32Test, WrapsBeforeTheRightEdge) {
  constexpr int32_t kRight = 300;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "1+";
  int32_t y = Draw(text.c_str(), kRight);
  EXPECT_GE(y, kY0 + 2 * kTypesetLineAdvance);
  EXPECT_EQ((y - kY0) % kTypesetLineAdvance, 0);
  bool lastLineInked = false;
  for (int32_t py = 0; py < kHeight; ++py) {
    for (int32_t px = kRight; px < kWidth; ++px) ASSERT_FALSE(Inked(px, py)) << px << "," << py;
    if (py >= kY0 + kTypesetLineAdvance) {
      for (int32_t px = 0; px < kX0 + kTypesetWrapIndent; ++px)
        ASSERT_FALSE(Inked(px, py)) << px << "," << py;
    }
    if (py >= y && py < y + kSize) {
      for (int32_t px = 0; px < kRight; ++px) lastLineInked = lastLineInked || Inked(px, py);
    }
  }
  EXPECT_TRUE(lastLineInked);
}

// The five fonts: the preferred faces or Arial, 32, 19 and 12 pixels, serif ones italic, all
// ClearType; the Windows-1252 signs measure as their Unicode characters.
TEST_F(TypesetWin32Test, MakesTheFiveFontsAndReadsWindows1252) {
  CanvasDC dc = nullptr;
  ASSERT_NE(CanvasGetDC(&canvas_, &dc, nullptr), nullptr);
  HDC context = reinterpret_cast<HDC>(dc);
  HGDIOBJ fontBefore = GetCurrentObject(context, OBJ_FONT);
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, context, kSize);
  const char* const sans = FontFaceExists("Calibri") ? "Calibri" : "Arial";
  const char* const serif = FontFaceExists("MS Reference Serif") ? "MS Reference Serif" : "Arial";
  struct Expected {
    const char* face;
    LONG height;
    BYTE italic;
  };
  const Expected expected[kTypesetFontCount] = {
      {sans, -32, 0}, {sans, -19, 0}, {sans, -12, 0}, {serif, -32, 1}, {serif, -19, 1}};
  for (int i = 0; i < kTypesetFontCount; ++i) {
    LOGFONTA description = {};
    ASSERT_NE(GetObjectA(typesetter.fonts[i], sizeof description, &description), 0) << i;
    EXPECT_STREQ(description.lfFaceName, expected[i].face) << i;
    EXPECT_EQ(description.lfHeight, expected[i].height) << i;
    EXPECT_EQ(description.lfItalic, expected[i].italic) << i;
    EXPECT_EQ(description.lfWeight, FW_NORMAL) << i;
    EXPECT_EQ(description.lfQuality, CLEARTYPE_QUALITY) << i;
  }
  TypesetSurface surface = GdiTypesetSurface(&typesetter);
  const struct {
    const char* text;
    const wchar_t* wide;
  } signs[] = {{"\xD7", L"\u00D7"}, {"\xF7", L"\u00F7"}, {"\xB7", L"\u00B7"}, {"\xB0", L"\u00B0"}};
  for (const auto& sign : signs) {
    TypesetExtent extent = surface.measure(surface.context, kTypesetNormal, sign.text);
    SIZE size = {};
    SelectObject(context, typesetter.fonts[kTypesetNormal]);
    GetTextExtentPoint32W(context, sign.wide, 1, &size);
    EXPECT_EQ(extent.width, size.cx);
    EXPECT_GT(extent.width, 0);
  }
  CloseGdiTypesetter(&typesetter);
  EXPECT_EQ(GetCurrentObject(context, OBJ_FONT), fontBefore);
  EXPECT_EQ(GetBkMode(context), OPAQUE);
  CanvasReleaseDC(&canvas_, &dc);
}

// Redrawn on every paint: 200 calls leave the process's GDI object count as it was, and the
// canvas's context as it found it.
TEST_F(TypesetWin32Test, LeavesNoGdiObjectBehind) {
  Draw(kSample);  // first-use allocations of the system happen here
  HDC context = reinterpret_cast<HDC>(canvas_.deviceContext);
  HGDIOBJ fontBefore = GetCurrentObject(context, OBJ_FONT);
  int before = LiveGdiObjects();
  HFONT probe = CreateFontA(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  ASSERT_EQ(LiveGdiObjects(), before + 1) << "the count sees a new object";
  DeleteObject(probe);
  ASSERT_EQ(LiveGdiObjects(), before);
  for (int i = 0; i < 200; ++i) Draw(i % 2 ? kSample : "asin(pi)^(2)!ans");
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(GetCurrentObject(context, OBJ_FONT), fontBefore);
  EXPECT_EQ(GetCurrentObject(context, OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(canvas_.initialBitmap));
}

// A canvas without a device context draws nothing and returns y0.
TEST_F(TypesetWin32Test, CanvasWithoutContextDrawsNothing) {
  Canvas empty = {};
  EXPECT_EQ(TypesetExpression(&empty, kX0, kY0, 600, kSize, kSample, nullptr, DegreeMode), kY0);
  EXPECT_EQ(TypesetExpression(nullptr, kX0, kY0, 600, kSize, kSample, nullptr, DegreeMode), kY0);
}

// One call with the sample line, fonts made and freed included. The Calculator window's whole
// repaint has 16 ms, so one call must take well under that. The machine may be busy with other
// work, so the figure is the best mean of a few batches.
TEST_F(TypesetWin32Test, OneCallTakesLittleOfAFrame) {
  constexpr int kBatches = 5;
  constexpr int kCalls = 20;
  Draw(kSample);
  double best = 0;
  for (int batch = 0; batch < kBatches; ++batch) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) Draw(kSample);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count() / kCalls;
    best = batch == 0 ? ms : std::min(best, ms);
  }
  std::printf("TypesetExpression, sample line: %.3f ms per call\n", best);
  RecordProperty("milliseconds_per_call", std::to_string(best));
  EXPECT_LT(best, 8.0);
}

}  // namespace
