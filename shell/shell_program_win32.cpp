#include "shell/shell_program.h"

ShellProgram shellProgram = {nullptr};

HINSTANCE ShellInstance() { return GetModuleHandleA(nullptr); }
