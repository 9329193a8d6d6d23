// Engine operations on a 1920 x 1080 canvas, each beside its closest pixman equivalent.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kStarPoints = 200;
constexpr Colour kHalfTransparent = 0x80336699;  // engine colour: transparency 0x80

// Holds a locked canvas filled with one colour, prepared before the timing loop starts.
// Initialising the engine here means the benchmarks need no main of their own. Copying is disabled
// because the destructor destroys the canvas, and two copies would destroy it twice.
struct Surface {
  Canvas canvas = {};
  Surface(int32_t width, int32_t height, Colour colour) {
    EngineInit();
    CanvasCreate(&canvas, width, height, 0);
    CanvasLock(&canvas, 0);
    FillRect(&canvas, 0, 0, width - 1, height - 1, colour, 0);
  }
  ~Surface() { CanvasDestroy(&canvas); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

// A pixman image over its own pixel buffer.
struct PixmanSurface {
  // Must stay declared before the image: members are initialised in declaration order, and the
  // image is created over this vector's storage. Pixman does not take ownership of that storage,
  // so the vector has to outlive the image.
  std::vector<uint32_t> pixels;
  pixman_image_t* image;
  PixmanSurface(int32_t width, int32_t height, uint32_t argb)
      : pixels(static_cast<size_t>(width) * height, argb),
        image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4)) {}
  ~PixmanSurface() { pixman_image_unref(image); }
  PixmanSurface(const PixmanSurface&) = delete;
  PixmanSurface& operator=(const PixmanSurface&) = delete;
};

// The star's points: alternating outer and inner radii around the canvas centre.
std::vector<std::pair<double, double>> Star() {
  std::vector<std::pair<double, double>> points;
  for (int32_t i = 0; i < kStarPoints; ++i) {
    const double angle = 2 * M_PI * i / kStarPoints;
    // Even points are tips and odd points are notches, which makes 100 spikes from 200 points.
    const double radius = i % 2 ? 0.6 : 1.0;
    // The 4-pixel margin keeps the tips on the canvas: point 0 lies at x = 960 + 956 = 1916 and
    // point 100, opposite, at x = 4.
    points.emplace_back(kWidth / 2 + radius * (kWidth / 2 - 4) * std::cos(angle),
                        kHeight / 2 + radius * (kHeight / 2 - 4) * std::sin(angle));
  }
  return points;
}

// Source and destination have equal size, so nothing is scaled. The destination is not reset, so
// each pass blends over the result of the one before.
void BM_BlitBlendOver(benchmark::State& state) {
  Surface source(kWidth, kHeight, kHalfTransparent), destination(kWidth, kHeight, 0x00ffffff);
  for (auto _ : state) {
    BlitBlend(&destination.canvas, 0, 0, kWidth - 1, kHeight - 1, &source.canvas, 0, 0, kWidth - 1,
              kHeight - 1, kBlitOver);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_PixmanOver(benchmark::State& state) {
  // The same colour premultiplied, with pixman's alpha (255 - transparency).
  PixmanSurface source(kWidth, kHeight, 0x7f1a334c), destination(kWidth, kHeight, 0xffffffff);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, source.image, nullptr, destination.image, 0, 0, 0, 0,
                             0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Stretches a 960 x 540 source over the whole canvas, a factor of 2 each way. The rate counts
// destination pixels, as in the pixman counterpart.
void BM_BlitResampleBilinear2x(benchmark::State& state) {
  Surface source(kWidth / 2, kHeight / 2, 0), destination(kWidth, kHeight, 0);
  Colour* p = source.canvas.pixels;
  // The unsigned product wraps modulo 2^32, so neighbouring pixels differ in all four channels and
  // the filter has real differences to interpolate. The canvas is written as one run of 960 * 540
  // = 518400 pixels.
  for (int32_t i = 0; i < kWidth / 2 * kHeight / 2; ++i) p[i] = static_cast<Colour>(i * 2654435761u);
  for (auto _ : state) {
    BlitResample(&destination.canvas, 0, 0, kWidth - 1, kHeight - 1, &source.canvas, 0, 0,
                 kWidth / 2 - 1, kHeight / 2 - 1, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_PixmanBilinear2x(benchmark::State& state) {
  PixmanSurface source(kWidth / 2, kHeight / 2, 0), destination(kWidth, kHeight, 0);
  // Keeping the low 32 bits of the wider product gives the same pattern as the engine's source.
  for (size_t i = 0; i < source.pixels.size(); ++i) source.pixels[i] = static_cast<uint32_t>(i * 2654435761u);
  pixman_transform_t transform;
  // A pixman transform maps destination coordinates to source coordinates, so enlarging by 2 takes
  // a scale of 0.5: destination column 1000 samples near source column 500.
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
  pixman_image_set_transform(source.image, &transform);
  pixman_image_set_filter(source.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Samples that fall just outside the source take the nearest edge pixel. Without this they would
  // be transparent and darken the border.
  pixman_image_set_repeat(source.image, PIXMAN_REPEAT_PAD);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, source.image, nullptr, destination.image, 0, 0, 0, 0,
                             0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// The point list is built once outside the loop, so only the fill is timed, and it is freed after
// the last use. Coordinates are cut to whole pixels, as in the triangle version, so both draw the
// same outline.
void BM_FillPolygonAAStar(benchmark::State& state) {
  Surface destination(kWidth, kHeight, 0x00ffffff);
  PointList list;
  PointListCreate(&list, kStarPoints);
  for (const auto& p : Star()) {
    PointListAppend(&list, static_cast<int32_t>(p.first), static_cast<int32_t>(p.second));
  }
  for (auto _ : state) {
    FillPolygonAA(&destination.canvas, &list, 0x00000000, 0);
    benchmark::ClobberMemory();
  }
  PointListFree(&list);
}

// The star as a fan of triangles from its centre (it is star-shaped about the centre), through
// pixman's anti-aliased triangle rasteriser into an a8 mask, composited in black.
void BM_PixmanStarTriangles(benchmark::State& state) {
  PixmanSurface destination(kWidth, kHeight, 0xffffffff);
  const auto star = Star();
  std::vector<pixman_triangle_t> fan;
  const pixman_point_fixed_t centre = {pixman_int_to_fixed(kWidth / 2), pixman_int_to_fixed(kHeight / 2)};
  // Makes one triangle per edge of the outline. The modulo closes the star by pairing point 199
  // with point 0.
  for (size_t i = 0; i < star.size(); ++i) {
    const auto& a = star[i];
    const auto& b = star[(i + 1) % star.size()];
    fan.push_back({centre,
                   {pixman_int_to_fixed(static_cast<int>(a.first)), pixman_int_to_fixed(static_cast<int>(a.second))},
                   {pixman_int_to_fixed(static_cast<int>(b.first)), pixman_int_to_fixed(static_cast<int>(b.second))}});
  }
  pixman_color_t black = {0, 0, 0, 0xffff};
  pixman_image_t* solid = pixman_image_create_solid_fill(&black);
  for (auto _ : state) {
    pixman_composite_triangles(PIXMAN_OP_OVER, solid, destination.image, PIXMAN_a8, 0, 0, 0, 0,
                               static_cast<int>(fan.size()), fan.data());
    benchmark::ClobberMemory();
  }
  pixman_image_unref(solid);
}

// The line width comes from the registered argument. End points are drawn inside the timed loop,
// at a cost that is small beside a long line.
void BM_DrawThickLine(benchmark::State& state) {
  Surface destination(kWidth, kHeight, 0x00ffffff);
  const int32_t width = static_cast<int32_t>(state.range(0));
  // A fixed seed makes every run start on the same sequence of lines, so the two widths can be
  // compared.
  uint32_t seed = 1;
  auto next = [&seed](int32_t range) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of this kind of generator repeat after short periods, so the lowest 8 are
    // dropped before the modulo. The first state, 1103527590, shifts to 4310654 and gives 254 for
    // a range of 1920. The range must be positive.
    return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (auto _ : state) {
    DrawThickLine(&destination.canvas, next(kWidth), next(kHeight), next(kWidth), next(kHeight), width,
                  0xc0000000, 0);
  }
  state.SetItemsProcessed(state.iterations());  // lines
}

// The canvas is a single colour before each fill, so a fill from the centre reaches every pixel,
// as the item count assumes.
void BM_FloodFillWholeCanvas(benchmark::State& state) {
  Surface destination(kWidth, kHeight, 0x00ffffff);
  Colour colours[2] = {0x00ffffff, 0x00000080};
  int32_t turn = 0;
  for (auto _ : state) {
    // Alternating the colours makes each fill change the canvas. The first pass uses entry 1,
    // since the canvas starts in the colour of entry 0.
    turn ^= 1;
    FloodFill(&destination.canvas, kWidth / 2, kHeight / 2, kFloodMatchSeed, colours[turn], 0, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK(BM_BlitBlendOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlitResampleBilinear2x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanBilinear2x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillPolygonAAStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanStarTriangles)->Unit(benchmark::kMillisecond);
// The arguments are the line widths that the benchmark reads through state.range(0).
BENCHMARK(BM_DrawThickLine)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodFillWholeCanvas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
