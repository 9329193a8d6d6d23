// The engine fuzz targets' shared pieces: a reader that turns the fuzzer's bytes into
// coordinates (mostly near a small canvas, sometimes extreme) and a canvas record over an
// exactly sized vector with guard pixels between the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/engine.h"

constexpr Colour kGapGuard = 0xdeadbeef;
constexpr int32_t kExtremes[] = {INT32_MIN, INT32_MIN + 1, -1000000, -65537, -1, 0, 1, 65536, 32767, 32768, INT32_MAX - 1, INT32_MAX};

struct Input {
  const uint8_t* data;
  size_t size;
  bool Empty() const { return size == 0; }
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  uint32_t Word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return v;
  }
  // Mostly small coordinates near the canvas, sometimes extremes or any value.
  int32_t Coordinate() {
    const uint8_t kind = Byte();
    if (kind < 192) return static_cast<int32_t>(kind % 48) - 8;
    if (kind < 240) return kExtremes[kind % (sizeof kExtremes / sizeof kExtremes[0])];
    return static_cast<int32_t>(Word());
  }
};

// A canvas record over an exact vector, with a gap of guard pixels after every row.
struct GappedCanvas {
  std::vector<Colour> pixels;
  Canvas record = {};
  GappedCanvas(int32_t width, int32_t height, int32_t gap)
      : pixels(static_cast<size_t>(width + gap) * height, kGapGuard) {
    record.width = width;
    record.height = height;
    record.stride = static_cast<uint32_t>(width + gap);
    record.pixels = pixels.data();
    record.kind = kCanvasKindEngine;
    record.bitsPerPixel = kCanvasBitsPerPixel;
    for (int32_t y = 0; y < height; ++y) {
      std::memset(&pixels[static_cast<size_t>(y) * record.stride], 0x40, width * sizeof(Colour));
    }
  }
  bool GapsIntact() const {
    for (int32_t y = 0; y < record.height; ++y) {
      for (uint32_t x = static_cast<uint32_t>(record.width); x < record.stride; ++x) {
        if (pixels[y * record.stride + x] != kGapGuard) return false;
      }
    }
    return true;
  }
};
