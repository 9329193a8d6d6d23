// Whether memory handed in by a caller can be read or written without faulting.
#pragma once

#include <cstddef>

bool CanReadMemory(const void* address, size_t size);
bool CanWriteMemory(void* address, size_t size);
