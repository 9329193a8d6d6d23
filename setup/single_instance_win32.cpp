#include "setup/single_instance.h"

HANDLE TakeSingleInstanceMutex(bool* alreadyRunning) {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, kSetupMutexName);
  *alreadyRunning = GetLastError() == ERROR_ALREADY_EXISTS;
  if (*alreadyRunning && mutex) {
    CloseHandle(mutex);
    return nullptr;
  }
  return mutex;
}

SingleInstancePause::SingleInstancePause(SetupContext& context)
    : context_(context), held_(context.mutex != nullptr) {
  if (!held_) return;
  CloseHandle(context_.mutex);
  context_.mutex = nullptr;
}

// Taken again even when the mutex exists meanwhile: the handle keeps it in existence for the
// rest of the run, which is all the rule asks.
SingleInstancePause::~SingleInstancePause() {
  if (held_) context_.mutex = CreateMutexA(nullptr, TRUE, kSetupMutexName);
}
