#include "tests/setup/setup_driver_win32.h"

#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <fstream>
#include <iterator>

#include "resources/setup_resources.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr DWORD kStepTimeout = 20000;  // ms for a page or box to show
constexpr DWORD kPollInterval = 50;

// The visible top-level dialog windows (pages, Please-Wait, message boxes) of a process.
struct DialogSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<DialogSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == search->processId && IsWindowVisible(window) &&
      std::string(className) == "#32770") {
    search->found.push_back(window);
  }
  return TRUE;
}

HWND WaitForDialog(DWORD processId, const std::function<bool(HWND)>& matches) {
  DWORD start = GetTickCount();
  do {
    DialogSearch search = {processId, {}};
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
    for (HWND dialog : search.found) {
      if (matches(dialog)) return dialog;
    }
    Sleep(kPollInterval);
  } while (GetTickCount() - start < kStepTimeout);
  return nullptr;
}

std::string FullImagePath(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return "";
  char path[MAX_PATH] = "";
  DWORD size = sizeof path;
  if (!QueryFullProcessImageNameA(process, 0, path, &size)) path[0] = '\0';
  CloseHandle(process);
  return path;
}

// Every running process: its id and its program file's name.
std::vector<PROCESSENTRY32> AllProcesses() {
  std::vector<PROCESSENTRY32> processes;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return processes;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    processes.push_back(entry);
  }
  CloseHandle(snapshot);
  return processes;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool SetupRun::Start(const std::string& exe, const std::string& arguments) {
  std::string commandLine = "\"" + exe + "\"" + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  return CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process) != FALSE;
}

HWND SetupRun::WaitForPage(const char* heading) const {
  return WaitForDialog(process.dwProcessId, [heading](HWND dialog) {
    return GetDlgItem(dialog, IDC_PAGE_HEADING) && ItemText(dialog, IDC_PAGE_HEADING) == heading &&
           WindowText(dialog) != "";
  });
}

HWND SetupRun::WaitForBox(const char* caption) const {
  return WaitForDialog(process.dwProcessId,
                       [caption](HWND dialog) { return WindowText(dialog) == caption; });
}

long SetupRun::WaitForExit(DWORD milliseconds) {
  if (!process.hProcess) return -1;
  if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<long>(code);
}

void SetupRun::Stop() {
  if (!process.hProcess) return;
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  process = {};
}

std::string ItemText(HWND dialog, int id) { return ControlText(GetDlgItem(dialog, id)); }

void Click(HWND dialog, int id) { PressDialogButton(dialog, id); }

void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string BuildFile(const char* unixPath) { return WindowsPathOf(unixPath); }

std::string DefaultBaseDirectory() {
  char windows[MAX_PATH] = "C:\\";
  GetWindowsDirectoryA(windows, sizeof windows);
  return std::string(1, windows[0]) + ":\\Program Files";
}

std::string InstallationIn(const std::string& base) {
  return base + "\\Tervane's Lab\\Orvelle Math";
}

HWND ReachSettingsPage(const SetupRun& setup) {
  HWND page = setup.WaitForPage(kWelcomeHeading);
  if (!page) return nullptr;
  Click(page, IDOK);
  page = setup.WaitForPage(kLicenseHeading);
  if (!page) return nullptr;
  HWND accept = GetDlgItem(page, IDC_LICENSE_ACCEPT);
  if (!PumpUntil([&] { return IsWindowEnabled(accept) != FALSE; }, 10000)) return nullptr;
  Click(page, IDC_LICENSE_ACCEPT);
  return setup.WaitForPage(kSettingsHeading);
}

bool InstallThrough(const std::string& setupExe, const InstallChoices& choices) {
  SetupRun setup;
  if (!setup.Start(setupExe, "")) return false;
  HWND page = ReachSettingsPage(setup);
  if (!page) return false;
  if (!choices.base.empty()) SetItemText(page, IDC_BASE_DIRECTORY, choices.base);
  Click(page, IDOK);
  HWND box = setup.WaitForBox("Desktop Shortcut");
  if (!box) return false;
  Click(box, choices.desktopShortcut ? IDYES : IDNO);
  page = setup.WaitForPage(kFinishHeading);
  if (!page) return false;
  SendMessageA(GetDlgItem(page, IDC_RUN_CALCULATOR), BM_SETCHECK,
               choices.runCalculator ? BST_CHECKED : BST_UNCHECKED, 0);
  Click(page, IDOK);
  return setup.WaitForExit() == 0;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::string left = ReadWholeFile(a);
  return !left.empty() && left == ReadWholeFile(b);
}

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ShellFolder(const char* valueName) {
  const char* key = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  char value[MAX_PATH] = "";
  DWORD size = sizeof value;
  std::string common = std::string("Common ") + valueName;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, key, common.c_str(), RRF_RT_REG_SZ, nullptr, value,
                   &size) == ERROR_SUCCESS) {
    return value;
  }
  size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, key, valueName, RRF_RT_REG_SZ, nullptr, value, &size) ==
      ERROR_SUCCESS) {
    return value;
  }
  return "";
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

ShortcutInfo ReadShortcut(const std::string& link) {
  ShortcutInfo info;
  if (!PathExists(link)) return info;
  CoInitialize(nullptr);
  IShellLinkA* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t wide[MAX_PATH];
      MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH);
      if (SUCCEEDED(file->Load(wide, STGM_READ))) {
        char text[1024] = "";
        info.found = true;
        shellLink->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
        info.target = text;
        text[0] = '\0';
        shellLink->GetArguments(text, sizeof text);
        info.arguments = text;
        text[0] = '\0';
        shellLink->GetDescription(text, sizeof text);
        info.description = text;
      }
      file->Release();
    }
    shellLink->Release();
  }
  CoUninitialize();
  return info;
}

std::vector<DWORD> ProcessesOfImage(const std::string& path) {
  std::vector<DWORD> matching;
  for (const PROCESSENTRY32& process : AllProcesses()) {
    DWORD id = process.th32ProcessID;
    if (lstrcmpiA(FullImagePath(id).c_str(), path.c_str()) == 0) matching.push_back(id);
  }
  return matching;
}

std::vector<DWORD> ProcessesNamed(const char* fileName) {
  std::vector<DWORD> matching;
  for (const PROCESSENTRY32& process : AllProcesses()) {
    if (lstrcmpiA(process.szExeFile, fileName) == 0) matching.push_back(process.th32ProcessID);
  }
  return matching;
}

// Read from the process's environment block: its parameters hold the command line.
std::string CommandLineOf(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return "";
  std::string result;
  PROCESS_BASIC_INFORMATION basic = {};
  PEB peb = {};
  RTL_USER_PROCESS_PARAMETERS parameters = {};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                nullptr) == 0 &&
      ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) &&
      ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                        nullptr)) {
    std::wstring wide(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (ReadProcessMemory(process, parameters.CommandLine.Buffer, &wide[0],
                          parameters.CommandLine.Length, nullptr)) {
      char text[2048] = "";
      WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text, sizeof text, nullptr, nullptr);
      result = text;
    }
  }
  CloseHandle(process);
  return result;
}

bool WaitUntilGone(DWORD processId, DWORD milliseconds, DWORD* exitCode) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return true;
  bool gone = WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
  if (gone && exitCode) GetExitCodeProcess(process, exitCode);
  CloseHandle(process);
  return gone;
}

void EndProcess(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
  if (!process) return;
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

std::string FileVersionOf(const std::string& path) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return "";
  std::vector<char> data(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) {
    return "";
  }
  return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionLS));
}

std::string ManifestOf(const std::string& path) {
  constexpr WORD kManifestId = 1;
  HMODULE file = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!file) return "";
  std::string text;
  HRSRC manifest = FindResourceA(file, MAKEINTRESOURCEA(kManifestId), RT_MANIFEST);
  if (manifest) {
    text.assign(static_cast<const char*>(LockResource(LoadResource(file, manifest))),
                SizeofResource(file, manifest));
  }
  FreeLibrary(file);
  return text;
}
