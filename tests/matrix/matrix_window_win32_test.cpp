// Matrix's main window under Wine: the start-up system as painted, the grids' layout, hover
// tips, click editing, the ripple, dropped system files and the window's other messages.
#include <cmath>
#include <cstdio>
#include <cstring>

#include <windows.h>
#include <shlobj.h>

#include "complex/complex_text.h"
#include "resources/matrix_resources.h"
#include "shell/bubble.h"
#include "shell/clipboard.h"
#include "tests/matrix/matrix_fixture_win32.h"
#include "tests/support/text_bytes.h"

namespace {

constexpr Colour kDeterminantGreen = 0x007f00;
constexpr Colour kInvitationGreen = 0x00cf00;
constexpr Colour kSolutionRed = 0xcf0000;

class MatrixWindow_ : public MatrixWindowTest {
 protected:
  // Pixels of the back buffer close to the colour in a band of rows below [A].
  int CountBelowGrid(int from, int to, Colour colour) {
    const LayoutRect& a = Grid(kCoefficientsGrid).rect;
    return CountPixelsNear(&state.backBuffer, 0, a.bottom + from, 400, a.bottom + to, colour, 40);
  }
  std::string TipTitle() { return state.bubble.title; }
  std::string TipBody() { return state.bubble.body; }
};

using MatrixStartup = MatrixWindow_;

TEST_F(MatrixStartup, ShowsTheSampleSystemSolved) {
  const MatrixModel& model = state.model;
  ASSERT_EQ(model.solution.order, 3);
  EXPECT_EQ(Text(model.determinant), "-117+j44");
  EXPECT_EQ(Text(model.solution.elements[0]), "0.24-j0.32");
  EXPECT_EQ(Text(model.solution.elements[1]), "0.48-j0.64");
  EXPECT_EQ(Text(model.solution.elements[2]), "0.72-j0.96");
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");
  // The determinant line and the red solution grid are painted; the invitation is not.
  EXPECT_GT(CountBelowGrid(16, 40, kDeterminantGreen), 20);
  EXPECT_EQ(CountBelowGrid(16, 48, kInvitationGreen), 0);
  const LayoutRect& x = Grid(kSolutionGrid).rect;
  EXPECT_EQ(x.left, 160);
  EXPECT_EQ(x.top, Grid(kCoefficientsGrid).rect.bottom + 48);
  EXPECT_GT(CountPixelsNear(&state.backBuffer, x.left, x.top, x.right, x.bottom, kSolutionRed, 40),
            20);
}

// The grids follow one another from (32, 32); cells are multiples of 16; one long element
// widens its whole grid and moves the grids to its right along, once the window is told of
// the change: painting alone lays nothing out.
TEST_F(MatrixStartup, GridsAreLaidOutInARowAndWidenWithTheirTexts) {
  const LayoutRect a = Grid(kCoefficientsGrid).rect;
  EXPECT_EQ(a.left, 32);
  EXPECT_EQ(a.top, 32);
  EXPECT_EQ((a.right - a.left) % (3 * 16), 0);
  EXPECT_EQ((a.bottom - a.top) % (3 * 16), 0);
  EXPECT_EQ(Grid(kUnknownsGrid).rect.left, a.right + 16);
  EXPECT_EQ(Grid(kOutputsGrid).rect.left, Grid(kUnknownsGrid).rect.right + 32);
  EXPECT_EQ(Grid(kOutputsGrid).rect.bottom, a.bottom);

  // The paint only draws what was laid out; the layout follows the model once told.
  state.model.coefficients.elements[4] = Complex{-1.23456e-100, 6.5e-100};
  Repaint();
  EXPECT_EQ(Grid(kCoefficientsGrid).rect.right, a.right);
  ModelChanged();
  const LayoutRect wide = Grid(kCoefficientsGrid).rect;
  EXPECT_GT(wide.right - wide.left, a.right - a.left);
  EXPECT_EQ(Grid(kUnknownsGrid).rect.left, wide.right + 16);
}

// The brackets darken what lies beneath them: the left stem six pixels left of the grid.
TEST_F(MatrixStartup, BracketsDarkenTheBackground) {
  const LayoutRect a = Grid(kCoefficientsGrid).rect;
  const int y = (a.top + a.bottom) / 2;
  Colour stem = CanvasPixel(&state.backBuffer, a.left - 6, y);
  Colour beside = CanvasPixel(&state.backBuffer, a.left - 9, y);
  EXPECT_LE((stem >> 16) & 0xff, 0x7fu);
  EXPECT_GT((beside >> 16) & 0xff, 0xa0u);
}

TEST_F(MatrixStartup, InvitationReplacesTheSolutionOnceItIsCleared) {
  state.model.solution.order = 0;
  ModelChanged();
  EXPECT_GT(CountBelowGrid(16, 48, kInvitationGreen), 20);
  EXPECT_EQ(CountBelowGrid(16, 40, kDeterminantGreen), 0);
  EXPECT_EQ(MenuState(IDM_COPY_RESULT) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
}

using MatrixHover = MatrixWindow_;

TEST_F(MatrixHover, TipsNameTheElementUnderTheCursor) {
  MoveMouse(CellCentre(kCoefficientsGrid, 1, 1));
  EXPECT_EQ(TipTitle(), "Coefficient Matrix [2,2]");
  EXPECT_EQ(TipBody(), "Value = 3+j4 ... Click to change");
  MoveMouse(CellCentre(kUnknownsGrid, 2, 0));
  EXPECT_EQ(TipTitle(), "Variables Matrix [3]");
  EXPECT_EQ(TipBody(), "This is the matrix we purpose to solve");
  MoveMouse(CellCentre(kOutputsGrid, 0, 0));
  EXPECT_EQ(TipTitle(), "Outputs Matrix [1]");
  EXPECT_EQ(TipBody(), "Value = 2 ... Click to change");
  POINT solution = CellCentre(kSolutionGrid, 1, 0);
  MoveMouse(solution);
  EXPECT_EQ(TipTitle(), "Solution to Variables Matrix [2]");
  EXPECT_EQ(TipBody(), "Value = 0.48-j0.64");
  MoveMouse({450, 300});
  EXPECT_EQ(TipTitle(), "Click matrices to edit");

  // Without a solution its grid is just window.
  state.model.solution.order = 0;
  ModelChanged();
  MoveMouse(solution);
  EXPECT_EQ(TipTitle(), "Click matrices to edit");
}

using MatrixEditing = MatrixWindow_;

TEST_F(MatrixEditing, ReleaseOnACoefficientEditsItAndClearsTheSolution) {
  InputAnswer seen;
  OnNextDialog(AnswerInput(&seen, "5-j2"));
  Click(CellCentre(kCoefficientsGrid, 0, 1));
  EXPECT_EQ(seen.title, "Edit Matrix Element");
  EXPECT_EQ(seen.prompt, "Enter the new value for the entry. Complex number are allowed.");
  EXPECT_EQ(seen.shown, "0");
  EXPECT_EQ(Text(state.model.coefficients.elements[1]), "5-j2");
  EXPECT_EQ(state.model.solution.order, 0);
  EXPECT_GT(CountBelowGrid(16, 48, kInvitationGreen), 20);
}

TEST_F(MatrixEditing, ReleaseOnAnOutputEditsIt) {
  InputAnswer seen;
  OnNextDialog(AnswerInput(&seen, "7+j"));
  Click(CellCentre(kOutputsGrid, 2, 0));
  EXPECT_EQ(seen.title, "Edit Matrix Element");
  EXPECT_EQ(seen.shown, "6");
  EXPECT_EQ(Text(state.model.outputs.elements[2]), "7+j");
  EXPECT_EQ(state.model.solution.order, 0);
}

TEST_F(MatrixEditing, CancelChangesNothing) {
  OnNextDialog(AnswerInput(nullptr, nullptr));
  Click(CellCentre(kCoefficientsGrid, 2, 2));
  EXPECT_EQ(Text(state.model.coefficients.elements[8]), "3+j4");
  EXPECT_EQ(state.model.solution.order, 3);
}

// Only [A] and [b] are editable: a release on the unknowns, the solution or elsewhere opens
// nothing, while every click plays the ripple and leaves the window as it was.
TEST_F(MatrixEditing, OtherReleasesOpenNoDialogAndTheRippleLeavesNoTrace) {
  OnNextDialog(AnswerInput(nullptr, nullptr));
  ClientPixels before = CaptureClient(main);
  const POINT places[] = {CellCentre(kUnknownsGrid, 1, 0), CellCentre(kSolutionGrid, 0, 0),
                          {450, 200}};
  for (POINT at : places) {
    DWORD start = GetTickCount();
    Click(at);
    EXPECT_GE(GetTickCount() - start, 90u);  // ten frames 10 ms apart
  }
  EXPECT_EQ(CancelDialogActions(), 1);
  ClientPixels after = CaptureClient(main);
  EXPECT_TRUE(before.pixels == after.pixels);
}

TEST_F(MatrixEditing, RippleDrawsARingAroundTheCursor) {
  // Frames are drawn straight onto the window: watch one through the scratch canvas, whose
  // work square holds the last frame after the ripple.
  Click({450, 200});
  Colour centre = CanvasPixel(&state.scratchCanvas, 62 + 30, 30) & 0xffffff;
  Colour rim = CanvasPixel(&state.scratchCanvas, 62 + 30 + 25, 30) & 0xffffff;
  Colour outside = CanvasPixel(&state.scratchCanvas, 62 + 2, 2) & 0xffffff;
  Colour saved = CanvasPixel(&state.scratchCanvas, 2, 2) & 0xffffff;
  for (int shift = 0; shift < 24; shift += 8) EXPECT_GE((centre >> shift) & 0xff, 0xf0u);
  EXPECT_NE(rim, centre);
  EXPECT_EQ(outside, saved);
}

// ---- dropped files --------------------------------------------------------------------------

class MatrixDrop : public MatrixWindow_ {
 protected:
  std::string WriteFile(const char* name, const std::string& contents) {
    std::string path = emptyDir + "\\" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
      std::fwrite(contents.data(), 1, contents.size(), f);
      std::fclose(f);
    }
    written.push_back(path);
    return path;
  }
  void Drop(const std::vector<std::string>& paths) {
    SendMessageA(main, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    Settle();
  }
  void TearDown() override {
    for (const std::string& path : written) DeleteFileA(path.c_str());
    MatrixWindow_::TearDown();
  }
  std::vector<std::string> written;
};

TEST_F(MatrixDrop, ATextFileReplacesTheSystem) {
  std::string good = WriteFile("system two.txt", "2\r\n1 2 5\r\n3 -j4 6\r\n");
  std::string bad = WriteFile("bad.txt", "2\n1 2 3\n");
  Drop({good, bad});  // only the first file of a drop is read
  const MatrixModel& model = state.model;
  EXPECT_EQ(model.chosenOrder, 2);
  EXPECT_EQ(model.solution.order, 0);
  EXPECT_EQ(Text(model.coefficients.elements[3]), "-j4");
  EXPECT_EQ(Text(model.outputs.elements[1]), "6");
  EXPECT_EQ(StatusText(), "MATRIX\nSystem loaded from system two.txt");
  // two rows each
  EXPECT_EQ(Grid(kOutputsGrid).rect.bottom, Grid(kCoefficientsGrid).rect.bottom);
  EXPECT_GT(CountBelowGrid(16, 48, kInvitationGreen), 20);
}

// Notepad saves UTF-8 with a byte-order mark.
TEST_F(MatrixDrop, AUtf8FileWithItsMarkLoads) {
  Drop({WriteFile("notepad.txt", "\xEF\xBB\xBF" "2\r\n1 2 5\r\n3 -j4 6\r\n")});
  EXPECT_EQ(state.model.chosenOrder, 2);
  EXPECT_EQ(Text(state.model.coefficients.elements[0]), "1");
  EXPECT_EQ(StatusText(), "MATRIX\nSystem loaded from notepad.txt");
}

// A loaded value keeps every digit when its element is offered and OK is pressed unchanged,
// through Set Elements and through a click on its cell.
TEST_F(MatrixDrop, LoadedValuesKeepEveryDigitThroughUneditedDialogs) {
  Drop({WriteFile("digits.txt",
                  "2\n3.14159265358979 1.0000001-j2.7182818284 1\n"
                  "-j0.333333333333 12345678.9 0.1234567891\n")});
  ASSERT_EQ(state.model.chosenOrder, 2);
  const MatrixModel loaded = state.model;
  for (int k = 0; k < 6; ++k) OnNextDialog(KeepInput(nullptr));
  Command(IDM_SET_ELEMENTS);
  for (int k = 0; k < 3; ++k) OnNextDialog(KeepInput(nullptr));
  Click(CellCentre(kCoefficientsGrid, 0, 0));
  Click(CellCentre(kCoefficientsGrid, 1, 1));
  Click(CellCentre(kOutputsGrid, 1, 0));
  EXPECT_EQ(CancelDialogActions(), 0);
  EXPECT_EQ(std::memcmp(state.model.coefficients.elements, loaded.coefficients.elements,
                        4 * sizeof(Complex)),
            0);
  EXPECT_EQ(
      std::memcmp(state.model.outputs.elements, loaded.outputs.elements, 2 * sizeof(Complex)),
      0);
}

struct BadFile {
  const char* name;
  std::string contents;
  const char* message;
};

TEST_F(MatrixDrop, AFileThatDoesNotParseChangesNothing) {
  const BadFile cases[] = {
      {"order.txt", "40\n", "the order must be a whole number from 2 to 32, not '40'"},
      {"few.txt", "2\n1 2 3\n4 5\n",
       "order 2 needs 2 rows of 3 values (6 in all) after the order, but the input has only 5"},
      {"zero.txt", "2\n1 0 1\n0 1+j0 1\n",
       "the value '1+j0' in row 2, column 2 writes its imaginary part as a zero, which Matrix "
       "reads as 1+j; for a real value write the real part alone"},
      {"words.txt", "2\n1 abc 1\n0 1 1\n",
       "the value 'abc' in row 1, column 2 is not a complex number as Matrix writes one"},
      {"comma.txt", "2\n1 0 1\n0 1 1,5\n",
       "the value '1,5' in row 2, column 3 ([b]) is not a complex number as Matrix writes one"},
      {"pi.txt", "2\npi 0 1\n0 1 1\n",
       "the value 'pi' in row 1, column 1 is not a complex number as Matrix writes one"},
      {"huge.txt", "2\n1 0 1\n0 1 1e309\n",
       "the value '1e309' in row 2, column 3 ([b]) has a real part too large for the range of "
       "numbers"},
      // Notepad's "Unicode".
      {"unicode.txt", Utf16Text("2\r\n1 0 1\r\n0 1 1\r\n", false, true),
       "the input is UTF-16 little-endian text"},
      {"large.txt", "2 1 0 1 0 1 1" + std::string(1024 * 1024, ' '), "is larger than 1 MiB"},
  };
  const MatrixModel before = state.model;
  const std::string status = StatusText();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    SeenBox seen;
    OnNextDialog(RecordAndPress(&seen, IDOK));
    Drop({WriteFile(c.name, c.contents)});
    EXPECT_EQ(seen.caption, "Matrix File Error");
    EXPECT_NE(seen.text.find(c.message), std::string::npos) << seen.text;
    EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
    EXPECT_EQ(StatusText(), status);
  }
  SeenBox missing;
  OnNextDialog(RecordAndPress(&missing, IDOK));
  Drop({emptyDir + "\\no such file.txt"});
  EXPECT_EQ(missing.caption, "Matrix File Error");
  EXPECT_NE(missing.text.find("cannot open"), std::string::npos) << missing.text;
  EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
}

// The window is sized while it is being created, before its status bar and Solve button
// exist: that size message repaints the window alone, never the windows around it.
TEST_F(MatrixStartup, ASizeMessageBeforeTheChildrenExistRepaintsOnlyTheWindow) {
  HWND neighbour = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 600, 10,
                                   60, 60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(neighbour, nullptr);
  UpdateWindow(neighbour);
  Settle();
  RECT dirty;
  ASSERT_FALSE(GetUpdateRect(neighbour, &dirty, FALSE));
  const HWND bar = state.statusBar;
  const HWND button = state.solveButton;
  state.statusBar = nullptr;
  state.solveButton = nullptr;
  SendMessageA(main, WM_SIZE, SIZE_RESTORED, MAKELPARAM(484, 442));
  const BOOL neighbourDirty = GetUpdateRect(neighbour, &dirty, FALSE);
  const BOOL mainDirty = GetUpdateRect(main, &dirty, FALSE);
  state.statusBar = bar;
  state.solveButton = button;
  DestroyWindow(neighbour);
  EXPECT_FALSE(neighbourDirty);
  EXPECT_TRUE(mainDirty);
}

// ---- pasted systems --------------------------------------------------------------------------

// The clipboard's text is read as a dropped file is: same reader, same box, same status.
class MatrixPaste : public MatrixWindow_ {
 protected:
  void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(CopyTextToClipboard(main, text.c_str(), text.size() + 1));
  }
};

// A block copied from a spreadsheet: cells separated by tabs, rows by CR LF, a last line end.
TEST_F(MatrixPaste, CtrlVLoadsASystemCopiedFromASpreadsheet) {
  PutOnClipboard("3\r\n1\t2\t0\t5\r\n3\t-j4\t1\t6\r\n0\t0\t2.5+j\t-1e-003\r\n");
  EXPECT_TRUE(PressAcceleratorKey(main, 'V', true));
  const MatrixModel& model = state.model;
  EXPECT_EQ(model.chosenOrder, 3);
  EXPECT_EQ(model.solution.order, 0);
  EXPECT_EQ(Text(model.coefficients.elements[4]), "-j4");
  EXPECT_EQ(Text(model.coefficients.elements[8]), "2.5+j");
  EXPECT_EQ(Text(model.outputs.elements[2]), "-0.001");
  EXPECT_EQ(StatusText(), "MATRIX\nSystem loaded from the clipboard");
  EXPECT_GT(CountBelowGrid(16, 48, kInvitationGreen), 20);
  // The same through the menu, and a solve of what was pasted.
  PutOnClipboard("2 1 1 3 1 -1 1");
  Command(IDM_PASTE_SYSTEM);
  EXPECT_EQ(model.chosenOrder, 2);
  Solve();
  EXPECT_EQ(Text(model.solution.elements[0]), "2");
  EXPECT_EQ(Text(model.solution.elements[1]), "1");
}

TEST_F(MatrixPaste, TextThatDoesNotParseChangesNothing) {
  const BadFile cases[] = {
      {"word", "2\t1\tabc\t1\r\n0\t1\t1",
       "the value 'abc' in row 1, column 2 is not a complex number as Matrix writes one"},
      {"decimal comma", "2\n1 0 1\n0 1,5 1\n",
       "the value '1,5' in row 2, column 2 is not a complex number as Matrix writes one"},
      {"empty", " \r\n", "the input is empty; it must start with the order"},
      {"few", "2\t1\t2\t3\r\n4\t5",
       "order 2 needs 2 rows of 3 values (6 in all) after the order, but the input has only 5"},
      {"zero", "2\n1 0 1\n0 1 0j\n",
       "the value '0j' in row 2, column 3 ([b]) writes its imaginary part as a zero, which "
       "Matrix reads as j; for a real value write the real part alone"},
      {"large", "2 1 0 1 0 1 1" + std::string(1024 * 1024, ' '),
       "the input is larger than 1 MiB"},
  };
  const MatrixModel before = state.model;
  const std::string status = StatusText();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    PutOnClipboard(c.contents);
    SeenBox seen;
    OnNextDialog(RecordAndPress(&seen, IDOK));
    Command(IDM_PASTE_SYSTEM);
    EXPECT_EQ(seen.caption, "Matrix File Error");
    EXPECT_NE(seen.text.find(c.message), std::string::npos) << seen.text;
    EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
    EXPECT_EQ(StatusText(), status);
  }
  // A clipboard without text.
  ASSERT_TRUE(OpenClipboard(main));
  EmptyClipboard();
  CloseClipboard();
  SeenBox seen;
  OnNextDialog(RecordAndPress(&seen, IDOK));
  EXPECT_TRUE(PressAcceleratorKey(main, 'V', true));
  EXPECT_EQ(seen.caption, "Matrix File Error");
  EXPECT_EQ(seen.text, "the clipboard holds no text");
  EXPECT_EQ(std::memcmp(&state.model, &before, sizeof before), 0);
  EXPECT_EQ(StatusText(), status);
}

// ---- the window's other messages ------------------------------------------------------------

TEST_F(MatrixStartup, KeepsAtLeastFiveHundredPixelsAndAnswersTheSystem) {
  RECT proposed = {100, 100, 300, 250};
  EXPECT_EQ(SendMessageA(main, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed)),
            1);
  EXPECT_EQ(proposed.right - proposed.left, 500);
  EXPECT_EQ(proposed.bottom - proposed.top, 500);
  EXPECT_EQ(SendMessageA(main, WM_ERASEBKGND, 0, 0), 1);
  EXPECT_EQ(SendMessageA(main, WM_POWERBROADCAST, 0, 0), 1);
  RECT client;
  GetClientRect(main, &client);
  POINT corner = {client.right - 2, client.bottom - 2};
  ClientToScreen(main, &corner);
  EXPECT_EQ(SendMessageA(main, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
  // The status bar and the Solve button follow the bottom-right corner.
  RECT button;
  GetWindowRect(state.solveButton, &button);
  POINT buttonAt = {button.left, button.top};
  ScreenToClient(main, &buttonAt);
  EXPECT_EQ(buttonAt.x, client.right - 80);
  EXPECT_EQ(buttonAt.y, client.bottom - 56);
}

}  // namespace
