/*
 * Prepares the engine, one shared 96-DPI theme and the two window classes on the first
 * PrepareShell call; later calls return at once, so each test may call it. ShellTheme is an empty
 * record until then.
 */
#include "tests/shell/shell_fixture_win32.h"

#include "engine/engine.h"
#include "shell/bubble.h"
#include "shell/dpi_scale.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

Theme& ShellTheme() {
  static Theme theme = {};
  return theme;
}

void PrepareShell() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  EngineInit();
  SetCheckerPattern(0xebebf5, 0x9391bf);
  LoadTheme(ShellTheme(), kDesignDpi);
  RegisterStatusBarClass(GetModuleHandleA(nullptr));
  RegisterBubbleClass(GetModuleHandleA(nullptr));
}

SIZE MeasureText(HFONT font, const char* text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  // DT_CALCRECT only measures: it resizes box and draws nothing.
  RECT box = {0, 0, 1, 24};
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return {box.right - box.left, box.bottom - box.top};
}
