// The real Matrix.exe, started as a user starts it and driven from outside by messages:
// start-up with the sample system solved, Copy Result, a change of order, and the exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "resources/matrix_resources.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr DWORD START_TIMEOUT = 30000;
constexpr DWORD STEP_TIMEOUT = 10000;

class MatrixProgram : public testing::Test {
 protected:
  void SetUp() override {
    std::string exe = WindowsPathOf(MATRIX_EXE);
    std::string commandLine = "\"" + exe + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    ASSERT_TRUE(CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process))
        << exe;
    ASSERT_TRUE(PumpUntil([&] { return (main = Find().main) != nullptr; }, START_TIMEOUT));
    statusBar = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  }
  void TearDown() override {
    if (IsWindow(main)) PostMessageA(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, STEP_TIMEOUT) != WAIT_OBJECT_0) {
      TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  ProcessWindows Find() { return FindProcessWindows(process.dwProcessId); }
  std::string Status() { return WindowText(statusBar); }
  bool WaitForStatus(const char* text) {
    return PumpUntil([&] { return Status() == text; }, STEP_TIMEOUT);
  }
  HWND WaitForDialog() {
    HWND dialog = nullptr;
    PumpUntil(
        [&] {
          ProcessWindows found = Find();
          dialog = found.dialogs.empty() ? nullptr : found.dialogs.front();
          return dialog != nullptr;
        },
        STEP_TIMEOUT);
    return dialog;
  }

  PROCESS_INFORMATION process = {};
  HWND main = nullptr;
  HWND statusBar = nullptr;
};

TEST_F(MatrixProgram, StartsSolvedCopiesChangesOrderAndExitsCleanly) {
  // Start-up: the sample system is solved before the status bar ends on "All Systems GO!!".
  ASSERT_TRUE(WaitForStatus("START-UP\nAll Systems GO!!")) << Status();
  EXPECT_TRUE(Find().dialogs.empty());
  EXPECT_EQ(WindowText(main), "Orvelle Math 1.41 | Matrix");
  RECT frame;
  GetWindowRect(main, &frame);
  EXPECT_EQ(frame.right - frame.left, 500);
  EXPECT_EQ(frame.bottom - frame.top, 500);
  EXPECT_NE(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);

  // The solution is there to copy (sent: it returns once the copy is done, so that this
  // process does not hold the clipboard open meanwhile).
  SendMessageA(main, WM_COMMAND, IDM_COPY_RESULT, 0);
  const std::string report =
      "Matrix\r\n\r\nOrder = 3 , 3 \r\n\r\nDeterminant = -117+j44 \r\n\r\n"
      "Values = \r\n\r\n//================================\r\n"
      "3+j4\r\n0\r\n0\r\n//--------------------------------\r\n"
      "0\r\n3+j4\r\n0\r\n//--------------------------------\r\n"
      "0\r\n0\r\n3+j4\r\n//--------------------------------\r\n";
  EXPECT_EQ(ClipboardText(), report);

  // Set Order 4 from the menu; Enter (the accelerator) solves the identity.
  PostMessageA(main, WM_COMMAND, IDM_SET_ORDER, 0);
  HWND dialog = WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(WindowText(dialog), "Edit Matrix Order");
  EXPECT_EQ(ControlText(GetDlgItem(dialog, IDC_INPUT_VALUE)), "3");
  SetDlgItemTextA(dialog, IDC_INPUT_VALUE, "4");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, STEP_TIMEOUT));
  PostMessageA(main, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(main, WM_KEYUP, VK_RETURN, 0xC0000001);
  ASSERT_TRUE(WaitForStatus("MATRIX\nDone...")) << Status();
  SendMessageA(main, WM_COMMAND, IDM_COPY_RESULT, 0);
  const std::string header = "Matrix\r\n\r\nOrder = 4 , 4 \r\n\r\nDeterminant = 1 \r\n";
  EXPECT_EQ(ClipboardText().rfind(header, 0), 0u) << ClipboardText();

  // Closing ends the process with exit code 0.
  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(process.hProcess, STEP_TIMEOUT), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

}  // namespace
