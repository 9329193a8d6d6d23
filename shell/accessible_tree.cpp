/*
 * Answers questions about an accessible tree its caller holds: which element an id names, what
 * lies under a point, where navigation leads and what changed since a snapshot. Nothing is kept
 * between calls, and a child's id is its list position plus one, so the code converts between the
 * two throughout. AccessibleNavigate checks the start id before the search by geometry uses it as
 * an index.
 */
#include "shell/accessible_tree.h"

#include <limits>

namespace {

// Half-open edges give a border shared by two cells to one of them only: with left 10 and right
// 20, x = 19 is inside and x = 20 is not. An empty rectangle holds no point.
bool Holds(const AccessibleRect& rect, int32_t x, int32_t y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The gap from a to b going in direction, or -1 when b does not lie wholly on that side of a
// or does not overlap it across.
int64_t GapTowards(const AccessibleRect& a, const AccessibleRect& b,
                   AccessibleDirection direction) {
  // Strict comparisons, so rectangles that only share an edge do not overlap: columns 0 to 10 and
  // 10 to 20 are apart, which keeps diagonal cells out of the search.
  const bool acrossX = b.left < a.right && a.left < b.right;
  const bool acrossY = b.top < a.bottom && a.top < b.bottom;
  switch (direction) {
    case kNavigateUp:
      // Touching rectangles give a gap of 0, which is a valid result, so a miss has to be
      // negative. The subtraction runs in 64 bits and cannot overflow.
      return acrossX && b.bottom <= a.top ? int64_t{a.top} - b.bottom : -1;
    case kNavigateDown:
      return acrossX && b.top >= a.bottom ? int64_t{b.top} - a.bottom : -1;
    case kNavigateLeft:
      return acrossY && b.right <= a.left ? int64_t{a.left} - b.right : -1;
    case kNavigateRight:
      return acrossY && b.left >= a.right ? int64_t{b.left} - a.right : -1;
    default:
      return -1;
  }
}

int32_t NearestTowards(const AccessibleTree& tree, int32_t from, AccessibleDirection direction) {
  const AccessibleRect& start = tree.children[static_cast<size_t>(from) - 1].location;
  int32_t best = 0;
  int64_t bestGap = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < tree.children.size(); ++i) {
    const int32_t id = static_cast<int32_t>(i) + 1;
    if (id == from) continue;
    const int64_t gap = GapTowards(start, tree.children[i].location, direction);
    // The strict comparison keeps the earlier child when two gaps are equal.
    if (gap >= 0 && gap < bestGap) {
      best = id;
      bestGap = gap;
    }
  }
  return best;
}

}  // namespace

// The result points into tree, so adding a child can leave it dangling.
const AccessibleElement* AccessibleElementOf(const AccessibleTree& tree, int32_t id) {
  if (id == kAccessibleSelf) return &tree.self;
  if (id < 1 || static_cast<size_t>(id) > tree.children.size()) return nullptr;
  return &tree.children[static_cast<size_t>(id) - 1];
}

int32_t AddAccessibleChild(AccessibleTree& tree, AccessibleRole role, const std::string& name,
                           const std::string& value, AccessibleRect location, uint32_t state) {
  // Row and column start at 0; a table or cell needs them set after the call.
  tree.children.push_back({role, name, value, state, location, 0, 0});
  return static_cast<int32_t>(tree.children.size());
}

int32_t AccessibleHitTest(const AccessibleTree& tree, int32_t x, int32_t y) {
  for (size_t i = tree.children.size(); i > 0; --i) {
    if (Holds(tree.children[i - 1].location, x, y)) return static_cast<int32_t>(i);
  }
  return Holds(tree.self.location, x, y) ? kAccessibleSelf : -1;
}

int32_t AccessibleNavigate(const AccessibleTree& tree, int32_t from,
                           AccessibleDirection direction) {
  const int32_t count = static_cast<int32_t>(tree.children.size());
  if (from < 0 || from > count) return 0;
  if (direction == kNavigateFirstChild || direction == kNavigateLastChild) {
    if (from != kAccessibleSelf || count == 0) return 0;
    return direction == kNavigateFirstChild ? 1 : count;
  }
  if (from == kAccessibleSelf) return 0;
  switch (direction) {
    case kNavigateNext:
      return from < count ? from + 1 : 0;
    case kNavigatePrevious:
      return from > 1 ? from - 1 : 0;
    default:
      return NearestTowards(tree, from, direction);
  }
}

std::vector<AccessibleChange> TakeAccessibleChanges(const AccessibleTree& tree,
                                                    AccessibleSnapshot& snapshot) {
  std::vector<AccessibleChange> changes;
  // A snapshot of a childless window stays empty, so the next call still counts as the first.
  const bool first = snapshot.names.empty() && snapshot.values.empty();
  const size_t count = tree.children.size();
  for (size_t i = 0; i < count && !first; ++i) {
    const AccessibleElement& child = tree.children[i];
    const int32_t id = static_cast<int32_t>(i) + 1;
    const bool known = i < snapshot.names.size();
    if (!known || snapshot.names[i] != child.name) changes.push_back({id, true});
    // The size of names vouches for values too, because both are resized together below.
    if (!known || snapshot.values[i] != child.value) changes.push_back({id, false});
  }
  snapshot.names.resize(count);
  snapshot.values.resize(count);
  for (size_t i = 0; i < count; ++i) {
    snapshot.names[i] = tree.children[i].name;
    snapshot.values[i] = tree.children[i].value;
  }
  return changes;
}
