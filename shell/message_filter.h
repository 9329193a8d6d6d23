// Which messages the work pump throws away while a computation uses the programs' data.
#pragma once

#include <cstdint>

// True for keyboard and mouse input (system keys excepted), activation, close requests,
// timers and dropped files.
bool IsDroppedWhileWorking(uint32_t message);

// True for the mouse input of a window's frame (caption, borders, close box, menu bar: the
// non-client mouse messages). The work pump that a computation can stop lets it through, so
// that the window can still be moved, sized and closed with the mouse: the windows themselves
// refuse whatever would change the data in use, and a close request stops the computation.
bool IsWindowFrameInput(uint32_t message);
