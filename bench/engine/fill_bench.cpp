// Engine fills against pixman on a 1920 x 1080 canvas: a solid opaque fill, a blended fill with
// a half-transparent colour (pixman: OVER with the same colour premultiplied) and a vertical
// gradient blend. Prints megapixels per second for both and the engine/pixman ratio.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr double kPixels = double(kWidth) * kHeight;

constexpr Colour kOpaque = 0x00336699;
constexpr Colour kHalf = 0x80336699;      // transparency 0x80: the pixel keeps 129/256
constexpr Colour kGradientTop = 0x40ff8000;
constexpr Colour kGradientBottom = 0xc00040ff;

// Everything here is set-up that must stay outside the timed loop: the engine is initialised
// before the canvas is made, the canvas stays locked while fills draw on it, and the grey start
// colour matches PixmanTarget's. The right and bottom arguments name the last column and row,
// hence the - 1.
struct EngineTarget {
  Canvas canvas = {};
  EngineTarget() {
    EngineInit();
    CanvasCreate(&canvas, kWidth, kHeight, 0);
    CanvasLock(&canvas, 0);
    FillRect(&canvas, 0, 0, kWidth - 1, kHeight - 1, 0x00808080, 0);
  }
  ~EngineTarget() { CanvasDestroy(&canvas); }
};

// The bits are declared before the image because the image is created over their storage, and the
// destructor drops the image before the vector goes. The stride is in bytes: 1920 * 4 = 7680. The
// top byte is alpha here, so opaque grey is 0xff808080 where the engine, which stores
// transparency, writes 0x00808080.
struct PixmanTarget {
  std::vector<uint32_t> bits = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0xff808080);
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, bits.data(), kWidth * 4);
  ~PixmanTarget() { pixman_image_unref(image); }
};

// The engine colour as pixman's premultiplied 16-bit colour: opacity is 1 - w(t)/256.
pixman_color_t Premultiplied(Colour c) {
  // The added t >> 7 is 1 from 0x80 upwards, so t = 0xff gives weight 256 and opacity exactly 0,
  // while t = 0 gives opacity 1. For kHalf, t = 128 gives weight 129 and opacity 127/256.
  const uint32_t t = c >> 24;
  const double opacity = 1.0 - (t + (t >> 7)) / 256.0;
  auto channel = [&](int shift) {
    // Multiplying by 257 widens 8 bits to 16, taking 0xff to 65535. The red of kHalf, 0x33,
    // becomes 13107 * 127/256, rounded to 6502.
    return static_cast<uint16_t>(((c >> shift) & 0xff) * 257 * opacity + 0.5);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint16_t>(65535 * opacity + 0.5)};
}

void SetRate(benchmark::State& state) {
  state.counters["MP/s"] = benchmark::Counter(kPixels * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// The target is built before the loop, so its set-up is not timed. It is not repainted between
// iterations, so a blend works on the previous iteration's result. ClobberMemory makes the
// compiler treat the pixel writes as observed.
template <typename Draw>
void TimeEngine(benchmark::State& state, Draw draw) {
  EngineTarget t;
  for (auto _ : state) {
    draw(&t.canvas);
    benchmark::ClobberMemory();
  }
  SetRate(state);
}

template <typename Draw>
void TimePixman(benchmark::State& state, Draw draw) {
  PixmanTarget t;
  for (auto _ : state) {
    draw(t.image);
    benchmark::ClobberMemory();
  }
  SetRate(state);
}

void Engine_OpaqueFill(benchmark::State& state) {
  TimeEngine(state, [](Canvas* c) { FillRect(c, 0, 0, kWidth - 1, kHeight - 1, kOpaque, 0); });
}

void Pixman_OpaqueFill(benchmark::State& state) {
  const pixman_color_t colour = Premultiplied(kOpaque);
  const pixman_rectangle16_t all = {0, 0, kWidth, kHeight};
  // SRC replaces the destination without reading it, which matches the engine's opaque fill.
  TimePixman(state, [&](pixman_image_t* image) { pixman_image_fill_rectangles(PIXMAN_OP_SRC, image, &colour, 1, &all); });
}

void Engine_BlendedFill(benchmark::State& state) {
  TimeEngine(state, [](Canvas* c) { FillRectBlend(c, 0, 0, kWidth - 1, kHeight - 1, kHalf, 0); });
}

// OVER adds the premultiplied source to the destination scaled by one minus the source's alpha.
// The null argument means no mask, and the zeros start source and destination at their origins.
void CompositeOver(pixman_image_t* source, pixman_image_t* image) {
  pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, image, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
}

void Pixman_BlendedFill(benchmark::State& state) {
  const pixman_color_t colour = Premultiplied(kHalf);
  pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
  TimePixman(state, [&](pixman_image_t* image) { CompositeOver(solid, image); });
  pixman_image_unref(solid);
}

// The corner colours come in equal pairs, so the blend varies along one axis only.
void Engine_VerticalGradientBlend(benchmark::State& state) {
  TimeEngine(state, [](Canvas* c) {
    FillRectGradientBlend(c, 0, 0, kWidth - 1, kHeight - 1, kGradientTop, kGradientTop, kGradientBottom,
                          kGradientBottom, 0);
  });
}

void Pixman_VerticalGradientBlend(benchmark::State& state) {
  // The two points share x = 0, so the colour depends on y alone. Coordinates are 16.16 fixed
  // point, and the second stop falls on the last row, 1079.
  const pixman_point_fixed_t top = {0, 0};
  const pixman_point_fixed_t bottom = {0, pixman_int_to_fixed(kHeight - 1)};
  const pixman_gradient_stop_t stops[2] = {{0, Premultiplied(kGradientTop)},
                                           {pixman_fixed_1, Premultiplied(kGradientBottom)}};
  pixman_image_t* gradient = pixman_image_create_linear_gradient(&top, &bottom, stops, 2);
  TimePixman(state, [&](pixman_image_t* image) { CompositeOver(gradient, image); });
  pixman_image_unref(gradient);
}

BENCHMARK(Engine_OpaqueFill)->Unit(benchmark::kMillisecond);
BENCHMARK(Pixman_OpaqueFill)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine_BlendedFill)->Unit(benchmark::kMillisecond);
BENCHMARK(Pixman_BlendedFill)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine_VerticalGradientBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(Pixman_VerticalGradientBlend)->Unit(benchmark::kMillisecond);

// Collects the megapixel rates while printing the usual table: the median when the run was
// repeated, else the single run's.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto found = run.counters.find("MP/s");
      if (found == run.counters.end()) continue;
      // Repeated runs also report aggregates such as the mean and standard deviation, which must
      // not replace the median.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // The key is the bare function name, which main rebuilds from a prefix and a row name. A
      // later report for the same function overwrites the earlier one.
      rates[run.run_name.function_name] = found->second.value;
    }
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-24s %12s %12s %8s\n", "1920 x 1080", "engine MP/s", "pixman MP/s", "ratio");
  // Each name must match an Engine_ and a Pixman_ function above, so a new pair needs an entry
  // here as well as its two registrations.
  for (const char* name : {"OpaqueFill", "BlendedFill", "VerticalGradientBlend"}) {
    // Indexing the map yields 0 for a benchmark that a command-line filter left out. The ratio
    // below is then printed as 0 instead of dividing by zero. A ratio above 1 means the engine was
    // faster.
    const double engine = reporter.rates["Engine_" + std::string(name)];
    const double pixman = reporter.rates["Pixman_" + std::string(name)];
    std::printf("%-24s %12.1f %12.1f %8.2f\n", name, engine, pixman, pixman > 0 ? engine / pixman : 0.0);
  }
  benchmark::Shutdown();
  return 0;
}
