// The 32-bit programs compute with the x87 unit at 53-bit precision from their first
// instruction on, in every thread: the C runtime's start-up sets it before any constructor runs
// (and so before the test main or any program's own start-up code), and so does the start of
// each thread, however it was made. Elsewhere there is nothing to check.
#include <gtest/gtest.h>
#include <process.h>
#include <windows.h>

#include <cstdint>
#include <thread>

#include "real/fpu.h"

namespace {

#if defined(__i386__)

// Read while the constructors of static objects run, before main.
const uint16_t controlWordBeforeMain = X87ControlWord();

TEST(X86Start, TheProgramStartsAtFiftyThreeBitPrecision) {
  EXPECT_EQ(controlWordBeforeMain, kX87StartControlWord);
}

DWORD WINAPI ReadControlWord(void* into) {
  *static_cast<uint16_t*>(into) = X87ControlWord();
  return 0;
}

unsigned __stdcall ReadControlWordCrt(void* into) {
  *static_cast<uint16_t*>(into) = X87ControlWord();
  return 0;
}

TEST(X86Start, EveryThreadStartsAtFiftyThreeBitPrecision) {
  // Threads inherit nothing from their creator: left at 64 bits here, they still start at 53.
  SetX87ControlWord(0x037F);

  uint16_t ofStdThread = 0;
  std::thread([&] { ofStdThread = X87ControlWord(); }).join();

  uint16_t ofCreateThread = 0;
  HANDLE thread = CreateThread(nullptr, 0, ReadControlWord, &ofCreateThread, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);

  uint16_t ofBeginThread = 0;
  HANDLE crtThread = reinterpret_cast<HANDLE>(
      _beginthreadex(nullptr, 0, ReadControlWordCrt, &ofBeginThread, 0, nullptr));
  ASSERT_NE(crtThread, nullptr);
  WaitForSingleObject(crtThread, INFINITE);
  CloseHandle(crtThread);

  SetX87ControlWord(kX87StartControlWord);
  EXPECT_EQ(ofStdThread, kX87StartControlWord);
  EXPECT_EQ(ofCreateThread, kX87StartControlWord);
  EXPECT_EQ(ofBeginThread, kX87StartControlWord);
}

#endif  // __i386__

}  // namespace
