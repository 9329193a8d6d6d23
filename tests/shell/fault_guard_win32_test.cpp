// The fault guard for real: faults raised inside window procedures dispatched by the pump and
// the main loop, the report box read back and closed from its own modal loop.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "real/fpu.h"
#include "shell/exception_frame.h"
#include "shell/fault_guard.h"
#include "shell/fault_report.h"
#include "shell/message_pump.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr UINT WM_DIVIDE_BY_ZERO = WM_APP + 10;
constexpr UINT WM_READ_NULL = WM_APP + 11;
constexpr UINT WM_WRITE_NULL = WM_APP + 12;
constexpr UINT WM_RAISE = WM_APP + 13;   // wParam = code, lParam = flags
constexpr UINT WM_NESTED = WM_APP + 14;  // sends WM_DIVIDE_BY_ZERO to itself
constexpr UINT WM_COUNT = WM_APP + 15;
constexpr UINT WM_QUIT_AFTER = WM_APP + 16;
constexpr UINT WM_INNER_PUMP = WM_APP + 17;  // runs PumpMessages from inside a guarded step
constexpr UINT WM_OVERFLOW = WM_APP + 18;    // recurses until the stack runs out
constexpr UINT WM_FAULT_IN_X87 = WM_APP + 19;    // faults with the x87 register stack full
constexpr char kProbeClass[] = "OrvelleFaultProbe";
constexpr char kReportCaption[] = "Internal Error Report";

volatile int zeroDivisor = 0;
int* volatile nullTarget = nullptr;
int handledCount = 0;
int afterInnerPump = 0;
WPARAM lastCommand = 0;
std::vector<UINT> received;
volatile int recursionLimit = -1;  // never reached: the recursion is unbounded in practice

// Each level keeps a buffer alive across the call so that no compiler turns the recursion into
// a loop; the stack overflows after some thousands of levels.
int Recurse(int depth) {
  volatile char buffer[512];
  buffer[depth % sizeof buffer] = static_cast<char>(depth);
  if (depth == recursionLimit) return buffer[0];
  return Recurse(depth + 1) + buffer[depth % sizeof buffer];
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DIVIDE_BY_ZERO:
      return 100 / zeroDivisor;
    case WM_READ_NULL:
      return *nullTarget;
    case WM_WRITE_NULL:
      *nullTarget = 1;
      return 0;
    case WM_RAISE: {
      ULONG_PTR parameters[2] = {0x1234, 0x5678};
      RaiseException(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam), 2, parameters);
      return 0;
    }
    case WM_NESTED:
      return SendMessageA(window, WM_DIVIDE_BY_ZERO, 0, 0);
    case WM_OVERFLOW:
      return Recurse(0);
    case WM_FAULT_IN_X87:
      __asm__ volatile(
          "fld1\n fld1\n fld1\n fld1\n fld1\n fld1\n fld1\n fld1\n"
          "movl (%0), %%eax\n"
          :
          : "r"(nullTarget)
          : "eax", "memory");
      return 0;
    case WM_COUNT:
      ++handledCount;
      return 0;
    case WM_COMMAND:
      lastCommand = wParam;
      return 0;
    case WM_QUIT_AFTER:
      PostQuitMessage(static_cast<int>(wParam));
      return 0;
    case WM_INNER_PUMP:
      PostMessageA(window, WM_DIVIDE_BY_ZERO, 0, 0);
      PumpMessages(window, 0, false);
      ++afterInnerPump;
      return 0;
    default:
      break;
  }
  if (message >= WM_USER || message == WM_KEYDOWN || message == WM_CHAR ||
      message == WM_LBUTTONDOWN || message == WM_CLOSE || message == WM_TIMER ||
      message == WM_MOUSEMOVE || message == WM_SYSKEYDOWN || message == WM_DROPFILES ||
      message == WM_NCMOUSEMOVE || message == WM_NCLBUTTONDOWN) {
    received.push_back(message);
    if (message == WM_CLOSE) return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

class FaultGuard : public testing::Test {
 protected:
  void SetUp() override {
    window = CreateTestWindow(RegisterTestClass(kProbeClass, ProbeProc), "probe",
                              WS_OVERLAPPEDWINDOW, 0, 20, 20, 200, 100, nullptr);
    ASSERT_NE(window, nullptr);
    handledCount = 0;
    afterInnerPump = 0;
    lastCommand = 0;
    received.clear();
    PumpUntilIdle();
  }
  void TearDown() override {
    EXPECT_EQ(CancelDialogActions(), 0) << "a report box that was expected never appeared";
    DestroyWindow(window);
    PumpUntilIdle();
  }

  // Posts the faulting message and a counter after it, runs the pump and returns the report.
  SeenBox FaultThroughPump(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    SeenBox seen;
    OnNextDialog(RecordAndPress(&seen, IDOK));
    PostMessageA(window, message, wParam, lParam);
    PostMessageA(window, WM_COUNT, 0, 0);
    PumpMessages(window, 0, false);
    PumpUntilIdle();
    return seen;
  }

  // For the main loop: the report box is recorded and closed, then (optionally a counted
  // message and) a quit request with the code follows. They are posted once the box is up:
  // the box's own modal loop would otherwise handle them, and a quit request would end it.
  void PressThenQuit(SeenBox* seen, bool count, int code) {
    HWND probe = window;
    DialogAction press = RecordAndPress(seen, IDOK);
    OnNextDialog([press, probe, count, code](HWND box) {
      press(box);
      if (count) PostMessageA(probe, WM_COUNT, 0, 0);
      PostMessageA(probe, WM_QUIT_AFTER, code, 0);
    });
  }

  HWND window = nullptr;
};

struct FaultCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD code;
  const char* description;
};

const FaultCase kFaultCases[] = {
    {"divide", WM_DIVIDE_BY_ZERO, 0, 0, 0xC0000094, "Integer Divide By Zero"},
    {"read", WM_READ_NULL, 0, 0, 0xC0000005, "Access Violation Reading at 0x00000000"},
    {"write", WM_WRITE_NULL, 0, 0, 0xC0000005, "Access Violation Writing at 0x00000000"},
    {"raise", WM_RAISE, 0xE0000001, 0, 0xE0000001, "Unknown Exception/Error 0xE0000001"},
    {"raise breakpoint code", WM_RAISE, 0x80000003, 0, 0x80000003, "Breakpoint"},
    {"raise stack overflow code", WM_RAISE, 0xC00000FD, 0, 0xC00000FD, "Stack Overflow"},
    {"nested send", WM_NESTED, 0, 0, 0xC0000094, "Integer Divide By Zero"},
};

TEST_F(FaultGuard, PumpReportsEachFaultAndGoesOn) {
  for (const FaultCase& fault : kFaultCases) {
    SCOPED_TRACE(fault.name);
    handledCount = 0;
    SeenBox seen = FaultThroughPump(fault.message, fault.wParam, fault.lParam);
    EXPECT_EQ(seen.caption, kReportCaption);
    EXPECT_EQ(seen.text.rfind("Error at 0x", 0), 0u) << seen.text;
    EXPECT_NE(seen.text.find(std::string(":\n   ") + fault.description +
                             "\n\nAttempting to continue execution..."),
              std::string::npos)
        << seen.text;
    EXPECT_EQ(lastException.ExceptionCode, fault.code);
    EXPECT_EQ(handledCount, 1) << "the message after the fault was not handled";
  }
}

// What the user sees of a fault does not hang on its code: every fault case gives one report
// with the continuing wording, and the message after it is handled. (The 32-bit build is also
// run under an emulator that reports faults with other codes; this holds there too.)
TEST_F(FaultGuard, EveryFaultIsReportedOnceAndThePumpGoesOn) {
  for (const FaultCase& fault : kFaultCases) {
    SCOPED_TRACE(fault.name);
    handledCount = 0;
    int boxes = 0;
    SeenBox seen;
    DialogAction press = RecordAndPress(&seen, IDOK);
    OnNextDialog([&boxes, press](HWND box) {
      ++boxes;
      press(box);
    });
    PostMessageA(window, fault.message, fault.wParam, fault.lParam);
    PostMessageA(window, WM_COUNT, 0, 0);
    PostMessageA(window, WM_COUNT, 0, 0);
    PumpMessages(window, 0, false);
    PumpUntilIdle();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(seen.caption, kReportCaption);
    EXPECT_EQ(seen.text.rfind("Error at 0x", 0), 0u) << seen.text;
    const std::string ending = "\n\nAttempting to continue execution...";
    EXPECT_TRUE(seen.text.size() > ending.size() &&
                seen.text.compare(seen.text.size() - ending.size(), ending.size(), ending) == 0)
        << seen.text;
    EXPECT_EQ(handledCount, 2) << "the messages after the fault were not handled";
  }
}

TEST_F(FaultGuard, RecordKeepsTheFaultDetails) {
  FaultThroughPump(WM_WRITE_NULL);
  EXPECT_EQ(lastException.ExceptionCode, 0xC0000005u);
  EXPECT_EQ(lastException.NumberParameters, 2u);
  EXPECT_EQ(lastException.ExceptionInformation[0], 1u);
  EXPECT_EQ(lastException.ExceptionInformation[1], 0u);
  FaultThroughPump(WM_READ_NULL);
  EXPECT_EQ(lastException.ExceptionInformation[0], 0u);
  FaultThroughPump(WM_RAISE, 0xE0000001, 0);
  EXPECT_EQ(lastException.NumberParameters, 2u);
  EXPECT_EQ(lastException.ExceptionInformation[0], 0x1234u);
  EXPECT_EQ(lastException.ExceptionInformation[1], 0x5678u);
}

TEST_F(FaultGuard, ReportNamesTheFaultingAddress) {
  SeenBox seen = FaultThroughPump(WM_DIVIDE_BY_ZERO);
  char expected[64];
  snprintf(expected, sizeof expected, "Error at 0x%08llX:",
           static_cast<unsigned long long>(
               reinterpret_cast<uintptr_t>(lastException.ExceptionAddress)));
  EXPECT_EQ(seen.text.rfind(expected, 0), 0u) << seen.text;
  EXPECT_NE(lastException.ExceptionAddress, nullptr);
}

TEST_F(FaultGuard, NoncontinuableExceptionGetsTheFatalWording) {
  SeenBox seen = FaultThroughPump(WM_RAISE, 0xE0000002, EXCEPTION_NONCONTINUABLE);
  EXPECT_EQ(seen.text,
            "Fatal Error Detected:\n   Unknown Exception/Error 0xE0000002\n\n"
            "CANNOT CONTINUE EXECUTION!!!");
  EXPECT_EQ(handledCount, 1);
}

TEST_F(FaultGuard, SurvivesManyFaultsInARow) {
  for (int i = 0; i < 70; ++i) {
    SeenBox seen;
    OnNextDialog(RecordAndPress(&seen, IDOK));
    MSG message = {window, static_cast<UINT>(i % 2 ? WM_WRITE_NULL : WM_NESTED), 0, 0, 0, {}};
    ASSERT_EQ(DispatchGuarded(&message, window, nullptr), 0) << i;
    ASSERT_EQ(seen.caption, kReportCaption) << i;
  }
  MSG count = {window, WM_COUNT, 0, 0, 0, {}};
  EXPECT_EQ(DispatchGuarded(&count, window, nullptr), 1);
  EXPECT_EQ(handledCount, 1);
}

TEST_F(FaultGuard, InnerPumpCatchesItsOwnFaultAndTheOuterStepCompletes) {
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  MSG message = {window, WM_INNER_PUMP, 0, 0, 0, {}};
  EXPECT_EQ(DispatchGuarded(&message, window, nullptr), 1);
  EXPECT_EQ(afterInnerPump, 1);
  EXPECT_EQ(seen.caption, kReportCaption);
}

TEST_F(FaultGuard, MainLoopReportsAndRunsOnToTheQuit) {
  SeenBox seen;
  PressThenQuit(&seen, true, 7);
  PostMessageA(window, WM_READ_NULL, 0, 0);
  EXPECT_EQ(RunMessageLoop(window, nullptr), 7u);
  EXPECT_EQ(seen.caption, kReportCaption);
  EXPECT_NE(seen.text.find("Access Violation Reading at 0x00000000"), std::string::npos);
  EXPECT_EQ(handledCount, 1);
}

TEST_F(FaultGuard, MainLoopTranslatesAcceleratorsAndGuardsTheirCommands) {
  ACCEL keys[] = {{FVIRTKEY, VK_F1, 40006}};
  HACCEL accelerators = CreateAcceleratorTableA(keys, 1);
  SeenBox seen;
  PressThenQuit(&seen, false, 5);
  // F1 becomes command 40006 instead of reaching the window as a key; the fault that follows
  // is caught in the same loop.
  PostMessageA(window, WM_KEYDOWN, VK_F1, 0x003B0001);
  PostMessageA(window, WM_DIVIDE_BY_ZERO, 0, 0);
  EXPECT_EQ(RunMessageLoop(window, accelerators), 5u);
  EXPECT_EQ(LOWORD(lastCommand), 40006);
  EXPECT_EQ(HIWORD(lastCommand), 1);  // from an accelerator
  EXPECT_TRUE(received.empty()) << "the key reached the window untranslated";
  EXPECT_NE(seen.text.find("Integer Divide By Zero"), std::string::npos);
  DestroyAcceleratorTable(accelerators);
}

// ---- exceptions that the step handles itself -------------------------------------------------

constexpr DWORD kOwnCode = 0xE0000042;
int ownHandlerCalls = 0;

EXCEPTION_DISPOSITION ContinueAfterOwnCode(EXCEPTION_RECORD* record, void*, CONTEXT*, void*) {
  if (record->ExceptionCode != kOwnCode) return ExceptionContinueSearch;
  ++ownHandlerCalls;
  return ExceptionContinueExecution;
}

EXCEPTION_DISPOSITION LeaveOnOwnCode(EXCEPTION_RECORD* record, void* frame, CONTEXT*,
                                     void* dispatcher) {
  if (record->ExceptionCode != kOwnCode) return ExceptionContinueSearch;
  ++ownHandlerCalls;
  LeaveExceptionFrame(record, frame, dispatcher);
}

void RaiseOwnCode(void*) { RaiseException(kOwnCode, 0, 0, nullptr); }

// Each step returns 1 in *result when it saw what a step that handles its own exception sees.
struct HandledCase {
  const char* name;
  void (*step)(void* result);
};

const HandledCase kHandledCases[] = {
    {"IsBadReadPtr on a bad address",
     [](void* result) {
       *static_cast<int*>(result) = IsBadReadPtr(reinterpret_cast<void*>(16), 4) ? 1 : 0;
     }},
    {"IsBadWritePtr on a bad address",
     [](void* result) {
       *static_cast<int*>(result) = IsBadWritePtr(reinterpret_cast<void*>(16), 4) ? 1 : 0;
     }},
    {"C++ exception caught in the step",
     [](void* result) {
       try {
         throw std::runtime_error("caught inside");
       } catch (const std::runtime_error&) {
         *static_cast<int*>(result) = 1;
       }
     }},
    {"raised code continued by the step's own frame",
     [](void* result) {
       ownHandlerCalls = 0;
       int returned = CallInExceptionFrame(RaiseOwnCode, nullptr, ContinueAfterOwnCode);
       *static_cast<int*>(result) = returned == 1 && ownHandlerCalls == 1;
     }},
    {"raised code unwound to the step's own frame",
     [](void* result) {
       ownHandlerCalls = 0;
       int returned = CallInExceptionFrame(RaiseOwnCode, nullptr, LeaveOnOwnCode);
       *static_cast<int*>(result) = returned == 0 && ownHandlerCalls == 1;
     }},
    {"debugger output",
     [](void* result) {
       OutputDebugStringA("orvelle fault guard test\n");
       *static_cast<int*>(result) = 1;
     }},
};

class FaultGuardHandled : public FaultGuard, public testing::WithParamInterface<HandledCase> {};

TEST_P(FaultGuardHandled, ExceptionHandledInsideTheStepIsNoFault) {
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));  // a report would be recorded, not left hanging
  int result = 0;
  EXPECT_EQ(RunFaultGuarded(GetParam().step, &result, window), 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(CancelDialogActions(), 1) << seen.caption << ": " << seen.text;
}

// Each case is a test of its own, named after the case (the release stage leaves out those that
// its emulator cannot show, see tools/win32-stage.sh).
std::string CaseName(const testing::TestParamInfo<HandledCase>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultGuardHandled, testing::ValuesIn(kHandledCases), CaseName);

TEST_F(FaultGuard, OwnFrameDoesNotTakeOtherCodesFromTheGuard) {
  // The step's frame handles only its own code; a fault below it still reaches the guard.
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  ownHandlerCalls = 0;
  int returned = RunFaultGuarded(
      [](void*) {
        CallInExceptionFrame([](void*) { *nullTarget = 2; }, nullptr, ContinueAfterOwnCode);
      },
      nullptr, window);
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(ownHandlerCalls, 0);
  EXPECT_NE(seen.text.find("Access Violation Writing at 0x00000000"), std::string::npos);
}

TEST_F(FaultGuard, StackOverflowIsReportedAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    handledCount = 0;
    SeenBox seen = FaultThroughPump(WM_OVERFLOW);
    EXPECT_NE(seen.text.find(":\n   Stack Overflow\n\nAttempting"), std::string::npos)
        << seen.text;
    EXPECT_EQ(lastException.ExceptionCode, 0xC00000FDu);
    EXPECT_EQ(handledCount, 1);
  }
}

TEST_F(FaultGuard, FaultInTheMiddleOfX87ArithmeticLeavesTheUnitUsable) {
  SeenBox seen = FaultThroughPump(WM_FAULT_IN_X87);
  EXPECT_NE(seen.text.find("Access Violation Reading"), std::string::npos);
  // With the eight registers still in use, the next x87 load would overflow the register stack
  // and every result would be the indefinite NaN.
  volatile long double a = 2.0L;
  volatile long double b = 3.0L;
  EXPECT_EQ(static_cast<double>(a * b + 1.0L), 7.0);
}

// A fault amid x87 arithmetic leaves the register stack full; the guard empties it and puts
// back the control word the step began with, precision included.
TEST_F(FaultGuard, FaultInX87ArithmeticPutsBackTheControlWord) {
  const uint16_t before = X87ControlWord();
  SeenBox seen = FaultThroughPump(WM_FAULT_IN_X87);
  EXPECT_EQ(seen.caption, kReportCaption);
  EXPECT_EQ(handledCount, 1);
  EXPECT_EQ(X87ControlWord(), before);
  volatile long double a = 2.0L;
  volatile long double b = 3.0L;
  EXPECT_EQ(static_cast<double>(a * b + 1.0L), 7.0);
}

// ---- the work pump -------------------------------------------------------------------------

TEST_F(FaultGuard, FilteringPumpDropsInputButKeepsSystemKeysAndOwnMessages) {
  const UINT posted[] = {WM_KEYDOWN,  WM_CHAR,       WM_LBUTTONDOWN, WM_CLOSE,     WM_TIMER,
                         WM_MOUSEMOVE, WM_SYSKEYDOWN, WM_DROPFILES,   WM_APP + 40};
  for (UINT message : posted) PostMessageA(window, message, 0, 0);
  PumpMessages(window, 50, true);
  EXPECT_EQ(received, (std::vector<UINT>{WM_SYSKEYDOWN, WM_APP + 40}));
  // Dropped means gone: nothing is delivered later either.
  PumpUntilIdle();
  EXPECT_EQ(received.size(), 2u);

  received.clear();
  for (UINT message : posted) PostMessageA(window, message, 0, 0);
  PumpMessages(window, 0, false);
  EXPECT_EQ(received.size(), sizeof posted / sizeof posted[0]);
}

// The work pump drops the same input, but reports an Escape press and a posted close request
// among it (close first), so that a computation can stop when asked.
TEST_F(FaultGuard, WorkPumpReportsEscapeAndCloseAmongTheInputItDrops) {
  struct Posted {
    UINT message;
    WPARAM wParam;
  };
  struct Case {
    std::vector<Posted> posted;
    WorkRequest request;
  };
  const Case cases[] = {
      {{}, WorkRequest::None},
      {{{WM_KEYDOWN, 'A'}, {WM_CHAR, 27}, {WM_KEYUP, VK_ESCAPE}}, WorkRequest::None},
      {{{WM_KEYDOWN, VK_ESCAPE}}, WorkRequest::Stop},
      {{{WM_CLOSE, 0}}, WorkRequest::Close},
      {{{WM_KEYDOWN, VK_ESCAPE}, {WM_CLOSE, 0}}, WorkRequest::Close},
      {{{WM_CLOSE, 0}, {WM_KEYDOWN, VK_ESCAPE}}, WorkRequest::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.posted.size());
    received.clear();
    for (const Posted& p : c.posted) PostMessageA(window, p.message, p.wParam, 0);
    PostMessageA(window, WM_APP + 40, 0, 0);
    EXPECT_EQ(PumpWork(window, 50), c.request);
    EXPECT_EQ(received, (std::vector<UINT>{WM_APP + 40}));
  }
}

// Unlike the plain filtering pump, the work pump hands the frame's mouse input on (the
// caption, the borders and the close box stay usable), while the client area's is dropped.
TEST_F(FaultGuard, WorkPumpLetsTheFramesMouseInputThrough) {
  const UINT posted[] = {WM_NCMOUSEMOVE, WM_MOUSEMOVE, WM_NCLBUTTONDOWN, WM_LBUTTONDOWN};
  for (UINT message : posted) PostMessageA(window, message, HTNOWHERE, 0);
  EXPECT_EQ(PumpWork(window, 50), WorkRequest::None);
  EXPECT_EQ(received, (std::vector<UINT>{WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN}));

  received.clear();
  for (UINT message : posted) PostMessageA(window, message, HTNOWHERE, 0);
  PumpMessages(window, 50, true);
  PumpUntilIdle();
  EXPECT_TRUE(received.empty());
}

TEST_F(FaultGuard, FilteringPumpFreesTheFilesItDrops) {
  // A drop as the system hands it to the window: a block the receiver frees with DragFinish.
  HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + 8);
  ASSERT_NE(drop, nullptr);
  DROPFILES* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  GlobalUnlock(drop);
  PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  PumpMessages(window, 50, true);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(GlobalSize(drop), 0u) << "the dropped files' memory was not freed";
}

LRESULT CALLBACK NeverValidatedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    ++handledCount;
    return 0;  // the update region stays: another WM_PAINT follows at once
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(FaultGuard, PumpReturnsWithinItsLimitUnderAFloodOfPaints) {
  HWND flood = CreateWindowExA(0, RegisterTestClass("OrvellePaintFlood", NeverValidatedProc), "",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 120, 80, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(flood, nullptr);
  handledCount = 0;
  InvalidateRect(flood, nullptr, FALSE);
  DWORD start = GetTickCount();
  EXPECT_TRUE(PumpMessages(window, 50, false));
  DWORD elapsed = GetTickCount() - start;
  EXPECT_GE(elapsed, 45u);
  EXPECT_LT(elapsed, 500u);  // returns at its limit despite the flood; generous for busy machines
  EXPECT_GT(handledCount, 1);
  ValidateRect(flood, nullptr);
  DestroyWindow(flood);
}

TEST_F(FaultGuard, PumpWithoutLimitStopsWhenTheQueueIsEmpty) {
  for (int i = 0; i < 200; ++i) PostMessageA(window, WM_COUNT, 0, 0);
  PumpMessages(window, 0, true);
  EXPECT_EQ(handledCount, 200);
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, window, WM_COUNT, WM_COUNT, PM_NOREMOVE));
}

TEST_F(FaultGuard, PumpPutsATakenQuitRequestBack) {
  PostQuitMessage(3);
  PostMessageA(window, WM_COUNT, 0, 0);
  PumpMessages(window, 0, false);
  MSG quit;
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 3u);
  PumpUntilIdle();
}

// ---- descriptions --------------------------------------------------------------------------

struct DescriptionCase {
  DWORD code;
  const char* text;
};

TEST(DescribeException, EveryTableRow) {
  const DescriptionCase cases[] = {
      {0x80000002, "Datatype Misaligned"},   {0x80000003, "Breakpoint"},
      {0x80000004, "Trace Single Step"},     {0xC0000006, "In-page Error"},
      {0xC000001D, "Illegal Instruction"},   {0xC0000025, "Noncontinuable Exception"},
      {0xC0000026, "Invalid Disposition"},   {0xC000008C, "Array Bounds Exceeded"},
      {0xC000008D, "Denormal Float Operand"}, {0xC000008E, "Float Divide By Zero"},
      {0xC000008F, "Float Inexact Result"},  {0xC0000090, "Float Invalid Operation"},
      {0xC0000091, "Float Overflow"},        {0xC0000092, "Float Stack O/U-flow"},
      {0xC0000093, "Float Underflow"},       {0xC0000094, "Integer Divide By Zero"},
      {0xC0000095, "Integer Overflow"},      {0xC0000096, "Priviledged Instruction"},
      {0xC00000FD, "Stack Overflow"},        {0xE0000001, "Unknown Exception/Error 0xE0000001"},
      {0x0000001A, "Unknown Exception/Error 0x1A"},
  };
  for (const DescriptionCase& entry : cases) {
    EXCEPTION_RECORD record = {};
    record.ExceptionCode = entry.code;
    char buffer[256];
    EXPECT_TRUE(DescribeException(&record, buffer));
    EXPECT_STREQ(buffer, entry.text) << std::hex << entry.code;
  }
}

TEST(DescribeException, AccessViolationNamesDirectionAndAddress) {
  EXCEPTION_RECORD record = {};
  record.ExceptionCode = 0xC0000005;
  record.NumberParameters = 2;
  record.ExceptionInformation[0] = 8;
  record.ExceptionInformation[1] = 0xdeadbeef;
  char buffer[256];
  DescribeException(&record, buffer);
  EXPECT_STREQ(buffer, "Access Violation Writing at 0xDEADBEEF");
  record.ExceptionInformation[0] = 0;
  record.ExceptionInformation[1] = 0x10;
  DescribeException(&record, buffer);
  EXPECT_STREQ(buffer, "Access Violation Reading at 0x00000010");
}

TEST(DescribeException, ReportTextIsCutTo255Characters) {
  EXCEPTION_RECORD record = {};
  record.ExceptionCode = 0xC0000094;
  record.ExceptionAddress = reinterpret_cast<void*>(0x401000);
  char buffer[256];
  EXPECT_FALSE(FormatFaultReport(&record, buffer));
  EXPECT_STREQ(buffer,
               "Error at 0x00401000:\n   Integer Divide By Zero\n\n"
               "Attempting to continue execution...");
  record.ExceptionFlags = EXCEPTION_NONCONTINUABLE;
  EXPECT_TRUE(FormatFaultReport(&record, buffer));
  EXPECT_LE(strlen(buffer), 255u);
}

}  // namespace
