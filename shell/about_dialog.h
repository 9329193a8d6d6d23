// The About box (resource 111): the credits scroll upward over the graph-paper background and
// fade in and out at the top and bottom. Its sizes are the 96-DPI design; the box is made and
// painted at its theme's DPI, every length scaled by ScaleForDpi (shell/dpi_scale.h), the
// scrolling too (one pixel per frame at 96 DPI, so that it moves as fast on every screen).
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"
#include "shell/theme.h"

constexpr int32_t kAboutWidth = 320;  // the client area
constexpr int32_t kAboutHeight = 270;
constexpr UINT_PTR kAboutTimerId = 1;
constexpr UINT kAboutFramePeriod = 40;  // 25 frames a second

// Kept from the box's creation to its destruction, on the stack of whoever shows the box.
struct AboutState {
  Theme* theme;             // the paper tile and the DPI, theme->dpi
  const char* programName;  // "Calculator" or "Matrix": in the title and the credits
  Canvas background;        // the tiled paper, 320 x 270 at the DPI
  Canvas composition;       // background plus credits and bands, presented to the window
  Canvas credits;           // the text, opaque black on clear, 312 pixels wide at the DPI
  int32_t frame;            // +1 per timer tick
};

// Shows programName's About box, modal, owned by and centred over owner, on the paper of
// theme.
void ShowAboutDialog(HWND owner, Theme& theme, const char* programName);

// The dialog procedure of resource 111; shown with DialogBoxParam, lParam the AboutState
// (theme and programName set, the rest made by the box and freed when it is destroyed).
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Composes frame about.frame into the composition buffer, limited to area (inclusive right
// and bottom excluded, as a paint rectangle).
void ComposeAboutFrame(AboutState& about, const RECT* area);
