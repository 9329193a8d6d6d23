// The graph in the main window's paint: the labels and the step legend's text with GDI into
// the back buffer's device context, the axes, areas and legend box with the engine.
#include "calculator/graph_draw.h"
#include "calculator/graph_plot.h"

namespace {

constexpr COLORREF kLabelColour = RGB(255, 0, 255);
constexpr COLORREF kLegendColour = RGB(192, 64, 64);

void DrawLabel(HDC dc, HFONT font, int x, int y, const char* text) {
  SelectObject(dc, font);
  TextOutA(dc, x, y, text, lstrlenA(text));
}

void DrawLabels(const Theme& theme, Canvas* canvas, int right, int baseline,
                const GraphGeometry& g) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLabelColour);
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  DrawLabel(dc, theme.fontNormal, g.realLabelX, g.labelTop, "Re(y)");
  DrawLabel(dc, theme.fontItalic, baseline - g.imaginaryLabelShift, g.labelTop, "Im(y)");
  DrawLabel(dc, theme.fontNormal, right - g.xLabelInset, baseline - g.xLabelRise, "X");
  SelectObject(dc, previous);
  CanvasReleaseDC(canvas, &dc);
}

// Draws the legend right-aligned, its box's right edge 16 pixels inside the client and its
// bottom 16 pixels above the panel; returns the text's rectangle (empty when no DC).
RECT DrawLegendText(const Theme& theme, Canvas* canvas, int right, int panelTop,
                    const GraphPlot& graph, const GraphGeometry& g) {
  RECT box = {0, 0, g.measureStart, g.measureStart};
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return RECT{};
  char text[128];
  FormatStepLegend(graph.xStep, graph.yStep, text, sizeof text);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLegendColour);
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  DrawTextA(dc, text, -1, &box, DT_CALCRECT);
  OffsetRect(&box, right - g.legendMargin - box.right, panelTop - g.legendMargin - box.bottom);
  DrawTextA(dc, text, -1, &box, DT_RIGHT);
  SelectObject(dc, previous);
  CanvasReleaseDC(canvas, &dc);
  return box;
}

}  // namespace

void DrawGraph(Canvas* backBuffer, int right, int panelTop, const GraphPlot& graph,
               const Theme& theme, const GraphGeometry& geometry) {
  const int32_t baseline = GraphBaseline(graph.samples, panelTop, geometry);
  DrawLabels(theme, backBuffer, right, baseline, geometry);
  if (CanvasLock(backBuffer, 0)) {
    DrawGraphAxes(backBuffer, right, baseline, panelTop, geometry);
    DrawGraphAreas(backBuffer, GraphColumnCount(right, geometry), baseline, graph, geometry);
    CanvasUnlock(backBuffer);
  }
  RECT legend = DrawLegendText(theme, backBuffer, right, panelTop, graph, geometry);
  if (!IsRectEmpty(&legend) && CanvasLock(backBuffer, 0)) {
    DrawLegendBox(backBuffer, legend.left, legend.top, legend.right, legend.bottom, geometry);
    CanvasUnlock(backBuffer);
  }
}
