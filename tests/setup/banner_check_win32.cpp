/*
 * Turns a GDI bitmap into plain pixels and compares two such images block by block. ReadBitmap
 * supplies images in one fixed layout, and ExpectScaledFrom walks a grid over the design, maps
 * each block onto the shown image and compares the two mean colours. Averaging absorbs the
 * differences that resampling makes in single pixels.
 */
#include "tests/setup/banner_check_win32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

namespace {

// The mean colour of image's pixels within left..right-1, top..bottom-1.
uint32_t MeanColour(const ClientPixels& image, int left, int top, int right, int bottom) {
  uint64_t sums[3] = {};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      for (int c = 0; c < 3; ++c) sums[c] += (image.At(x, y) >> (8 * c)) & 0xFF;
    }
  }
  const uint64_t count = static_cast<uint64_t>(right - left) * (bottom - top);
  uint32_t colour = 0;
  // An empty rectangle has a count of 0 and yields black instead of dividing by zero.
  for (int c = 0; c < 3 && count > 0; ++c) {
    colour |= static_cast<uint32_t>(sums[c] / count) << (8 * c);
  }
  return colour;
}

}  // namespace

ClientPixels ReadBitmap(HBITMAP bitmap) {
  ClientPixels read = {0, 0, {}};
  BITMAP description = {};
  if (!bitmap || !GetObjectA(bitmap, sizeof description, &description)) return read;
  read.width = description.bmWidth;
  read.height = description.bmHeight < 0 ? -description.bmHeight : description.bmHeight;
  read.pixels.assign(static_cast<size_t>(read.width) * read.height, 0);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = read.width;
  // A negative height asks GetDIBits for rows from the top down; 32-bit rows need no padding, so
  // they fill the vector exactly.
  info.bmiHeader.biHeight = -read.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC dc = CreateCompatibleDC(nullptr);
  GetDIBits(dc, bitmap, 0, read.height, read.pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  // BI_RGB leaves the top byte undefined, so it is cleared before colours are compared.
  for (uint32_t& pixel : read.pixels) pixel &= 0xFFFFFF;
  return read;
}

void ExpectScaledFrom(const ClientPixels& shown, const ClientPixels& design) {
  constexpr int kBlockWidth = 16, kBlockHeight = 14, kTolerance = 16;
  ASSERT_GT(design.width, 0);
  ASSERT_GT(shown.width, 0);
  int unlike = 0;
  for (int top = 0; top + kBlockHeight <= design.height; top += kBlockHeight) {
    for (int left = 0; left + kBlockWidth <= design.width; left += kBlockWidth) {
      const uint32_t wanted = MeanColour(design, left, top, left + kBlockWidth, top + kBlockHeight);
      // Both edges are scaled by the same rounding, so neighbouring blocks meet without gap or
      // overlap: at 1.5 times the width, columns 16 to 31 become 24 to 47.
      const uint32_t got = MeanColour(shown, left * shown.width / design.width,
                                      top * shown.height / design.height,
                                      (left + kBlockWidth) * shown.width / design.width,
                                      (top + kBlockHeight) * shown.height / design.height);
      if (!ColourNear(got, wanted, kTolerance)) {
        ++unlike;
        ADD_FAILURE() << "block at " << left << "," << top << ": " << std::hex << got << " for "
                      << wanted;
      }
    }
  }
  EXPECT_EQ(unlike, 0) << "blocks unlike the 96-DPI banner, of "
                       << std::dec << (design.width / kBlockWidth) * (design.height / kBlockHeight);
}
