// Writing a carried file out of Setup's own resources.
#include <cstdio>

#include "resources/setup_resources.h"
#include "setup/install_ops.h"
#include "setup/setup_paths.h"

bool InstallResourceFile(SetupContext& context, int id, const char* path) {
  char status[160];
  // The name is cut at 119 characters, so the text takes at most 12 + 119 + 5 = 136 of the 160
  // bytes.
  std::snprintf(status, sizeof status, "Installing \"%.119s\" ...", LastPathComponent(path));
  ShowSetupStatus(context, status);
  // CREATE_ALWAYS fails on an existing read-only file, so its attributes are reset first.
  SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);

  HRSRC found = FindResourceA(context.instance, MAKEINTRESOURCEA(id), SETUP_FILE_TYPE);
  HGLOBAL loaded = found ? LoadResource(context.instance, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  // Leaving before CreateFileA keeps an existing file's content when the resource cannot be
  // loaded.
  if (!bytes) return false;
  DWORD size = SizeofResource(context.instance, found);

  CreatePathDirectories(path);
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as failure too.
  bool complete = WriteFile(file, bytes, size, &written, nullptr) && written == size;
  CloseHandle(file);
  PumpSetupMessages(true);
  return complete;
}
