// The shell's special folders, asked by known folder, and shell links.
#include "setup/file_ops.h"
#include "setup/shell_links.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstring>
#include <string>

#include "setup/setup_paths.h"
#include "setup/system_dll.h"
#include "setup/wide_strings.h"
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

// The known folder's path; false when the shell has none (or no SHGetKnownFolderPath).
bool KnownFolderPath(const KNOWNFOLDERID& id, std::string& out) {
  typedef HRESULT(WINAPI * GetKnownFolderPath)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
  GetKnownFolderPath getPath = nullptr;
  if (!SystemFunction("shell32.dll", "SHGetKnownFolderPath", getPath)) return false;
  PWSTR wide = nullptr;
  out.clear();
  if (SUCCEEDED(getPath(id, KF_FLAG_DEFAULT, nullptr, &wide))) out = Utf8FromWide(wide);
  CoTaskMemFree(wide);  // also after a failure, when the shell may have allocated it
  return !out.empty();
}

bool EndsWithLinkExtension(const std::string& path) {
  size_t extension = std::strlen(kLinkExtension);
  return path.size() >= extension &&
         CompareIgnoringCase(path.c_str() + path.size() - extension, kLinkExtension,
                             extension) == 0;
}

// Saves the link object to linkPath; the caller has set it up.
bool SaveLink(IShellLinkW* link, const std::string& linkPath) {
  IPersistFile* file = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    return false;
  }
  std::string path = linkPath + (EndsWithLinkExtension(linkPath) ? "" : kLinkExtension);
  std::wstring widePath = FileSystemPath(path);
  bool saved = false;
  if (!widePath.empty()) {
    CreatePathDirectories(path);
    saved = SUCCEEDED(file->Save(widePath.c_str(), TRUE));
    if (saved) file->SaveCompleted(widePath.c_str());
  }
  file->Release();
  return saved;
}

}  // namespace

bool GetShellFolder(std::string& out, const char* name, bool perUserOnly) {
  out.clear();
  if (!name) return false;
  for (const SpecialFolder& folder : kSpecialFolders) {
    if (std::strcmp(folder.name, name) != 0) continue;
    if (!perUserOnly && KnownFolderPath(*folder.allUsers, out)) return true;
    if (KnownFolderPath(*folder.user, out)) return true;
  }
  out.clear();
  return false;
}

bool CreateShortcut(const std::string& linkPath, const std::string& target,
                    const char* arguments, const char* description) {
  if (linkPath.empty() || target.empty()) return false;
  HRESULT initialised = CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  bool saved = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link)))) {
    link->SetPath(WideFromUtf8(target).c_str());
    if (arguments) link->SetArguments(WideFromText(arguments).c_str());
    if (description) link->SetDescription(WideFromText(description).c_str());
    link->SetShowCmd(SW_SHOWNORMAL);
    saved = SaveLink(link, linkPath);
    link->Release();
  }
  if (SUCCEEDED(initialised)) CoUninitialize();
  return saved;
}
