// Writing a carried file out of Setup's own resources.
#include "resources/setup_resources.h"
#include "setup/file_ops.h"
#include "setup/resource_file.h"
#include "setup/setup_pump.h"
#include "setup/setup_paths.h"
#include "setup/wide_strings.h"

namespace {

constexpr size_t kStatusNameChars = 119;

}  // namespace

bool InstallResourceFile(SetupContext& context, int id, const std::string& path) {
  std::wstring name = WideFromUtf8(LastPathComponent(path.c_str()));
  if (name.size() > kStatusNameChars) name.resize(kStatusNameChars);
  ShowSetupStatus(context, L"Installing \"" + name + L"\" ...");
  const std::wstring file = FileSystemPath(path);
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);

  HRSRC found = FindResourceA(context.instance, MAKEINTRESOURCEA(id), SETUP_FILE_TYPE);
  HGLOBAL loaded = found ? LoadResource(context.instance, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;
  DWORD size = SizeofResource(context.instance, found);

  CreatePathDirectories(path);
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool complete = WriteFile(handle, bytes, size, &written, nullptr) && written == size;
  CloseHandle(handle);
  PumpSetupMessages(true);
  return complete;
}
