// A seeded stream of random operations over random canvases, hashed at the end. Any change in
// the result of any operation changes the hash; a deliberate change of a formula means
// recording the new value here, and the steps in regression_steps.h (run the disabled test
// RegressionTest.DISABLED_WriteSteps, which writes that file into the current directory).
// When the hash differs, the steps name the first canvas and operation whose pixels differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/engine/regression_steps.h"
#include "tests/support/fnv1a.h"

namespace {

constexpr int kCanvases = 40;
constexpr int kOperationsPerCanvas = 150;

// Recorded with the current formulas; the plain and vector paths differ in operations 7 and 13.
constexpr uint64_t kPlainHash = 0xd00573bd1ed1a28aull;
constexpr uint64_t kVectorHash = 0xaf9c97cd641dfca1ull;

// The operations of RandomOperation, by the number it draws.
constexpr const char* kOperationNames[12] = {
    "FillRect",  "FillRectBlend", "FillRectGradient",        "FillRectGradientBlend",
    "FillRectOp", "FillRectOp",   "FillTiled",               "FillSpan",
    "BlendSpan", "PixelOver and PixelBehind", "PixelAverage and ColourLerp", "SetCheckerPattern"};

// One canvas of a run, step by step: its size, its pixels' hash at the end, and the low byte
// of that hash after each operation, with the operation's number.
struct CanvasSteps {
  int32_t width;
  int32_t height;
  uint64_t hash;
  std::vector<uint8_t> stepBytes;
  std::vector<int> operations;
};

// Returns the number of the operation it did (kOperationNames).
int RandomOperation(Canvas* canvas, Canvas* tile, TestRandom* r) {
  const int32_t w = canvas->width, h = canvas->height;
  const int32_t x1 = r->Range(-4, w + 3), y1 = r->Range(-4, h + 3);
  const int32_t x2 = r->Range(-4, w + 3), y2 = r->Range(-4, h + 3);
  const Colour a = r->AnyColour(), b = r->AnyColour(), c = r->AnyColour(), d = r->AnyColour();
  uint32_t flags = (r->Next() & EXCLUSIVE_END) | (r->Next() % 3 == 0 ? CLIP_TO_STATE : 0);
  if (r->Next() % 8 == 0) EngineSetClip(r->Range(-3, w), r->Range(-3, h), r->Range(-1, w + 2), r->Range(-1, h + 2));
  Colour* row = canvas->pixels + static_cast<size_t>(r->Range(0, h - 1)) * canvas->stride;
  const int32_t s1 = r->Range(0, w - 1), s2 = r->Range(0, w - 1);
  const int operation = static_cast<int>(r->Next() % 12);
  switch (operation) {
    case 0: FillRect(canvas, x1, y1, x2, y2, a, flags); break;
    case 1: FillRectBlend(canvas, x1, y1, x2, y2, a, flags); break;
    case 2: FillRectGradient(canvas, x1, y1, x2, y2, a, b, c, d, flags); break;
    case 3: FillRectGradientBlend(canvas, x1, y1, x2, y2, a, b, c, d, flags); break;
    case 4:
    case 5: FillRectOp(canvas, x1, y1, x2, y2, a, r->Range(-1, 16), flags); break;
    case 6: {
      flags |= r->Next() & TILE_MIRROR;
      FillTiled(canvas, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), tile,
                r->Range(-1, 3), r->Range(-1, 3), r->Range(0, 6), r->Range(0, 6), flags);
      break;
    }
    case 7: FillSpan(row, s1, s2, a); break;
    case 8: BlendSpan(row, s1, s2, a); break;
    case 9: PixelOver(&row[s1], a); PixelBehind(&row[s2], b); break;
    case 10: PixelAverage(&row[s1], a); row[s2] = ColourLerp(row[s2], b, r->Range(0, 256)); break;
    default: SetCheckerPattern(a, ColourSwapRB(b)); break;
  }
  return operation;
}

// The stream's hash; with steps, every canvas's steps too.
uint64_t RunStream(std::vector<CanvasSteps>* steps = nullptr) {
  TestRandom random(20261216);
  uint64_t combined = 0;
  for (int i = 0; i < kCanvases; ++i) {
    Canvas canvas = {}, tile = {};
    EXPECT_NE(CanvasCreate(&canvas, random.Range(1, 70), random.Range(1, 20), 0), 0);
    EXPECT_NE(CanvasCreate(&tile, random.Range(1, 6), random.Range(1, 6), 0), 0);
    CanvasLock(&canvas, 0);
    CanvasLock(&tile, 0);
    FillRandomPixels(&canvas, &random);
    FillRandomPixels(&tile, &random);
    CanvasSteps record = {canvas.width, canvas.height, 0, {}, {}};
    for (int k = 0; k < kOperationsPerCanvas; ++k) {
      const int operation = RandomOperation(&canvas, &tile, &random);
      if (steps) {
        record.operations.push_back(operation);
        record.stepBytes.push_back(static_cast<uint8_t>(HashPixels(&canvas)));
      }
    }
    record.hash = HashPixels(&canvas);
    if (steps) steps->push_back(record);
    combined = combined * kFnvPrime ^ record.hash;
    CanvasDestroy(&tile);
    CanvasDestroy(&canvas);
  }
  SetCheckerPattern(0xffffff, 0);
  return combined;
}

uint8_t RecordedStepByte(const RecordedCanvas& canvas, int k) {
  return static_cast<uint8_t>(std::stoi(std::string(canvas.steps + 2 * k, 2), nullptr, 16));
}

// Where a run departs from the recorded steps: the first canvas whose hash differs, and in it
// the first operation after which the low byte of its pixels' hash differs (one chance in 256
// that a difference leaves the byte alone, and so names a later operation).
std::string FirstDifference(const RecordedCanvas (&recorded)[kRecordedCanvases]) {
  std::vector<CanvasSteps> steps;
  RunStream(&steps);
  char text[200];
  for (int i = 0; i < kCanvases; ++i) {
    if (steps[i].hash == recorded[i].hash) continue;
    for (int k = 0; k < kOperationsPerCanvas; ++k) {
      if (steps[i].stepBytes[k] == RecordedStepByte(recorded[i], k)) continue;
      std::snprintf(text, sizeof text, "canvas %d (%d x %d) differs first after operation %d, %s",
                    i, steps[i].width, steps[i].height, k, kOperationNames[steps[i].operations[k]]);
      return text;
    }
    std::snprintf(text, sizeof text, "canvas %d (%d x %d) differs, after its last operation", i,
                  steps[i].width, steps[i].height);
    return text;
  }
  return "every canvas is as recorded: the steps were recorded from other formulas";
}

static_assert(kRecordedCanvases == kCanvases, "regression_steps.h records this stream");

TEST(RegressionTest, RandomOperationStreamHash) {
  EngineInit();
  {
    ScopedCpuLevel plain(0);
    EXPECT_EQ(RunStream(), kPlainHash)
        << std::hex << "0x" << RunStream() << ": " << FirstDifference(kPlainSteps);
  }
  if (DetectedCpuLevel() < 2) return;
  EXPECT_EQ(RunStream(), kVectorHash)
      << std::hex << "0x" << RunStream() << ": " << FirstDifference(kVectorSteps);
}

// Writes regression_steps.h, for when a formula changes on purpose.
void WriteSteps(FILE* file, const char* name) {
  std::vector<CanvasSteps> steps;
  RunStream(&steps);
  std::fprintf(file, "\nconstexpr RecordedCanvas %s[kRecordedCanvases] = {\n", name);
  for (const CanvasSteps& canvas : steps) {
    std::fprintf(file, "    {0x%016" PRIx64 "ull,\n     \"", canvas.hash);
    for (uint8_t byte : canvas.stepBytes) std::fprintf(file, "%02x", byte);
    std::fprintf(file, "\"},\n");
  }
  std::fprintf(file, "};\n");
}

TEST(RegressionTest, DISABLED_WriteSteps) {
  EngineInit();
  FILE* file = std::fopen("regression_steps.h", "w");
  ASSERT_NE(file, nullptr);
  std::fprintf(file,
               "// Written by RegressionTest.DISABLED_WriteSteps (regression_test.cpp); do not edit.\n"
               "// The random operation stream's canvases, plain path and vector path: each one's\n"
               "// pixels' hash at the end and the low byte of that hash after each operation.\n"
               "#pragma once\n\n#include <cstdint>\n\nconstexpr int kRecordedCanvases = %d;\n\n"
               "struct RecordedCanvas {\n  uint64_t hash;\n  const char* steps;  // two hex digits "
               "an operation\n};\n",
               kCanvases);
  {
    ScopedCpuLevel plain(0);
    WriteSteps(file, "kPlainSteps");
  }
  WriteSteps(file, "kVectorSteps");
  std::fclose(file);
}

}  // namespace
