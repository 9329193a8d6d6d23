// The real Setup.exe driven from outside, each test in a Wine prefix of its own (see
// tests/support/in_fresh_prefix.sh): a fresh installation with its entry in Windows' list of
// installed programs, the pages' rules, removal and self-erase, the single-instance rule,
// upgrades over older and newer installations, one installation seen by the 32-bit and the
// 64-bit Setup, and the erase mode's refusals.
//
// The files are this build's unless ORVELLE_SETUP_FILES names a Bin folder with another
// build's (see SuiteFile): that is how the 32-bit release is run from this 64-bit driver in a
// 64-bit prefix, where Setup runs under WOW64. Setup names the registry views of its keys and
// takes the shell folders from the known folders, so the driver looks in the same places for
// either build. The installation itself still goes to "<drive>:\Program Files", the 64-bit
// programs' folder, because Setup names that folder literally and the file system redirector
// only turns System32 into SysWOW64 for a 32-bit program; "Program Files (x86)" gets nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "resources/setup_resources.h"
#include "tests/setup/setup_driver_win32.h"
#include "tests/setup/uninstall_entry_check_win32.h"
#include "tests/support/program_process_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr long kEraseExitCode = -99;
constexpr DWORD kEraseTimeout = 40000;  // the copy allows itself about ten seconds, plus work

const char* const kInstalledFiles[] = {"Calculator.exe", "Matrix.exe", "Help.chm",
                                       "License.txt", "Setup.exe"};

std::string ReleaseSetup() { return SuiteFile("Setup.exe", SETUP_EXE); }

// A 64-bit Calculator.exe: this build's, or the one in the folder ORVELLE_REFERENCE_DIR names
// (a Windows path) where this build's files are out of reach.
std::string SixtyFourBitCalculator() {
  char directory[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("ORVELLE_REFERENCE_DIR", directory, sizeof directory);
  if (length > 0 && length < sizeof directory) return std::string(directory) + "\\Calculator.exe";
  return BuildFile(CALCULATOR_EXE);
}

// The suite's files that Setup carries, with the build's own paths.
const struct {
  const char* name;
  const char* builtPath;
} kCarriedFiles[] = {{"Calculator.exe", CALCULATOR_EXE},
                     {"Matrix.exe", MATRIX_EXE},
                     {"Help.chm", HELP_FILE},
                     {"License.txt", LICENSE_FILE}};

// The folders as Setup finds them: the shell's known folders, the same for either build.
std::string MenuFolder() { return ShellFolder("Programs") + "\\Tervane's Lab\\Orvelle Math"; }

std::string DesktopLink() { return ShellFolder("Desktop") + "\\Orvelle Math.lnk"; }

// How many entries of Windows' list of installed programs are the suite's.
long SuiteEntries() {
  long count = 0;
  for (const std::string& name : InstalledProgramNames()) count += name == "Orvelle Math";
  return count;
}

// The size of the installed files in KiB, rounded up.
long long InstalledKibibytes(const std::string& directory) {
  long long bytes = 0;
  for (const char* name : kInstalledFiles) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (GetFileAttributesExA((directory + "\\" + name).c_str(), GetFileExInfoStandard, &data)) {
      bytes += (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
  }
  return (bytes + 1023) / 1024;
}

// The suite's entry as the registry holds it: in the 64-bit view, whichever build wrote it.
void ExpectSuiteEntry(const std::string& directory) {
  ExpectUninstallEntry(kUninstallEntryKey, directory, InstalledKibibytes(directory));
}

// What each processorArchitecture attribute of a manifest says, in order and in lower case
// (Windows reads them without regard to case: "X86" is "x86").
std::vector<std::string> ManifestArchitectures(const std::string& manifest) {
  const std::string attribute = "processorArchitecture=\"";
  std::vector<std::string> values;
  for (size_t at = manifest.find(attribute); at != std::string::npos;
       at = manifest.find(attribute, at + 1)) {
    size_t start = at + attribute.size();
    std::string value = manifest.substr(start, manifest.find('"', start) - start);
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    values.push_back(value);
  }
  return values;
}

// An environment variable of this process (and so of the programs it starts) changed while the
// record lives.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const char* value) : name_(name) {
    char old[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(name, old, sizeof old);
    had_ = length > 0 && length < sizeof old;
    if (had_) old_ = old;
    SetEnvironmentVariableA(name, value);
  }
  ~EnvironmentOverride() { SetEnvironmentVariableA(name_, had_ ? old_.c_str() : nullptr); }
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// The names in a directory (UTF-8), "." and ".." left out.
std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Utf16(directory + "\\*").c_str(), &found);
  for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
    std::string name = Utf8(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  }
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  return names;
}

// A text value of the suite's entry in the 64-bit view, as UTF-8; "" when it is not there.
std::string EntryText(const char* name) {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, Utf16(kUninstallEntryKey).c_str(), 0,
                    KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
    return "";
  }
  wchar_t value[1024] = {};
  DWORD bytes = sizeof value - sizeof(wchar_t);
  DWORD type = 0;
  LONG result = RegQueryValueExW(key, Utf16(name).c_str(), nullptr, &type,
                                 reinterpret_cast<BYTE*>(value), &bytes);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_SZ ? Utf8(value) : "";
}

// The erase copies' directories in the program data folder (see setup/uninstall.h).
std::vector<std::string> EraseDirectories() {
  const std::string data = KnownFolderPath(FOLDERID_ProgramData);
  std::vector<std::string> found;
  for (const std::string& name : DirectoryEntries(data)) {
    if (name.compare(0, 19, "Orvelle Math erase ") == 0) found.push_back(data + "\\" + name);
  }
  return found;
}

// The files Windows is to delete at its next start (PendingFileRenameOperations), as one text.
std::string PendingDeletions() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return "";
  }
  std::wstring value(32768, L'\0');
  DWORD bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  LONG result = RegQueryValueExW(key, L"PendingFileRenameOperations", nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(&value[0]), &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return "";
  value.resize(bytes / sizeof(wchar_t));
  for (wchar_t& c : value) {
    if (c == L'\0') c = L'\n';
  }
  return Utf8(value);
}

// The user's temporary folder as Windows gives it to the user's programs: the TEMP and TMP
// values of HKEY_CURRENT_USER\Environment, and this process's variables, which the programs
// it starts inherit.
void UseTemporaryFolder(const std::string& folder) {
  std::wstring wide = Utf16(folder);
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, L"Environment", 0, nullptr, 0,
                                           KEY_SET_VALUE, nullptr, &key, nullptr));
  for (const wchar_t* name : {L"TEMP", L"TMP"}) {
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    ASSERT_TRUE(SetEnvironmentVariableW(name, wide.c_str()));
  }
  RegCloseKey(key);
}

class SetupEndToEnd : public testing::Test {
 protected:
  std::string installation = InstallationIn(DefaultBaseDirectory());

  void SetUp() override {
    // Another build's files must all be there (a missing one would only show as a
    // mismatch), in a build's Bin folder, where Setup does not see an installation.
    std::string directory = SuiteFilesDirectory();
    if (directory.empty()) return;
    ASSERT_NE(std::string::npos, (directory + "\\").find("\\Bin\\"))
        << kSuiteFilesVariable << " must name a Bin folder: " << directory;
    for (const char* name : kInstalledFiles) {
      ASSERT_TRUE(PathExists(directory + "\\" + name)) << directory << "\\" << name;
    }
  }

  void ExpectInstalled(const std::string& directory) {
    for (const auto& file : kCarriedFiles) {
      SCOPED_TRACE(file.name);
      EXPECT_TRUE(
          SameBytes(directory + "\\" + file.name, SuiteFile(file.name, file.builtPath)));
    }
    EXPECT_TRUE(SameBytes(directory + "\\Setup.exe", ReleaseSetup()));
  }

  // Starts the installed Setup without arguments, presses Remove and waits for the
  // self-erase copy to finish; its exit code.
  long RemoveThroughInstalledSetup() {
    SetupRun setup;
    EXPECT_TRUE(setup.Start(installation + "\\Setup.exe", ""));
    HWND page = setup.WaitForPage(kRemovalHeading);
    if (!page) return 1;
    EXPECT_EQ("Uninstall | Orvelle Math 1.41", WindowText(page));
    Click(page, IDOK);
    EXPECT_EQ(0, setup.WaitForExit());
    return WaitForEraseCopy();
  }

  // Runs the removal command of the suite's entry (Settings, Apps: Uninstall), presses Remove
  // and waits for the erase copy; its exit code.
  long RemoveThroughEntry() {
    const std::string command = EntryText("UninstallString");
    const std::string suffix = "\" /repair_or_remove";
    EXPECT_EQ(0u, command.find('"'));
    EXPECT_NE(std::string::npos, command.find(suffix));
    SetupRun setup;
    EXPECT_TRUE(setup.Start(command.substr(1, command.find(suffix) - 1), " /repair_or_remove"));
    HWND page = setup.WaitForPage(kRemovalHeading);
    if (!page) return 1;
    Click(page, IDOK);
    EXPECT_EQ(0, setup.WaitForExit());
    return WaitForEraseCopy();
  }

  long WaitForEraseCopy() {
    std::vector<DWORD> copies;
    PumpUntil([&] { return !(copies = ProcessesNamed("erase_me.exe")).empty(); }, 10000);
    if (copies.empty()) return 1;
    DWORD code = 1;
    EXPECT_TRUE(WaitUntilGone(copies.front(), kEraseTimeout, &code));
    return static_cast<long>(code);
  }
};

TEST_F(SetupEndToEnd, FreshInstallLaysDownFilesShortcutsAndStartsCalculator) {
  EXPECT_EQ("1.4.1.0", FileVersionOf(ReleaseSetup()));
  std::string manifest = ManifestOf(ReleaseSetup());
  // Setup asks for administrator rights: it writes to the programs' folder, all users' menu
  // and the machine's registry, which an ordinary user's process cannot.
  EXPECT_EQ("", ManifestProblems(manifest, "Setup", "requireAdministrator"));
  // The manifest names the program's own processor for it and for the controls it binds to:
  // a mismatch stops the program from loading on Windows.
  WORD machine = ProgramMachine(ReleaseSetup());
  ASSERT_TRUE(machine == IMAGE_FILE_MACHINE_I386 || machine == IMAGE_FILE_MACHINE_AMD64) << machine;
  const char* architecture = machine == IMAGE_FILE_MACHINE_I386 ? "x86" : "amd64";
  EXPECT_EQ(std::vector<std::string>(2, architecture), ManifestArchitectures(manifest));

  InstallChoices choices;
  choices.runCalculator = true;
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), choices));
  ExpectInstalled(installation);
  // One entry in Windows' list of installed programs, which Settings shows under Apps.
  EXPECT_EQ(1, SuiteEntries());
  ExpectSuiteEntry(installation);
  // A 32-bit Setup too installs in "Program Files" itself (see the top of this file), and
  // neither kind leaves anything in the 32-bit programs' folder of 64-bit Windows.
  if (!ProgramFilesX86().empty()) {
    EXPECT_FALSE(PathExists(ProgramFilesX86() + "\\Tervane's Lab"));
  }

  struct {
    const char* link;
    const char* target;
    const char* arguments;
    const char* description;
  } const shortcuts[] = {
      {"Graphing Calculator.lnk", "Calculator.exe", "", "Tervane's Orvelle Math | Calculator"},
      {"Matrix Evaluator.lnk", "Matrix.exe", "", "Tervane's Orvelle Math | Matrix"},
      {"Help for Orvelle Math.lnk", "Help.chm", "", "Help Documentation for Orvelle Math"},
      {"Uninstall or Repair.lnk", "Setup.exe", "/repair_or_remove",
       "Uninstall or Repair Orvelle Math"}};
  for (const auto& expected : shortcuts) {
    SCOPED_TRACE(expected.link);
    ShortcutInfo link = ReadShortcut(MenuFolder() + "\\" + expected.link);
    ASSERT_TRUE(link.found);
    EXPECT_EQ(0, lstrcmpiA((installation + "\\" + expected.target).c_str(), link.target.c_str()))
        << link.target;
    EXPECT_EQ(expected.arguments, link.arguments);
    EXPECT_EQ(expected.description, link.description);
  }
  ShortcutInfo desktop = ReadShortcut(DesktopLink());
  ASSERT_TRUE(desktop.found);
  EXPECT_EQ(0, lstrcmpiA((installation + "\\Calculator.exe").c_str(), desktop.target.c_str()));
  EXPECT_EQ("Tervane's Orvelle Math Suite", desktop.description);

  std::vector<DWORD> calculators;
  ASSERT_TRUE(PumpUntil(
      [&] { return !(calculators = ProcessesOfImage(installation + "\\Calculator.exe")).empty(); },
      20000));
  EXPECT_NE(std::string::npos, CommandLineOf(calculators.front()).find("/firstrun"));
  // Started by the desktop shell for its user, not by Setup with its administrator rights.
  EXPECT_EQ(0, lstrcmpiA("explorer.exe", ParentFileNameOf(calculators.front()).c_str()))
      << ParentFileNameOf(calculators.front());
  EndProcess(calculators.front());
}

TEST_F(SetupEndToEnd, NoDesktopShortcutNoCalculatorAndTheBaseIsTrimmed) {
  InstallChoices choices;
  choices.base = "C:\\Orvelle Base\\\\  ";
  choices.desktopShortcut = false;
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), choices));
  ExpectInstalled(InstallationIn("C:\\Orvelle Base"));
  ExpectSuiteEntry(InstallationIn("C:\\Orvelle Base"));
  EXPECT_FALSE(PathExists(DesktopLink()));
  EXPECT_TRUE(ReadShortcut(MenuFolder() + "\\Graphing Calculator.lnk").found);
  PumpFor(1500);
  EXPECT_TRUE(ProcessesNamed("Calculator.exe").empty());
}

TEST_F(SetupEndToEnd, LicenceWaitsThreeSecondsAndOpensAgainAfterPrev) {
  SetupRun setup;
  ASSERT_TRUE(setup.Start(ReleaseSetup(), ""));
  HWND page = setup.WaitForPage(kWelcomeHeading);
  ASSERT_TRUE(page);
  EXPECT_EQ("Installing Orvelle Math 1.41", WindowText(page));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Click(page, IDOK);
    page = setup.WaitForPage(kLicenseHeading);
    ASSERT_TRUE(page);
    DWORD shown = GetTickCount();
    HWND accept = GetDlgItem(page, IDC_LICENSE_ACCEPT);
    EXPECT_FALSE(IsWindowEnabled(accept));
    EXPECT_EQ(0u, ItemText(page, IDC_LICENSE_ACCEPT).find("Wait "));
    // Enter presses the default button, which the countdown keeps disabled: nothing happens.
    PostMessageA(page, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(page, WM_KEYUP, VK_RETURN, 0);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(accept) != FALSE; }, 8000));
    EXPECT_GE(GetTickCount() - shown, 2500u);
    EXPECT_EQ("YES, I Agree", ItemText(page, IDC_LICENSE_ACCEPT));
    Click(page, IDC_LICENSE_ACCEPT);
    page = setup.WaitForPage(kSettingsHeading);
    ASSERT_TRUE(page);
    EXPECT_EQ(DefaultBaseDirectory(), ItemText(page, IDC_BASE_DIRECTORY));
    Click(page, IDCANCEL);  // Prev: the licence page again, with a new countdown
  }
  page = setup.WaitForPage(kLicenseHeading);
  ASSERT_TRUE(page);
  Click(page, IDCANCEL);
  EXPECT_EQ(0, setup.WaitForExit());
  EXPECT_FALSE(PathExists(installation));
}

TEST_F(SetupEndToEnd, ABaseThatCannotBeUsedIsRefusedAndSettingsShowAgain) {
  SetupRun setup;
  ASSERT_TRUE(setup.Start(ReleaseSetup(), ""));
  HWND page = ReachSettingsPage(setup);
  ASSERT_TRUE(page);
  // A file where a folder would have to be: nothing can be created below it.
  WriteTextFile("C:\\blocked", "not a folder");
  const char* const kAccessDenied =
      "You do not have permission to write to the specified folder.\n"
      "Access was denied by the operating system";
  // A base that is not a full path would install relative to Setup's current folder.
  const char* const kNotAFullPath =
      "Please enter the full path of a folder, with its drive,\nfor example C:\\Program Files";
  const struct {
    const char* base;
    const char* caption;
    const char* text;
  } refused[] = {{"C:\\blocked", "Access Denied", kAccessDenied},
                 {"Q:\\no drive here", "Access Denied", kAccessDenied},
                 {"Apps", "Installation Folder", kNotAFullPath},
                 {"C:Apps", "Installation Folder", kNotAFullPath},
                 {"\\Apps", "Installation Folder", kNotAFullPath},
                 {"  ", "Installation Folder", kNotAFullPath}};
  for (const auto& entry : refused) {
    SCOPED_TRACE(entry.base);
    page = setup.WaitForPage(kSettingsHeading);
    ASSERT_TRUE(page);
    SetItemText(page, IDC_BASE_DIRECTORY, entry.base);
    Click(page, IDOK);
    HWND box = setup.WaitForBox(entry.caption);
    ASSERT_TRUE(box);
    EXPECT_EQ(entry.text, MessageBoxText(box));
    Click(box, IDOK);
  }
  page = setup.WaitForPage(kSettingsHeading);
  ASSERT_TRUE(page);
  EXPECT_EQ(DefaultBaseDirectory(), ItemText(page, IDC_BASE_DIRECTORY));
  Click(page, IDCANCEL);
  page = setup.WaitForPage(kLicenseHeading);
  ASSERT_TRUE(page);
  Click(page, IDCANCEL);
  EXPECT_EQ(0, setup.WaitForExit());
  EXPECT_FALSE(PathExists("C:\\Apps"));
  EXPECT_FALSE(PathExists("C:\\Tervane's Lab"));
}

// Setup started from its installation with Calculator.exe gone runs the wizard and finds
// itself as the installed Setup: the files it installs must stay, with nothing left erasing
// them once it has ended.
TEST_F(SetupEndToEnd, SetupRunFromItsInstallationKeepsWhatItInstalls) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  ASSERT_TRUE(DeleteFileA((installation + "\\Calculator.exe").c_str()));
  InstallChoices again;
  again.desktopShortcut = false;
  ASSERT_TRUE(InstallThrough(installation + "\\Setup.exe", again));
  // Whatever erase copy there was has had its time.
  PumpFor(3000);
  std::vector<DWORD> copies = ProcessesNamed("erase_me.exe");
  for (DWORD copy : copies) EXPECT_TRUE(WaitUntilGone(copy, kEraseTimeout, nullptr));
  ExpectInstalled(installation);
  EXPECT_TRUE(ReadShortcut(MenuFolder() + "\\Graphing Calculator.lnk").found);
}

// A removal runs only from an installation of the suite: from a folder of the user's that
// merely holds the programs, every way in says so and changes nothing, here or elsewhere.
TEST_F(SetupEndToEnd, RemovalOutsideAnInstallationChangesNothing) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  const std::string tools = "C:\\Tools";
  CreateDirectoryA(tools.c_str(), nullptr);
  for (const auto& file : kCarriedFiles) {
    if (std::string(file.name) == "Help.chm") continue;
    ASSERT_TRUE(CopyFileA(SuiteFile(file.name, file.builtPath).c_str(),
                          (tools + "\\" + file.name).c_str(), FALSE));
  }
  ASSERT_TRUE(CopyFileA(ReleaseSetup().c_str(), (tools + "\\Setup.exe").c_str(), FALSE));
  WriteTextFile(tools + "\\Help.chm", "the user's own");

  for (const char* arguments : {"", " /repair_or_remove", " /remove_for_upgrade "}) {
    SCOPED_TRACE(arguments);
    SetupRun setup;
    ASSERT_TRUE(setup.Start(tools + "\\Setup.exe", arguments));
    HWND box = setup.WaitForBox("Uninstall Error");
    ASSERT_TRUE(box);
    EXPECT_EQ("Orvelle Math is not installed in this folder:\nC:\\Tools\n\nNothing has been removed.",
              MessageBoxText(box));
    Click(box, IDOK);
    EXPECT_EQ(1, setup.WaitForExit());
  }
  EXPECT_EQ("the user's own", ReadWholeFile(tools + "\\Help.chm"));
  EXPECT_TRUE(PathExists(tools + "\\Setup.exe"));
  EXPECT_TRUE(ReadShortcut(MenuFolder() + "\\Graphing Calculator.lnk").found);
  EXPECT_TRUE(ReadShortcut(DesktopLink()).found);
  ExpectInstalled(installation);
  EXPECT_TRUE(ProcessesNamed("erase_me.exe").empty());
}

// The erase copy cannot be written (here: the program data folder, where its directory would
// be made, is a file): the removal says so and ends with a failure, instead of reporting
// nothing with the files still there.
TEST_F(SetupEndToEnd, RemovalThatCannotStartItsEraseCopySaysSo) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  WriteTextFile("C:\\blocked data", "not a folder");
  for (REGSAM view : kSetupKeyViews) {
    for (const char* folders : {"Shell Folders", "User Shell Folders"}) {
      const std::string subkey =
          std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\") + folders;
      HKEY key;
      ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, nullptr, 0,
                                               KEY_SET_VALUE | view, nullptr, &key, nullptr));
      const char blocked[] = "C:\\blocked data";
      RegSetValueExA(key, "Common AppData", 0, REG_SZ, reinterpret_cast<const BYTE*>(blocked),
                     sizeof blocked);
      RegCloseKey(key);
    }
  }
  SetupRun setup;
  ASSERT_TRUE(setup.Start(installation + "\\Setup.exe", " /repair_or_remove"));
  HWND page = setup.WaitForPage(kRemovalHeading);
  ASSERT_TRUE(page);
  Click(page, IDOK);
  HWND box = setup.WaitForBox("Uninstall Error");
  ASSERT_TRUE(box);
  EXPECT_EQ("Setup could not start the removal of the folder\n" + installation +
                "\n\nThe folder and its files were left in place.",
            MessageBoxText(box));
  Click(box, IDOK);
  EXPECT_EQ(1, setup.WaitForExit());
  EXPECT_TRUE(PathExists(installation + "\\Setup.exe"));
  EXPECT_TRUE(ProcessesNamed("erase_me.exe").empty());
  EXPECT_EQ(1, SuiteEntries());  // still listed for another try
}

TEST_F(SetupEndToEnd, RemovalFromTheInstallationErasesItAndItsTraces) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  ASSERT_TRUE(PathExists(DesktopLink()));
  ASSERT_EQ(1, SuiteEntries());
  // Earlier versions' registry keys, with a subkey, where a 32-bit and a 64-bit Setup wrote
  // them: each in the registry view of its own kind.
  for (REGSAM view : kSetupKeyViews) ASSERT_TRUE(WriteInstallPathKey(view, installation));

  EXPECT_EQ(kEraseExitCode, RemoveThroughInstalledSetup());
  EXPECT_FALSE(PathExists(installation));
  EXPECT_FALSE(PathExists(DefaultBaseDirectory() + "\\Tervane's Lab"));
  EXPECT_TRUE(PathExists(DefaultBaseDirectory()));
  EXPECT_FALSE(PathExists(MenuFolder()));
  EXPECT_FALSE(PathExists(DesktopLink()));
  EXPECT_EQ(0, SuiteEntries());
  for (REGSAM view : kSetupKeyViews) {
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, view)) << view;
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view)) << view;
  }
}

// The installation's Calculator runs as a 64-bit program here, whichever Setup is tested: a
// 32-bit Setup on 64-bit Windows must find it too, though it cannot list a 64-bit process's
// modules.
TEST_F(SetupEndToEnd, RemovalEndsTheInstallationsProgramsOnly) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  const std::string calculator64 = SixtyFourBitCalculator();
  ASSERT_EQ(IMAGE_FILE_MACHINE_AMD64, ProgramMachine(calculator64)) << calculator64;
  ASSERT_TRUE(CopyFileA(calculator64.c_str(), (installation + "\\Calculator.exe").c_str(), FALSE));
  CreateDirectoryA("C:\\Elsewhere", nullptr);
  ASSERT_TRUE(CopyFileA(SuiteFile("Calculator.exe", CALCULATOR_EXE).c_str(),
                        "C:\\Elsewhere\\Calculator.exe", FALSE));
  SetupRun installed;
  SetupRun elsewhere;
  ASSERT_TRUE(installed.Start(installation + "\\Calculator.exe", ""));
  ASSERT_TRUE(elsewhere.Start("C:\\Elsewhere\\Calculator.exe", ""));
  PumpFor(2000);

  EXPECT_EQ(kEraseExitCode, RemoveThroughInstalledSetup());
  EXPECT_EQ(0, installed.WaitForExit(1000));  // ended by the removal with exit code 0
  EXPECT_EQ(-1, elsewhere.WaitForExit(500));  // still running
  EXPECT_FALSE(PathExists(installation));
}

TEST_F(SetupEndToEnd, ASecondSetupWhileOneRunsEndsSilently) {
  SetupRun first;
  ASSERT_TRUE(first.Start(ReleaseSetup(), ""));
  HWND page = first.WaitForPage(kWelcomeHeading);
  ASSERT_TRUE(page);
  SetupRun second;
  ASSERT_TRUE(second.Start(ReleaseSetup(), ""));
  EXPECT_EQ(0, second.WaitForExit(10000));
  Click(page, IDCANCEL);
  EXPECT_EQ(0, first.WaitForExit());
}

TEST_F(SetupEndToEnd, AnOlderInstallationIsRemovedThroughItsOwnSetup) {
  ASSERT_TRUE(InstallThrough(BuildFile(SETUP_OLDER_EXE), InstallChoices()));
  ASSERT_EQ(OLDER_SETUP_VERSION, FileVersionOf(installation + "\\Setup.exe"));
  ASSERT_EQ(1, SuiteEntries());
  WriteTextFile(installation + "\\left by the old version.txt", "x");

  InstallChoices choices;
  choices.desktopShortcut = false;
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), choices));
  EXPECT_EQ(THIS_SETUP_VERSION, FileVersionOf(installation + "\\Setup.exe"));
  ExpectInstalled(installation);
  EXPECT_FALSE(PathExists(installation + "\\left by the old version.txt"));
  EXPECT_FALSE(PathExists(DesktopLink()));  // the old Setup removed its own desktop shortcut
  EXPECT_TRUE(ReadShortcut(MenuFolder() + "\\Uninstall or Repair.lnk").found);
  // The old Setup took its entry away and the new one wrote its own.
  EXPECT_EQ(1, SuiteEntries());
  ExpectSuiteEntry(installation);
}

// The release is the 32-bit Setup, and the tests use the 64-bit build's: both find the same
// installation, shortcuts and entry. Installed by the Setup under test (the release when
// ORVELLE_SETUP_FILES names it), then installed again by this build's own Setup, which finds
// that installation and removes it through its Setup first: one installation, one set of menu
// shortcuts and one entry in Windows' list of installed programs remain.
TEST_F(SetupEndToEnd, OneInstallationIsSeenByBothBuilds) {
  const std::string buildSetup = BuildSetupFile(SETUP_EXE);
  ASSERT_EQ(IMAGE_FILE_MACHINE_AMD64, ProgramMachine(buildSetup)) << buildSetup;
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  ASSERT_TRUE(PathExists(DesktopLink()));
  ASSERT_EQ(1, SuiteEntries());
  WriteTextFile(installation + "\\left by the first Setup.txt", "x");

  InstallChoices choices;
  choices.desktopShortcut = false;
  ASSERT_TRUE(InstallThrough(buildSetup, choices));
  EXPECT_TRUE(SameBytes(installation + "\\Setup.exe", buildSetup));
  EXPECT_FALSE(PathExists(installation + "\\left by the first Setup.txt"));
  EXPECT_FALSE(PathExists(DesktopLink()));  // the first Setup removed its own desktop shortcut
  EXPECT_EQ(1, SuiteEntries());
  ExpectSuiteEntry(installation);
  std::vector<std::string> links;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((MenuFolder() + "\\*.lnk").c_str(), &found);
  for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
    links.push_back(found.cFileName);
  }
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  EXPECT_EQ(4u, links.size());
  EXPECT_EQ(0, lstrcmpiA((installation + "\\Setup.exe").c_str(),
                         ReadShortcut(MenuFolder() + "\\Uninstall or Repair.lnk").target.c_str()));
  // Nothing in the user's own menu: the menu of all users serves both builds.
  EXPECT_FALSE(PathExists(KnownFolderPath(FOLDERID_Programs) + "\\Tervane's Lab"));
}

TEST_F(SetupEndToEnd, ANewerInstallationIsKeptWhenTheUserSaysSo) {
  ASSERT_TRUE(InstallThrough(BuildFile(SETUP_NEWER_EXE), InstallChoices()));
  SetupRun setup;
  ASSERT_TRUE(setup.Start(ReleaseSetup(), ""));
  HWND page = ReachSettingsPage(setup);
  ASSERT_TRUE(page);
  Click(page, IDOK);
  HWND box = setup.WaitForBox("YOU HAVE A NEWER VERSION!!");
  ASSERT_TRUE(box);
  EXPECT_EQ(
      "You seem to have a newer version of\nOrvelle Math installed.\n\n"
      "Do you want to keep it instead?",
      MessageBoxText(box));
  Click(box, IDYES);
  EXPECT_EQ(0, setup.WaitForExit());
  EXPECT_EQ(NEWER_SETUP_VERSION, FileVersionOf(installation + "\\Setup.exe"));
  EXPECT_TRUE(ReadShortcut(DesktopLink()).found);
}

// Windows looks for a DLL that it does not know in the program's own folder first, and Setup
// runs with administrator rights from wherever it was downloaded to: Setup imports only DLLs
// that Windows knows (they always come from the system folder) and loads any other itself, from
// the system folder. Read from the file: under Wine a planted DLL cannot show it, since Wine's
// own advapi32 imports version.dll, which an override that makes Wine search the program's
// folder first would then take from beside any program.
TEST_F(SetupEndToEnd, SetupImportsOnlyDllsThatWindowsKnows) {
  const char* const known[] = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
                               "ole32.dll",    "oleaut32.dll", "shell32.dll", "user32.dll"};
  const std::vector<std::string> imported = ImportedDlls(ReleaseSetup());
  EXPECT_FALSE(imported.empty());
  for (const std::string& dll : imported) {
    bool isKnown = false;
    for (const char* name : known) isKnown = isKnown || lstrcmpiA(dll.c_str(), name) == 0;
    EXPECT_TRUE(isKnown) << dll;
  }
}

TEST_F(SetupEndToEnd, MalformedOrForeignEraseCommandsDeleteNothing) {
  CreateDirectoryA("C:\\Precious", nullptr);
  WriteTextFile("C:\\Precious\\keep.txt", "keep me");
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {" /erase_me C:\\Precious",
       "Invalid out-of-process command line - no leading quotation mark"},
      {" /erase_me \"C:\\Precious", "Invalid out-of-process command line - no trailing quotation mark"},
      {" /erase_me \"C:\\Precious\"", "Invalid out-of-process directory \"C:\\Precious\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    SetupRun setup;
    ASSERT_TRUE(setup.Start(ReleaseSetup(), c.arguments));
    HWND box = setup.WaitForBox("Uninstall Error");
    ASSERT_TRUE(box);
    EXPECT_EQ(c.message, MessageBoxText(box));
    Click(box, IDOK);
    EXPECT_EQ(kEraseExitCode, setup.WaitForExit(10000));
    EXPECT_TRUE(PathExists("C:\\Precious\\keep.txt"));
  }
}

// A user whose name lies outside the Western code page of the system (here Greek, under code
// page 1252): the temporary folder that Setup's removal uses holds Greek letters. The suite is
// installed and removed completely: folder, menu and entry go.
TEST_F(SetupEndToEnd, AGreekTemporaryFolderTakesPartInAWholeRemoval) {
  const std::string user = "C:\\users\\\xCE\x93\xCE\xB9\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82";
  const std::string temp = user + "\\Temp";
  ASSERT_TRUE(CreateDirectoryW(Utf16(user).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(Utf16(temp).c_str(), nullptr));
  UseTemporaryFolder(temp);
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  ExpectInstalled(installation);
  ASSERT_EQ(1, SuiteEntries());

  const std::vector<std::string> before = EraseDirectories();
  EXPECT_EQ(kEraseExitCode, RemoveThroughInstalledSetup());
  EXPECT_FALSE(PathExists(installation));
  EXPECT_FALSE(PathExists(DefaultBaseDirectory() + "\\Tervane's Lab"));
  EXPECT_FALSE(PathExists(MenuFolder()));
  EXPECT_FALSE(PathExists(DesktopLink()));
  EXPECT_EQ(0, SuiteEntries());
  // Nothing of the suite in the temporary folder: the erase copy ran from a directory of its
  // own that only administrators may write (see the operation tests for its access list),
  // which it marks for deletion at the next start of Windows ...
  EXPECT_EQ(std::vector<std::string>(), DirectoryEntries(temp));
  std::vector<std::string> made;
  for (const std::string& erase : EraseDirectories()) {
    if (std::find(before.begin(), before.end(), erase) == before.end()) made.push_back(erase);
  }
  ASSERT_EQ(1u, made.size());
  EXPECT_NE(std::string::npos, PendingDeletions().find(made[0] + "\\erase_me.exe"));
  // ... and the next Setup removes at once.
  SetupRun next;
  ASSERT_TRUE(next.Start(ReleaseSetup(), ""));
  HWND page = next.WaitForPage(kWelcomeHeading);
  ASSERT_TRUE(page);
  Click(page, IDCANCEL);
  EXPECT_EQ(0, next.WaitForExit());
  EXPECT_EQ(std::vector<std::string>(), EraseDirectories());
}

// The Japanese code page 932 (Shift-JIS, whose second bytes include 0x5C, the backslash): the
// base directory "C:\\\u4e00\u89a7\u8868" (\u8868 is 0x95 0x5C there), typed into the
// Settings page as UTF-16. The suite lands in exactly <base>\Tervane's Lab\Orvelle Math, its
// entry says so, nothing stray is made beside the base, and the removal takes everything.
TEST_F(SetupEndToEnd, AJapaneseBaseDirectoryUnderCodePage932) {
  ASSERT_EQ(932u, GetACP()) << "run with LC_ALL=ja_JP.UTF-8 (see tests/setup/CMakeLists.txt)";
  const std::string base = "C:\\\xE4\xB8\x80\xE8\xA6\xA7\xE8\xA1\xA8";
  const std::string installed = InstallationIn(base);
  InstallChoices choices;
  choices.base = base;
  choices.desktopShortcut = false;
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), choices));
  ExpectInstalled(installed);
  EXPECT_EQ(std::vector<std::string>{"Tervane's Lab"}, DirectoryEntries(base));
  for (const std::string& name : DirectoryEntries("C:")) {
    EXPECT_TRUE(name.compare(0, 6, "\xE4\xB8\x80\xE8\xA6\xA7") != 0 || name == base.substr(3))
        << "stray folder " << name;
  }
  EXPECT_EQ(installed, EntryText("InstallLocation"));
  EXPECT_EQ("\"" + installed + "\\Setup.exe\" /repair_or_remove", EntryText("UninstallString"));
  const std::string target = ReadShortcut(MenuFolder() + "\\Uninstall or Repair.lnk").target;
  EXPECT_EQ(0, lstrcmpiW(Utf16(installed + "\\Setup.exe").c_str(), Utf16(target).c_str()));

  installation = installed;
  EXPECT_EQ(kEraseExitCode, RemoveThroughInstalledSetup());
  EXPECT_FALSE(PathExists(base + "\\Tervane's Lab"));
  EXPECT_TRUE(PathExists(base));
  EXPECT_FALSE(PathExists(MenuFolder()));
  EXPECT_EQ(0, SuiteEntries());
}

// A file held open without sharing by a process of its own, as a viewer may hold the licence:
// the helper program built beside this driver (hold_file_win32.cpp), which says when it holds
// the file and lets go when its standard input ends. Let go when the record is destroyed.
class HeldFile {
 public:
  // Starts the holder on path and waits until it holds the file; false when it cannot.
  bool Hold(const std::string& path) {
    wchar_t driver[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, driver, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    std::wstring holder(driver);
    holder = holder.substr(0, holder.find_last_of(L'\\') + 1) + L"orvelle_hold_file.exe";
    std::wstring commandLine = L"\"" + holder + L"\" \"" + Utf16(path) + L"\"";
    // The holder's ends of the two pipes are inherited; this process's ends are not.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE itsInput = nullptr, itsOutput = nullptr;
    if (!CreatePipe(&itsInput, &input_, &inherited, 0)) return false;
    if (!CreatePipe(&output_, &itsOutput, &inherited, 0)) {
      CloseHandle(itsInput);
      return false;
    }
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = itsInput;
    startup.hStdOutput = itsOutput;
    startup.hStdError = itsOutput;
    bool started = CreateProcessW(holder.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                  CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process_);
    CloseHandle(itsInput);
    CloseHandle(itsOutput);
    if (!started) return false;
    std::string said;
    PumpUntil(
        [&] {
          DWORD waiting = 0;
          char text[64];
          DWORD read = 0;
          if (PeekNamedPipe(output_, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0 &&
              ReadFile(output_, text, sizeof text, &read, nullptr)) {
            said.append(text, read);
          }
          return said.find('\n') != std::string::npos ||
                 WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
        },
        20000);
    return said == "held\n";
  }

  // Tells the holder to let go and waits until it has ended; true when it held the file to the
  // end and ended on its own.
  bool LetGo() {
    if (!process_.hProcess) return false;
    CloseHandle(input_);
    input_ = nullptr;
    DWORD code = 1;
    bool ended = WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
    GetExitCodeProcess(process_.hProcess, &code);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
    return ended && code == 0;
  }

  HeldFile() = default;
  ~HeldFile() {
    LetGo();
    if (input_) CloseHandle(input_);
    if (output_) CloseHandle(output_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

 private:
  PROCESS_INFORMATION process_ = {};
  HANDLE input_ = nullptr;   // the holder's standard input: closed to let go
  HANDLE output_ = nullptr;  // its standard output: "held" once it holds the file
};

// A file of the installation held open without sharing (as a viewer may hold the licence)
// while the suite is installed again: the old installation's removal leaves it, and the new
// installation asks Retry or Cancel, naming it. After Cancel the installation is consistent:
// the new files written so far, with its Setup.exe and its entry in the list of installed
// programs, through which it can then be removed.
TEST_F(SetupEndToEnd, AFileInUseDuringAReinstallIsNamedAndCancelLeavesItListed) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  HeldFile held;
  ASSERT_TRUE(held.Hold(installation + "\\License.txt"));
  SetupRun setup;
  ASSERT_TRUE(setup.Start(ReleaseSetup(), ""));
  HWND page = ReachSettingsPage(setup);
  ASSERT_TRUE(page);
  Click(page, IDOK);
  const char* const kQuestion =
      "Could not create file \"License.txt\".\nCheck that the file is not in use.\n\n"
      "Close the program that uses it and choose Retry, or Cancel to end the installation.";
  for (int button : {IDRETRY, IDCANCEL}) {  // Retry while it is still held asks again
    HWND box = setup.WaitForBox("Error installing Orvelle Math 1.41", 60000);
    ASSERT_TRUE(box);
    EXPECT_EQ(kQuestion, MessageBoxText(box));
    Click(box, button);
    PumpFor(500);
  }
  EXPECT_EQ(0, setup.WaitForExit());
  EXPECT_TRUE(held.LetGo());
  EXPECT_TRUE(SameBytes(installation + "\\Setup.exe", ReleaseSetup()));
  EXPECT_TRUE(SameBytes(installation + "\\Calculator.exe",
                        SuiteFile("Calculator.exe", CALCULATOR_EXE)));
  EXPECT_EQ(1, SuiteEntries());
  ExpectSuiteEntry(installation);

  EXPECT_EQ(kEraseExitCode, RemoveThroughInstalledSetup());
  EXPECT_FALSE(PathExists(installation));
  EXPECT_EQ(0, SuiteEntries());
}

// A removal that cannot delete a file in use says what is left and where; Setup.exe stays with
// the entry, so that the removal can be tried again, and then succeeds.
TEST_F(SetupEndToEnd, ARemovalWithAFileInUseSaysWhatIsLeftAndCanBeTriedAgain) {
  ASSERT_TRUE(InstallThrough(ReleaseSetup(), InstallChoices()));
  HeldFile held;
  ASSERT_TRUE(held.Hold(installation + "\\License.txt"));
  SetupRun setup;
  ASSERT_TRUE(setup.Start(installation + "\\Setup.exe", " /repair_or_remove"));
  HWND page = setup.WaitForPage(kRemovalHeading);
  ASSERT_TRUE(page);
  Click(page, IDOK);
  EXPECT_EQ(0, setup.WaitForExit());
  std::vector<DWORD> copies;
  ASSERT_TRUE(
      PumpUntil([&] { return !(copies = ProcessesNamed("erase_me.exe")).empty(); }, 10000));
  HWND box = WaitForProcessBox(copies.front(), "Uninstall Error", kEraseTimeout);
  ASSERT_TRUE(box);
  EXPECT_EQ("Orvelle Math could not be removed completely.\n"
            "These files are in use and were left in the folder\n" + installation +
                "\n\nLicense.txt\nSetup.exe\n\n"
                "Close the programs that use them, then remove Orvelle Math again\n"
                "(it is still listed in Settings, Apps).",
            MessageBoxText(box));
  Click(box, IDOK);
  EXPECT_TRUE(WaitUntilGone(copies.front(), kEraseTimeout, nullptr));
  EXPECT_EQ(1, SuiteEntries());
  EXPECT_FALSE(PathExists(installation + "\\Calculator.exe"));
  EXPECT_TRUE(held.LetGo());

  EXPECT_EQ(kEraseExitCode, RemoveThroughEntry());
  EXPECT_FALSE(PathExists(installation));
  EXPECT_EQ(0, SuiteEntries());
}

}  // namespace
