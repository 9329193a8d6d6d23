/*
 * Looks up the executable's own module; the handle is borrowed and is not freed.
 */
#include "shell/shell_program.h"

HINSTANCE ShellInstance() { return GetModuleHandleA(nullptr); }
