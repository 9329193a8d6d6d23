// The Input dialog for real: resource 108 opened by ShowInputDialog and driven from a timer in
// its own modal loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/shell_resources.h"
#include "shell/input_dialog.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// A snapshot taken while the dialog is open and compared after ShowInputDialog has returned, when
// its controls can no longer be queried.
struct DialogView {
  std::string title;
  std::string query;
  std::string value;
  // Start 1 with end 0 is no range EM_GETSEL reports, so a view that was never filled fails the
  // selection checks.
  DWORD selectionStart = 1;
  DWORD selectionEnd = 0;
  bool focusOnEdit = false;
};

class InputDialog : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    owner = CreateHostWindow(400, 300, 100, 100);
  }
  void TearDown() override {
    EXPECT_EQ(CancelDialogActions(), 0);
    DestroyWindow(owner);
    PumpUntilIdle();
  }
  // Reads what the dialog shows (after its posted select-all), then applies finish.
  void ViewThen(DialogView* view, std::function<void(HWND)> finish) {
    // The action runs later, from inside ShowInputDialog, when ViewThen has already returned. So
    // finish is captured by copy, while view stays a pointer and must outlive that call.
    OnNextDialog([view, finish](HWND dialog) {
      // Lets the posted select-all run first; without it EM_GETSEL could report the selection from
      // before.
      PumpUntilIdle(200);
      view->title = WindowText(dialog);
      view->query = DialogItemText(dialog, IDC_INPUT_QUERY);
      view->value = DialogItemText(dialog, IDC_INPUT_VALUE);
      HWND edit = GetDlgItem(dialog, IDC_INPUT_VALUE);
      // The two pointers receive full 32-bit positions, whereas the message's return value packs
      // each into 16 bits.
      SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&view->selectionStart),
                   reinterpret_cast<LPARAM>(&view->selectionEnd));
      // GetFocus sees only the calling thread's focus, which works because the action runs on the
      // dialog's own thread.
      view->focusOnEdit = GetFocus() == edit;
      // Must come last: finish may type into the edit or close the dialog, and the view has to
      // hold what was shown before that.
      finish(dialog);
    });
  }
  HWND owner = nullptr;
};

TEST_F(InputDialog, ShowsCaptionQueryAndSelectedValueAndReturnsTheEdit) {
  // The buffer goes both ways: its four characters become the initial value, hence a selection of
  // 0 to 4, and OK overwrites them with the edit's text.
  char text[128] = "3+j4";
  DialogView view;
  ViewThen(&view, [](HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_INPUT_VALUE);
    TypeCharacters(edit, "7-j2");  // typing replaces the selected value
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_TRUE(ShowInputDialog(owner, "Edit Element", "Value of [A] 1,1:", text, sizeof text));
  EXPECT_EQ(view.title, "Edit Element");
  EXPECT_EQ(view.query, "Value of [A] 1,1:");
  EXPECT_EQ(view.value, "3+j4");
  EXPECT_EQ(view.selectionStart, 0u);
  EXPECT_EQ(view.selectionEnd, 4u);
  EXPECT_TRUE(view.focusOnEdit);
  EXPECT_STREQ(text, "7-j2");
}

TEST_F(InputDialog, InitialValueOfSizeMinusTwoIsDroppedOneShorterKept) {
  struct Case {
    size_t length;
    bool kept;
  };
  // With a 128-byte buffer the longest value kept is 125 characters, size minus 3. 126 is the
  // first length dropped, and 127 is the longest string the buffer can hold with its terminator.
  const Case cases[] = {{125, true}, {126, false}, {127, false}};
  for (const Case& entry : cases) {
    char text[128];
    std::memset(text, 'a', entry.length);
    text[entry.length] = '\0';
    DialogView view;
    ViewThen(&view, [](HWND dialog) { PressDialogButton(dialog, IDOK); });
    EXPECT_TRUE(ShowInputDialog(owner, "c", "q", text, 128));
    EXPECT_EQ(view.value.size(), entry.kept ? entry.length : 0u) << entry.length;
    // OK copies the edit back, so a kept value returns at its full length and a dropped one leaves
    // an empty string.
    EXPECT_EQ(std::strlen(text), entry.kept ? entry.length : 0u);
    if (entry.kept) {
      EXPECT_EQ(view.selectionEnd, static_cast<DWORD>(entry.length));
    }
  }
}

TEST_F(InputDialog, CancelReturnsFalseAndKeepsTheText) {
  char text[128] = "keep me";
  DialogView view;
  ViewThen(&view, [](HWND dialog) {
    TypeCharacters(GetDlgItem(dialog, IDC_INPUT_VALUE), "changed");
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_FALSE(ShowInputDialog(owner, "c", "q", text, sizeof text));
  EXPECT_STREQ(text, "keep me");

  char dropped[8] = "123456";  // 6 = size - 2: dropped before the dialog opens
  ViewThen(&view, [](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EXPECT_FALSE(ShowInputDialog(owner, "c", "q", dropped, sizeof dropped));
  // Dropping empties the caller's own buffer, and Cancel does not bring the text back: the call
  // returns false, yet the text is gone.
  EXPECT_STREQ(dropped, "");
}

TEST_F(InputDialog, TypedTextIsCutToTheCallersBuffer) {
  char text[128] = "";
  DialogView view;
  ViewThen(&view, [](HWND dialog) {
    // 300 characters are far more than the buffer takes: 127 of them plus the terminator fill its
    // 128 bytes.
    TypeCharacters(GetDlgItem(dialog, IDC_INPUT_VALUE), std::string(300, 'x'));
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_TRUE(ShowInputDialog(owner, "c", "q", text, sizeof text));
  EXPECT_EQ(std::strlen(text), 127u);
  EXPECT_EQ(std::string(text), std::string(127, 'x'));
}

TEST_F(InputDialog, NullCaptionOrQueryShowsNothing) {
  char text[16] = "x";
  // No dialog action is registered in this test, so each call has to return without opening a
  // modal dialog that nothing would close. A buffer size of 0 is refused in the same way, and the
  // text stays untouched.
  EXPECT_FALSE(ShowInputDialog(owner, nullptr, "q", text, sizeof text));
  EXPECT_FALSE(ShowInputDialog(owner, "c", nullptr, text, sizeof text));
  EXPECT_FALSE(ShowInputDialog(owner, "c", "q", text, 0));
  EXPECT_STREQ(text, "x");
}

TEST_F(InputDialog, CentredOverTheMainWindow) {
  char text[32] = "";
  RECT dialogRect = {};
  OnNextDialog([&dialogRect](HWND dialog) {
    GetWindowRect(dialog, &dialogRect);
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowInputDialog(owner, "c", "q", text, sizeof text);
  RECT ownerRect;
  GetWindowRect(owner, &ownerRect);
  int width = dialogRect.right - dialogRect.left;
  int height = dialogRect.bottom - dialogRect.top;
  // Half the dialog's size is rounded up, which matters for odd sizes: with a centre at 300 and a
  // width of 301, left is 300 - 151 = 149, where plain halving would give 150.
  EXPECT_EQ(dialogRect.left, (ownerRect.left + ownerRect.right) / 2 - (width + 1) / 2);
  EXPECT_EQ(dialogRect.top, (ownerRect.top + ownerRect.bottom) / 2 - (height + 1) / 2);
}

// The dialog's client area is its template's 202 x 100 dialog units.
void ExpectTemplateClientSize(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  RECT whole = {0, 0, 202, 100};
  // The conversion uses this dialog's own font, so the expected pixels follow the font and DPI. As
  // left and top are 0, right and bottom are the width and height.
  MapDialogRect(dialog, &whole);
  EXPECT_EQ(client.right, whole.right);
  EXPECT_EQ(client.bottom, whole.bottom);
}

TEST(InputDialogTemplate, ControlsAsLaidOut) {
  PrepareShell();
  // Created modeless, so the test can inspect the controls directly without a modal loop; it must
  // then destroy the window itself.
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INPUT),
                                   nullptr, InputDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(DialogItemText(dialog, IDOK), "OK");
  EXPECT_EQ(DialogItemText(dialog, IDCANCEL), "Cancel");
  EXPECT_EQ(DialogItemText(dialog, IDC_INPUT_QUERY), "Query");
  EXPECT_EQ(DialogItemText(dialog, IDC_INPUT_VALUE), "");
  LONG okStyle = GetWindowLongA(GetDlgItem(dialog, IDOK), GWL_STYLE);
  // The low four bits of a button's style hold its type; the bits above are separate flags.
  EXPECT_EQ(okStyle & 0xF, BS_DEFPUSHBUTTON);
  LONG editStyle = GetWindowLongA(GetDlgItem(dialog, IDC_INPUT_VALUE), GWL_STYLE);
  EXPECT_TRUE(editStyle & ES_AUTOHSCROLL);
  // 202 x 100 dialog units, and the OK button at 145, 72, 50 x 21.
  RECT units = {145, 72, 145 + 50, 72 + 21};
  MapDialogRect(dialog, &units);
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  // GetWindowRect gives screen coordinates, while the mapped template rectangle is relative to the
  // dialog's client area. The RECT is converted as its two corner points.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
  EXPECT_EQ(ok.left, units.left);
  EXPECT_EQ(ok.right - ok.left, units.right - units.left);
  ExpectTemplateClientSize(dialog);
  DestroyWindow(dialog);
}

// In a prefix at another DPI (orvelle_fresh_prefix_test with DPI) the dialog template's font,
// 8 points, is as many pixels as that DPI makes it, so its dialog units and the whole dialog
// scale with the screen (Windows does the same for a per-monitor aware program on its
// monitor); every control still lies within the client area.
TEST(FreshPrefixDpi, InputDialogTemplateScalesWithTheScreen) {
  const int32_t dpi = TestDpi();
  if (!dpi) GTEST_SKIP() << "runs in a prefix of its own at a DPI other than the shared one";
  PrepareShell();
  HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INPUT),
                                   nullptr, InputDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  LOGFONTA font = {};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
  // A negative lfHeight is a character height in pixels, and a point is 1/72 inch. MulDiv rounds
  // to nearest: 8 points are 11 pixels at 96 DPI (10.67) and 16 at 144.
  EXPECT_EQ(font.lfHeight, -MulDiv(8, dpi, 72));
  ExpectTemplateClientSize(dialog);
  RECT client;
  GetClientRect(dialog, &client);
  for (int id : {IDOK, IDCANCEL, IDC_INPUT_QUERY, IDC_INPUT_VALUE}) {
    RECT control;
    GetWindowRect(GetDlgItem(dialog, id), &control);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control), 2);
    EXPECT_GE(control.left, 0) << id;
    EXPECT_GE(control.top, 0) << id;
    // Right and bottom lie one past the last pixel, so a control that ends exactly at the client
    // edge still fits.
    EXPECT_LE(control.right, client.right) << id;
    EXPECT_LE(control.bottom, client.bottom) << id;
  }
  RECT edit;
  GetClientRect(GetDlgItem(dialog, IDC_INPUT_VALUE), &edit);
  EXPECT_GE(edit.bottom, -font.lfHeight);  // a line of the dialog's font fits the edit box
  DestroyWindow(dialog);
}

}  // namespace
