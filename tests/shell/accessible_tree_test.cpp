/*
 * Checks the accessible tree without a window, on a small grid of rectangles built by hand.
 * Elements are addressed by child id: 0 is the client itself, and children count from 1 in the
 * order they were added. That order also decides which child a hit test finds and how equally near
 * neighbours are ranked. The last test compares the tree with a snapshot that each call brings up
 * to date, so what it reports depends on the calls before it.
 */
#include "shell/accessible_tree.h"

#include <gtest/gtest.h>

namespace {

// A 2 x 2 grid of cells (each 10 x 10, 2 apart) under a table, beside a status bar.
//   table (1): 0,0 - 22,22    cells 2..5: (0,0) (12,0) / (0,12) (12,12)    status (6): 0,30 - 40,40
AccessibleTree Grid() {
  AccessibleTree tree = {};
  // The client is larger than everything in it, which leaves points that lie inside the window but
  // in no child.
  tree.self = {kAccessibleClient, "window", "", 0, {0, 0, 50, 50}, 0, 0};
  AddAccessibleChild(tree, kAccessibleTable, "A", "", {0, 0, 22, 22});
  // On a table these two fields hold its number of rows and columns. AddAccessibleChild does not
  // take them, so they are set on the last child before another one is added.
  tree.children.back().row = 2;
  tree.children.back().column = 2;
  // Row by row, so ids 2 and 3 are the upper cells and 4 and 5 the lower. The step of 12 is 10 for
  // the cell and 2 for the gap: the last cell spans 12,12 to 22,22.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      AddAccessibleChild(tree, kAccessibleCell, "cell", "",
                         {column * 12, row * 12, column * 12 + 10, row * 12 + 10});
    }
  }
  AddAccessibleChild(tree, kAccessibleStatusBar, "", "CALC\nDone...", {0, 30, 40, 40});
  return tree;
}

TEST(AccessibleTree, ChildIdsCountFromOneAndZeroIsTheClient) {
  AccessibleTree tree = Grid();
  // Compares addresses: the lookup returns a pointer into the tree and not a copy.
  EXPECT_EQ(AccessibleElementOf(tree, kAccessibleSelf), &tree.self);
  EXPECT_EQ(AccessibleElementOf(tree, 1), &tree.children[0]);
  EXPECT_EQ(AccessibleElementOf(tree, 6)->role, kAccessibleStatusBar);
  EXPECT_EQ(AccessibleElementOf(tree, 7), nullptr);
  EXPECT_EQ(AccessibleElementOf(tree, -1), nullptr);
  // The returned id is the new number of children. With the state argument left out, the child
  // becomes read-only, as the next line checks.
  EXPECT_EQ(AddAccessibleChild(tree, kAccessibleText, "Answer", "7", {0, 0, 1, 1}), 7);
  EXPECT_EQ(tree.children.back().state, kAccessibleReadOnly);
}

TEST(AccessibleTree, HitTestFindsTheLastChildHoldingThePoint) {
  const AccessibleTree tree = Grid();
  // The last match wins, so a container must be added before its contents or it would hide them.
  // An id of 0 means the client with no child at that point; -1 means outside the client.
  struct Case {
    int32_t x, y, id;
  } cases[] = {
      {0, 0, 2},                 // a cell wins over its table
      {21, 21, 5},               // right and bottom inside (cell 5 ends at 22)
      {11, 5, 1},                // the gap between cells: the table
      {22, 5, kAccessibleSelf},  // right edge exclusive: past the table
      {39, 39, 6},
      {40, 39, kAccessibleSelf},
      {49, 49, kAccessibleSelf},
      {50, 10, -1},  // outside the client
      {-1, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleHitTest(tree, c.x, c.y), c.id) << c.x << "," << c.y;
  }
}

TEST(AccessibleTree, EmptyLocationsAreNeverHit) {
  AccessibleTree tree = Grid();
  // Its left and right edges are both 5, so it has no width. Being the last child it would win at
  // 5,5 if empty rectangles counted; cell 2 is found instead.
  AddAccessibleChild(tree, kAccessibleText, "hidden", "", {5, 5, 5, 30});
  EXPECT_EQ(AccessibleHitTest(tree, 5, 5), 2);
}

TEST(AccessibleTree, NavigatesInOrderAndAcrossTheGrid) {
  const AccessibleTree tree = Grid();
  // A result of 0 means there is nothing that way, and ids outside the tree give it too. Downwards
  // from cell 4, which ends at 22, the nearest element overlapping it across is the status bar at
  // 30.
  struct Case {
    int32_t from;
    AccessibleDirection direction;
    int32_t to;
  } cases[] = {
      {kAccessibleSelf, kNavigateFirstChild, 1},
      {kAccessibleSelf, kNavigateLastChild, 6},
      {2, kNavigateFirstChild, 0},
      {1, kNavigateNext, 2},
      {6, kNavigateNext, 0},
      {1, kNavigatePrevious, 0},
      {3, kNavigatePrevious, 2},
      {kAccessibleSelf, kNavigateNext, 0},
      {2, kNavigateRight, 3},
      {3, kNavigateRight, 0},
      {3, kNavigateLeft, 2},
      {2, kNavigateDown, 4},
      {4, kNavigateUp, 2},
      {2, kNavigateUp, 0},
      {4, kNavigateDown, 6},  // below the grid, overlapping across: the status bar
      {6, kNavigateUp, 1},    // the table and its bottom cells are equally near: the first
      {7, kNavigateNext, 0},
      {-3, kNavigateNext, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleNavigate(tree, c.from, c.direction), c.to)
        << c.from << " direction " << static_cast<int>(c.direction);
  }
}

TEST(AccessibleTree, EmptyTreeHasNoChildren) {
  AccessibleTree tree = {};
  // The client needs an area of its own, or the hit test below would have nothing to find.
  tree.self.location = {0, 0, 10, 10};
  EXPECT_EQ(AccessibleNavigate(tree, kAccessibleSelf, kNavigateFirstChild), 0);
  EXPECT_EQ(AccessibleNavigate(tree, kAccessibleSelf, kNavigateLastChild), 0);
  EXPECT_EQ(AccessibleHitTest(tree, 3, 3), kAccessibleSelf);
}

TEST(AccessibleTree, ChangesAreTakenAgainstTheLastSnapshot) {
  AccessibleTree tree = Grid();
  AccessibleSnapshot snapshot;
  EXPECT_TRUE(TakeAccessibleChanges(tree, snapshot).empty());  // the first tells nothing
  EXPECT_TRUE(TakeAccessibleChanges(tree, snapshot).empty());
  // Index 5 is id 6 and index 1 is id 2. The later id is changed first on purpose: changes are
  // reported by id, and the name before the value within one id.
  tree.children[5].value = "CALC\nSolving Equation";
  tree.children[1].name = "renamed";
  tree.children[1].value = "7";
  std::vector<AccessibleChange> changes = TakeAccessibleChanges(tree, snapshot);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].id, 2);
  EXPECT_TRUE(changes[0].name);
  EXPECT_EQ(changes[1].id, 2);
  EXPECT_FALSE(changes[1].name);
  EXPECT_EQ(changes[2].id, 6);
  EXPECT_FALSE(changes[2].name);
  EXPECT_TRUE(TakeAccessibleChanges(tree, snapshot).empty());
  // A child that was not there before is new in name and value.
  AddAccessibleChild(tree, kAccessibleText, "Answer", "", {0, 0, 1, 1});
  changes = TakeAccessibleChanges(tree, snapshot);
  // Its value is empty and still counts as a change, because the snapshot had no entry for this
  // child.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].id, 7);
  tree.children.pop_back();
  // A removed child is not reported, but the snapshot shrinks with the tree, back to six values.
  EXPECT_TRUE(TakeAccessibleChanges(tree, snapshot).empty());
  EXPECT_EQ(snapshot.values.size(), 6u);
}

}  // namespace
