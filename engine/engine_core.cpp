#include "engine/engine_core.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/platform.h"

int32_t CpuLevel = 0;
Colour CheckerPattern[kCheckerSize * kCheckerSize];

namespace {

constexpr Colour kDefaultCheckerLight = 0xffffff;
constexpr Colour kDefaultCheckerDark = 0;
constexpr int kCheckerSquareShift = 2;  // squares of 4 x 4 pixels

// Set only once the engine is ready, so a thread that reads 1 finds the lock created and the
// level known. Start-up and teardown run under startLock, which lives as long as the process:
// threads whose first engine call comes at the same moment start the engine once.
std::atomic<int32_t> initialised{0};
std::mutex startLock;
EngineThreadState* threadTable = nullptr;
// Shared by every thread when the table cannot be allocated.
EngineThreadState fallbackState;

void FillCheckerPattern(Colour colour0, Colour colour1) {
  for (int r = 0; r < kCheckerSize; ++r) {
    for (int c = 0; c < kCheckerSize; ++c) {
      const int odd = ((r >> kCheckerSquareShift) & 1) ^ ((c >> kCheckerSquareShift) & 1);
      CheckerPattern[r * kCheckerSize + c] = odd == 0 ? colour0 : colour1;
    }
  }
}

EngineThreadState* AssignSlot(uint32_t id) {
  for (int i = 0; i < kEngineThreadSlots; ++i) {
    if (threadTable[i].threadId == id) return &threadTable[i];
  }
  // A new thread: free the slots of threads known to have ended, then take the lowest free
  // one, or share slot 0 when every slot belongs to a live thread.
  for (int i = 0; i < kEngineThreadSlots; ++i) {
    if (threadTable[i].threadId != 0 && PlatformThreadHasEnded(threadTable[i].threadId)) {
      threadTable[i].threadId = 0;
    }
  }
  EngineThreadState* slot = &threadTable[0];
  for (int i = 0; i < kEngineThreadSlots; ++i) {
    if (threadTable[i].threadId == 0) {
      slot = &threadTable[i];
      break;
    }
  }
  slot->threadId = id;  // the previous owner's clip rectangle and status stay
  return slot;
}

}  // namespace

int EngineInit() {
  if (initialised.load(std::memory_order_acquire) != 0) return 1;
  std::lock_guard<std::mutex> hold(startLock);
  if (initialised.load(std::memory_order_relaxed) != 0) return 1;
  PlatformLockCreate();
  FillCheckerPattern(kDefaultCheckerLight, kDefaultCheckerDark);
  CpuLevel = DetectCpuLevel();
  PlatformLookUpThreadLiveness();
  std::free(threadTable);
  threadTable = nullptr;
  initialised.store(1, std::memory_order_release);
  return 1;
}

int EngineShutdown(int32_t /*force: the counter never exceeds 1, so it changes nothing*/) {
  std::lock_guard<std::mutex> hold(startLock);
  if (initialised.load(std::memory_order_relaxed) < 1) return 1;
  initialised.store(0, std::memory_order_release);
  PlatformLockEnter();
  std::free(threadTable);
  threadTable = nullptr;
  PlatformLockLeave();
  PlatformLockDestroy();
  return 1;
}

EngineThreadState* EngineGetThreadState() {
  if (initialised.load(std::memory_order_acquire) < 1) EngineInit();
  const uint32_t id = PlatformThreadId();
  PlatformLockEnter();
  if (threadTable == nullptr) {
    threadTable = static_cast<EngineThreadState*>(std::calloc(kEngineThreadSlots, sizeof(EngineThreadState)));
  }
  EngineThreadState* state = threadTable != nullptr ? AssignSlot(id) : &fallbackState;
  PlatformLockLeave();
  return state;
}

int EngineSetClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  EngineThreadState* state = EngineGetThreadState();
  state->clipLeft = left;
  state->clipTop = top;
  state->clipRight = right;
  state->clipBottom = bottom;
  return 1;
}

int SetCheckerPattern(Colour colour0, Colour colour1) {
  FillCheckerPattern(colour0, colour1);
  EngineGetThreadState()->status = ENGINE_OK;
  return 1;
}
