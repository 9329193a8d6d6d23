// Which messages the work pump throws away while a computation uses the programs' data.
#pragma once

#include <cstdint>

// True for keyboard and mouse input (system keys excepted), activation, close requests,
// timers and dropped files.
bool IsDroppedWhileWorking(uint32_t message);
