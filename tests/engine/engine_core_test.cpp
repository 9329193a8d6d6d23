#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace {

// Starts a fresh engine (a new, zeroed thread table) for each test and leaves one behind.
class EngineCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineShutdown(0);
    EngineInit();
  }
  void TearDown() override { EngineInit(); }
};

// Threads that take their slots one after the other and stay alive until released, so that
// the slot order is known.
class ThreadGroup {
 public:
  ~ThreadGroup() { Release(); }

  EngineThreadState* Start() {
    std::unique_lock<std::mutex> hold(lock_);
    const size_t index = states_.size();
    states_.push_back(nullptr);
    threads_.emplace_back([this, index] {
      EngineThreadState* state = EngineGetThreadState();
      std::unique_lock<std::mutex> inner(lock_);
      states_[index] = state;
      changed_.notify_all();
      changed_.wait(inner, [this] { return released_; });
    });
    changed_.wait(hold, [&] { return states_[index] != nullptr; });
    return states_[index];
  }

  void Release() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      released_ = true;
      changed_.notify_all();
    }
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool released_ = false;
  std::vector<EngineThreadState*> states_;
  std::vector<std::thread> threads_;
};

TEST_F(EngineCoreTest, SameThreadSameRecordOtherThreadOtherRecord) {
  EngineThreadState* mine = EngineGetThreadState();
  EXPECT_EQ(EngineGetThreadState(), mine);
  EXPECT_NE(mine->threadId, 0u);
  ThreadGroup group;
  EngineThreadState* other = group.Start();
  EXPECT_NE(other, mine);
  EXPECT_NE(other->threadId, mine->threadId);
  EXPECT_EQ(other, mine + 1);  // the lowest free slot
}

TEST_F(EngineCoreTest, FirstRecordOfAFreshTableIsZero) {
  EngineThreadState* state = EngineGetThreadState();
  EXPECT_EQ(state->clipLeft, 0);
  EXPECT_EQ(state->clipTop, 0);
  EXPECT_EQ(state->clipRight, 0);
  EXPECT_EQ(state->clipBottom, 0);
  EXPECT_EQ(state->status, 0);
}

TEST_F(EngineCoreTest, SixtyFifthLiveThreadSharesSlotZero) {
  ThreadGroup group;
  std::vector<EngineThreadState*> slots;
  for (int i = 0; i < kEngineThreadSlots; ++i) slots.push_back(group.Start());
  for (int i = 0; i < kEngineThreadSlots; ++i) EXPECT_EQ(slots[i], slots[0] + i);
  EngineThreadState* extra = group.Start();
  EXPECT_EQ(extra, slots[0]);
}

#if !defined(_WIN32)
// On Windows the ended thread must stay open for its exit code to be read; that variant is in
// the Windows tests.
TEST_F(EngineCoreTest, EndedThreadsSlotGoesToTheNextNewThreadWithItsClip) {
  EngineThreadState* mine = EngineGetThreadState();
  EngineThreadState* ended = nullptr;
  std::thread first([&] {
    ended = EngineGetThreadState();
    EngineSetClip(3, 4, 5, 6);
  });
  first.join();
  ASSERT_EQ(ended, mine + 1);
  EngineThreadState seen = {};
  EngineThreadState* reused = nullptr;
  std::thread second([&] {
    reused = EngineGetThreadState();
    seen = *reused;
  });
  second.join();
  EXPECT_EQ(reused, ended);
  EXPECT_EQ(seen.clipLeft, 3);
  EXPECT_EQ(seen.clipTop, 4);
  EXPECT_EQ(seen.clipRight, 5);
  EXPECT_EQ(seen.clipBottom, 6);
  EXPECT_EQ(EngineGetThreadState(), mine);  // a live thread keeps its slot through the sweep
}
#endif

// Counts the caller in and waits until every thread counted on has come.
void AwaitAll(std::atomic<int>& count) {
  count.fetch_sub(1);
  while (count.load() > 0) std::this_thread::yield();
}

// Threads whose first engine call comes at the same moment start the engine once between
// them: each gets a slot of its own in one table (the lowest slots of a fresh table), and no
// slot is freed or shared under a thread that holds it. The start takes microseconds, so the
// race is run many times (fewer under Wine, where starting a thread takes milliseconds).
TEST_F(EngineCoreTest, ThreadsRacingToTheFirstCallShareOneStart) {
  constexpr int kThreads = 8;
#if defined(_WIN32)
  constexpr int kRounds = 60;
#else
  constexpr int kRounds = 300;
#endif
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    EngineShutdown(0);
    std::atomic<int> starting{kThreads};
    std::atomic<int> holding{kThreads};
    EngineThreadState* states[kThreads] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        AwaitAll(starting);
        EngineSetClip(i, round, i, round);
        states[i] = EngineGetThreadState();
        AwaitAll(holding);  // an ended thread's slot may go to a later one
      });
    }
    for (std::thread& t : threads) t.join();

    EngineThreadState* sorted[kThreads];
    std::copy(states, states + kThreads, sorted);
    std::sort(sorted, sorted + kThreads);
    for (int i = 0; i < kThreads; ++i) {
      ASSERT_EQ(sorted[i], sorted[0] + i) << "round " << round;
      EXPECT_EQ(states[i]->clipLeft, i) << "round " << round;
      EXPECT_EQ(states[i]->clipTop, round);
    }
  }
}

TEST_F(EngineCoreTest, ClipIsStoredUnchecked) {
  EXPECT_NE(EngineSetClip(10, 20, 5, 3), 0);
  const EngineThreadState* state = EngineGetThreadState();
  EXPECT_EQ(state->clipLeft, 10);
  EXPECT_EQ(state->clipTop, 20);
  EXPECT_EQ(state->clipRight, 5);
  EXPECT_EQ(state->clipBottom, 3);
}

TEST_F(EngineCoreTest, ShutdownIsHarmlessWhenNotInitialised) {
  EXPECT_NE(EngineShutdown(0), 0);
  EXPECT_NE(EngineShutdown(0), 0);
  EXPECT_NE(EngineShutdown(1), 0);
  // Any call after a shutdown starts the engine again.
  EngineThreadState* state = EngineGetThreadState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(EngineGetThreadState(), state);
}

TEST_F(EngineCoreTest, ShutdownKeepsCpuLevelAndPattern) {
  SetCheckerPattern(0x123456, 0x654321);
  const int32_t level = CpuLevel;
  EngineShutdown(1);
  EXPECT_EQ(CpuLevel, level);
  EXPECT_EQ(CheckerPattern[0], 0x123456u);
}

TEST_F(EngineCoreTest, InitialisationSetsTheDefaultPatternAndALevel) {
  SetCheckerPattern(1, 2);
  EngineShutdown(0);
  EXPECT_NE(EngineInit(), 0);
  EXPECT_EQ(CheckerPattern[0], 0xffffffu);
  EXPECT_EQ(CheckerPattern[4], 0u);
  EXPECT_TRUE(CpuLevel == 0 || (CpuLevel >= 2 && CpuLevel <= 4));
#if defined(__x86_64__)
  EXPECT_GE(CpuLevel, 2);  // every 64-bit x86 processor has SSE2
#endif
  // A second initialisation changes nothing.
  SetCheckerPattern(1, 2);
  EXPECT_NE(EngineInit(), 0);
  EXPECT_EQ(CheckerPattern[0], 1u);
}

TEST_F(EngineCoreTest, CheckerPatternAlternatesInFourByFourSquares) {
  const Colour a = 0xebebf5, b = 0x9391bf;
  EngineGetThreadState()->status = 0;
  EXPECT_NE(SetCheckerPattern(a, b), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_OK);
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) {
      const bool second = ((r / 4) + (c / 4)) % 2 == 1;
      EXPECT_EQ(CheckerPattern[r * 16 + c], second ? b : a) << "row " << r << " column " << c;
    }
  }
  EXPECT_EQ(CheckerPattern[0 * 16 + 4], b);
  EXPECT_EQ(CheckerPattern[4 * 16 + 4], a);
  EXPECT_EQ(CheckerPattern[15 * 16 + 15], a);
}

}  // namespace
