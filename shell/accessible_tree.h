// What assistive technology (a screen reader, a magnifier) reads of a window the suite paints
// itself: a plain record of the window's client object and its children, built on request by
// the program from its window's record and answered through the platform's accessibility
// interface (shell/accessible_win32.h). Texts are UTF-8 here; the platform side converts them.
//
// The children form a flat list: child id i + 1 is children[i], and every child is a simple
// element of the window's client object (no child has children of its own). Tables follow one
// convention: a child of role kAccessibleTable comes first, then its cells row by row, each of
// role kAccessibleCell with its row and column (from 1) and a name that says them ("A row 2,
// column 3"); the table's row and column hold its number of rows and columns. Other children
// have row and column 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "complex/text_utf8.h"  // the texts of the tree are UTF-8 of the suite's 8-bit texts

// Roles, numbered as the platform numbers them (the platform side checks every one).
enum AccessibleRole : uint32_t {
  kAccessibleClient = 0x0a,
  kAccessibleGraphic = 0x28,
  kAccessibleStatusBar = 0x17,
  kAccessibleTable = 0x18,
  kAccessibleRow = 0x1c,
  kAccessibleCell = 0x1d,
  kAccessibleStaticText = 0x29,
  kAccessibleText = 0x2a,
  kAccessiblePushButton = 0x2b,
  kAccessibleRadioButton = 0x2d,
  kAccessibleGrouping = 0x14,
};

// State flags, numbered as the platform numbers them; combine with |.
enum AccessibleState : uint32_t {
  kAccessibleNormal = 0,
  kAccessibleUnavailable = 0x1,
  kAccessibleSelected = 0x2,
  kAccessibleFocused = 0x4,
  kAccessibleChecked = 0x10,
  kAccessibleReadOnly = 0x40,
  kAccessibleInvisible = 0x8000,
  kAccessibleFocusable = 0x100000,
  kAccessibleSelectable = 0x200000,
};

// A rectangle of client pixels; right and bottom are exclusive. Empty (right <= left or
// bottom <= top) when the element is not on screen.
struct AccessibleRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct AccessibleElement {
  AccessibleRole role;
  std::string name;   // UTF-8
  std::string value;  // UTF-8; empty when the element has none
  uint32_t state;     // AccessibleState flags
  AccessibleRect location;
  int32_t row;     // cells: from 1; tables: rows; others 0
  int32_t column;  // cells: from 1; tables: columns; others 0
};

struct AccessibleTree {
  AccessibleElement self;                   // the window's client object
  std::vector<AccessibleElement> children;  // child id i + 1 is children[i]
  int32_t focus;                            // the focused child's id; 0 for none
};

// Child ids: 0 is the client object itself, 1 to children.size() its children.
constexpr int32_t kAccessibleSelf = 0;

// The element of child id: self for kAccessibleSelf, a child for 1 to the number of children,
// null for any other id.
const AccessibleElement* AccessibleElementOf(const AccessibleTree& tree, int32_t id);

// Appends a child and returns its id.
int32_t AddAccessibleChild(AccessibleTree& tree, AccessibleRole role, const std::string& name,
                           const std::string& value, AccessibleRect location,
                           uint32_t state = kAccessibleReadOnly);

// The child at the client point (x, y): the last child in order whose location holds it (so a
// table's cell wins over the table), kAccessibleSelf when the point lies in the client object's
// location but in no child, -1 when it lies outside the client object.
int32_t AccessibleHitTest(const AccessibleTree& tree, int32_t x, int32_t y);

// Navigation from child id from, as the platform asks it.
enum AccessibleDirection : uint8_t {
  kNavigateUp,
  kNavigateDown,
  kNavigateLeft,
  kNavigateRight,
  kNavigateNext,
  kNavigatePrevious,
  kNavigateFirstChild,
  kNavigateLastChild,
};

// The id reached, or 0 when there is none. Next and previous follow the list's order among
// the children; first and last child are asked of the client object (from kAccessibleSelf) and
// give 0 for a child or an empty list. Up, down, left and right go to the nearest child whose
// location lies wholly on that side of from's and overlaps it across (a cell's neighbour in a
// grid); the nearest by the gap between them, then by list order.
int32_t AccessibleNavigate(const AccessibleTree& tree, int32_t from, AccessibleDirection direction);

// What assistive technology was last told of a tree's children, to tell it what changed.
struct AccessibleSnapshot {
  std::vector<std::string> names;  // by child id - 1
  std::vector<std::string> values;
};

// A change to tell: the child's name or its value differs from the snapshot's.
struct AccessibleChange {
  int32_t id;
  bool name;  // the name changed (else the value)
};

// The children whose name or value differs from the snapshot's, in order (a name change before
// a value change of the same child), and the snapshot brought up to the tree. A child the
// snapshot did not hold yet counts as changed only when the snapshot held children before: the
// first snapshot of a window tells nothing.
std::vector<AccessibleChange> TakeAccessibleChanges(const AccessibleTree& tree,
                                                    AccessibleSnapshot& snapshot);
