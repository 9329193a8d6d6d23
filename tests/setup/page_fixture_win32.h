// Shared set-up of Setup's window tests: the real background picture and full-screen window,
// as Setup's start-up makes them, and what a test reads back from a page.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "setup/background_picture.h"
#include "setup/background_window.h"
#include "setup/setup_context.h"

class SetupWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  BackgroundPicture picture;
  SetupBackground background;  // the background window's record, showing picture
  SetupContext context;
};

// What a page shows when it has opened.
struct PageView {
  std::string caption;
  std::string heading;
  LOGFONTA headingFont = {};
  HFONT headingFontHandle = nullptr;
  HWND owner = nullptr;
  RECT frame = {};
};
PageView ViewPage(HWND page);

// How a page colours one of its static controls: WM_CTLCOLORSTATIC sent as the control
// would send it, with a fresh memory device context.
struct StaticColours {
  COLORREF text;
  int backgroundMode;
  INT_PTR brush;  // what the page answered
};
StaticColours ColoursOf(HWND page, int controlId);

// One control of a page as its template lays it out: id, text and place in dialog units.
struct ControlLayout {
  int id;
  std::string text;
  RECT units;  // left, top, width, height
};

// Compares the page's controls, in their order and leaving out the banner bitmap, with the
// layout: ids, texts, and places converted from dialog units by the page itself. The client
// area is width x height dialog units.
void ExpectLayout(HWND page, int width, int height, const std::vector<ControlLayout>& layout);

// The middle of a window rectangle.
POINT MiddleOf(HWND window);

// The resource's bytes as a string (empty when it is missing).
std::string ResourceBytes(int id, const char* type);
