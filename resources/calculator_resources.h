// Resource, command and control ids of Calculator. Included by its C++ code and by
// calculator.rc; the shared dialogs, bitmaps and icon come from shell_resources.h.
#pragma once

#include "shell_resources.h"

// Child windows of the main window.
#define IDC_SOLVE_BUTTON 996
#define IDC_INPUT_EDIT 1001

// Commands of menu 109 and accelerator table 107.
#define IDM_NEW 40001
#define IDM_LAUNCH_MATRIX 40002
#define IDM_DEGREE 40003
#define IDM_RADIAN 40004
#define IDM_ABOUT 40005
#define IDM_HELP_CONTENTS 40006
#define IDM_COPY_RESULT 40007
#define IDM_SET_A 40008
#define IDM_SET_B 40009
#define IDM_SET_C 40010
#define IDM_SET_D 40011
#define IDM_SET_E 40012
#define IDM_SET_F 40013
#define IDM_SET_X 40014
#define IDM_SET_Y 40015
#define IDM_EVALUATE 40017
#define IDM_COMPLEX 40018
