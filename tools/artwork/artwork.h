// The suite's shared artwork, drawn with the raster engine: the status bar skin strip, the
// graph-paper tile, the program icon (also the suite's logo) and Setup's icon.
#pragma once

#include "engine/engine.h"

constexpr int32_t kSkinWidth = 240;
constexpr int32_t kSkinHeight = 24;
constexpr int32_t kTileSize = 128;

// Each creates the canvas and draws into it; returns 1 on success.
int DrawStatusSkin(Canvas* canvas);
int DrawPaperTile(Canvas* canvas);
int DrawProgramIcon(Canvas* canvas, int32_t size);
int DrawSetupIcon(Canvas* canvas, int32_t size);
