// The real Matrix.exe read from another process as a screen reader reads it (the probe
// program): the tables of [A], [b] and the solution with their cells' full values at the
// painted cells, det [A], and the status bar, after the start-up solve and after a change.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "resources/matrix_resources.h"
#include "tests/support/accessible_test_support_win32.h"
#include "tests/support/program_process_win32.h"

namespace {

class MatrixReader : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(matrix.Start(MATRIX_EXE, "")) << MATRIX_EXE;
    ASSERT_TRUE(matrix.WaitForStatus("START-UP\nAll Systems GO!!")) << matrix.Status();
  }
  void TearDown() override { matrix.Close(); }

  std::vector<ProbedElement> Read(HWND window) {
    int exitCode = 0;
    std::vector<ProbedElement> read = ProbeAccessible(ACCESSIBLE_PROBE_EXE, window, &exitCode);
    EXPECT_FALSE(read.empty()) << "probe exit code " << exitCode;
    return read;
  }
  // The value of the element named name ("(none)" when there is none).
  static std::string ValueOf(const std::vector<ProbedElement>& read, const char* name) {
    const ProbedElement* element = FindProbed(read, name);
    return element ? element->value : "(none)";
  }

  ProgramProcess matrix;
};

TEST_F(MatrixReader, ReadsTheSolvedSystemAndTheStatusBar) {
  const std::vector<ProbedElement> read = Read(matrix.main);
  // The client object and 19 children: [A] 1 + 9, [b] 1 + 3, det, the solution 1 + 3.
  ASSERT_EQ(read.size(), 20u);
  EXPECT_EQ(read[0].role, ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(read[0].name, "Orvelle Math 1.41 | Matrix");

  struct Expected {
    const char* name;
    long role;
    const char* value;
  };
  const Expected expected[] = {
      {"Coefficients [A]", ROLE_SYSTEM_TABLE, ""},
      {"A row 1, column 1", ROLE_SYSTEM_CELL, "3+j4"},
      {"A row 2, column 3", ROLE_SYSTEM_CELL, "0"},
      {"A row 3, column 3", ROLE_SYSTEM_CELL, "3+j4"},
      {"Outputs [b]", ROLE_SYSTEM_TABLE, ""},
      {"b row 3, column 1", ROLE_SYSTEM_CELL, "6"},
      {"det [A]", ROLE_SYSTEM_STATICTEXT, "-117+j44"},
      {"Solution [x]", ROLE_SYSTEM_TABLE, ""},
      {"x row 1, column 1", ROLE_SYSTEM_CELL, "0.24-j0.32"},
      {"x row 2, column 1", ROLE_SYSTEM_CELL, "0.48-j0.64"},
      {"x row 3, column 1", ROLE_SYSTEM_CELL, "0.72-j0.96"},
  };
  for (const Expected& e : expected) {
    const ProbedElement* element = FindProbed(read, e.name);
    ASSERT_NE(element, nullptr) << e.name;
    EXPECT_EQ(element->role, e.role) << e.name;
    EXPECT_EQ(element->value, e.value) << e.name;
  }

  // Where they are painted, on the screen: [A] from the client point (32, 32), its cells side
  // by side and filling the table.
  POINT corner = {32, 32};
  ClientToScreen(matrix.main, &corner);
  const ProbedElement* table = FindProbed(read, "Coefficients [A]");
  const ProbedElement* first = FindProbed(read, "A row 1, column 1");
  const ProbedElement* second = FindProbed(read, "A row 1, column 2");
  const ProbedElement* last = FindProbed(read, "A row 3, column 3");
  EXPECT_EQ(table->location.left, corner.x);
  EXPECT_EQ(table->location.top, corner.y);
  EXPECT_EQ(first->location.left, corner.x);
  EXPECT_EQ(first->location.top, corner.y);
  EXPECT_EQ(second->location.left, first->location.right);
  EXPECT_EQ(last->location.right, table->location.right);
  EXPECT_EQ(last->location.bottom, table->location.bottom);
  EXPECT_EQ((first->location.right - first->location.left) % 16, 0);

  const std::vector<ProbedElement> bar = Read(matrix.statusBar);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].role, ROLE_SYSTEM_STATUSBAR);
  EXPECT_EQ(bar[0].value, "START-UP\nAll Systems GO!!");
}

// A value typed with more digits than the grid shows is read with six significant digits; the
// solution disappears until the next solve, whose det [A] and [x] are then read.
TEST_F(MatrixReader, FollowsAnEditAndTheNextSolve) {
  PutClipboardText("2\r\n1.23456789 2 5\r\n3 4 6\r\n");
  SendMessageA(matrix.main, WM_COMMAND, IDM_PASTE_SYSTEM, 0);
  std::vector<ProbedElement> read = Read(matrix.main);
  EXPECT_EQ(ValueOf(read, "A row 1, column 1"), "1.23457");
  EXPECT_EQ(ValueOf(read, "det [A]"), "(none)");
  EXPECT_NE(FindProbed(read, "Click the SOLVE button to evaluate [X]"), nullptr);
  EXPECT_EQ(Read(matrix.statusBar)[0].value, "MATRIX\nSystem loaded from the clipboard");

  PostMessageA(matrix.main, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(matrix.main, WM_KEYUP, VK_RETURN, 0xC0000001);
  ASSERT_TRUE(matrix.WaitForStatus("MATRIX\nDone...")) << matrix.Status();
  read = Read(matrix.main);
  // det = 1.23456789 * 4 - 2 * 3; x1 = (5 * 4 - 2 * 6) / det, x2 = (1.23456789 * 6 - 3 * 5) / det
  EXPECT_EQ(ValueOf(read, "det [A]"), "-1.06173");
  EXPECT_EQ(ValueOf(read, "x row 1, column 1"), "-7.53488");
  EXPECT_EQ(ValueOf(read, "x row 2, column 1"), "7.15116");
  EXPECT_EQ(Read(matrix.statusBar)[0].value, "MATRIX\nDone...");
}

}  // namespace
