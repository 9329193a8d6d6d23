// The shell's special folders, asked by known folder, and shell links.
#include "setup/install_ops.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

#include "setup/setup_paths.h"
#include "setup/system_dll.h"
#include "shell/text_case.h"

namespace {

constexpr const char* kLinkExtension = ".lnk";

// The known folders of each special folder name: the one all users share, then the user's own.
struct SpecialFolder {
  const char* name;
  const KNOWNFOLDERID* allUsers;
  const KNOWNFOLDERID* user;
};
const SpecialFolder kSpecialFolders[] = {
    {"Programs", &FOLDERID_CommonPrograms, &FOLDERID_Programs},
    {"Desktop", &FOLDERID_PublicDesktop, &FOLDERID_Desktop},
    {"AppData", &FOLDERID_ProgramData, &FOLDERID_RoamingAppData}};

// The known folder's path in the system's code page; false when the shell has none (or no
// SHGetKnownFolderPath) or the path does not convert exactly.
bool KnownFolderPath(const KNOWNFOLDERID& id, char* out, size_t size) {
  typedef HRESULT(WINAPI * GetKnownFolderPath)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
  GetKnownFolderPath getPath = nullptr;
  if (!SystemFunction("shell32.dll", "SHGetKnownFolderPath", getPath)) return false;
  PWSTR wide = nullptr;
  bool found = SUCCEEDED(getPath(id, KF_FLAG_DEFAULT, nullptr, &wide)) &&
               WidePathToAnsi(wide, out, size);
  CoTaskMemFree(wide);  // also after a failure, when the shell may have allocated it
  return found;
}

bool EndsWithLinkExtension(const char* path) {
  size_t length = std::strlen(path);
  size_t extension = std::strlen(kLinkExtension);
  return length >= extension &&
         CompareIgnoringCase(path + length - extension, kLinkExtension, extension) == 0;
}

// Saves the link object to linkPath; the caller has set it up.
bool SaveLink(IShellLinkA* link, const char* linkPath) {
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    return false;
  }
  char path[kSetupPathSize];
  bool named = std::snprintf(path, sizeof path, "%s%s", linkPath,
                             EndsWithLinkExtension(linkPath) ? "" : kLinkExtension) <
               static_cast<int>(sizeof path);
  bool saved = false;
  WCHAR widePath[kSetupPathSize];
  if (named && MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, kSetupPathSize) > 0) {
    CreatePathDirectories(path);
    saved = SUCCEEDED(file->Save(widePath, TRUE));
    if (saved) file->SaveCompleted(widePath);
  }
  file->Release();
  return saved;
}

}  // namespace

bool WidePathToAnsi(const wchar_t* wide, char* out, size_t size) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  if (!wide) return false;
  int capacity = static_cast<int>(size < kSetupPathSize ? size : kSetupPathSize);
  // A UTF-8 system code page (an option of Windows 10 and 11) takes neither the best-fit flag
  // nor the default-character test: every character has a counterpart there.
  bool utf8 = GetACP() == CP_UTF8;
  BOOL usedDefault = FALSE;
  int bytes = WideCharToMultiByte(utf8 ? CP_UTF8 : CP_ACP,
                                  utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, wide, -1,
                                  out, capacity, nullptr, utf8 ? nullptr : &usedDefault);
  if (bytes > 0 && !usedDefault) return true;
  out[0] = '\0';
  return false;
}

char* GetShellFolder(char* out, size_t size, const char* name, bool perUserOnly) {
  if (!out || size < 2 || !name) return nullptr;
  out[0] = '\0';
  for (const SpecialFolder& folder : kSpecialFolders) {
    if (std::strcmp(folder.name, name) != 0) continue;
    if (!perUserOnly && KnownFolderPath(*folder.allUsers, out, size)) return out;
    if (KnownFolderPath(*folder.user, out, size)) return out;
  }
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
