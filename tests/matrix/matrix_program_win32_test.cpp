// The real Matrix.exe, started as a user starts it and driven from outside by messages:
// start-up with the sample system solved, Copy Result and Copy Solution, a change of order,
// and the exit.
#include <gtest/gtest.h>

#include <string>

#include "resources/matrix_resources.h"
#include "tests/matrix/startup_report.h"
#include "tests/support/program_process_win32.h"

namespace {

class MatrixProgram : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(matrix.Start(MATRIX_EXE, "")) << MATRIX_EXE; }
  void TearDown() override { matrix.Close(); }
  // A menu command, sent: it returns once the command is done, so that this process never
  // holds the clipboard open while Matrix copies.
  void Command(int id) { SendMessageA(matrix.main, WM_COMMAND, static_cast<WPARAM>(id), 0); }

  ProgramProcess matrix;
};

// The version record, the manifest's identity, the menu, accelerators, icon, dialogs, bitmaps.
TEST(MatrixProgramFile, CarriesVersionManifestAndResources) {
  EXPECT_EQ(ProgramFileProblems(MATRIX_EXE, "Matrix"), "");
}

TEST_F(MatrixProgram, StartsSolvedCopiesChangesOrderAndExitsCleanly) {
  // Start-up: the sample system is solved before the status bar ends on "All Systems GO!!".
  ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  EXPECT_TRUE(matrix.Find().dialogs.empty());
  EXPECT_EQ(WindowText(matrix.main), "Orvelle Math 1.41 | Matrix");
  RECT frame;
  GetWindowRect(matrix.main, &frame);
  EXPECT_EQ(frame.right - frame.left, 500);
  EXPECT_EQ(frame.bottom - frame.top, 500);
  EXPECT_NE(GetWindowLongA(matrix.main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);

  // The solution is there to copy, as the report and as the solution's lines.
  Command(IDM_COPY_RESULT);
  EXPECT_EQ(ClipboardText(), kStartupReport);
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), kStartupSolutionLines);

  // Set Order 4 from the menu; Enter (the accelerator) solves the identity.
  PostMessageA(matrix.main, WM_COMMAND, IDM_SET_ORDER, 0);
  HWND dialog = matrix.WaitForDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(WindowText(dialog), "Edit Matrix Order");
  EXPECT_EQ(ControlText(GetDlgItem(dialog, IDC_INPUT_VALUE)), "3");
  SetDlgItemTextA(dialog, IDC_INPUT_VALUE, "4");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }, kProgramStepTimeout));
  PostMessageA(matrix.main, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(matrix.main, WM_KEYUP, VK_RETURN, 0xC0000001);
  ASSERT_TRUE(matrix.WaitForStatus("MATRIX\nDone...")) << matrix.Status();
  Command(IDM_COPY_RESULT);
  const std::string header = "Matrix\r\n\r\nOrder = 4 , 4 \r\n\r\nDeterminant = 1 \r\n";
  EXPECT_EQ(ClipboardText().rfind(header, 0), 0u) << ClipboardText();
  Command(IDM_COPY_SOLUTION);
  EXPECT_EQ(ClipboardText(), "Det[A] = 1\r\nx1 = 1\r\nx2 = 1\r\nx3 = 1\r\nx4 = 1\r\n");

  // Closing ends the process with exit code 0.
  PostMessageA(matrix.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(matrix.WaitForExit(), 0);
}

}  // namespace
