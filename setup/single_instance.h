// The single-instance rule of Setup's interactive runs: the named mutex that a second Setup
// finds existing, whereupon it ends at once, silently.
#pragma once

#include <windows.h>

#include "setup/setup_context.h"

constexpr char kSetupMutexName[] = "math_mutex_setup.exe";

// Creates the mutex with initial ownership and returns it; when it existed already,
// *alreadyRunning is set, the handle closed and null returned.
HANDLE TakeSingleInstanceMutex(bool* alreadyRunning);

// While an older Setup runs for an upgrade: an earlier release ends silently when it finds the
// mutex, so context's handle (when it holds one) is closed before the old Setup starts and
// taken again afterwards. A Setup that holds none takes none.
struct SingleInstancePause {
  explicit SingleInstancePause(SetupContext& context);
  ~SingleInstancePause();
  SingleInstancePause(const SingleInstancePause&) = delete;
  SingleInstancePause& operator=(const SingleInstancePause&) = delete;

 private:
  SetupContext& context_;
  bool held_;
};
