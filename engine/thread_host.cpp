// Thread services where the engine is built without Windows. Thread ids come from a process-wide
// counter, so an id is never reused while the process runs. Each thread that has asked for its
// id keeps it in a thread-local record whose destructor, run as the thread ends, removes the id
// from the set of live ids; an id missing from that set is therefore known to have ended.
#include <atomic>
#include <mutex>
#include <set>

#include "engine/platform.h"

namespace {

std::mutex engineLock;
std::mutex liveLock;
std::atomic<uint32_t> nextThreadId{1};

// Left allocated at exit: threads may still end after static destructors have run.
std::set<uint32_t>& LiveThreads() {
  static std::set<uint32_t>* live = new std::set<uint32_t>;
  return *live;
}

struct ThreadIdentity {
  uint32_t id = 0;
  ~ThreadIdentity() {
    if (id == 0) return;
    std::lock_guard<std::mutex> hold(liveLock);
    LiveThreads().erase(id);
  }
};

thread_local ThreadIdentity identity;

}  // namespace

uint32_t PlatformThreadId() {
  if (identity.id == 0) {
    uint32_t id = nextThreadId.fetch_add(1);
    if (id == 0) id = nextThreadId.fetch_add(1);  // after wrapping round
    std::lock_guard<std::mutex> hold(liveLock);
    LiveThreads().insert(id);
    identity.id = id;
  }
  return identity.id;
}

// The lock is a static object that lives as long as the process, so creating and destroying it
// with the engine has nothing to do.
void PlatformLockCreate() {}
void PlatformLockDestroy() {}
void PlatformLockEnter() { engineLock.lock(); }
void PlatformLockLeave() { engineLock.unlock(); }

void PlatformLookUpThreadLiveness() {}

bool PlatformThreadHasEnded(uint32_t threadId) {
  std::lock_guard<std::mutex> hold(liveLock);
  return LiveThreads().count(threadId) == 0;
}
