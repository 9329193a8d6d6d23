// Shell links and the special folders (the shell's known folders) under Wine.
#include <gtest/gtest.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "setup/shell_links.h"
#include "setup/setup_paths.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// What ReadLink takes out of a .lnk file. showCommand starts at 0, which is SW_HIDE, so the
// SW_SHOWNORMAL (1) a test expects can only have come from the link.
struct LinkContents {
  std::string target;
  std::string arguments;
  std::string description;
  int showCommand = 0;
};

// Reads a saved link back through the shell's own link object.
bool ReadLink(const std::string& path, LinkContents& contents) {
  // COM has to be running before the link object is made, and both interfaces are released before
  // CoUninitialize ends it.
  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  // Turns true only once the file has been loaded; if a COM step before that fails, contents stays
  // as the caller passed it.
  bool read = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      // IPersistFile takes wide paths only. The length of -1 makes the conversion include the
      // terminating null.
      WCHAR wide[MAX_PATH];
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char text[MAX_PATH] = {};
        // SLGP_RAWPATH asks for the path as it is stored in the link, with any environment
        // variables left unexpanded.
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        contents.target = text;
        // The buffer is shared by the three text fields. Emptying it keeps the target from showing
        // up as the arguments if the next call writes nothing.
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
  // None of the folders from menu down exist yet, so the save can only succeed if CreateShortcut
  // makes the whole chain itself.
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
  // The name comes without an extension, so the file must appear as "Orvelle Math.lnk" and not
  // under the bare name. The null arguments and description are read back below as empty strings.
  ASSERT_TRUE(CreateShortcut(JoinTestPath(dir, "Orvelle Math").c_str(), target.c_str(), nullptr,
                             nullptr));
  EXPECT_TRUE(PathExists(JoinTestPath(dir, "Orvelle Math.lnk")));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "Orvelle Math")));
  // ".LNK" already counts as the extension; a case-sensitive comparison would produce
  // "Upper.LNK.lnk".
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
  EXPECT_FALSE(CreateShortcut((dir + "\\blocked\\x.lnk").c_str(), target.c_str(), nullptr, nullptr));
  // 270 characters exceed both the 255 allowed for one file name and the 260 of MAX_PATH, so no
  // such file can be made even though its folder exists.
  EXPECT_FALSE(CreateShortcut((dir + "\\" + std::string(270, 'n')).c_str(), target.c_str(),
                              nullptr, nullptr));
}

constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kUserShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// One request to GetShellFolder and the known folder that must answer it. Each name appears twice,
// since perUserOnly switches between the all-users folder and the user's own.
struct FolderCase {
  const char* name;
  bool perUserOnly;
  // A reference is enough here: the FOLDERID constants it is bound to outlive the table.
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
  // Filled in the order of kFolderCases, so that expected[k] belongs to kFolderCases[k] in the
  // loop below.
  std::vector<std::string> expected;
  for (const FolderCase& c : kFolderCases) expected.push_back(KnownFolderPath(c.expected));
  const struct {
    HKEY root;
    const char* valueName;
  } values[] = {{HKEY_LOCAL_MACHINE, "Common Programs"}, {HKEY_LOCAL_MACHINE, "Common Desktop"},
                {HKEY_LOCAL_MACHINE, "Common AppData"},  {HKEY_CURRENT_USER, "Programs"},
                {HKEY_CURRENT_USER, "Desktop"},          {HKEY_CURRENT_USER, "AppData"}};
  // Held until the test ends, so the old values come back even when an ASSERT leaves early.
  std::vector<std::unique_ptr<RegistryValueGuard>> guards;
  for (const auto& value : values) {
    guards.emplace_back(new RegistryValueGuard(value.root, kShellFolders, value.valueName));
    ASSERT_TRUE(guards.back()->Set(std::string("C:\\not the folder of ") + value.valueName));
  }
  for (size_t k = 0; k < expected.size(); ++k) {
    const FolderCase& c = kFolderCases[k];
    SCOPED_TRACE(std::string(c.name) + (c.perUserOnly ? ", per user" : ", all users"));
    // Without this, a lookup that failed on both sides would compare equal as two empty strings.
    ASSERT_NE(expected[k], "");
    std::string out = "stale";
    EXPECT_TRUE(GetShellFolder(out, c.name, c.perUserOnly));
    EXPECT_EQ(out, expected[k]);
  }
  std::string out = "stale";
  // A name outside the table is refused, and the output is emptied rather than left at "stale".
  EXPECT_FALSE(GetShellFolder(out, "Startup", false));
  EXPECT_EQ(out, "");
}

// The all-users menu lies in a folder whose name has no counterpart in the code page: Setup
// takes it whole, as UTF-8 (an earlier Setup could only give it up for the user's own menu).
TEST(GetShellFolder, AFolderOutsideTheCodePageIsTakenWhole) {
  std::wstring folder = L"C:\\users\\Public\\\x041C\x0435\x043D\x044E";  // Cyrillic "menu"
  // This folder lies outside the test's own directory, so one left by a run that ended early is
  // accepted.
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) ||
              GetLastError() == ERROR_ALREADY_EXISTS);
  // Both guards are made before the value is changed, so what they remember is the original.
  RegistryValueGuard commonPrograms(HKEY_LOCAL_MACHINE, kUserShellFolders, "Common Programs");
  RegistryValueGuard shellFolders(HKEY_LOCAL_MACHINE, kShellFolders, "Common Programs");
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion"
                          L"\\Explorer\\User Shell Folders", 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  // Written through the wide call because a narrow string cannot hold this name. The size is in
  // bytes and counts the terminating null: 20 characters give (20 + 1) * 2 = 42.
  RegSetValueExW(key, L"Common Programs", 0, REG_EXPAND_SZ,
                 reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  PWSTR wide = nullptr;
  // The shell is asked directly first, so that a shell ignoring the new value is told apart from a
  // wrong answer by GetShellFolder.
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_CommonPrograms, 0, nullptr, &wide)));
  std::wstring given = wide;
  CoTaskMemFree(wide);
  ASSERT_TRUE(given == folder) << "the shell did not take the folder";

  std::string out;
  EXPECT_TRUE(GetShellFolder(out, "Programs", false));
  // Each of the four letters becomes two bytes in UTF-8: U+041C gives D0 9C and U+044E gives D1
  // 8E.
  EXPECT_EQ(out, "C:\\users\\Public\\\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E");
  // A shortcut lands in it.
  ASSERT_TRUE(CreateShortcut(JoinPath(out, "Graphing Calculator.lnk"), "C:\\x\\Calculator.exe",
                             nullptr, "Tervane's Orvelle Math | Calculator"));
  // Looked up by its wide name, which shows that the UTF-8 path led to the real folder and not to
  // one with a garbled name.
  std::wstring link = folder + L"\\Graphing Calculator.lnk";
  EXPECT_NE(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
  // The link goes first, since RemoveDirectoryW removes only an empty folder.
  DeleteFileW(link.c_str());
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
