// Files and directories under Wine: directory creation, the existence and write tests, and
// tree deletion with read-only files and links.
#include <gtest/gtest.h>

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>

#include "setup/file_ops.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

TEST(CreatePathDirectories, CreatesEveryDirectoryAboveTheLastComponent) {
  std::string dir = FreshTestDir("create");
  std::string install = dir + "\\base\\Tervane's Lab\\Orvelle Math";
  CreatePathDirectories((install + "\\test").c_str());
  EXPECT_TRUE(PathExists(install));
  EXPECT_FALSE(PathExists(install + "\\test"));

  CreatePathDirectories((dir + "\\ends\\in\\").c_str());  // a trailing backslash creates it all
  EXPECT_TRUE(PathExists(dir + "\\ends\\in"));
  CreatePathDirectories((dir + "/slash/only").c_str());   // slashes do not count
  EXPECT_FALSE(PathExists(dir + "\\slash"));
  CreatePathDirectories("");
  CreatePathDirectories(std::string(600, '\\').c_str());
}

TEST(FileExists, NeedsAReadableFileOfAUsableLength) {
  std::string dir = FreshTestDir("exists");
  std::string file = JoinTestPath(dir, "a.txt");
  ASSERT_TRUE(WriteTextFile(file, "x"));
  EXPECT_TRUE(FileExists(file.c_str()));
  EXPECT_FALSE(FileExists(JoinTestPath(dir, "missing.txt").c_str()));
  EXPECT_FALSE(FileExists("C:"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir.c_str()));  // a directory cannot be opened as a file

  // Held open by someone else without read sharing: counts as absent until closed.
  HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(FileExists(file.c_str()));
  CloseHandle(held);
  EXPECT_TRUE(FileExists(file.c_str()));
}

TEST(ProbeWriteAccess, WritesAndRemovesTheTestFile) {
  std::string dir = FreshTestDir("probe");
  EXPECT_TRUE(ProbeWriteAccess(dir.c_str()));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "test.tmp")));
  EXPECT_TRUE(ProbeWriteAccess((dir + "\\").c_str()));

  EXPECT_FALSE(ProbeWriteAccess(JoinTestPath(dir, "missing").c_str()));
  EXPECT_FALSE(ProbeWriteAccess(""));
  EXPECT_FALSE(ProbeWriteAccess("C:"));

  // A test file that cannot be replaced (held open unshared) fails the probe.
  std::string probe = JoinTestPath(dir, "test.tmp");
  HANDLE held = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ProbeWriteAccess(dir.c_str()));
  CloseHandle(held);
}

// Paths are UTF-8 of any length: Greek and Japanese folder names (outside the Western code
// page of the tests' prefixes), and a tree deeper than 259 characters, are created, probed,
// found and deleted whole, with nothing of a mangled name ("?") made beside them.
TEST(FileOperations, NamesOutsideTheCodePageAndPathsBeyond259Characters) {
  const std::string dir = FreshTestDir("unicode");
  const std::string greek = "\xCE\x93\xCE\xB9\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82";
  const std::string japanese = "\xE4\xB8\x80\xE8\xA6\xA7\xE8\xA1\xA8";  // 0x5C in Shift-JIS
  std::string deep = dir + "\\" + greek + "\\" + japanese;
  while (deep.size() < 320) deep += "\\" + std::string(40, 'd');
  CreatePathDirectories(deep + "\\test");
  EXPECT_TRUE(ProbeWriteAccess(deep));
  const std::string file = deep + "\\License.txt";
  std::wstring wide(MAX_PATH * 2, L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, file.c_str(), -1, &wide[0],
                                  static_cast<int>(wide.size())) - 1);
  HANDLE written = CreateFileW((L"\\\\?\\" + wide).c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(written, INVALID_HANDLE_VALUE);
  CloseHandle(written);
  EXPECT_TRUE(FileExists(file));
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
  int entries = 0;
  for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
    bool dots = std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0;
    if (!dots) ++entries;
  }
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
  EXPECT_EQ(entries, 1);  // the Greek folder alone
  EXPECT_TRUE(DeleteTree(dir + "\\" + greek));
  EXPECT_FALSE(FileExists(file));
  EXPECT_TRUE(DeleteTree(dir));
  EXPECT_FALSE(PathExists(dir));
}

TEST(DeleteTree, RemovesNestedDirectoriesAndReadOnlyFiles) {
  std::string dir = FreshTestDir("tree");
  std::string root = JoinTestPath(dir, "root");
  CreatePathDirectories((root + "\\a\\b\\c\\x").c_str());
  CreatePathDirectories((root + "\\empty\\x").c_str());
  ASSERT_TRUE(WriteTextFile(root + "\\top.txt", "1"));
  ASSERT_TRUE(WriteTextFile(root + "\\a\\b\\c\\deep.txt", "2"));
  std::string readOnly = root + "\\a\\locked.txt";
  ASSERT_TRUE(WriteTextFile(readOnly, "3"));
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);

  EXPECT_TRUE(DeleteTree(root.c_str()));
  EXPECT_FALSE(PathExists(root));
  EXPECT_TRUE(PathExists(dir));
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  EXPECT_STREQ(current, "C:\\");

  EXPECT_FALSE(DeleteTree(root.c_str()));  // gone already
  EXPECT_FALSE(DeleteTree(""));
  EXPECT_FALSE(DeleteTree(""));
}

TEST(DeleteTree, AFileInUseKeepsTheDirectoryAndOnlyIt) {
  std::string dir = FreshTestDir("busy");
  std::string root = JoinTestPath(dir, "root");
  CreatePathDirectories((root + "\\sub\\x").c_str());
  ASSERT_TRUE(WriteTextFile(root + "\\sub\\free.txt", "1"));
  std::string busy = root + "\\busy.txt";
  ASSERT_TRUE(WriteTextFile(busy, "2"));
  HANDLE held = CreateFileA(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // One file that will not go does not stop the rest: sub is removed although the result is false.
  // False therefore does not mean that nothing was deleted.
  EXPECT_FALSE(DeleteTree(root.c_str()));
  EXPECT_FALSE(PathExists(root + "\\sub"));
  EXPECT_TRUE(PathExists(busy));
  CloseHandle(held);
  // Once the file is free, a second call finishes the job.
  EXPECT_TRUE(DeleteTree(root.c_str()));
}

TEST(DeleteTree, ARelativePathIsTakenFromTheCurrentDirectoryOnce) {
  std::string dir = FreshTestDir("relative");
  // The inner directory has the same name on purpose. If "rel" were resolved again after entering
  // the outer one, it would mean the inner one and the outer would be left behind.
  CreatePathDirectories((dir + "\\rel\\rel\\x").c_str());
  ASSERT_TRUE(WriteTextFile(dir + "\\rel\\rel\\f.txt", "1"));
  ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
  EXPECT_TRUE(DeleteTree("rel"));
  EXPECT_FALSE(PathExists(dir + "\\rel"));
}

bool IsLink(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set and would pass the reparse test, so a missing path
  // is ruled out first.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// No limit of 259 characters where the file system has none: an entry beyond it goes too.
TEST(DeleteTree, RemovesAnEntryWhosePathIsBeyond259Characters) {
  std::string dir = FreshTestDir("long");
  std::string deep = dir + "\\" + std::string(239 - dir.size(), 'd');
  ASSERT_EQ(deep.size(), 240u);
  ASSERT_TRUE(CreateDirectoryA(deep.c_str(), nullptr));
  ASSERT_TRUE(WriteTextFile(deep + "\\short.txt", "1"));
  // Only the wide functions with the long-path prefix reach this name.
  std::wstring longName = L"\\\\?\\";
  for (char c : deep) longName += static_cast<wchar_t>(static_cast<unsigned char>(c));
  longName += L"\\" + std::wstring(40, L'n');
  HANDLE file = CreateFileW(longName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) GTEST_SKIP() << "this system makes no paths this long";
  CloseHandle(file);

  EXPECT_TRUE(DeleteTree(deep));
  EXPECT_EQ(GetFileAttributesW(longName.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(PathExists(deep));
}

// A directory link (symbolic link, else junction) at link pointing to target; false when the
// system cannot make one.
bool MakeDirectoryLink(const std::string& link, const std::string& target) {
  typedef BOOLEAN(WINAPI * CreateLink)(LPCSTR, LPCSTR, DWORD);
  // Looked up at run time, so the test program still starts on a system whose kernel32.dll lacks
  // the function.
  CreateLink create = reinterpret_cast<CreateLink>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "CreateSymbolicLinkA")));
  // Some systems report success without making anything: the link is looked at, not the result.
  if (create && create(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) &&
      IsLink(link)) {
    return true;
  }
  // A mount point (junction): a reparse point on an empty directory.
  if (!CreateDirectoryA(link.c_str(), nullptr)) return false;
  // FILE_FLAG_BACKUP_SEMANTICS is required to open a directory at all, and
  // FILE_FLAG_OPEN_REPARSE_POINT opens the link itself and not its target.
  HANDLE handle = CreateFileA(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  std::wstring substitute = L"\\??\\";
  for (char c : target) substitute += static_cast<wchar_t>(static_cast<unsigned char>(c));
  std::wstring print;
  for (char c : target) print += static_cast<wchar_t>(static_cast<unsigned char>(c));
  // The buffer wants lengths in bytes, not characters, and without the terminators.
  USHORT substituteBytes = static_cast<USHORT>(substitute.size() * sizeof(wchar_t));
  USHORT printBytes = static_cast<USHORT>(print.size() * sizeof(wchar_t));
  // ReparseTag, DataLength, Reserved, then the mount-point buffer.
  std::vector<BYTE> buffer(8 + 8 + substituteBytes + 2 + printBytes + 2);
  DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
  // Counts what follows the 8-byte header. A 10-character target gives 28 substitute bytes and 20
  // print bytes, so the buffer is 8 + 8 + 28 + 2 + 20 + 2 = 68 bytes and this is 60.
  USHORT dataLength = static_cast<USHORT>(buffer.size() - 8);
  // Substitute offset and length, then print offset and length. Offsets count from byte 16, where
  // the names begin: in the same example the print name has offset 30 and lies at byte 46.
  USHORT offsets[4] = {0, substituteBytes, static_cast<USHORT>(substituteBytes + 2), printBytes};
  std::memcpy(&buffer[0], &tag, 4);
  std::memcpy(&buffer[4], &dataLength, 2);
  std::memcpy(&buffer[8], offsets, 8);
  // Only the characters are copied; the vector starts out zeroed, which supplies both terminators.
  std::memcpy(&buffer[16], substitute.c_str(), substituteBytes);
  std::memcpy(&buffer[16 + substituteBytes + 2], print.c_str(), printBytes);
  DWORD returned = 0;
  bool made = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                              static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
  CloseHandle(handle);
  if (!made) {
    // Takes back the plain directory made above, so a failed attempt does not leave something that
    // looks like a link.
    RemoveDirectoryA(link.c_str());
    return false;
  }
  return IsLink(link);
}

TEST(DeleteTree, RemovesADirectoryLinkInsideButNotWhatItPointsTo) {
  std::string dir = FreshTestDir("links");
  std::string outside = JoinTestPath(dir, "outside");
  CreatePathDirectories((outside + "\\kept\\x").c_str());
  ASSERT_TRUE(WriteTextFile(outside + "\\precious.txt", "keep me"));
  ASSERT_TRUE(WriteTextFile(outside + "\\kept\\also.txt", "and me"));
  std::string root = JoinTestPath(dir, "root");
  CreatePathDirectories((root + "\\x").c_str());
  ASSERT_TRUE(WriteTextFile(root + "\\own.txt", "1"));
  if (!MakeDirectoryLink(root + "\\link", outside)) {
    GTEST_SKIP() << "this system makes neither directory symbolic links nor junctions";
  }
  // Shows that the link really leads outside; otherwise the files there would survive without
  // proving anything.
  ASSERT_TRUE(PathExists(root + "\\link\\precious.txt"));

  EXPECT_TRUE(DeleteTree(root.c_str()));
  EXPECT_FALSE(PathExists(root));
  // Contents are compared, not just existence, so a file emptied through the link would be noticed
  // as well.
  EXPECT_EQ(ReadWholeFile(outside + "\\precious.txt"), "keep me");
  EXPECT_EQ(ReadWholeFile(outside + "\\kept\\also.txt"), "and me");

  // A link handed over itself goes as a link too.
  ASSERT_TRUE(MakeDirectoryLink(JoinTestPath(dir, "direct"), outside));
  EXPECT_TRUE(DeleteTree(JoinTestPath(dir, "direct").c_str()));
  EXPECT_FALSE(PathExists(JoinTestPath(dir, "direct")));
  EXPECT_TRUE(PathExists(outside + "\\precious.txt"));
}

}  // namespace
