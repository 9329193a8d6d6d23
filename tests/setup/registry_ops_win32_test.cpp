// Deleting registry trees, and Setup's own key.
#include <gtest/gtest.h>

#include <string>

#include "setup/registry_ops.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

// The tree sits one level below a key of the tests' own, so a sibling can be placed beside it and
// the parent can be removed in one go at the end.
constexpr const char* kTestKey = "Software\\Orvelle Setup Tests\\Tree";

// RegCreateKeyExA makes every missing key along the path, so one call with "a\b\c" creates three
// levels. The view flag is added to the access mask, and 0 means the view of the running process.
// A failed ASSERT leaves only this helper, and the calling test goes on.
void MakeKey(HKEY root, const std::string& subkey, REGSAM view = 0) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  // The 2 bytes are the letter and its terminator. Each leaf key thus holds a value as well, which
  // deletion has to cope with.
  RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  RegCloseKey(key);
}

// The tree has a branch three levels deep and two subkeys of "a", one of whose names begins with
// the other's ("b" and "b2").
TEST(DeleteRegistryTree, RemovesTheKeyWithAllItsSubkeys) {
  std::string root = kTestKey;
  MakeKey(HKEY_CURRENT_USER, root + "\\a\\b\\c");
  MakeKey(HKEY_CURRENT_USER, root + "\\a\\b2");
  MakeKey(HKEY_CURRENT_USER, root + "\\d");
  // Sibling shares the parent but not the tree, so it shows that deletion stops at the named key.
  MakeKey(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests\\Sibling");
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, kTestKey));
  EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests\\Sibling"));
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, kTestKey));  // nothing left to delete
  // An empty or null name would stand for the root key itself, so it must be refused, unlike an
  // absent key, which counts as deleted.
  EXPECT_FALSE(DeleteRegistryTree(HKEY_CURRENT_USER, ""));
  EXPECT_FALSE(DeleteRegistryTree(HKEY_CURRENT_USER, nullptr));
  // This clears away Sibling and the tests' parent key, leaving nothing for the next run.
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests"));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests"));
}

// An earlier Setup of either kind left the key in its own view: it goes from both, with its
// subkeys, whichever view holds it.
TEST(RemoveRegistrySettings, DeletesTheInstallPathKeyInBothViews) {
  const struct {
    bool in64;
    bool in32;
  } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.in64 ? "64-bit view " : "") + (c.in32 ? "32-bit view" : ""));
    InstallPathKeys keys;
    // Creating the child creates the install path key above it too, so the removal has to deal
    // with a key that has subkeys.
    const std::string child = std::string(kInstallPathKey) + "\\child";
    if (c.in64) MakeKey(HKEY_CLASSES_ROOT, child, KEY_WOW64_64KEY);
    if (c.in32) MakeKey(HKEY_CLASSES_ROOT, child, KEY_WOW64_32KEY);
    // Wine keeps the views of HKEY_CLASSES_ROOT apart: a key of one does not show in the other.
    ASSERT_EQ(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_64KEY), c.in64);
    // Both views are checked before the removal: had a key never been made, the expectations after
    // it would pass without proving anything.
    ASSERT_EQ(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_32KEY), c.in32);
    RemoveRegistrySettings();
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_64KEY));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_32KEY));
  }
}

// Values are read whole whatever their length (a path can reach 32767 characters), as UTF-8,
// and a string stored without its terminator reads as written.
TEST(ReadRegistryText, ReadsStringValuesOfAnyLengthAndNothingElse) {
  constexpr const char* kTextKey = "Software\\Orvelle Registry Text Test";
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kTextKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  std::wstring greek;
  // The 5000 letters take 10002 bytes in the registry with their terminator, but 10000 bytes as
  // UTF-8, two for each letter.
  for (int i = 0; i < 5000; ++i) greek += i % 2 ? L'\x03b1' : L'\x03a9';  // beyond any buffer
  // The eight characters are stored as 16 bytes with no terminator, so a reader must go by the
  // stored size.
  const std::wstring unterminated = L"C:\\Tools";
  // The size is in bytes, not characters, and sizeof on a wide literal includes its terminator. A
  // null name writes the key's default value.
  auto set = [&](const wchar_t* name, DWORD type, const void* data, size_t bytes) {
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data),
                             static_cast<DWORD>(bytes)),
              ERROR_SUCCESS);
  };
  set(nullptr, REG_SZ, L"default", sizeof L"default");
  set(L"long", REG_SZ, greek.c_str(), (greek.size() + 1) * sizeof(wchar_t));
  set(L"bare", REG_SZ, unterminated.c_str(), unterminated.size() * sizeof(wchar_t));
  set(L"empty", REG_SZ, L"", sizeof L"");
  const DWORD number = 7;
  set(L"number", REG_DWORD, &number, sizeof number);
  RegCloseKey(key);

  // These are the same letters in the same order as above, alpha at odd places and omega at even
  // ones.
  std::string greekUtf8;
  for (int i = 0; i < 5000; ++i) greekUtf8 += i % 2 ? "\xce\xb1" : "\xce\xa9";
  const struct {
    const char* subkey;
    const wchar_t* name;
    bool found;
    std::string text;
  } cases[] = {
      {kTextKey, nullptr, true, "default"},
      {kTextKey, L"long", true, greekUtf8},
      {kTextKey, L"bare", true, "C:\\Tools"},
      {kTextKey, L"empty", true, ""},
      {kTextKey, L"number", false, "untouched"},
      {kTextKey, L"missing", false, "untouched"},
      {"Software\\Orvelle Registry Text Test\\None", nullptr, false, "untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? std::string(c.name, c.name + wcslen(c.name)) : c.subkey);
    // The preset text tells two outcomes apart: a value that is found but empty sets it to "",
    // while a failed read must leave it alone.
    std::string text = "untouched";
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, c.subkey, c.name, 0, &text), c.found);
    EXPECT_EQ(text, c.text);
  }
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, kTextKey));
}

}  // namespace
