// Resource and control ids of Setup. Included by its C++ code and by setup.rc; Setup shares
// no resources with Calculator and Matrix.
#pragma once

// Resource types of the carried files and of the background picture (the resource scripts
// name them as the bare words FILE_DATA and JPEG).
#ifndef RC_INVOKED
#define SETUP_FILE_TYPE "FILE_DATA"
#define SETUP_PICTURE_TYPE "JPEG"
#endif

#define IDI_SETUP 101               // Setup's icon group
#define IDR_HELP_FILE 104           // FILE_DATA: Help.chm
#define IDR_CALCULATOR_FILE 106     // FILE_DATA: Calculator.exe
#define IDR_MATRIX_FILE 107         // FILE_DATA: Matrix.exe
#define IDB_SETUP_BANNER 113        // 320 x 70 banner at the top of every page
#define IDD_PLEASE_WAIT 114         // the caption-less status window
#define IDD_WELCOME 115
#define IDD_LICENSE 116
#define IDD_SETTINGS 117
#define IDD_FINISH 118
#define IDD_UNINSTALL 120
#define IDR_LICENSE_TEXT 121        // FILE_DATA: License.txt
#define IDR_BACKGROUND_PICTURE 127  // JPEG: the 1600 x 900 full-screen background

// Controls of the pages.
#define IDC_PAGE_HEADING 1000       // every page's heading; the Please-Wait text
#define IDC_LICENSE_ACCEPT 1001     // "Wait 3 sec..." until it becomes "YES, I Agree"
#define IDC_LICENSE_TEXT 1002
#define IDC_BASE_DIRECTORY 1002
#define IDC_RUN_CALCULATOR 1003
#define IDC_REMOVE_WARNING 1006
