// Shell links and the special folders (the shell's known folders) under Wine.
#include <gtest/gtest.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "setup/install_ops.h"
#include "setup/setup_paths.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// What ReadLink takes from a link; it stays as it was when the link cannot be loaded.
struct LinkContents {
  std::string target;
  std::string arguments;
  std::string description;
  int showCommand = 0;
};

// Reads a saved link back through the shell's own link object.
bool ReadLink(const std::string& path, LinkContents& contents) {
  // Paired with CoUninitialize below, which must come after both interfaces are released.
  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  bool read = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    // Loading goes through the link object's IPersistFile interface, which takes a wide path only;
    // hence the conversion below.
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      WCHAR wide[MAX_PATH];
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char text[MAX_PATH] = {};
        // SLGP_RAWPATH gives the path as it is stored, without expanding environment variables.
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        contents.target = text;
        // Cleared before the next getter, so that one which writes nothing gives an empty string
        // and not the previous text.
        text[0] = '\0';
        link->GetArguments(text, MAX_PATH);
        contents.arguments = text;
        text[0] = '\0';
        link->GetDescription(text, MAX_PATH);
        contents.description = text;
        link->GetShowCmd(&contents.showCommand);
        read = true;
      }
      file->Release();
    }
    link->Release();
  }
  CoUninitialize();
  return read;
}

TEST(CreateShortcut, SavesTargetArgumentsAndDescriptionInNewFolders) {
  std::string dir = FreshTestDir("links");
  std::string target = JoinTestPath(dir, "Setup.exe");
  ASSERT_TRUE(WriteTextFile(target, "x"));
  // None of the three folders below dir exists yet, so CreateShortcut has to create the whole
  // chain before it saves.
  std::string link = dir + "\\menu\\Tervane's Lab\\Orvelle Math\\Uninstall or Repair.lnk";
  ASSERT_TRUE(CreateShortcut(link.c_str(), target.c_str(), "/repair_or_remove",
                             "Uninstall or Repair Orvelle Math"));
  LinkContents contents;
  ASSERT_TRUE(ReadLink(link, contents));
  EXPECT_EQ(contents.target, target);
  EXPECT_EQ(contents.arguments, "/repair_or_remove");
  EXPECT_EQ(contents.description, "Uninstall or Repair Orvelle Math");
  EXPECT_EQ(contents.showCommand, SW_SHOWNORMAL);
}

TEST(CreateShortcut, AppendsTheExtensionUnlessPresentInAnyCase) {
  std::string dir = FreshTestDir("extension");
  std::string target = JoinTestPath(dir, "Calculator.exe");
  ASSERT_TRUE(WriteTextFile(target, "x"));
  // The name comes without an extension, and null is passed for arguments and description; both
  // must read back as empty strings below.
  ASSERT_TRUE(CreateShortcut(JoinTestPath(dir, "Orvelle Math").c_str(), target.c_str(), nullptr,
                             nullptr));
  EXPECT_TRUE(PathExists(JoinTestPath(dir, "Orvelle Math.lnk")));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "Orvelle Math")));
  // An extension in capitals counts as present, so no second one may be added.
  ASSERT_TRUE(CreateShortcut(JoinTestPath(dir, "Upper.LNK").c_str(), target.c_str(), nullptr,
                             "Tervane's Orvelle Math Suite"));
  EXPECT_TRUE(PathExists(JoinTestPath(dir, "Upper.LNK")));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "Upper.LNK.lnk")));
  LinkContents contents;
  ASSERT_TRUE(ReadLink(JoinTestPath(dir, "Orvelle Math.lnk"), contents));
  EXPECT_EQ(contents.target, target);
  EXPECT_EQ(contents.arguments, "");
  EXPECT_EQ(contents.description, "");
}

TEST(CreateShortcut, FailsWhenTheLinkCannotBeSaved) {
  std::string dir = FreshTestDir("unsaved");
  std::string target = JoinTestPath(dir, "Calculator.exe");
  // A file stands where the link's folder would have to be.
  ASSERT_TRUE(WriteTextFile(JoinTestPath(dir, "blocked"), "x"));
  // The folder cannot be created because a file already has its name.
  EXPECT_FALSE(CreateShortcut((dir + "\\blocked\\x.lnk").c_str(), target.c_str(), nullptr, nullptr));
  // A single name of 270 characters is longer than a Windows file name may be, and the whole path
  // exceeds MAX_PATH as well.
  EXPECT_FALSE(CreateShortcut((dir + "\\" + std::string(270, 'n')).c_str(), target.c_str(),
                              nullptr, nullptr));
}

constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kUserShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Ties a folder name and the per-user flag of GetShellFolder to the known folder it must yield.
// The reference is valid throughout, as the FOLDERID constants have static storage.
struct FolderCase {
  const char* name;
  bool perUserOnly;
  const KNOWNFOLDERID& expected;
};
const FolderCase kFolderCases[] = {
    {"Programs", false, FOLDERID_CommonPrograms}, {"Programs", true, FOLDERID_Programs},
    {"Desktop", false, FOLDERID_PublicDesktop},   {"Desktop", true, FOLDERID_Desktop},
    {"AppData", false, FOLDERID_ProgramData},     {"AppData", true, FOLDERID_RoamingAppData}};

// The "Shell Folders" values kept for old programs say something else than the known folders:
// what the known folders say is taken, all users' first unless per-user only is asked. (The
// shell writes those values anew as it answers: the known folders are asked first.)
TEST(GetShellFolder, TakesTheKnownFoldersNotTheShellFoldersValues) {
  // Runs parallel to kFolderCases: entry k is the answer for case k.
  std::vector<std::string> expected;
  for (const FolderCase& c : kFolderCases) expected.push_back(KnownFolderPath(c.expected));
  const struct {
    HKEY root;
    const char* valueName;
  } values[] = {{HKEY_LOCAL_MACHINE, "Common Programs"}, {HKEY_LOCAL_MACHINE, "Common Desktop"},
                {HKEY_LOCAL_MACHINE, "Common AppData"},  {HKEY_CURRENT_USER, "Programs"},
                {HKEY_CURRENT_USER, "Desktop"},          {HKEY_CURRENT_USER, "AppData"}};
  // A guard can be neither copied nor moved, so the vector holds pointers and can grow without
  // touching the guards. They restore all six values when the test ends, also after a failed
  // assertion.
  std::vector<std::unique_ptr<RegistryValueGuard>> guards;
  for (const auto& value : values) {
    guards.emplace_back(new RegistryValueGuard(value.root, kShellFolders, value.valueName));
    ASSERT_TRUE(guards.back()->Set(std::string("C:\\not the folder of ") + value.valueName));
  }
  for (size_t k = 0; k < expected.size(); ++k) {
    const FolderCase& c = kFolderCases[k];
    SCOPED_TRACE(std::string(c.name) + (c.perUserOnly ? ", per user" : ", all users"));
    // An empty expectation would mean the known folder itself was not found, and the comparison
    // below would prove nothing.
    ASSERT_NE(expected[k], "");
    char out[kSetupPathSize] = "stale";
    // Success returns the caller's own buffer, and the old text in it must be replaced.
    EXPECT_EQ(GetShellFolder(out, sizeof out, c.name, c.perUserOnly), out);
    EXPECT_EQ(std::string(out), expected[k]);
  }
  char out[kSetupPathSize] = "stale";
  // An unknown name gives null and also clears the buffer, so no stale path remains for a caller
  // who misses the null.
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Startup", false), nullptr);
  EXPECT_STREQ(out, "");
}

// The all-users menu lies in a folder whose name has no counterpart in the code page: Setup
// must not take the mangled name, and takes the user's own menu instead.
TEST(GetShellFolder, AFolderTheCodePageCannotNameCountsAsMissing) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "a UTF-8 code page names every folder";
  std::wstring folder = L"C:\\users\\Public\\\x041C\x0435\x043D\x044E";  // Cyrillic "menu"
  // The folder may be left from an earlier run, so one that already exists is accepted.
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) ||
              GetLastError() == ERROR_ALREADY_EXISTS);
  // Both values are remembered before the change: the first is overwritten below, and the shell
  // may rewrite the second when it answers.
  RegistryValueGuard commonPrograms(HKEY_LOCAL_MACHINE, kUserShellFolders, "Common Programs");
  RegistryValueGuard shellFolders(HKEY_LOCAL_MACHINE, kShellFolders, "Common Programs");
  HKEY key;
  // Written with the wide functions because the guard's Set takes narrow text, which could not
  // carry this name.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion"
                          L"\\Explorer\\User Shell Folders", 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  // The size is in bytes and includes the terminator: 20 characters and one more, at 2 bytes each,
  // make 42.
  RegSetValueExW(key, L"Common Programs", 0, REG_EXPAND_SZ,
                 reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  PWSTR wide = nullptr;
  // Confirms that the shell now answers with the new folder; otherwise the checks below would test
  // the ordinary menu folder. The returned string belongs to the caller and is freed with
  // CoTaskMemFree.
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_CommonPrograms, 0, nullptr, &wide)));
  std::wstring given = wide;
  CoTaskMemFree(wide);
  ASSERT_TRUE(given == folder) << "the shell did not take the folder";

  char out[kSetupPathSize];
  // All users' folder is asked for, yet the result must be the user's own Programs folder.
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), out);
  EXPECT_EQ(std::string(out), KnownFolderPath(FOLDERID_Programs));
  RemoveDirectoryW(folder.c_str());
}

// The conversion rule in the Western code page of the tests' prefixes: exact or not at all.
TEST(WidePathToAnsi, ExactlyRepresentableAndShortEnoughOrNothing) {
  // The expected bytes, such as E9 for the accented e, hold only in this code page.
  if (GetACP() != 1252) GTEST_SKIP() << "the cases are those of code page 1252";
  // 3 + 256 characters; with the terminator that makes 260, the longest path accepted.
  const std::wstring longest = L"C:\\" + std::wstring(256, L'p');  // 259 characters
  const struct {
    std::wstring wide;
    bool converts;
    std::string text;
  } cases[] = {
      {L"C:\\ProgramData", true, "C:\\ProgramData"},
      {L"C:\\Users\\Ren\x00E9\\Desktop", true, "C:\\Users\\Ren\xE9\\Desktop"},  // in the code page
      {L"C:\\Users\\\x0100nna", false, ""},        // best fit would give "Anna"
      {L"C:\\Users\\\x4E2D\\Desktop", false, ""},  // no counterpart: "?"
      {L"C:\\Users\\\xD800x", false, ""},          // half a surrogate pair
      {longest, true, "C:\\" + std::string(256, 'p')},
      {longest + L"p", false, ""},  // 260 characters
  };
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(row++);
    // Larger than a path may be, so the case of 260 characters would fit here and must be refused
    // for its length, not for lack of room.
    char out[kSetupPathSize + 8];
    // Filled with x, so a refusal that left the buffer alone would show up as text where an empty
    // string is expected.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(WidePathToAnsi(c.wide.c_str(), out, sizeof out), c.converts);
    EXPECT_EQ(std::string(out), c.text);
  }
  // A buffer too small for the path: nothing is written past it.
  struct {
    char out[8];
    char guard[8];
  } small;
  std::memset(small.guard, 'G', sizeof small.guard);
  // The path has 14 characters and the buffer 8 bytes: the result must be empty, not cut short.
  EXPECT_FALSE(WidePathToAnsi(L"C:\\ProgramData", small.out, sizeof small.out));
  EXPECT_STREQ(small.out, "");
  for (char g : small.guard) EXPECT_EQ(g, 'G');
  // A null path is refused like one that cannot be converted.
  EXPECT_FALSE(WidePathToAnsi(nullptr, small.out, sizeof small.out));
}

}  // namespace
