// Thread services on Windows: the engine lock is a critical section, and a thread's end is read
// from its exit code through OpenThread, which is looked up by name because very old systems
// lack it.
#include <windows.h>

#include "engine/platform.h"

namespace {

constexpr DWORD kLockSpinCount = 4000;

typedef HANDLE(WINAPI* OpenThreadFunction)(DWORD access, BOOL inherit, DWORD threadId);

CRITICAL_SECTION engineLock;
OpenThreadFunction openThread = nullptr;

}  // namespace

uint32_t PlatformThreadId() { return GetCurrentThreadId(); }

void PlatformLockCreate() { InitializeCriticalSectionAndSpinCount(&engineLock, kLockSpinCount); }
void PlatformLockDestroy() { DeleteCriticalSection(&engineLock); }
void PlatformLockEnter() { EnterCriticalSection(&engineLock); }
void PlatformLockLeave() { LeaveCriticalSection(&engineLock); }

void PlatformLookUpThreadLiveness() {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  FARPROC found = kernel ? GetProcAddress(kernel, "OpenThread") : nullptr;
  // Through the generic function type, which converts to any other without a warning.
  openThread = reinterpret_cast<OpenThreadFunction>(reinterpret_cast<void (*)()>(found));
}

bool PlatformThreadHasEnded(uint32_t threadId) {
  if (openThread == nullptr) return false;
  HANDLE thread = openThread(THREAD_ALL_ACCESS, FALSE, threadId);
  if (thread == nullptr) return false;
  DWORD exitCode = 0;
  const BOOL queried = GetExitCodeThread(thread, &exitCode);
  CloseHandle(thread);
  return queried && exitCode != STILL_ACTIVE;
}
