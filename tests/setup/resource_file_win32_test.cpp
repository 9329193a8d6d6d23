// Writing carried files out of the program's own resources, with the status text shown.
#include <gtest/gtest.h>

#include <string>

#include "setup/resource_file.h"
#include "setup/setup_pump.h"
#include "tests/setup/setup_ops_test_ids.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// The expected bytes come from the source tree, so the comparison does not depend on the resource
// code under test.
std::string CarriedSample() {
  return ReadWholeFile(WindowsPathOf(ORVELLE_SOURCE_DIR "/tests/setup/carried_sample.txt"));
}

// A stand-in for the Please-Wait window: a plain window whose text the tests read back.
HWND StatusWindow() {
  // The style lacks WS_VISIBLE, so the window does not appear on screen, though its text can still
  // be set and read.
  return CreateTestWindow(TestHostClass(), "Please Wait ...", WS_POPUP, 0, 0, 0, 100, 20, nullptr);
}

TEST(InstallResourceFile, WritesTheBytesAndShowsTheFileName) {
  std::string dir = FreshTestDir("carried");
  SetupContext context;
  // The null name gives the handle of the running test program, so the resources are looked up
  // there.
  context.instance = GetModuleHandleA(nullptr);
  context.pleaseWait = StatusWindow();
  ASSERT_NE(context.pleaseWait, nullptr);
  // The test makes neither "new" nor "folder", so the installation itself has to create both
  // levels.
  std::string path = dir + "\\new\\folder\\License.txt";
  ASSERT_TRUE(InstallResourceFile(context, IDR_TEST_CARRIED_FILE, path.c_str()));
  std::string expected = CarriedSample();
  // An unreadable sample and an unwritten file could both read as empty and compare equal, so the
  // sample must have content first.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ReadWholeFile(path), expected);
  // The status names the file alone, without its directory.
  EXPECT_EQ(WindowText(context.pleaseWait), "Installing \"License.txt\" ...");

  // A read-only file of the same name is replaced.
  ASSERT_TRUE(WriteTextFile(path, "old and longer than the carried file, by quite a bit......"));
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(InstallResourceFile(context, IDR_TEST_CARRIED_FILE, path.c_str()));
  // Comparing the whole content also catches a tail of the longer old text, which would remain if
  // the file were overwritten without being cut.
  EXPECT_EQ(ReadWholeFile(path), expected);
  DestroyWindow(context.pleaseWait);
}

TEST(InstallResourceFile, FailsForAFileInUseOrAMissingResource) {
  std::string dir = FreshTestDir("carried_busy");
  SetupContext context;  // no Please-Wait window: the status goes nowhere
  context.instance = GetModuleHandleA(nullptr);
  std::string path = JoinTestPath(dir, "Help.chm");
  ASSERT_TRUE(WriteTextFile(path, "in use"));
  // Share mode 0 bars every other opening of the file until this handle is closed, which is how a
  // program in use is imitated.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(InstallResourceFile(context, IDR_TEST_CARRIED_FILE, path.c_str()));
  CloseHandle(held);
  // The reading has to wait until the handle is closed. The old content must survive the failed
  // installation whole.
  EXPECT_EQ(ReadWholeFile(path), "in use");

  std::string missing = JoinTestPath(dir, "Matrix.exe");
  EXPECT_FALSE(InstallResourceFile(context, IDR_TEST_MISSING_FILE, missing.c_str()));
  // A missing resource must not leave an empty file behind.
  EXPECT_FALSE(PathExists(missing));
}

TEST(ShowSetupStatus, SetsThePleaseWaitTextOnlyWhileItExists) {
  SetupContext context;
  ShowSetupStatus(context, "Loading...");  // nowhere to go
  context.pleaseWait = StatusWindow();
  ASSERT_NE(context.pleaseWait, nullptr);
  ShowSetupStatus(context, "Removing Files...");
  EXPECT_EQ(WindowText(context.pleaseWait), "Removing Files...");
  // DestroyWindow does not touch the context, which now holds a stale handle. The next call has to
  // notice that by itself.
  DestroyWindow(context.pleaseWait);
  ShowSetupStatus(context, "Loading...");  // a destroyed window is left alone
}

TEST(DestroySetupWindows, DestroysAndForgetsThePleaseWaitAloneOrBothWindows) {
  SetupContext context;
  context.background = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 50, 50, nullptr);
  context.pleaseWait = StatusWindow();
  // The handles are copied first because the calls below set the context's fields to null, and
  // IsWindow still needs the old values.
  HWND background = context.background;
  HWND pleaseWait = context.pleaseWait;
  DestroySetupWindow(context.pleaseWait);  // the error box still has its owner
  EXPECT_FALSE(IsWindow(pleaseWait));
  EXPECT_EQ(context.pleaseWait, nullptr);
  EXPECT_TRUE(IsWindow(background));
  // The Please-Wait handle is already null here, so this call has only the background left to
  // destroy.
  DestroySetupWindows(context);
  EXPECT_FALSE(IsWindow(background));
  EXPECT_EQ(context.background, nullptr);

  // A window that went earlier is only forgotten.
  context.pleaseWait = StatusWindow();
  DestroyWindow(context.pleaseWait);
  DestroySetupWindows(context);
  EXPECT_EQ(context.pleaseWait, nullptr);
  EXPECT_EQ(context.background, nullptr);
}

TEST(PumpSetupMessages, DispatchesAndGivesBackAQuitMessage) {
  HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  // The message is posted rather than sent, so it stays in the queue until the pump takes it out.
  PostMessageA(window, WM_CLOSE, 0, 0);  // closing destroys it once dispatched
  EXPECT_TRUE(PumpSetupMessages(false));
  EXPECT_FALSE(IsWindow(window));

  DWORD start = GetTickCount();
  EXPECT_TRUE(PumpSetupMessages(true));
  // With true the pump also waits for a while. The unsigned difference stays right even if the
  // tick count wraps.
  EXPECT_GE(GetTickCount() - start, 90u);

  PostQuitMessage(7);
  EXPECT_FALSE(PumpSetupMessages(true));
  MSG message;
  // A quit message found by the pump must go back to the queue with its exit code, so that an
  // outer message loop still sees it and can end with 7.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
