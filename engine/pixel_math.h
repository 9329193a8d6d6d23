// The per-pixel formulas as inline functions on packed values, shared by the public blends, the
// plain row kernels and the other drawing operations. The packed forms work on two 8-bit
// channels per 32-bit operation: red/blue and transparency/green in 16-bit lanes, whose sums
// never exceed 255 x 256 and so never carry into the neighbouring lane.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

constexpr uint32_t kLaneMask = 0x00ff00ffu;
constexpr uint32_t kColourBytes = 0x00ffffffu;
constexpr uint32_t kTransparencyByte = 0xff000000u;
constexpr uint32_t kFullWeight = 256;  // the weight of a fully transparent byte

inline uint32_t TransparencyOf(Colour c) { return c >> 24; }

// w(t) = t + (t >> 7): 0..255 onto 0..256, so that 255 (fully clear) weighs exactly 256.
inline uint32_t TransparencyWeight(uint32_t t) { return t + (t >> 7); }

// Per channel, all four bytes: floor((keep * w + other * (256 - w)) / 256), w in 0..256.
inline Colour MixPacked(Colour keep, Colour other, uint32_t w) {
  const uint32_t v = kFullWeight - w;
  const uint32_t rb = (((keep & kLaneMask) * w + (other & kLaneMask) * v) >> 8) & kLaneMask;
  const uint32_t tg = (((keep >> 8) & kLaneMask) * w + ((other >> 8) & kLaneMask) * v) & ~kLaneMask;
  return rb | tg;
}

// PixelOver as a value. The general formula already gives the colour itself for weight 0 and
// the pixel for weight 256, because the colour's transparency lane is cleared first.
inline Colour OverValue(Colour p, Colour c) {
  return MixPacked(p, c & kColourBytes, TransparencyWeight(TransparencyOf(c)));
}

// PixelBehind as a value: the pixel, transparency taken as 0, weighted by its own opacity.
inline Colour BehindValue(Colour p, Colour c) {
  return MixPacked(p & kColourBytes, c, kFullWeight - TransparencyWeight(TransparencyOf(p)));
}

inline Colour AverageValue(Colour p, Colour c) {
  const uint32_t w = (TransparencyWeight(TransparencyOf(p)) + TransparencyWeight(TransparencyOf(c))) >> 1;
  if (w == kFullWeight) return p;
  return MixPacked(p & kColourBytes, c, w);
}

// ColourLerp for f in 0..256: b + floor((a - b) * f / 256) = floor((a * f + b * (256 - f)) / 256).
inline Colour LerpValue(Colour a, Colour b, uint32_t f) { return MixPacked(a, b, f); }
