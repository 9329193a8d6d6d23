// Resource ids shared by Calculator and Matrix: the shell's dialogs, the theme bitmaps and
// the program icon. Included by C++ code and by the resource scripts.
#pragma once

#define IDB_STATUS_SKIN 101  // 240 x 24 status bar skin strip
#define IDB_PAPER_TILE 103   // 128 x 128 graph-paper tile
#define IDD_INPUT 108        // the Input dialog
#define IDI_PROGRAM 110      // the program icon
#define IDD_ABOUT 111        // the About box

// Each program's own menu and accelerator table carry these numbers.
#define IDA_PROGRAM_ACCELERATORS 107
#define IDR_PROGRAM_MENU 109

// Controls of the Input dialog.
#define IDC_INPUT_QUERY 1000
#define IDC_INPUT_VALUE 1001
