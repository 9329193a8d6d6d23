// The graph's engine drawing on a 1280 x 1024 client (back buffer 1312 x 1056) with the
// start-up line's samples: the areas written pixel by pixel, and the axes. Part of the
// 16 ms budget of a full Calculator repaint.
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/calculator_state.h"
#include "calculator/graph_draw.h"

namespace {

const char kStartUpLine[] = " y=(5e-3x)(7sin(x)+j3)^(cos(x))";
constexpr int32_t kClientWidth = 1280;
constexpr int32_t kClientHeight = 1024;
constexpr int32_t kPanelTop = kClientHeight - 152;
constexpr Colour kPaper = 0x00f0f0f8;

struct GraphScene {
  Canvas buffer{};
  std::unique_ptr<GraphPlot> graph = std::make_unique<GraphPlot>();
  int32_t baseline = 0;

  explicit GraphScene(const char* line) {
    EngineInit();
    CalculatorState calculator = kCalculatorStartUp;
    ResetGraphPlot(*graph);
    Token tokens[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    Tokenize(line, tokens, message);
    SampleGraph(calculator, tokens, graph->xStep, graph->samples, message);
    baseline = GraphBaseline(graph->samples, kPanelTop);
    CanvasCreate(&buffer, kClientWidth + 32, kClientHeight + 32, 0);
    CanvasLock(&buffer, 0);
    EngineSetClip(-1, -1, kClientWidth, kClientHeight);
  }
  ~GraphScene() { CanvasDestroy(&buffer); }
  void Clear() { FillRect(&buffer, 0, 0, buffer.width - 1, buffer.height - 1, kPaper, 0); }
};

// The start-up line, and a tall curve whose columns fade over hundreds of pixels.
void BM_GraphAreas(benchmark::State& state, const char* line) {
  GraphScene scene(line);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Clear();
    state.ResumeTiming();
    DrawGraphAreas(&scene.buffer, GraphColumnCount(kClientWidth), scene.baseline, *scene.graph);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_GraphAreas, start_up, kStartUpLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphAreas, steep, "y=50sin(20x)+j30cos(20x)")->Unit(benchmark::kMillisecond);

void BM_GraphAxes(benchmark::State& state) {
  GraphScene scene(kStartUpLine);
  scene.Clear();
  for (auto _ : state) {
    DrawGraphAxes(&scene.buffer, kClientWidth, scene.baseline, kPanelTop);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GraphAxes)->Unit(benchmark::kMillisecond);

}  // namespace
