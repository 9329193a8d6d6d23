// Shell links and the special folders under Wine.
#include <gtest/gtest.h>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "setup/install_ops.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

struct LinkContents {
  std::string target;
  std::string arguments;
  std::string description;
  int showCommand = 0;
};

// Reads a saved link back through the shell's own link object.
bool ReadLink(const std::string& path, LinkContents& contents) {
  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  bool read = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      WCHAR wide[MAX_PATH];
      MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char text[MAX_PATH] = {};
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        contents.target = text;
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
  ASSERT_TRUE(CreateShortcut(JoinTestPath(dir, "Orvelle Math").c_str(), target.c_str(), nullptr,
                             nullptr));
  EXPECT_TRUE(PathExists(JoinTestPath(dir, "Orvelle Math.lnk")));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "Orvelle Math")));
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
  EXPECT_FALSE(CreateShortcut((dir + "\\" + std::string(270, 'n')).c_str(), target.c_str(),
                              nullptr, nullptr));
}

constexpr const char* SHELL_FOLDERS =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The four values GetShellFolder may read for "Programs", remembered and restored.
struct ProgramsFolders {
  RegistryValueGuard machineCommonSpace{HKEY_LOCAL_MACHINE, SHELL_FOLDERS, "Common Programs"};
  RegistryValueGuard machineCommon{HKEY_LOCAL_MACHINE, SHELL_FOLDERS, "CommonPrograms"};
  RegistryValueGuard machine{HKEY_LOCAL_MACHINE, SHELL_FOLDERS, "Programs"};
  RegistryValueGuard user{HKEY_CURRENT_USER, SHELL_FOLDERS, "Programs"};
};

TEST(GetShellFolder, MachineNamesInOrderThenTheUsersUnlessPerUserOnly) {
  ProgramsFolders folders;
  ASSERT_TRUE(folders.machineCommonSpace.Set("C:\\common space"));
  ASSERT_TRUE(folders.machineCommon.Set("C:\\common joined"));
  ASSERT_TRUE(folders.machine.Set("C:\\machine plain"));
  ASSERT_TRUE(folders.user.Set("C:\\user programs"));
  char out[260];
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), out);
  EXPECT_STREQ(out, "C:\\common space");
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", true), out);
  EXPECT_STREQ(out, "C:\\user programs");

  folders.machineCommonSpace.Set("C:\\x");  // five characters or less do not count
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), out);
  EXPECT_STREQ(out, "C:\\common joined");
  folders.machineCommon.Remove();
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), out);
  EXPECT_STREQ(out, "C:\\machine plain");
  folders.machine.Remove();
  folders.machineCommonSpace.Remove();
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), out);
  EXPECT_STREQ(out, "C:\\user programs");
  folders.user.Set("short");
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", false), nullptr);
  EXPECT_EQ(GetShellFolder(out, sizeof out, "Programs", true), nullptr);
}

TEST(GetShellFolder, ALongValueIsCutToTheBufferNeverPastIt) {
  ProgramsFolders folders;
  folders.machineCommonSpace.Remove();
  folders.machineCommon.Remove();
  folders.machine.Remove();
  ASSERT_TRUE(folders.user.Set("C:\\" + std::string(400, 'p')));
  struct {
    char out[260];
    char guard[8];
  } buffer;
  memset(buffer.guard, 'G', sizeof buffer.guard);
  EXPECT_EQ(GetShellFolder(buffer.out, sizeof buffer.out, "Programs", true), nullptr);
  for (char g : buffer.guard) EXPECT_EQ(g, 'G');
}

}  // namespace
