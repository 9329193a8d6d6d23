// Calculator's accessible tree: the scene of BuildCalculatorTree gathered from the window's
// record, its rectangles taken from the layout and measured as the paint measures them.
#include <windows.h>

#include "calc/typeset_plain_text.h"
#include "calculator/calculator_panels.h"
#include "calculator/calculator_tree.h"
#include "calculator/calculator_window.h"
#include "shell/accessible.h"
#include "shell/status_text.h"

namespace {

AccessibleRect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// A placement holds a position and a size while the accessible box holds edges, so the right and
// bottom edges are sums: x 16 and width 64 give a right edge of 80.
AccessibleRect FromPlacement(const ChildPlacement& place) {
  return {place.x, place.y, place.x + place.width, place.y + place.height};
}

// The boxes the paint measures with the theme's fonts, measured on a memory device context.
void MeasureBoxes(const CalculatorWindow& state, int32_t right, CalculatorScene& scene) {
  // Measuring text needs only a font, so no bitmap is selected into this context. If it cannot be
  // created, the three boxes keep the zeros that FillCalculatorTree started the scene with.
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, state.theme->fontLarge);
  // MeasureAnswer uses whatever font is selected, so it has to run while the large font is in
  // place; without an answer its box stays zero.
  if (state.answerText[0]) scene.answerBox = FromRect(MeasureAnswer(dc, state));
  SelectObject(dc, state.theme->fontNormal);
  scene.variablesBox = FromRect(MeasureVariablesPanel(dc, right, state.layout, *state.calculator));
  scene.angleModeBox = FromRect(MeasureAngleModeIndicator(dc, state.layout));
  // The theme's font must be out of the context before the context is deleted.
  SelectObject(dc, previous);
  DeleteDC(dc);
}

}  // namespace

void FillCalculatorTree(CalculatorWindow& state, AccessibleTree& tree) {
  RECT client;
  GetClientRect(state.mainWindow, &client);
  char status[kStatusTextLimit + 1] = "";
  if (state.statusBar) GetWindowTextA(state.statusBar, status, sizeof status);
  const TypesetReading& reading = state.reading;
  CalculatorScene scene = {};
  scene.reading = TypesetPlainText(reading.pieces.data(), reading.pieces.size());
  scene.readingBox = {reading.bounds.left, reading.bounds.top, reading.bounds.right,
                      reading.bounds.bottom};
  scene.answerText = state.answerText;
  scene.calculator = state.calculator;
  scene.graphShown = state.graphShown;
  scene.xStep = state.graph.xStep;
  scene.yStep = state.graph.yStep;
  scene.graphBox = {0, state.graphGeometry.axisTop, client.right, state.panelTop};
  // This points at the local buffer above, so the scene must not be used after this function
  // returns. Without a status bar the text is empty.
  scene.statusText = status;
  scene.statusBox = FromPlacement(state.layout.statusBar);
  MeasureBoxes(state, client.right, scene);
  BuildCalculatorTree(scene, tree);
}

void AnnounceCalculatorChanges(CalculatorWindow& state) {
  AnnounceAccessibleChanges(state.mainWindow, state.announced);
}
