// Resource, command and control ids of Matrix. Included by its C++ code and by matrix.rc; the
// shared dialogs, bitmaps and icon come from shell_resources.h.
#pragma once

#include "shell_resources.h"

// Child windows of the main window.
#define IDC_SOLVE_BUTTON 996

// Commands of menu 109 and accelerator table 107.
#define IDM_NEW 40001
#define IDM_LAUNCH_CALCULATOR 40002
#define IDM_SET_ORDER 40003
#define IDM_ABOUT 40005
#define IDM_HELP_CONTENTS 40006
#define IDM_COPY_RESULT 40007
#define IDM_EVALUATE 40017
#define IDM_SET_ELEMENTS 40018
#define IDM_PASTE_SYSTEM 40019
#define IDM_COPY_SOLUTION 40020
