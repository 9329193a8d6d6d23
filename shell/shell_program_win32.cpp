#include "shell/shell_program.h"

ShellProgram shellProgram = {nullptr, nullptr, "Calculator"};

HINSTANCE ShellInstance() {
  return shellProgram.instance ? shellProgram.instance : GetModuleHandleA(nullptr);
}
