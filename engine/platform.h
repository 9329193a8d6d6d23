// Operating-system services of the engine core, one implementation per platform
// (thread_host.cpp, thread_win32.cpp), and the processor probe.
#pragma once

#include <cstdint>

// The calling thread's id; never 0.
uint32_t PlatformThreadId();

// The engine lock around the thread table.
void PlatformLockCreate();
void PlatformLockDestroy();
void PlatformLockEnter();
void PlatformLockLeave();

// Looks up the service that tells whether a thread has ended (at initialisation).
void PlatformLookUpThreadLiveness();
// True only when the thread is known to have ended; false when it runs or nobody can tell.
bool PlatformThreadHasEnded(uint32_t threadId);

// The processor capability level from the processor's feature flags.
int32_t DetectCpuLevel();
