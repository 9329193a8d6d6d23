// The raster engine: everything Calculator and Matrix show is composed with these records and
// operations. Include this header, not the parts.
#pragma once

#include "engine/canvas.h"
#include "engine/colour.h"
#include "engine/engine_core.h"
#include "engine/fill.h"
#include "engine/raster_op.h"
#include "engine/blit.h"
#include "engine/ellipse.h"
#include "engine/flood_fill.h"
#include "engine/line.h"
#include "engine/polygon.h"
