/*
 * Drives a real Setup process from outside and inspects what it leaves on the machine. A SetupRun
 * starts the program and keeps its handles; pages and boxes are then found by polling the visible
 * dialogs of that process, and pressed or filled in by control id. InstallThrough chains these
 * steps into a whole installation, in the order in which the pages appear. The other helpers read
 * back files, program headers, shortcuts, registry keys and running processes. Paths and texts are
 * mostly UTF-8 here and become UTF-16 just before a wide Windows call. Failures generally come
 * back as empty, null or false values, leaving the test to judge them.
 */
#include "tests/setup/setup_driver_win32.h"

#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "resources/setup_resources.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr DWORD kStepTimeout = 20000;  // ms for a page or box to show
constexpr DWORD kPollInterval = 50;

// The visible top-level dialog windows (pages, Please-Wait, message boxes) of a process.
struct DialogSearch {
  // The process id goes in and the matching windows come out, both through the single parameter
  // that EnumWindows passes on.
  DWORD processId;
  std::vector<HWND> found;
};

// "#32770" is the class Windows gives its standard dialogs, message boxes included. Returning TRUE
// keeps the enumeration going, so all matches are collected, not just the first.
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

// Looks at the dialogs, then sleeps, until one matches or the time is up, which gives null. The
// test comes after the body, so even a timeout of 0 gets one look. The unsigned tick difference
// stays right across a wrap.
HWND WaitForDialog(DWORD processId, const std::function<bool(HWND)>& matches,
                   DWORD timeout = kStepTimeout) {
  DWORD start = GetTickCount();
  do {
    // Each round starts a fresh list, so a dialog that has closed since the last look is not
    // offered again.
    DialogSearch search = {processId, {}};
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
    for (HWND dialog : search.found) {
      if (matches(dialog)) return dialog;
    }
    Sleep(kPollInterval);
  } while (GetTickCount() - start < timeout);
  return nullptr;
}

// Gives "" when the process cannot be opened, has ended, or has a path longer than the buffer. The
// limited query right is enough for this call.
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
  // This call reports failure with INVALID_HANDLE_VALUE, not null.
  if (snapshot == INVALID_HANDLE_VALUE) return processes;
  PROCESSENTRY32 entry = {};
  // Process32First fails unless the structure's size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    processes.push_back(entry);
  }
  CloseHandle(snapshot);
  return processes;
}

// The length is counted in bytes, so 26 bytes make 13 characters. No terminator is looked for,
// since the source is a counted string. An empty length or a failed read gives "".
std::wstring ReadRemoteText(HANDLE process, ULONG_PTR address, USHORT bytes) {
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (text.empty() || !ReadProcessMemory(process, reinterpret_cast<const void*>(address), &text[0],
                                         bytes, nullptr)) {
    return L"";
  }
  return text;
}

#ifdef _WIN64
// A 32-bit process's command line, from its own (32-bit) process environment block: the
// address of its parameters lies at offset 0x10, and in those the command line's counted
// string (two 16-bit lengths and a 32-bit address) at offset 0x40. Empty when the process is
// not a 32-bit one or cannot be read.
std::wstring Wow64CommandLine(HANDLE process) {
  constexpr ULONG_PTR kParametersOffset = 0x10;
  constexpr ULONG_PTR kCommandLineOffset = 0x40;
  ULONG_PTR peb = 0;
  // The answer is the address of the 32-bit block, or 0 for a process that is not a WOW64 one. If
  // the address is 1, as under Wine, the read at 0x11 fails and the result is empty, which sends
  // the caller on to the native block.
  if (NtQueryInformationProcess(process, ProcessWow64Information, &peb, sizeof peb, nullptr) !=
          0 ||
      peb == 0) {
    return L"";
  }
  // Addresses in a 32-bit process take four bytes, so ULONG is used here even though this code is
  // built as 64-bit.
  ULONG parameters = 0;
  // Two lengths of 2 bytes and a 4-byte address fill 8 bytes without padding, matching the counted
  // string in the other process.
  struct {
    USHORT length;
    USHORT maximumLength;
    ULONG buffer;
  } commandLine = {};
  // The order matters: the second read takes its address from the first, and is skipped if that
  // one fails.
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(peb + kParametersOffset),
                         &parameters, sizeof parameters, nullptr) ||
      !ReadProcessMemory(process,
                         reinterpret_cast<const void*>(parameters + kCommandLineOffset),
                         &commandLine, sizeof commandLine, nullptr)) {
    return L"";
  }
  return ReadRemoteText(process, commandLine.buffer, commandLine.length);
}
#endif

// The command line from the process environment block of this process's own kind.
std::wstring NativeCommandLine(HANDLE process) {
  // It takes three hops: the query gives the block's address, the block gives the parameters'
  // address, and these give the text's. The addresses hold only in the other process, so each
  // structure is copied over before the next hop.
  PROCESS_BASIC_INFORMATION basic = {};
  PEB peb = {};
  RTL_USER_PROCESS_PARAMETERS parameters = {};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                nullptr) != 0 ||
      !ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
      !ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                         nullptr)) {
    return L"";
  }
  return ReadRemoteText(process, reinterpret_cast<ULONG_PTR>(parameters.CommandLine.Buffer),
                        parameters.CommandLine.Length);
}

}  // namespace

// One unit for each byte is always enough, because no UTF-8 sequence turns into more UTF-16 units
// than it has bytes. The -1 makes the returned length count the terminator, which is then cut off:
// a two-byte letter gives 2 and leaves 1. A failure gives "".
std::wstring Utf16(const std::string& utf8) {
  std::wstring wide(utf8.size() + 1, L'\0');
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0],
                                   static_cast<int>(wide.size()));
  wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
  return wide;
}

// A UTF-16 unit needs at most three UTF-8 bytes (a surrogate pair needs four for its two units),
// so three times the length plus the terminator cannot be too small.
std::string Utf8(const std::wstring& wide) {
  std::string utf8(wide.size() * 3 + 1, '\0');
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &utf8[0],
                                   static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
  return utf8;
}

// The arguments follow the closing quote directly, so a caller has to begin them with a space, as
// in " /firstrun".
bool SetupRun::Start(const std::string& exe, const std::string& arguments) {
  std::wstring commandLine = Utf16("\"" + exe + "\"" + arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // CreateProcessW may write into the command line, hence the modifiable copy. The handles stay in
  // process until Stop closes them.
  return CreateProcessW(Utf16(exe).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process) != FALSE;
}

// A page counts only when it has the heading control, the heading's text matches and its title is
// set. A message box has no such control and is passed over.
HWND SetupRun::WaitForPage(const char* heading) const {
  return WaitForDialog(process.dwProcessId, [heading](HWND dialog) {
    return GetDlgItem(dialog, IDC_PAGE_HEADING) && ItemText(dialog, IDC_PAGE_HEADING) == heading &&
           WindowText(dialog) != "";
  });
}

// The time is used as given, so 0 means a single look, unlike in SetupRun::WaitForBox.
HWND WaitForProcessBox(DWORD processId, const char* caption, DWORD milliseconds) {
  return WaitForDialog(
      processId, [caption](HWND dialog) { return WindowText(dialog) == caption; }, milliseconds);
}

// A time of 0 stands for the usual step timeout.
HWND SetupRun::WaitForBox(const char* caption, DWORD milliseconds) const {
  return WaitForDialog(
      process.dwProcessId, [caption](HWND dialog) { return WindowText(dialog) == caption; },
      milliseconds ? milliseconds : kStepTimeout);
}

// Returns -1 both for a process that is not held and for one still running when the time is up.
// Otherwise it is the exit code, which is final once the wait has succeeded.
long SetupRun::WaitForExit(DWORD milliseconds) {
  if (!process.hProcess) return -1;
  if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<long>(code);
}

// A wait of 0 only asks whether the process has ended already. Calling this twice, or without a
// start, does nothing.
void SetupRun::Stop() {
  if (!process.hProcess) return;
  if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    // TerminateProcess returns before the process is really gone, and its files can stay locked
    // until then.
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Clearing the handles keeps a later Stop from closing them again and makes WaitForExit return
  // -1.
  process = {};
}

std::string ItemText(HWND dialog, int id) { return ControlText(GetDlgItem(dialog, id)); }

void Click(HWND dialog, int id) { PressDialogButton(dialog, id); }

void SetItemText(HWND dialog, int id, const std::string& text) {
  std::wstring wide = Utf16(text);
  // The wide message carries letters outside the code page, and sending it waits for the answer,
  // so the text outlives its use.
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string BuildFile(const char* unixPath) { return WindowsPathOf(unixPath); }

std::string DefaultBaseDirectory() {
  // The preset drive C remains if the call fails. With Windows in D:\Windows the result is
  // D:\Program Files.
  char windows[MAX_PATH] = "C:\\";
  GetWindowsDirectoryA(windows, sizeof windows);
  return std::string(1, windows[0]) + ":\\Program Files";
}

std::string InstallationIn(const std::string& base) {
  return base + "\\Tervane's Lab\\Orvelle Math";
}

// The Windows path an environment variable names, "" when it is unset or empty.
std::string PathFromVariable(const char* name) {
  char value[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  // When the buffer is too small, the call returns the size it would need, so a length of at least
  // the buffer's means that nothing usable was read.
  if (length == 0 || length >= sizeof value) return "";
  return WindowsPathOf(value);
}

std::string SuiteFilesDirectory() {
  std::string directory = PathFromVariable(kSuiteFilesVariable);
  while (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
  return directory;
}

// With the variable set, the file is looked for by name in that directory; otherwise the path from
// the build is used.
std::string SuiteFile(const char* fileName, const char* builtPath) {
  std::string directory = SuiteFilesDirectory();
  return directory.empty() ? BuildFile(builtPath) : directory + "\\" + fileName;
}

// Here the variable names the file itself, not a directory.
std::string BuildSetupFile(const char* builtPath) {
  std::string file = PathFromVariable(kBuildSetupVariable);
  return file.empty() ? BuildFile(builtPath) : file;
}

// Reads the DOS header, follows its offset to the "PE" signature and takes the two bytes behind
// it: 0x8664 for an x64 program, 0x14C for an x86 one. Anything that is not such a program, or
// cannot be read, gives 0.
WORD ProgramMachine(const std::string& path) {
  constexpr size_t kNewHeaderOffset = 0x3C;  // where the DOS header keeps the PE header's place
  std::ifstream in(path, std::ios::binary);
  char dos[0x40] = {};
  if (!in.read(dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return 0;
  DWORD offset = 0;
  std::memcpy(&offset, dos + kNewHeaderOffset, sizeof offset);
  char header[6] = {};
  if (!in.seekg(offset) || !in.read(header, sizeof header) ||
      std::memcmp(header, "PE\0\0", 4) != 0) {
    return 0;
  }
  WORD machine = 0;
  std::memcpy(&machine, header + 4, sizeof machine);
  return machine;
}

// Works on the file's bytes without loading it as a program, so a DLL or program of either width
// can be examined. The way goes from the headers to the import directory, then through the section
// table to the descriptors and their names. A file that breaks off early yields the names found so
// far.
std::vector<std::string> ImportedDlls(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> dlls;
  // The size is compared with what remains after the offset, so no sum can overflow. In a file of
  // 100 bytes, 20 bytes at 90 are refused because only 10 remain.
  auto at = [&](size_t offset, size_t size) {
    return offset <= file.size() && size <= file.size() - offset;
  };
  if (!at(0, sizeof(IMAGE_DOS_HEADER))) return dlls;
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, file.data(), sizeof dos);
  const size_t nt = static_cast<size_t>(dos.e_lfanew);
  // The 32-bit headers are the smaller kind, so this check covers the signature, the file header
  // and the magic number for both kinds.
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || !at(nt, sizeof(IMAGE_NT_HEADERS32))) return dlls;
  IMAGE_FILE_HEADER header;
  std::memcpy(&header, file.data() + nt + 4, sizeof header);
  const size_t optional = nt + 4 + sizeof header;
  WORD magic = 0;
  std::memcpy(&magic, file.data() + optional, sizeof magic);
  // The import directory's place in the optional header differs between PE32 and PE32+.
  const size_t directories = optional + (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
                                             ? offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                             : offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory));
  IMAGE_DATA_DIRECTORY imports;
  const size_t importEntry = directories + IMAGE_DIRECTORY_ENTRY_IMPORT * sizeof imports;
  if (!at(importEntry, sizeof imports)) return dlls;
  std::memcpy(&imports, file.data() + importEntry, sizeof imports);
  // The section table follows the optional header, whose length has to be taken from the file
  // header because it differs between files.
  const size_t sections = optional + header.SizeOfOptionalHeader;
  // Turns an address in the loaded program into a place in the file. With a section at 0x2000
  // whose data starts at 0x600 in the file, 0x2010 becomes 0x610. An address that no section
  // covers gives the file's size, which the range check then refuses.
  auto fileOffset = [&](DWORD rva) -> size_t {
    for (WORD k = 0; k < header.NumberOfSections; ++k) {
      IMAGE_SECTION_HEADER section;
      if (!at(sections + k * sizeof section, sizeof section)) break;
      std::memcpy(&section, file.data() + sections + k * sizeof section, sizeof section);
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData) {
        return rva - section.VirtualAddress + section.PointerToRawData;
      }
    }
    return file.size();
  };
  // The list ends at a descriptor without a name. A program without imports has the address 0,
  // which lies in no section, so the loop does not start.
  for (size_t entry = fileOffset(imports.VirtualAddress);
       at(entry, sizeof(IMAGE_IMPORT_DESCRIPTOR)); entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR descriptor;
    std::memcpy(&descriptor, file.data() + entry, sizeof descriptor);
    if (descriptor.Name == 0) break;
    const size_t name = fileOffset(descriptor.Name);
    if (!at(name, 1)) break;
    // The string's own terminator ends the copy even if the name runs up to the end of the file.
    dlls.push_back(file.c_str() + name);
  }
  return dlls;
}

// Windows sets this variable only on 64-bit systems, so "" is the normal answer on a 32-bit one.
std::string ProgramFilesX86() {
  char folder[MAX_PATH] = "";
  DWORD length = GetEnvironmentVariableA("ProgramFiles(x86)", folder, sizeof folder);
  return length > 0 && length < sizeof folder ? folder : "";
}

// Expects a Setup that has just started and goes through the welcome and license pages. Null means
// that a page did not show in time or the license could not be accepted.
HWND ReachSettingsPage(const SetupRun& setup) {
  HWND page = setup.WaitForPage(kWelcomeHeading);
  if (!page) return nullptr;
  Click(page, IDOK);
  page = setup.WaitForPage(kLicenseHeading);
  if (!page) return nullptr;
  HWND accept = GetDlgItem(page, IDC_LICENSE_ACCEPT);
  // The accept button has to be enabled before it is pressed, so up to 10 seconds are allowed for
  // that.
  if (!PumpUntil([&] { return IsWindowEnabled(accept) != FALSE; }, 10000)) return nullptr;
  Click(page, IDC_LICENSE_ACCEPT);
  return setup.WaitForPage(kSettingsHeading);
}

// Goes through every page with the given choices and succeeds only if Setup ends with exit code 0.
// Any page or box that fails to show ends the attempt with false.
bool InstallThrough(const std::string& setupExe, const InstallChoices& choices) {
  SetupRun setup;
  if (!setup.Start(setupExe, "")) return false;
  HWND page = ReachSettingsPage(setup);
  if (!page) return false;
  // An empty base leaves the directory that the page proposes.
  if (!choices.base.empty()) SetItemText(page, IDC_BASE_DIRECTORY, choices.base);
  Click(page, IDOK);
  // The shortcut question comes between the settings and the finish page, and has to be answered
  // before Setup goes on.
  HWND box = setup.WaitForBox("Desktop Shortcut");
  if (!box) return false;
  Click(box, choices.desktopShortcut ? IDYES : IDNO);
  page = setup.WaitForPage(kFinishHeading);
  if (!page) return false;
  // The check mark is set either way, so the outcome does not depend on the page's default.
  SendMessageA(GetDlgItem(page, IDC_RUN_CALCULATOR), BM_SETCHECK,
               choices.runCalculator ? BST_CHECKED : BST_UNCHECKED, 0);
  Click(page, IDOK);
  return setup.WaitForExit() == 0;
}

// A missing file and an empty one both give "". Sharing is for reading only, so the opening also
// fails while another handle has the file open for writing.
std::string ReadWholeFile(const std::string& path) {
  HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string bytes;
  char chunk[65536];
  DWORD read = 0;
  while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  CloseHandle(file);
  return bytes;
}

// Leaves what an earlier installation would: the directory as the key's default value, and a
// subkey. The view flag decides whether the 64-bit or the 32-bit registry gets it.
bool WriteInstallPathKey(REGSAM view, const std::string& directory) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kInstallPathKey, 0, nullptr, 0, KEY_WRITE | view, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  HKEY child = nullptr;
  // The size includes the terminator. If the value cannot be written the subkey is not tried, and
  // child stays null, so there is nothing to close.
  bool written = RegSetValueExA(key, nullptr, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(directory.c_str()),
                                static_cast<DWORD>(directory.size() + 1)) == ERROR_SUCCESS &&
                 RegCreateKeyExA(key, "Old", 0, nullptr, 0, KEY_WRITE, nullptr, &child,
                                 nullptr) == ERROR_SUCCESS;
  if (child) RegCloseKey(child);
  RegCloseKey(key);
  return written;
}

// Asks Wine's uninstaller for its list and reads the names from a temporary file that receives its
// output. Where that program does not exist it cannot be started, the file stays empty and so does
// the result.
std::vector<std::string> InstalledProgramNames() {
  constexpr DWORD kListTimeout = 60000;
  std::vector<std::string> names;
  // Wide: the temporary folder may lie outside the code page (a Greek user's, say).
  wchar_t folder[MAX_PATH] = L"";
  wchar_t list[MAX_PATH] = L"";
  char system[MAX_PATH] = "";
  if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"opl", 0, list) ||
      !GetSystemDirectoryA(system, sizeof system)) {
    return names;
  }
  // The TRUE makes the file's handle inheritable. Without it the child could not write to the
  // file, even though its creation allows inheriting.
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE output = CreateFileW(list, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) return names;
  const std::string program = std::string(system) + "\\uninstaller.exe";
  std::string commandLine = "\"" + program + "\" --list";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = output;
  PROCESS_INFORMATION process = {};
  if (CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                     nullptr, nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, kListTimeout);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // Our handle must be closed before the file is read: ReadWholeFile does not share writing, so
  // its opening would fail while this one is held.
  CloseHandle(output);
  std::istringstream in(ReadWholeFile(Utf8(list)));
  const std::string separator = "|||";
  for (std::string line; std::getline(in, line);) {
    // The lines end in a carriage return and a line feed, and getline removes only the latter.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the part behind the separator is the name: "id|||Orvelle Math" gives "Orvelle Math".
    // Lines without a separator are dropped.
    size_t at = line.find(separator);
    if (at != std::string::npos) names.push_back(line.substr(at + separator.size()));
  }
  DeleteFileW(list);
  return names;
}

// An empty or unreadable first file gives false, so two missing files do not pass as equal.
bool SameBytes(const std::string& a, const std::string& b) {
  std::string left = ReadWholeFile(a);
  return !left.empty() && left == ReadWholeFile(b);
}

// Directories count as well as files.
bool PathExists(const std::string& path) {
  return GetFileAttributesW(Utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// "Programs" means the Start menu's programs folder, and any other name means the desktop. The
// folder shared by all users comes first, the user's own only when that one is not available.
std::string ShellFolder(const char* name) {
  const bool programs = std::string(name) == "Programs";
  std::string folder = KnownFolderPath(programs ? FOLDERID_CommonPrograms : FOLDERID_PublicDesktop);
  return folder.empty() ? KnownFolderPath(programs ? FOLDERID_Programs : FOLDERID_Desktop) : folder;
}

// An existing file is replaced completely. The directory has to exist, and a file that cannot be
// opened is passed over without a report.
void WriteTextFile(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// A link that is missing or cannot be loaded returns with found unset. The link object is asked
// for its file interface, which loads the link, and is then queried for the texts. Both interfaces
// are released before COM is closed.
ShortcutInfo ReadShortcut(const std::string& link) {
  ShortcutInfo info;
  if (!PathExists(link)) return info;
  CoInitialize(nullptr);
  IShellLinkW* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      if (SUCCEEDED(file->Load(Utf16(link).c_str(), STGM_READ))) {
        wchar_t text[1024] = L"";
        info.found = true;
        // The raw path keeps environment variables as the link stores them, without expanding
        // them.
        shellLink->GetPath(text, 1024, nullptr, SLGP_RAWPATH);
        info.target = Utf8(text);
        // The buffer is emptied before each query, so a failing one gives "" and not the text of
        // the one before.
        text[0] = L'\0';
        shellLink->GetArguments(text, 1024);
        info.arguments = Utf8(text);
        text[0] = L'\0';
        shellLink->GetDescription(text, 1024);
        info.description = Utf8(text);
      }
      file->Release();
    }
    shellLink->Release();
  }
  CoUninitialize();
  return info;
}

// Compares full paths without regard to case. A process whose path cannot be read gives "" and so
// does not match a real path.
std::vector<DWORD> ProcessesOfImage(const std::string& path) {
  std::vector<DWORD> matching;
  for (const PROCESSENTRY32& process : AllProcesses()) {
    DWORD id = process.th32ProcessID;
    if (lstrcmpiA(FullImagePath(id).c_str(), path.c_str()) == 0) matching.push_back(id);
  }
  return matching;
}

// Both processes are looked up in the same snapshot. A parent that has already ended is not in it,
// and the result is then "".
std::string ParentFileNameOf(DWORD processId) {
  const std::vector<PROCESSENTRY32> processes = AllProcesses();
  for (const PROCESSENTRY32& process : processes) {
    if (process.th32ProcessID != processId) continue;
    for (const PROCESSENTRY32& parent : processes) {
      if (parent.th32ProcessID == process.th32ParentProcessID) return parent.szExeFile;
    }
  }
  return "";
}

// Compares the file name alone, so copies of a program in different directories all match.
std::vector<DWORD> ProcessesNamed(const char* fileName) {
  std::vector<DWORD> matching;
  for (const PROCESSENTRY32& process : AllProcesses()) {
    if (lstrcmpiA(process.szExeFile, fileName) == 0) matching.push_back(process.th32ProcessID);
  }
  return matching;
}

// Read from the process's environment block: its parameters hold the command line. A 32-bit
// process under WOW64 has one of each kind; its own, the 32-bit one, is read first. Wine
// answers only that there is one (1 for its address), but fills the 64-bit one's parameters
// as well, so that one is read then.
std::string CommandLineOf(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return "";
  std::wstring wide;
#ifdef _WIN64
  wide = Wow64CommandLine(process);
#endif
  if (wide.empty()) wide = NativeCommandLine(process);
  CloseHandle(process);
  char text[2048] = "";
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text, sizeof text, nullptr, nullptr);
  return text;
}

// A process that cannot be opened counts as gone, and the exit code is then left untouched. It is
// also untouched when the time runs out, so a caller should preset it.
bool WaitUntilGone(DWORD processId, DWORD milliseconds, DWORD* exitCode) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return true;
  bool gone = WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
  // The open handle keeps the exit code readable after the process has ended, so it is fetched
  // before the handle is closed.
  if (gone && exitCode) GetExitCodeProcess(process, exitCode);
  CloseHandle(process);
  return gone;
}

void EndProcess(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
  if (!process) return;
  TerminateProcess(process, 1);
  // The process ends some time after the call, so up to 5 seconds are allowed for it to go before
  // a test touches its files.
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
  // The root block "\" is the fixed, language-independent part. The pointer it returns leads into
  // data, which therefore has to live as long as the pointer is used.
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) {
    return "";
  }
  return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
         std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
         std::to_string(LOWORD(fixed->dwFileVersionLS));
}
