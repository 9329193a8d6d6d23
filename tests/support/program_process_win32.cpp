/*
 * Drives a program in a separate process through window messages, and checks a program file on
 * disk without running it. Start creates the process and finds its main window and status bar; the
 * other steps use the handles it stores, so it comes first and Close comes last. Waiting is
 * polling: a condition is tested again and again while this thread pumps messages, until a
 * timeout. The file checks load the program as data and compare its version record, resources and
 * manifest with what is expected, returning the problems as text, where an empty text means none
 * were found.
 */
#include "tests/support/program_process_win32.h"

#include <cstring>
#include <vector>

#include "resources/calculator_resources.h"
#include "resources/shell_resources.h"
#include "shell/product.h"

// Returns true only once the main window is visible, because Find skips hidden windows. After a
// timeout the process is still running and its handles are open, so Close is needed then too.
bool ProgramProcess::Start(const char* exe, const char* arguments, int showCommand) {
  std::string path = WindowsPathOf(exe);
  // The arguments are appended directly after the closing quote, so they must begin with their own
  // space.
  std::string commandLine = "\"" + path + "\"" + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (showCommand != kNoShowCommand) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
  }
  // The path is also passed as the application name, so spaces in it cannot split it. The command
  // line is handed over as a writable buffer, which the parameter's type requires.
  if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  if (!PumpUntil([&] { return (main = Find().main) != nullptr; }, kProgramStartTimeout)) {
    return false;
  }
  // Only direct children of the main window are searched.
  statusBar = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  return true;
}

void ProgramProcess::Close() {
  // A zero handle means that nothing was started or that Close has already run, so a repeated call
  // does nothing.
  if (!process.hProcess) return;
  if (IsWindow(main)) PostMessageA(main, WM_CLOSE, 0, 0);
  // The wait also covers a process whose main window never came or is already gone; it gets the
  // same time to exit before it is ended.
  if (WaitForSingleObject(process.hProcess, kProgramStepTimeout) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Clearing the record keeps a later Close from using the closed handles.
  process = {};
}

// Sends no request to close, so something else must make the program end. The handles stay open
// for Close.
long ProgramProcess::WaitForExit() {
  if (WaitForSingleObject(process.hProcess, kProgramStepTimeout) != WAIT_OBJECT_0) return -1;
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<long>(code);
}

ProcessWindows ProgramProcess::Find() const { return FindProcessWindows(process.dwProcessId); }

std::string ProgramProcess::Status() const { return WindowText(statusBar); }

bool ProgramProcess::WaitForStatus(const char* text) const {
  // The text must match exactly, line break included; a status that appears and is replaced
  // between two polls is missed.
  return PumpUntil([&] { return Status() == text; }, kProgramStepTimeout);
}

HWND ProgramProcess::WaitForDialog() const {
  HWND dialog = nullptr;
  PumpUntil(
      [&] {
        ProcessWindows found = Find();
        // Every poll sets dialog afresh, so after a timeout it is null. A dialog that is already
        // open is returned at once.
        dialog = found.dialogs.empty() ? nullptr : found.dialogs.front();
        return dialog != nullptr;
      },
      kProgramStepTimeout);
  return dialog;
}

namespace {

// The project's version (shell/product.h).
constexpr DWORD kFileVersionMs =
    static_cast<DWORD>(kFileVersionParts[0]) << 16 | kFileVersionParts[1];
// Packed as VS_FIXEDFILEINFO holds it, the earlier part in the high word: parts 3 and 4 would give
// 0x00030004.
constexpr DWORD kFileVersionLs =
    static_cast<DWORD>(kFileVersionParts[2]) << 16 | kFileVersionParts[3];
constexpr WORD kManifestResourceId = 1;

std::string VersionProblems(const std::string& exe) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &handle);
  if (size == 0) return "no version record\n";
  std::vector<char> version(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The query for "\\" yields the fixed block of the record. The pointer it sets leads into the
  // version buffer, which must therefore outlive its use.
  if (!GetFileVersionInfoA(exe.c_str(), 0, size, version.data()) ||
      !VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) {
    return "unreadable version record\n";
  }
  if (fixed->dwFileVersionMS != kFileVersionMs || fixed->dwFileVersionLS != kFileVersionLs) {
    return "file version is not the project's\n";
  }
  return "";
}

// The manifest of a module loaded as data, or "".
std::string ManifestOfModule(HMODULE file) {
  HRSRC manifest = FindResourceA(file, MAKEINTRESOURCEA(kManifestResourceId), RT_MANIFEST);
  if (!manifest) return "";
  // The locked resource is memory of the loaded module, not a copy. Building the string copies it,
  // so the text stays valid after the caller frees the module.
  return std::string(static_cast<const char*>(LockResource(LoadResource(file, manifest))),
                     SizeofResource(file, manifest));
}

std::string ResourceProblems(HMODULE file, const char* name) {
  std::string problems;
  const std::string text = ManifestOfModule(file);
  if (text.empty()) return "no manifest\n";
  problems += ManifestProblems(text, name, "asInvoker");
  // The types are the platform's resource type numbers: 2 bitmap, 4 menu, 5 dialog, 9
  // accelerators, 14 icon group.
  const struct {
    int id;
    LPCSTR type;
  } resources[] = {{IDR_PROGRAM_MENU, MAKEINTRESOURCEA(4)},
                   {IDA_PROGRAM_ACCELERATORS, MAKEINTRESOURCEA(9)},
                   {IDI_PROGRAM, MAKEINTRESOURCEA(14)},
                   {IDD_INPUT, MAKEINTRESOURCEA(5)},
                   {IDD_ABOUT, MAKEINTRESOURCEA(5)},
                   {IDB_STATUS_SKIN, MAKEINTRESOURCEA(2)},
                   {IDB_PAPER_TILE, MAKEINTRESOURCEA(2)}};
  for (const auto& resource : resources) {
    if (!FindResourceA(file, MAKEINTRESOURCEA(resource.id), resource.type)) {
      problems += "no resource " + std::to_string(resource.id) + "\n";
    }
  }
  return problems;
}

}  // namespace

std::string ManifestOf(const std::string& path) {
  HMODULE file = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!file) return "";
  std::string text = ManifestOfModule(file);
  FreeLibrary(file);
  return text;
}

std::string ManifestProblems(const std::string& manifest, const char* name, const char* level) {
  std::string problems;
  // The closing quote is part of the search, so a longer name that merely begins with this one
  // does not match.
  if (manifest.find(std::string("name=\"Marlix2.OrvelleMath.") + name + "\"") ==
      std::string::npos) {
    problems += "manifest identity is not Marlix2.OrvelleMath." + std::string(name) + "\n";
  }
  if (manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") ==
      std::string::npos) {
    problems += "manifest does not ask for common controls 6\n";
  }
  // One execution level, the one asked for, inside the trust information.
  const std::string levelAttribute = "requestedExecutionLevel level=\"";
  const size_t trust = manifest.find("<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">");
  const size_t at = manifest.find(levelAttribute);
  // The attribute must come after the start of the trust information and occur once. The
  // comparison takes one character more than the level, the closing quote: for "asInvoker" it
  // compares 10 characters.
  if (trust == std::string::npos || at == std::string::npos || at < trust ||
      manifest.find(levelAttribute, at + 1) != std::string::npos ||
      manifest.compare(at + levelAttribute.size(), std::strlen(level) + 1,
                       std::string(level) + "\"") != 0) {
    problems += "manifest does not ask for the execution level " + std::string(level) + "\n";
  }
  // Per-monitor DPI awareness, among the application's Windows settings.
  const size_t application =
      manifest.find("<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">");
  // Searching from npos finds nothing, so a missing application element also leaves settings at
  // npos, and both awareness settings are then reported.
  const size_t settings = manifest.find("<windowsSettings>", application);
  const size_t settingsEnd = manifest.find("</windowsSettings>", settings);
  const char* awareness[] = {
      "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm"
      "</dpiAware>",
      "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
      "PerMonitorV2, PerMonitor</dpiAwareness>"};
  for (const char* setting : awareness) {
    const size_t found = manifest.find(setting, settings);
    if (settings == std::string::npos || found == std::string::npos || found > settingsEnd) {
      problems += std::string("manifest does not say ") + setting + "\n";
    }
  }
  const struct {
    const char* system;
    const char* id;
  } supported[] = {{"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
                   {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
                   {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
                   {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}};
  for (const auto& os : supported) {
    if (manifest.find(std::string("<supportedOS Id=\"") + os.id + "\"/>") == std::string::npos) {
      problems += "manifest does not name " + std::string(os.system) + " as supported\n";
    }
  }
  return problems;
}

std::string ProgramFileProblems(const char* exe, const char* name) {
  std::string path = WindowsPathOf(exe);
  std::string problems = VersionProblems(path);
  HMODULE file = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // The version problems found so far are kept in the answer when the file cannot be loaded.
  if (!file) return problems + "cannot be loaded as a data file\n";
  problems += ResourceProblems(file, name);
  FreeLibrary(file);
  return problems;
}

std::string EvaluateInCalculator(const ProgramProcess& calculator, const char* line,
                                 DWORD timeout) {
  HWND edit = GetDlgItem(calculator.main, IDC_INPUT_EDIT);
  SetWindowTextA(edit, line);
  // The program must have noticed the new line before Enter is sent. This also ensures that a
  // "Done" left from the previous evaluation has been replaced and cannot be taken for this one.
  if (!calculator.WaitForStatus("CALC\nEquation Changed...")) {
    return "(no answer: " + calculator.Status() + ")";
  }
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
  // The key-up parameter has repeat count 1 and the top two bits set: the key was down before and
  // is now released.
  PostMessageA(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
  bool finished = PumpUntil(
      [&] {
        const std::string status = calculator.Status();
        // An error ends the evaluation as well; its status is recognised by its beginning alone,
        // whatever text follows.
        return status == "CALC\nDone..." || status.rfind("CALC ERROR", 0) == 0;
      },
      timeout);
  if (!finished) return "(no answer: " + calculator.Status() + ")";
  return CopyResult(calculator.main);
}

std::string CopyResult(HWND main) {
  // Emptying first means that text from an earlier copy cannot pass for this result: if the
  // command copies nothing, the answer is empty.
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  SendMessageA(main, WM_COMMAND, IDM_COPY_RESULT, 0);  // returns once the copy is done
  return ClipboardText();
}
