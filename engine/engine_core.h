// The engine's common ground: initialisation, the per-thread state record (clip rectangle and
// status of the last call), the processor capability level and the global checker pattern.
#pragma once

#include <cstdint>

// 0xTTRRGGBB: blue in bits 0-7, green 8-15, red 16-23, transparency 24-31 (0 opaque, 255 clear).
typedef uint32_t Colour;

// Status of a thread's most recent engine call.
constexpr int32_t ENGINE_OK = 1;
constexpr int32_t ENGINE_BAD_CANVAS = 2;
constexpr int32_t ENGINE_BAD_ARGUMENT = 3;
constexpr int32_t ENGINE_PIXEL_TRANSFER = 5;

// Option flags shared by the drawing operations.
constexpr uint32_t EXCLUSIVE_END = 0x1;    // the larger x and y lie outside the rectangle
constexpr uint32_t CLIP_TO_STATE = 0x100;  // writes also stay inside the thread's clip rectangle
constexpr uint32_t HIGH_QUALITY = 0x200;
constexpr uint32_t TILE_MIRROR = 0x400;

struct EngineThreadState {
  uint32_t threadId;  // 0 marks a free slot
  int32_t clipLeft;   // inclusive canvas coordinates, stored as given
  int32_t clipTop;
  int32_t clipRight;
  int32_t clipBottom;
  int32_t status;
};

constexpr int32_t kEngineThreadSlots = 64;
constexpr int32_t kCheckerSize = 16;  // the pattern is kCheckerSize x kCheckerSize, row-major

// 0 (no SSE2), 2 (SSE2), 3 (SSE2, SSE3), 4 (SSE2, SSE3, SSSE3). Routines with a vector path take
// it when the level is at least 2; tests lower it to 0 to exercise the plain paths.
extern int32_t CpuLevel;
extern Colour CheckerPattern[kCheckerSize * kCheckerSize];

int EngineInit();
int EngineShutdown(int32_t force);
// Never null: if the thread table cannot be allocated, every thread shares one fallback record.
EngineThreadState* EngineGetThreadState();
int EngineSetClip(int32_t left, int32_t top, int32_t right, int32_t bottom);
int SetCheckerPattern(Colour colour0, Colour colour1);
