// Helpers of Setup's operation tests: files, directories and registry values made and
// restored by the tests, and the helper programs built with version records.
#pragma once

#include <windows.h>

#include <string>

#include "setup/registry_ops.h"
#include "tests/support/win32_test_support.h"

// The helper programs (Windows paths): a fake Setup with version 1.4.0.5 and one with
// 1.5.0.0, both naming the product "Orvelle Math", and the same program without a version
// record. Each waits while its command line holds "/wait"; otherwise it ends at once.
std::string OlderFakeSetup();
std::string NewerFakeSetup();
std::string UnversionedProgram();

std::string JoinTestPath(const std::string& directory, const std::string& name);
bool WriteTextFile(const std::string& path, const std::string& text);
std::string ReadWholeFile(const std::string& path);
bool PathExists(const std::string& path);
bool CopyProgram(const std::string& from, const std::string& to);

// A fresh directory of its own for one test below the process's test directory.
std::string FreshTestDir(const char* name);

// Remembers a registry value (or its absence) and puts it back when destroyed; the tests
// share one Wine prefix with every other test program. valueName null: the default value.
// Every access is made in the registry view given (0: the process's own).
class RegistryValueGuard {
 public:
  RegistryValueGuard(HKEY root, const char* subkey, const char* valueName, REGSAM view = 0);
  ~RegistryValueGuard();
  RegistryValueGuard(const RegistryValueGuard&) = delete;
  RegistryValueGuard& operator=(const RegistryValueGuard&) = delete;

  bool Set(const std::string& value);  // a REG_SZ value, the key created when missing
  void Remove();

 private:
  HKEY root_;
  std::string subkey_;
  REGSAM view_;
  bool hasName_;
  std::string valueName_;
  bool keyExisted_ = false;
  bool existed_ = false;
  DWORD type_ = 0;
  std::string data_;
};

// Setup's key HKEY_CLASSES_ROOT\OrvelleMath.Path in both registry views: remembered, deleted
// for the test and put back after.
struct InstallPathKeys {
  RegistryValueGuard view64{HKEY_CLASSES_ROOT, kInstallPathKey, nullptr, KEY_WOW64_64KEY};
  RegistryValueGuard view32{HKEY_CLASSES_ROOT, kInstallPathKey, nullptr, KEY_WOW64_32KEY};
  InstallPathKeys();
};

// Whether the default installation place holds no Setup.exe: the tests that let Setup find an
// installation through HKEY_CLASSES_ROOT\OrvelleMath.Path need it empty.
bool DefaultPlaceIsEmpty();

// Where the fake Setups write the command line they were started with, for the children of
// this process only, while the record lives.
struct TraceFile {
  std::string path = JoinTestPath(FreshTestDir("trace"), "trace.txt");
  TraceFile() { SetEnvironmentVariableA("ORVELLE_FAKE_TRACE", path.c_str()); }
  ~TraceFile() { SetEnvironmentVariableA("ORVELLE_FAKE_TRACE", nullptr); }
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;
};

// Starts program with arguments; the process handle (null on failure).
HANDLE StartProgram(const std::string& program, const std::string& arguments);
