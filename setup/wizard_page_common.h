// What every wizard page does alike: its caption and heading font when it opens, the colours
// of its static texts, the heading font's end, and showing it modally.
#pragma once

#include <windows.h>

#include "setup/wizard_pages.h"
#include "shell/product.h"

constexpr char kInstallCaption[] = "Installing " ORVELLE_PRODUCT_TITLE;
constexpr char kUninstallCaption[] = "Uninstall | " ORVELLE_PRODUCT_TITLE;
constexpr int kHeadingPoints = 16;
constexpr int kUninstallHeadingPoints = 14;
constexpr COLORREF kHeadingColour = RGB(0, 0, 207);
constexpr COLORREF kWarningColour = RGB(207, 0, 0);
constexpr UINT_PTR kPageTimer = 1;  // the licence page's countdown

// The page's record (null before WM_INITDIALOG).
WizardPage* PageOf(HWND dialog);

// WM_INITDIALOG, first part: keeps the record (lParam), sets the caption, and at the DPI of the
// background window the heading font of headingPoints and the banner. Returns the record.
WizardPage* BeginPage(HWND dialog, LPARAM lParam, const char* caption, int headingPoints);

// The heading's font at dpi: headingPoints points at dpi pixels per inch.
HFONT CreateHeadingFont(int headingPoints, int32_t dpi);

// WM_INITDIALOG, last part: centres the page over the background window; returns TRUE.
INT_PTR EndPageOpening(HWND dialog, const WizardPage* page);

// What one page does beyond the common behaviour: its opening, its commands, its timer.
struct PageBehaviour {
  INT_PTR (*onInitDialog)(HWND dialog, LPARAM page);
  INT_PTR (*onCommand)(HWND dialog, int id);
  INT_PTR (*onTimer)(HWND dialog, UINT_PTR timer);  // null: the page has no timer
  bool coloursStatics;  // handles WM_CTLCOLORSTATIC (every page but Finish)
  int warningId;        // a static coloured red besides the blue heading; 0 for none
};

// A page procedure's dispatch: the page's own handlers, the static colours, on WM_DPICHANGED
// the heading font and the banner at the new DPI (the dialog manager scales the rest), and on
// WM_DESTROY the end of its timer, of the heading font and of the banner.
INT_PTR DispatchPageMessage(const PageBehaviour& behaviour, HWND dialog, UINT message,
                            WPARAM wParam, LPARAM lParam);

// Shows template templateId modally over context.background with page as its record (its
// instance and background taken from context); the page's result, or 0 when the page
// cannot be shown.
int ShowPage(const SetupContext& context, int templateId, DLGPROC procedure, WizardPage* page);
