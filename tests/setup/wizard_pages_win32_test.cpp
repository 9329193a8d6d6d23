// The wizard pages for real: each opened from its template over the real background window
// by the function Setup calls, read back and driven from a timer inside its modal loop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "resources/setup_resources.h"
#include "setup/wizard_pages.h"
#include "tests/setup/page_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

using ShowFunction = std::function<int(const SetupContext&)>;
using PageAction = std::function<void(HWND page)>;

// The directory the settings page opens with in these tests. It is also what the caller's string
// must still hold after Prev or the close box, whatever was typed.
constexpr char kDefaultBase[] = "C:\\Program Files";

// ShowSettingsPage writes the accepted entry back through its second argument, so this wrapper
// lends it a local string to fit ShowFunction. The entry is lost on return: tests that go through
// kSettings see only the page's result.
int ShowSettingsWithDefault(const SetupContext& context) {
  std::string base = "C:\\Program Files";
  return ShowSettingsPage(context, base);
}

// A page as the case tables use it: the name goes into the failure trace, and show runs the page
// and returns once it has closed.
struct Page {
  const char* name;
  ShowFunction show;
};
const Page kWelcome = {"Welcome", ShowWelcomePage};
const Page kLicense = {"Licence", ShowLicensePage};
const Page kSettings = {"Settings", ShowSettingsWithDefault};
// ShowFinishPage has a second parameter with a default, and defaults do not survive conversion to
// a function object. The lambda makes the one-argument call that ShowFunction needs.
const Page kFinish = {"Finish",
                      [](const SetupContext& context) { return ShowFinishPage(context); }};
const Page kUninstall = {"Uninstall", ShowUninstallPage};

// Builds the action now and runs it later, inside the page's modal loop. The id is therefore
// captured by value, since the caller's argument is gone by then.
PageAction Press(int id) {
  return [id](HWND page) { PressDialogButton(page, id); };
}

// The close box: the system command that the caption's close button sends.
void CloseBox(HWND page) { PostMessageA(page, WM_SYSCOMMAND, SC_CLOSE, 0); }

// BM_CLICK toggles the box, so this unticks it only because the Finish page opens with it ticked.
// It is sent rather than posted: the box has changed before then closes the page.
PageAction UntickThen(PageAction then) {
  return [then](HWND page) {
    SendDlgItemMessageA(page, IDC_RUN_CALCULATOR, BM_CLICK, 0, 0);
    then(page);
  };
}

// The vertical resolution is the one that matters here, because font heights are derived from it.
// A null window gives the whole screen's device context, which has to be released again.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

using WizardPages = SetupWindowTest;

TEST_F(WizardPages, EachPageShowsItsCaptionAndHeadingInFrontOfTheBackground) {
  // The heights in the table are pixels at 96 dpi, for example 16 * 96 / 72 = 21.3, taken as 21.
  // At another resolution each of them would be wrong, so the test stops before it opens a page.
  ASSERT_EQ(ScreenDpi(), 96);
  struct Case {
    Page page;
    const char* caption;
    const char* heading;
    LONG headingHeight;  // 16 points are 21 pixels at 96 dpi, 14 points 19
  };
  // The heights are negative because LOGFONT uses the sign to tell character height (negative)
  // from cell height (positive).
  const Case cases[] = {
      {kWelcome, "Installing Orvelle Math 1.41", "Welcome to Orvelle Math!!", -21},
      {kLicense, "Installing Orvelle Math 1.41", "License Agreement", -21},
      {kSettings, "Installing Orvelle Math 1.41", "Installation Options", -21},
      {kFinish, "Installing Orvelle Math 1.41", "Installation Completed Successfully", -21},
      {kUninstall, "Uninstall | Orvelle Math 1.41", "Remove Orvelle Math", -19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.name);
    PageView view;
    POINT middle = {};
    // Arm the callback before show, which does not return until the page has closed. Everything
    // that needs a live window is copied into view and middle here; both locals outlive the
    // callback because show blocks.
    OnNextDialog([&](HWND page) {
      view = ViewPage(page);
      middle = MiddleOf(page);
      PressDialogButton(page, IDCANCEL);
    });
    c.page.show(context);
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.heading, c.heading);
    EXPECT_STREQ(view.headingFont.lfFaceName, "Times New Roman");
    EXPECT_EQ(view.headingFont.lfHeight, c.headingHeight);
    EXPECT_EQ(view.headingFont.lfWeight, FW_BOLD);
    EXPECT_EQ(view.headingFont.lfItalic, 1);
    EXPECT_EQ(view.headingFont.lfQuality, CLEARTYPE_QUALITY);
    EXPECT_EQ(view.owner, context.background);
    POINT backgroundMiddle = MiddleOf(context.background);
    // Centring halves widths and heights, and an odd size loses half a pixel in doing so, hence
    // the tolerance of one.
    EXPECT_NEAR(middle.x, backgroundMiddle.x, 1);
    EXPECT_NEAR(middle.y, backgroundMiddle.y, 1);
    // GetObjectType gives 0 for a handle that no longer names a GDI object. The check stands after
    // show, so the font must be gone by the time the page has closed.
    EXPECT_EQ(GetObjectType(view.headingFontHandle), 0u) << "heading font not deleted";
  }
}

TEST_F(WizardPages, HeadingIsBlueTheRemovalWarningRedOtherTextsDefault) {
  // Stock objects have one handle per process, so comparing handles is enough to tell whether a
  // page answered with the hollow brush. INT_PTR is the type in which a dialog procedure hands a
  // brush back.
  const INT_PTR hollow = reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
  // Read from the system rather than written as a constant, since the desktop's colour scheme
  // decides it.
  const COLORREF normal = GetSysColor(COLOR_WINDOWTEXT);
  struct Case {
    Page page;
    // Either a control's own id or -1, the id that plain texts share; Welcome and Settings have
    // two such texts each.
    int control;
    COLORREF text;
    bool hollowBrush;
    int mode;
  };
  // A coloured text comes with the hollow brush and transparent mode. The plain texts listed keep
  // the system colour and an ordinary brush but are still drawn transparently. OPAQUE is the mode
  // a device context starts with, so it shows that Finish left the context alone.
  const Case cases[] = {
      {kWelcome, IDC_PAGE_HEADING, RGB(0, 0, 207), true, TRANSPARENT},
      {kWelcome, -1, normal, false, TRANSPARENT},
      {kLicense, IDC_PAGE_HEADING, RGB(0, 0, 207), true, TRANSPARENT},
      {kSettings, IDC_PAGE_HEADING, RGB(0, 0, 207), true, TRANSPARENT},
      {kSettings, -1, normal, false, TRANSPARENT},
      {kUninstall, IDC_PAGE_HEADING, RGB(0, 0, 207), true, TRANSPARENT},
      {kUninstall, IDC_REMOVE_WARNING, RGB(207, 0, 0), true, TRANSPARENT},
      {kUninstall, -1, normal, false, TRANSPARENT},
      {kFinish, IDC_PAGE_HEADING, normal, false, OPAQUE},  // Finish keeps default colours
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page.name) + " control " + std::to_string(c.control));
    StaticColours colours = {};
    OnNextDialog([&](HWND page) {
      colours = ColoursOf(page, c.control);
      PressDialogButton(page, IDCANCEL);
    });
    c.page.show(context);
    EXPECT_EQ(colours.text, c.text);
    EXPECT_EQ(colours.backgroundMode, c.mode);
    EXPECT_EQ(colours.brush == hollow, c.hollowBrush);
    // A null brush would also differ from the hollow one and pass the check above in the rows that
    // expect false; this line rules it out.
    EXPECT_NE(colours.brush, 0);
  }
}

TEST_F(WizardPages, ButtonsAndTheCloseBoxGiveThePageResult) {
  struct Case {
    Page page;
    const char* how;
    PageAction action;
    int result;
  };
  // On Finish the result follows the tick box and not the button: Exit and the close box still
  // give 1 while it is ticked, and Finish gives 0 once it is unticked. On the other pages 1 comes
  // from IDOK, while IDCANCEL and the close box give 0.
  const Case cases[] = {
      {kWelcome, "Next", Press(IDOK), 1},
      {kWelcome, "Exit", Press(IDCANCEL), 0},
      {kWelcome, "close box", CloseBox, 0},
      {kLicense, "NO, I Don't Agree", Press(IDCANCEL), 0},
      {kLicense, "close box", CloseBox, 0},
      {kSettings, "Next", Press(IDOK), 1},
      {kSettings, "Prev", Press(IDCANCEL), 0},
      {kSettings, "close box", CloseBox, 0},
      {kFinish, "Finish, ticked", Press(IDOK), 1},
      {kFinish, "Exit, ticked", Press(IDCANCEL), 1},
      {kFinish, "close box, ticked", CloseBox, 1},
      {kFinish, "Finish, unticked", UntickThen(Press(IDOK)), 0},
      {kFinish, "Exit, unticked", UntickThen(Press(IDCANCEL)), 0},
      {kFinish, "close box, unticked", UntickThen(CloseBox), 0},
      {kUninstall, "Remove", Press(IDOK), 1},
      {kUninstall, "Cancel", Press(IDCANCEL), 0},
      {kUninstall, "close box", CloseBox, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page.name) + ", " + c.how);
    OnNextDialog(c.action);
    EXPECT_EQ(c.page.show(context), c.result);
  }
}

// Every page is 229 x 180 dialog units with its controls where the templates put them.
TEST_F(WizardPages, EachPageCarriesItsControlsAndTexts) {
  struct Case {
    Page page;
    std::vector<ControlLayout> layout;
  };
  // Each row is id, text and {x, y, width, height} in dialog units. The IDOK button, for instance,
  // ends at 172 + 50 = 222 and 154 + 19 = 173, which leaves 7 units to the page's right and bottom
  // edges. The entry's text is kDefaultBase because ShowSettingsWithDefault passes that same
  // directory.
  const Case cases[] = {
      {kWelcome,
       {{IDOK, "Next", {172, 154, 50, 19}},
        {IDCANCEL, "Exit", {129, 158, 38, 15}},
        {IDC_PAGE_HEADING, "Welcome to Orvelle Math!!", {7, 55, 215, 19}},
        {-1, "Installation notes:", {7, 76, 215, 14}},
        {-1,
         "- If have any version of this product installed in your system, make sure it is "
         "not running before continuing with setup.",
         {7, 93, 215, 27}}}},
      {kSettings,
       {{IDOK, "Next", {172, 154, 50, 19}},
        {IDCANCEL, "Prev", {129, 158, 38, 15}},
        {IDC_PAGE_HEADING, "Installation Options", {7, 54, 215, 19}},
        {-1, "Base Directory for Installation: ( e.g C:\\Program Files )", {7, 75, 215, 12}},
        {IDC_BASE_DIRECTORY, kDefaultBase, {7, 89, 215, 15}},
        {-1, "Basic installation typically takes less than 15 seconds to complete.",
         {7, 112, 215, 38}}}},
      {kFinish,
       {{IDOK, "Finish", {172, 154, 50, 19}},
        {IDCANCEL, "Exit", {129, 158, 38, 15}},
        {IDC_PAGE_HEADING, "Installation Completed Successfully", {7, 54, 215, 19}},
        {IDC_RUN_CALCULATOR, "RUN Orvelle Math Calculator when all is done", {7, 83, 215, 12}}}},
      {kUninstall,
       {{IDOK, "Remove", {172, 154, 50, 19}},
        {IDCANCEL, "Cancel", {129, 158, 38, 15}},
        {IDC_PAGE_HEADING, "Remove Orvelle Math", {7, 54, 215, 19}},
        {IDC_REMOVE_WARNING,
         "WARNING:\nDon't click finish unless you are sure - this installer is famous for "
         "it's speed. Removal typically takes less than 3 seconds.",
         {7, 80, 215, 34}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.name);
    OnNextDialog([&](HWND page) {
      // The controls exist only while the page is open, so the comparison runs inside the
      // callback, before the button press that ends the page.
      ExpectLayout(page, 229, 180, c.layout);
      PressDialogButton(page, IDCANCEL);
    });
    c.page.show(context);
  }
}

TEST_F(WizardPages, FinishOpensWithTheCalculatorBoxTicked) {
  // Starts as the opposite of what is expected, so the test fails if the callback never runs.
  UINT state = BST_UNCHECKED;
  std::string label;
  OnNextDialog([&](HWND page) {
    state = IsDlgButtonChecked(page, IDC_RUN_CALCULATOR);
    label = DialogItemText(page, IDC_RUN_CALCULATOR);
    PressDialogButton(page, IDOK);
  });
  EXPECT_EQ(ShowFinishPage(context), 1);
  EXPECT_EQ(state, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(label, "RUN Orvelle Math Calculator when all is done");
}

// Where Calculator cannot be started as the desktop's user, the page does not offer it: the
// box is unticked and cannot be ticked, a line says where to start it, and Finish starts
// nothing.
TEST_F(WizardPages, FinishSaysWhereToStartCalculatorWhenSetupCannot) {
  // As in the test above, state and enabled start with the values that must not come out, so they
  // have to be read from the page to pass.
  UINT state = BST_CHECKED;
  bool enabled = true;
  std::string note;
  OnNextDialog([&](HWND page) {
    state = IsDlgButtonChecked(page, IDC_RUN_CALCULATOR);
    enabled = IsWindowEnabled(GetDlgItem(page, IDC_RUN_CALCULATOR)) != FALSE;
    note = DialogItemText(page, kCalculatorNoteId);
    PressDialogButton(page, IDOK);
  });
  // The false argument tells the page that Calculator cannot be started. The result is then 0
  // although Finish was pressed, because the box is unticked.
  EXPECT_EQ(ShowFinishPage(context, false), 0);
  EXPECT_EQ(state, static_cast<UINT>(BST_UNCHECKED));
  EXPECT_FALSE(enabled);
  EXPECT_EQ(note, "Setup cannot start Calculator for you here: start it from the program menu.");
}

// Replaces the base directory entry by typing, then applies then.
PageAction TypeEntryThen(const std::string& typed, std::string* shown, PageAction then) {
  // typed and then are copied into the action, but shown stays a pointer: the string it names must
  // live until the page has closed.
  return [typed, shown, then](HWND page) {
    *shown = DialogItemText(page, IDC_BASE_DIRECTORY);
    HWND edit = GetDlgItem(page, IDC_BASE_DIRECTORY);
    // Selects the whole entry, so the first character typed replaces it and a single backspace
    // empties it. Typing matters here, because an edit control's length limit holds for typed text
    // but not for text set by WM_SETTEXT.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    TypeCharacters(edit, typed);
    then(page);
  };
}

TEST_F(WizardPages, SettingsShowsTheBaseDirectoryAndReturnsTheEntryOnNext) {
  struct Case {
    const char* how;
    std::string typed;
    PageAction finish;
    int result;
    std::string after;
  };
  // 3 + 200 = 203 characters. The page keeps the first 119 of them: the drive prefix and 116 times
  // x.
  const std::string longEntry = "D:\\" + std::string(200, 'x');
  // Next accepts even an empty entry and returns 1 with an empty base. Prev and the close box drop
  // what was typed and leave the caller's string as it was.
  const Case cases[] = {
      {"Next", "D:\\Apps", Press(IDOK), 1, "D:\\Apps"},
      {"Next with 203 characters", longEntry, Press(IDOK), 1, longEntry.substr(0, 119)},
      {"Next with the entry deleted", "\b", Press(IDOK), 1, ""},
      {"Prev", "D:\\Apps", Press(IDCANCEL), 0, kDefaultBase},
      {"close box", "D:\\Apps", CloseBox, 0, kDefaultBase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // A fresh string for each case: Next overwrites it, and the following page would otherwise
    // open with the previous case's entry and fail the check on shown.
    std::string base = kDefaultBase;
    std::string shown;
    OnNextDialog(TypeEntryThen(c.typed, &shown, c.finish));
    EXPECT_EQ(ShowSettingsPage(context, base), c.result);
    EXPECT_EQ(shown, kDefaultBase);
    EXPECT_EQ(base, c.after);
  }
}

}  // namespace
