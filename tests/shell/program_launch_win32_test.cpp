// Opening the help for real: a fake "hh.exe" (fake_help_viewer_win32.cpp) in the program's
// folder records the arguments and the show state it was started with.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/program_launch.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr DWORD kViewerTimeout = 30000;
// While a test runs, help files open with the fake viewer: the file type ".chm" names a class
// of the test's own (its former class is put back afterwards).
constexpr char kHelpFileType[] = ".chm";
constexpr char kHelpFileClass[] = "OrvelleTestHelpFile";
constexpr char kHelpFileOpen[] = "OrvelleTestHelpFile\\shell\\open\\command";

std::string DefaultValue(const char* key) {
  char value[MAX_PATH] = "";
  LONG size = sizeof value;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key, value, &size) != ERROR_SUCCESS) return "";
  return value;
}

void SetDefaultValue(const char* key, const std::string& value) {
  EXPECT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(),
                         static_cast<DWORD>(value.size())),
            ERROR_SUCCESS)
      << key;
}

class HelpViewer : public testing::Test {
 protected:
  void SetUp() override {
    dir = MakeEmptyTestDir("orvelle_help_");
    helpFile = dir + "\\" + kHelpFileName;
    trace = dir + "\\viewer_trace.txt";
    std::ofstream(helpFile, std::ios::binary) << "not a help file";
    SetEnvironmentVariableA("ORVELLE_HELP_TRACE", trace.c_str());
  }
  void TearDown() override {
    EXPECT_EQ(CancelDialogActions(), 0);
    SetEnvironmentVariableA("ORVELLE_HELP_TRACE", nullptr);
    if (helpClassReplaced) {
      if (formerHelpClass.empty()) {
        RegDeleteKeyA(HKEY_CLASSES_ROOT, kHelpFileType);
      } else {
        SetDefaultValue(kHelpFileType, formerHelpClass);
      }
      RegDeleteTreeA(HKEY_CLASSES_ROOT, kHelpFileClass);
    }
    // The viewer ends a moment after writing its trace; until then its file cannot be deleted,
    // and the next test (whose folder has the same name) would find it.
    for (const std::string& file : {helpFile, trace, dir + "\\" + kHelpViewerName}) {
      const char* path = file.c_str();
      EXPECT_TRUE(PumpUntil(
          [&] { return DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES; },
          kViewerTimeout))
          << file;
    }
    RemoveDirectoryA(dir.c_str());
  }
  // What the viewer wrote, once it has written it all ("" when it never did).
  std::string ViewerTrace() {
    std::string text;
    PumpUntil([&] {
      std::ifstream file(trace, std::ios::binary);
      std::stringstream content;
      content << file.rdbuf();
      text = content.str();
      return text.size() > 2 && text.back() == '\n' && text.find('\n') + 1 < text.size();
    }, kViewerTimeout);
    return text;
  }
  std::string dir, helpFile, trace;
  bool helpClassReplaced = false;
  std::string formerHelpClass;  // "" when there was none
};

// The viewer beside the program is found before the system's and receives the help file's
// full path with "::/index.htm", maximised; no box is shown.
TEST_F(HelpViewer, ReceivesTheHelpFilesStartPageMaximised) {
  const std::string viewer = dir + "\\" + kHelpViewerName;
  ASSERT_TRUE(CopyFileA(WindowsPathOf(FAKE_HELP_VIEWER_EXE).c_str(), viewer.c_str(), FALSE));
  char fullPath[MAX_PATH];
  ASSERT_GT(GetFullPathNameA(helpFile.c_str(), sizeof fullPath, fullPath, nullptr), 0u);
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  OpenHelp(nullptr, dir.c_str());
  EXPECT_EQ(ViewerTrace(), std::string(fullPath) + "::/index.htm\n" +
                               std::to_string(SW_SHOWMAXIMIZED) + "\n");
  EXPECT_EQ(CancelDialogActions(), 1);  // no box
  EXPECT_EQ(seen.caption, "");
}

// Without a viewer: the notice first, then the help file opened itself (here with the fake
// viewer as its program), maximised.
TEST_F(HelpViewer, WithoutAViewerTheNoticeComesThenTheFileOpensItself) {
  const std::string viewer = dir + "\\" + kHelpViewerName;
  ASSERT_EQ(GetFileAttributesA(viewer.c_str()), INVALID_FILE_ATTRIBUTES);  // none left behind
  formerHelpClass = DefaultValue(kHelpFileType);
  helpClassReplaced = true;
  SetDefaultValue(kHelpFileType, kHelpFileClass);
  SetDefaultValue(kHelpFileOpen, "\"" + WindowsPathOf(FAKE_HELP_VIEWER_EXE) + "\" %1");
  char fullPath[MAX_PATH];
  ASSERT_GT(GetFullPathNameA(helpFile.c_str(), sizeof fullPath, fullPath, nullptr), 0u);
  SeenBox seen;
  bool openedBeforeTheBox = true;
  OnNextDialog([&](HWND box) {
    openedBeforeTheBox = GetFileAttributesA(trace.c_str()) != INVALID_FILE_ATTRIBUTES;
    RecordAndPress(&seen, IDOK)(box);
  });
  const char* directories[] = {dir.c_str()};
  OpenHelpFrom(nullptr, directories, 1);
  EXPECT_EQ(seen.caption, "HTML Help not found!!");
  EXPECT_EQ(seen.text, "Orvelle Math could not find \"hh.exe\". Help will not be interactive.");
  EXPECT_FALSE(openedBeforeTheBox);
  EXPECT_EQ(ViewerTrace(), std::string(fullPath) + "\n" + std::to_string(SW_SHOWMAXIMIZED) + "\n");
}

}  // namespace
