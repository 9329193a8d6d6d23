/*
 * Serializes canvases into BMP and ICO files. Both writers lock a canvas, copy its pixels into a
 * byte vector through the little-endian Put helpers, unlock it, and hand the finished bytes to
 * WriteFile, so a failed lock leaves no file behind. The two formats share one info header routine
 * and store their rows from bottom to top.
 */
#include "tools/artwork/image_files.h"

#include <cstdio>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// Low byte first, as both formats require: 0x1234 becomes 34 12. Higher bits are dropped.
void Put16(Bytes* bytes, uint32_t value) {
  bytes->push_back(static_cast<unsigned char>(value));
  bytes->push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(Bytes* bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// The stride counts pixels, not bytes, and rows must be stepped by it rather than by the width.
Colour PixelAt(Canvas* canvas, const Colour* pixels, int x, int y) {
  return pixels[static_cast<size_t>(y) * canvas->stride + x];
}

// Writes the 40-byte header; a positive height means that the bottom row comes first.
void PutInfoHeader(Bytes* bytes, int width, int height, int bits, uint32_t imageSize) {
  Put32(bytes, 40);
  Put32(bytes, static_cast<uint32_t>(width));
  Put32(bytes, static_cast<uint32_t>(height));
  Put16(bytes, 1);
  Put16(bytes, static_cast<uint32_t>(bits));
  Put32(bytes, 0);  // no compression
  Put32(bytes, imageSize);
  Put32(bytes, 3780);  // 96 dots per inch
  Put32(bytes, 3780);
  Put32(bytes, 0);
  Put32(bytes, 0);
}

int WriteFile(const char* path, const Bytes& bytes) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Buffered data may reach the disk only on closing, so a failed close counts as a failed write.
  int closed = std::fclose(file);
  return written == bytes.size() && closed == 0;
}

}  // namespace

int WriteBmp(const char* path, Canvas* canvas) {
  const Colour* pixels = CanvasLock(canvas, 0);
  if (!pixels) return 0;
  int width = canvas->width;
  int height = canvas->height;
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
  Bytes bytes;
  bytes.push_back('B');
  bytes.push_back('M');
  Put32(&bytes, 14 + 40 + imageSize);
  Put32(&bytes, 0);
  Put32(&bytes, 14 + 40);
  PutInfoHeader(&bytes, width, height, 24, imageSize);
  for (int y = height - 1; y >= 0; --y) {
    size_t start = bytes.size();
    for (int x = 0; x < width; ++x) {
      Colour pixel = PixelAt(canvas, pixels, x, y);
      // Blue, green, red: the colour's low byte is blue.
      bytes.push_back(static_cast<unsigned char>(pixel));
      bytes.push_back(static_cast<unsigned char>(pixel >> 8));
      bytes.push_back(static_cast<unsigned char>(pixel >> 16));
    }
    while (bytes.size() - start < rowSize) bytes.push_back(0);
  }
  CanvasUnlock(canvas);
  return WriteFile(path, bytes);
}

int WriteIco(const char* path, Canvas* const* canvases, int count) {
  std::vector<Bytes> images;
  for (int i = 0; i < count; ++i) {
    Canvas* canvas = canvases[i];
    const Colour* pixels = CanvasLock(canvas, 0);
    if (!pixels) return 0;
    int size = canvas->width;
    // One bit per pixel, padded to 32 bits: 48 pixels take 8 bytes.
    uint32_t maskRow = ((static_cast<uint32_t>(size) + 31) / 32) * 4;
    Bytes image;
    // The height is doubled because an icon image counts its colour rows and its mask rows
    // together.
    PutInfoHeader(&image, size, 2 * size, 32, 0);
    for (int y = size - 1; y >= 0; --y) {
      for (int x = 0; x < size; ++x) {
        Colour pixel = PixelAt(canvas, pixels, x, y);
        // Transparency is inverted into alpha: 0x40 becomes 0xBF.
        Put32(&image, (pixel & 0xFFFFFF) | ((255u - (pixel >> 24)) << 24));
      }
    }
    for (int y = size - 1; y >= 0; --y) {
      Bytes row(maskRow, 0);
      for (int x = 0; x < size; ++x) {
        // Only fully transparent pixels are masked out; the leftmost pixel is the high bit, so x =
        // 9 sets 0x40 in byte 1.
        if ((PixelAt(canvas, pixels, x, y) >> 24) == 0xFF) row[x / 8] |= 0x80 >> (x % 8);
      }
      image.insert(image.end(), row.begin(), row.end());
    }
    CanvasUnlock(canvas);
    images.push_back(image);
  }
  Bytes bytes;
  Put16(&bytes, 0);
  Put16(&bytes, 1);  // icon
  Put16(&bytes, static_cast<uint32_t>(count));
  // The first image follows the 6-byte header and the 16-byte entries: with three images, at 54.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(count);
  for (int i = 0; i < count; ++i) {
    int size = canvases[i]->width;
    // The size field is one byte, in which 0 stands for 256.
    bytes.push_back(static_cast<unsigned char>(size >= 256 ? 0 : size));
    bytes.push_back(static_cast<unsigned char>(size >= 256 ? 0 : size));
    bytes.push_back(0);
    bytes.push_back(0);
    Put16(&bytes, 1);
    Put16(&bytes, 32);
    Put32(&bytes, static_cast<uint32_t>(images[i].size()));
    Put32(&bytes, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) bytes.insert(bytes.end(), image.begin(), image.end());
  return WriteFile(path, bytes);
}
