// The shell's special folders from the registry, and shell links.
#include "setup/install_ops.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

#include "setup/setup_paths.h"
#include "shell/text_case.h"

namespace {

constexpr const char* SHELL_FOLDERS_KEY =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr size_t SHORTEST_FOLDER = 5;  // a folder value must be longer than this
constexpr const char* LINK_EXTENSION = ".lnk";

bool ReadFolderValue(HKEY root, const char* valueName, char* out, size_t size) {
  HKEY key;
  if (RegCreateKeyExA(root, SHELL_FOLDERS_KEY, 0, nullptr, 0, KEY_READ, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  DWORD type = 0;
  DWORD bytes = static_cast<DWORD>(size - 1);
  LONG result = RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(out),
                                 &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  out[bytes] = '\0';
  return std::strlen(out) > SHORTEST_FOLDER;
}

bool EndsWithLinkExtension(const char* path) {
  size_t length = std::strlen(path);
  size_t extension = std::strlen(LINK_EXTENSION);
  return length >= extension &&
         CompareIgnoringCase(path + length - extension, LINK_EXTENSION, extension) == 0;
}

// Saves the link object to linkPath; the caller has set it up.
bool SaveLink(IShellLinkA* link, const char* linkPath) {
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    return false;
  }
  char path[SETUP_PATH_SIZE];
  bool named = std::snprintf(path, sizeof path, "%s%s", linkPath,
                             EndsWithLinkExtension(linkPath) ? "" : LINK_EXTENSION) <
               static_cast<int>(sizeof path);
  bool saved = false;
  WCHAR widePath[SETUP_PATH_SIZE];
  if (named && MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, SETUP_PATH_SIZE) > 0) {
    CreatePathDirectories(path);
    saved = SUCCEEDED(file->Save(widePath, TRUE));
    if (saved) file->SaveCompleted(widePath);
  }
  file->Release();
  return saved;
}

}  // namespace

char* GetShellFolder(char* out, size_t size, const char* name, bool perUserOnly) {
  if (!out || size < 2 || !name) return nullptr;
  // The names that all users share; this build runs on the NT family only.
  if (!perUserOnly) {
    char common[64];
    const char* prefixes[] = {"Common ", "Common", ""};
    for (const char* prefix : prefixes) {
      std::snprintf(common, sizeof common, "%s%s", prefix, name);
      if (ReadFolderValue(HKEY_LOCAL_MACHINE, common, out, size)) return out;
    }
  }
  if (ReadFolderValue(HKEY_CURRENT_USER, name, out, size)) return out;
  out[0] = '\0';
  return nullptr;
}

bool CreateShortcut(const char* linkPath, const char* target, const char* arguments,
                    const char* description) {
  if (!linkPath || !target) return false;
  HRESULT initialised = CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  bool saved = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    link->SetPath(target);
    if (arguments) link->SetArguments(arguments);
    if (description) link->SetDescription(description);
    link->SetShowCmd(SW_SHOWNORMAL);
    saved = SaveLink(link, linkPath);
    link->Release();
  }
  if (SUCCEEDED(initialised)) CoUninitialize();
  return saved;
}
