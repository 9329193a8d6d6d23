// The removal of the installed items, the hand-over to the self-erase copy and the erase mode.
#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "setup/file_ops.h"
#include "setup/registry_ops.h"
#include "setup/uninstall.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// ---- erase mode ----------------------------------------------------------------------------

// A box the erase mode showed: caption, text and whether it stays on top.
struct SeenErrorBox {
  SeenBox box;
  bool topmost = false;
};

// The returned action keeps the pointer, so seen has to outlive the dialog it is armed for. It
// reads the window style first and presses IDOK last, because the press may close the box and
// leave no style to read.
DialogAction RecordErrorBox(SeenErrorBox* seen) {
  DialogAction press = RecordAndPress(&seen->box, IDOK);
  return [seen, press](HWND box) {
    seen->topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    press(box);
  };
}

// An installation laid out as Setup leaves it, with a read-only file and a subfolder.
std::string MakeInstallation(const std::string& directory) {
  CreatePathDirectories((directory + "\\docs\\x").c_str());
  WriteTextFile(JoinTestPath(directory, "Calculator.exe"), "calc");
  WriteTextFile(JoinTestPath(directory, "License.txt"), "licence");
  WriteTextFile(directory + "\\docs\\notes.txt", "notes");
  // DeleteFile refuses a file with the read-only attribute, so an erase that is to take this one
  // has to clear the attribute first.
  SetFileAttributesA(JoinTestPath(directory, "License.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  return directory;
}

// Replaces the default of 20 x 500 ms, so that the tests that use up their attempts end quickly.
const EraseAttempts kQuickAttempts = {3, 10};

struct MalformedCase {
  const char* before;  // the command line up to the directory
  const char* after;   // and after it
  const char* text;
};

// The directory has to stand in quotation marks after the switch. The second line does have
// quotation marks, but in front of the switch, and so gets the same message as a line without
// them. The third opens the quotation and never closes it. The installation on disk is a real one,
// so a parser that guessed the directory would be caught by the missing files.
TEST(EraseInstallation, MalformedCommandLinesAreReportedAndDeleteNothing) {
  std::string install =
      MakeInstallation(FreshTestDir("erase_malformed") + "\\Tervane's Lab\\Orvelle Math");
  const MalformedCase cases[] = {
      {" /erase_me ", "", "Invalid out-of-process command line - no leading quotation mark"},
      {"\"", "\" /erase_me", "Invalid out-of-process command line - no leading quotation mark"},
      {" /erase_me \"", "", "Invalid out-of-process command line - no trailing quotation mark"},
  };
  for (const MalformedCase& c : cases) {
    std::string line = std::string(c.before) + install + c.after;
    SeenErrorBox seen;
    OnNextDialog(RecordErrorBox(&seen));
    EXPECT_EQ(EraseInstallation(line.c_str(), kQuickAttempts), kEraseExitCode) << line;
    // Zero actions left over means that the box did appear and used up the armed one.
    EXPECT_EQ(CancelDialogActions(), 0) << line;
    EXPECT_EQ(seen.box.caption, "Uninstall Error") << line;
    EXPECT_EQ(seen.box.text, c.text) << line;
    EXPECT_TRUE(seen.topmost) << line;
    EXPECT_TRUE(PathExists(install + "\\docs\\notes.txt")) << line;
  }
}

TEST(EraseInstallation, RefusesAtOnceADirectoryThatIsNoInstallation) {
  std::string documents = JoinTestPath(FreshTestDir("erase_refused"), "Documents");
  CreateDirectoryA(documents.c_str(), nullptr);
  ASSERT_TRUE(WriteTextFile(JoinTestPath(documents, "letter.txt"), "mine"));
  // Even a Setup of the suite does not make the user's folder an installation.
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(documents, "Setup.exe")));
  // A folder of another name, a drive root, an empty name and a relative path. The last one ends
  // in the right folder names and is still refused.
  const std::string lines[] = {
      " /erase_me \"" + documents + "\"",
      " /erase_me \"C:\\\"",
      " /erase_me \"\"",
      " /erase_me \"Tervane's Lab\\Orvelle Math\"",  // relative: wherever the copy runs
  };
  for (const std::string& line : lines) {
    SeenErrorBox seen;
    OnNextDialog(RecordErrorBox(&seen));
    // This call uses the default attempts, which would take about 20 x 500 = 10,000 ms to run
    // through. Ending within 5,000 ms tells a refusal from a wait.
    DWORD start = GetTickCount();
    EXPECT_EQ(EraseInstallation(line.c_str()), kEraseExitCode) << line;  // 20 x 500 ms
    EXPECT_LT(GetTickCount() - start, 5000u) << line;                    // never waited for
    EXPECT_EQ(seen.box.caption, "Uninstall Error") << line;
    // Cuts the directory back out of the line: the space, the switch, the next space and the
    // quotation mark are 12 characters, and taking off 13 drops the closing mark too. The line
    // with the empty name is 13 characters long, which gives an empty string.
    std::string directory = line.substr(12, line.size() - 13);
    EXPECT_EQ(seen.box.text, "Invalid out-of-process directory \"" + directory + "\"") << line;
  }
  EXPECT_EQ(ReadWholeFile(JoinTestPath(documents, "letter.txt")), "mine");
  EXPECT_TRUE(PathExists(JoinTestPath(documents, "Setup.exe")));
}

// A file in use: everything else goes but Setup.exe, which stays with the entry in the list of
// installed programs for another try; the box says what is left and where. Run for an upgrade,
// the copy leaves that to the newer Setup and says nothing.
TEST(EraseInstallation, AnInstallationThatWillNotGoKeepsItsSetupAndEntryAndSaysWhatIsLeft) {
  for (const char* after : {"", " /upgrade"}) {
    SCOPED_TRACE(after);
    std::string install =
        MakeInstallation(FreshTestDir("erase_busy") + "\\Tervane's Lab\\Orvelle Math");
    std::string busy = JoinTestPath(install, "Matrix.exe");
    ASSERT_TRUE(WriteTextFile(busy, "running"));
    ASSERT_TRUE(WriteTextFile(JoinTestPath(install, "Setup.exe"), "setup"));
    RegistryValueGuard entry(HKEY_LOCAL_MACHINE, kUninstallEntryKey, "InstallLocation",
                             KEY_WOW64_64KEY);
    ASSERT_TRUE(entry.Set(install));
    HANDLE held = CreateFileA(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    SeenErrorBox seen;
    OnNextDialog(RecordErrorBox(&seen));
    std::string line = " /erase_me \"" + install + "\"" + after;
    EXPECT_EQ(EraseInstallation(line.c_str(), kQuickAttempts), kEraseExitCode);
    CloseHandle(held);
    if (*after) {
      EXPECT_EQ(CancelDialogActions(), 1) << "no box expected";
    } else {
      EXPECT_EQ(seen.box.text,
                "Orvelle Math could not be removed completely.\n"
                "These files are in use and were left in the folder\n" + install +
                    "\n\nMatrix.exe\nSetup.exe\n\n"
                    "Close the programs that use them, then remove Orvelle Math again\n"
                    "(it is still listed in Settings, Apps).");
    }
    EXPECT_TRUE(PathExists(busy));
    EXPECT_TRUE(PathExists(JoinTestPath(install, "Setup.exe")));
    EXPECT_FALSE(PathExists(install + "\\docs"));  // what could go is gone
    EXPECT_FALSE(PathExists(JoinTestPath(install, "License.txt")));
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallEntryKey, KEY_WOW64_64KEY));
  }

  SeenErrorBox seen;
  std::string missing = FreshTestDir("erase_missing") + "\\Tervane's Lab\\Orvelle Math";
  OnNextDialog(RecordErrorBox(&seen));
  std::string line = " /erase_me \"" + missing + "\"";
  EXPECT_EQ(EraseInstallation(line.c_str(), kQuickAttempts), kEraseExitCode);
  EXPECT_EQ(seen.box.text, "Invalid out-of-process directory \"" + missing + "\"");
}

// The entry goes once the folder is gone, and only when it describes that folder.
TEST(EraseInstallation, TakesTheEntryOfTheErasedInstallationOnly) {
  for (bool same : {true, false}) {
    SCOPED_TRACE(same);
    std::string install =
        MakeInstallation(FreshTestDir("erase_entry") + "\\Tervane's Lab\\Orvelle Math");
    RegistryValueGuard entry(HKEY_LOCAL_MACHINE, kUninstallEntryKey, "InstallLocation",
                             KEY_WOW64_64KEY);
    ASSERT_TRUE(entry.Set(same ? install : "D:\\elsewhere\\Tervane's Lab\\Orvelle Math"));
    std::string line = " /erase_me \"" + install + "\"";
    EXPECT_EQ(EraseInstallation(line.c_str(), kQuickAttempts), kEraseExitCode);
    EXPECT_FALSE(PathExists(install));
    EXPECT_EQ(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallEntryKey, KEY_WOW64_64KEY), !same);
  }
}

struct EraseCase {
  const char* name;       // the test's folder
  const char* below;      // the installation directory below it
  const char* neighbour;  // a file beside the installation, or null
  const char* gone;       // the highest folder removed
  const char* remaining;  // the folder above it, which stays
};

// The folders above the installation go too, up to the first that has to stay. In erase_default
// the empty Tervane's Lab goes and Program Files stays, although it is empty by then; in
// erase_shared Other.txt keeps Tervane's Lab in place; in erase_named the base goes as well, and
// the empty remaining stands for the test's root.
TEST(EraseInstallation, ErasesAnInstallationAndItsEmptyMakerFolders) {
  const EraseCase cases[] = {
      {"erase_default", "Program Files\\Tervane's Lab\\Orvelle Math", nullptr,
       "Program Files\\Tervane's Lab", "Program Files"},
      {"erase_shared", "Program Files\\Tervane's Lab\\Orvelle Math",
       "Program Files\\Tervane's Lab\\Other.txt", "Program Files\\Tervane's Lab\\Orvelle Math",
       "Program Files\\Tervane's Lab"},
      // a base directory named after the suite goes too once empty
      {"erase_named", "orvelle base\\Tervane's Lab\\Orvelle Math", nullptr, "orvelle base", ""},
  };
  for (const EraseCase& c : cases) {
    std::string root = FreshTestDir(c.name);
    std::string install = MakeInstallation(JoinTestPath(root, c.below));
    if (c.neighbour) WriteTextFile(JoinTestPath(root, c.neighbour), "other");
    // No box should appear. The action is armed all the same, so that an unexpected box is closed
    // instead of blocking the run, and the count of 1 below proves that it was not used.
    OnNextDialog([](HWND box) { PressDialogButton(box, IDOK); });
    // Here the program's own quoted path comes first, so the parser must take the quotation mark
    // after the switch, not the first one in the line.
    std::string line = "\"C:\\temp\\erase_me.exe\" /erase_me \"" + install + "\"";
    // The exit code is the same as after a failure; success shows in the absence of a box and in
    // the folders.
    EXPECT_EQ(EraseInstallation(line.c_str()), kEraseExitCode) << c.name;
    EXPECT_EQ(CancelDialogActions(), 1) << c.name << ": no box expected";
    EXPECT_FALSE(PathExists(JoinTestPath(root, c.gone))) << c.name;
    EXPECT_TRUE(PathExists(*c.remaining ? JoinTestPath(root, c.remaining) : root)) << c.name;
  }
}

// ---- self-erase hand-over ------------------------------------------------------------------

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Whether descriptor lets only the administrators and SYSTEM in, with full control passed on
// to what the directory holds, and nothing inherited from the parent.
void ExpectOnlyAdministrators(PSECURITY_DESCRIPTOR descriptor) {
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
  EXPECT_TRUE(control & SE_DACL_PROTECTED);
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted));
  ASSERT_TRUE(present && dacl);
  ASSERT_EQ(dacl->AceCount, 2);
  const WELL_KNOWN_SID_TYPE expected[] = {WinBuiltinAdministratorsSid, WinLocalSystemSid};
  for (DWORD k = 0; k < 2; ++k) {
    ACCESS_ALLOWED_ACE* ace = nullptr;
    ASSERT_TRUE(GetAce(dacl, k, reinterpret_cast<void**>(&ace)));
    EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_EQ(ace->Header.AceFlags, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
    EXPECT_EQ(ace->Mask, static_cast<DWORD>(FILE_ALL_ACCESS));
    EXPECT_TRUE(IsWellKnownSid(&ace->SidStart, expected[k])) << k;
  }
}

// The erase directory's access list as read back from the directory. Wine keeps no access list
// it is given (it derives one from the Unix permissions): there the descriptor Setup creates
// the directory with is checked instead.
void ExpectOnlyAdministrators(const std::string& directory) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (RunningUnderWine()) {
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        kEraseDirectoryAccess, SDDL_REVISION_1, &descriptor, nullptr));
  } else {
    PACL dacl = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              GetNamedSecurityInfoA(directory.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, &dacl, nullptr, &descriptor));
  }
  ExpectOnlyAdministrators(descriptor);
  LocalFree(descriptor);
}

// Polls up to 100 times with 50 ms between, about 5 seconds. An empty file counts as not ready,
// since a starting process may have created it and not yet written to it.
bool WaitForFile(const std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (!ReadWholeFile(path).empty()) return true;
    Sleep(50);
  }
  return false;
}

TEST(LaunchSelfErase, CopiesSetupToTheTemporaryFolderAndStartsItWithTheDirectory) {
  SetupContext context;
  context.ownPath = OlderFakeSetup();
  context.background = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 50, 50, nullptr);
  context.pleaseWait = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 50, 50, nullptr);
  HWND background = context.background;
  HWND pleaseWait = context.pleaseWait;
  TraceFile trace;
  const char* directory = "C:\\Program Files\\Tervane's Lab\\Orvelle Math";
  const std::vector<std::string> before = EraseDirectories();
  ASSERT_TRUE(LaunchSelfErase(context, directory));
  EXPECT_FALSE(IsWindow(background));
  EXPECT_FALSE(IsWindow(pleaseWait));
  EXPECT_EQ(context.background, nullptr);
  EXPECT_EQ(context.pleaseWait, nullptr);
  ASSERT_TRUE(WaitForFile(trace.path));
  EXPECT_EQ(ReadWholeFile(trace.path),
            " /erase_me \"C:\\Program Files\\Tervane's Lab\\Orvelle Math\"");
  std::vector<std::string> made;
  for (const std::string& erase : EraseDirectories()) {
    if (std::find(before.begin(), before.end(), erase) == before.end()) made.push_back(erase);
  }
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(ReadWholeFile(JoinTestPath(made[0], "erase_me.exe")), ReadWholeFile(OlderFakeSetup()));
  ExpectOnlyAdministrators(made[0]);
  // A second copy gets a directory of its own.
  std::string second;
  ASSERT_TRUE(CreateEraseDirectory(second));
  EXPECT_NE(second, made[0]);
  ExpectOnlyAdministrators(second);
  // A later interactive Setup removes what is left of both; nothing is left in the user's
  // temporary folder either.
  WaitForFile(trace.path);
  Sleep(300);  // the fake copy has ended
  RemoveLeftEraseCopies();
  for (const std::string& erase : {made[0], second}) EXPECT_FALSE(PathExists(erase)) << erase;
}

TEST(LaunchSelfErase, StartsNothingWhenSetupCannotBeCopied) {
  SetupContext context;
  std::string missing = JoinTestPath(FreshTestDir("self_missing"), "Setup.exe");
  context.ownPath = missing;
  context.background = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 50, 50, nullptr);
  TraceFile trace;
  EXPECT_FALSE(LaunchSelfErase(context, "C:\\x\\Tervane's Lab\\Orvelle Math"));
  EXPECT_TRUE(IsWindow(context.background));
  Sleep(300);
  EXPECT_FALSE(PathExists(trace.path));
  DestroyWindow(context.background);
}

// ---- installed items -----------------------------------------------------------------------

constexpr const char* kExplorerKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";

// The known folders the removal asks for, pointed at folders of the test through the values
// the shell reads them from ("User Shell Folders"), and restored after; the "Shell Folders"
// values, which the shell rewrites as it answers, are restored too.
struct TestShellFolders {
  std::vector<std::unique_ptr<RegistryValueGuard>> guards;
  std::string root;

  explicit TestShellFolders(const std::string& testRoot) : root(testRoot) {
    for (const char* name : {"Programs", "AppData", "Desktop"}) {
      const std::string common = std::string("Common ") + name;
      for (const char* key : {"Shell Folders", "User Shell Folders"}) {
        const std::string subkey = std::string(kExplorerKey) + key;
        guards.push_back(std::make_unique<RegistryValueGuard>(HKEY_LOCAL_MACHINE, subkey.c_str(),
                                                              common.c_str()));
        guards.push_back(
            std::make_unique<RegistryValueGuard>(HKEY_CURRENT_USER, subkey.c_str(), name));
      }
      guards[guards.size() - 2]->Set(root + "\\all\\" + name);
      guards[guards.size() - 1]->Set(root + "\\user\\" + name);
    }
  }
  ~TestShellFolders() {
    while (!guards.empty()) guards.pop_back();  // restored in reverse order
  }
  TestShellFolders(const TestShellFolders&) = delete;
  TestShellFolders& operator=(const TestShellFolders&) = delete;
};

TEST(RemoveInstalledItems, RemovesMenusDataFolderDesktopLinksAndTheHelpFile) {
  std::string root = FreshTestDir("items");
  TestShellFolders folders(root);
  const std::string all = root + "\\all";
  const std::string user = root + "\\user";
  for (const std::string& menu : {all, user}) {
    std::string suite = menu + "\\Programs\\Tervane's Lab\\Orvelle Math";
    CreatePathDirectories((suite + "\\x").c_str());
    WriteTextFile(JoinTestPath(suite, "Graphing Calculator.lnk"), "link");
    WriteTextFile(JoinTestPath(suite, "Uninstall or Repair.lnk"), "link");
    CreatePathDirectories((menu + "\\Desktop\\x").c_str());
    for (const char* link : {"Orvelle Math.lnk", "Graphing Calculator.lnk", "Matrix Evaluator.lnk",
                             "Notes.txt"}) {
      WriteTextFile(menu + "\\Desktop\\" + link, "x");
    }
    CreatePathDirectories((menu + "\\AppData\\Orvelle Math\\x").c_str());
    WriteTextFile(menu + "\\AppData\\Orvelle Math\\data.txt", "data");
  }
  // The user's maker folder holds another product: it stays.
  CreatePathDirectories((user + "\\Programs\\Tervane's Lab\\Other Tool\\x").c_str());
  std::string install = JoinTestPath(root, "install");
  CreateDirectoryA(install.c_str(), nullptr);
  WriteTextFile(JoinTestPath(install, "Help.chm"), "help");

  SetupContext context;
  context.ownDirectory = install;
  RemoveInstalledItems(context);

  EXPECT_FALSE(PathExists(all + "\\Programs\\Tervane's Lab"));
  EXPECT_TRUE(PathExists(all + "\\Programs"));
  EXPECT_FALSE(PathExists(user + "\\Programs\\Tervane's Lab\\Orvelle Math"));
  EXPECT_TRUE(PathExists(user + "\\Programs\\Tervane's Lab\\Other Tool"));
  EXPECT_FALSE(PathExists(all + "\\AppData\\Orvelle Math"));
  EXPECT_TRUE(PathExists(user + "\\AppData\\Orvelle Math\\data.txt"));  // looked up all users first
  for (const std::string& menu : {all, user}) {
    EXPECT_FALSE(PathExists(menu + "\\Desktop\\Orvelle Math.lnk")) << menu;
    EXPECT_FALSE(PathExists(menu + "\\Desktop\\Graphing Calculator.lnk")) << menu;
    EXPECT_FALSE(PathExists(menu + "\\Desktop\\Matrix Evaluator.lnk")) << menu;
    EXPECT_TRUE(PathExists(menu + "\\Desktop\\Notes.txt")) << menu;
  }
  EXPECT_FALSE(PathExists(JoinTestPath(install, "Help.chm")));
  EXPECT_TRUE(PathExists(install));
}

}  // namespace
