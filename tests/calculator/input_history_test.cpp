// The lines of this run behind the input line's Up, Down and Escape keys.
#include "calculator/input_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A key and the line it should show ("" where nothing changes).
struct Key {
  char key;  // 'u' Up, 'd' Down, 'e' Escape
  const char* shows;
};

// Runs keys from the line being typed, current, as the edit box would: each line shown
// becomes the current text.
void Press(InputHistory& history, std::string current, const std::vector<Key>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const char* line = keys[i].key == 'e' ? LeaveHistory(history)
                                          : StepHistory(history, keys[i].key == 'u', current.c_str());
    EXPECT_EQ(line ? line : "", std::string(keys[i].shows)) << "key " << i << " " << keys[i].key;
    if (line) current = line;
  }
}

TEST(InputHistory, StepsThroughTheSolvedLinesNewestFirst) {
  struct Case {
    std::vector<const char*> solved;
    const char* typed;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {{}, "1+", {{'u', ""}, {'d', ""}, {'e', ""}}},
      {{"1", "2", "3"}, "4*", {{'u', "3"}, {'u', "2"}, {'u', "1"}, {'u', ""}, {'d', "2"},
                              {'d', "3"}, {'d', "4*"}, {'d', ""}}},
      {{"1", "2", "3"}, "4*", {{'u', "3"}, {'u', "2"}, {'e', "4*"}, {'e', ""}, {'u', "3"}}},
      // Just solved, the newest line is still in the box: Up goes past it.
      {{"1", "2", "3"}, "3", {{'u', "2"}, {'d', "3"}, {'d', "3"}}},
      {{"1", "1", "2", "1"}, "", {{'u', "1"}, {'u', "2"}, {'u', "1"}, {'u', ""}}},
      {{"1", "", "2"}, "", {{'u', "2"}, {'u', "1"}, {'u', ""}}},
      {{"5"}, "5", {{'u', "5"}, {'u', ""}, {'e', "5"}}},
  };
  for (const Case& c : cases) {
    auto history = std::make_unique<InputHistory>();
    for (const char* line : c.solved) RememberLine(*history, line);
    SCOPED_TRACE(c.typed);
    Press(*history, c.typed, c.keys);
  }
}

TEST(InputHistory, KeepsTheNewest64AndReturnsToTheTypedLineOnSolve) {
  auto history = std::make_unique<InputHistory>();
  for (int i = 0; i < 70; ++i) RememberLine(*history, std::to_string(i).c_str());
  EXPECT_EQ(history->count, kHistoryLines);
  std::string current = "x";
  std::vector<std::string> seen;
  while (const char* line = StepHistory(*history, true, current.c_str())) seen.push_back(current = line);
  ASSERT_EQ(seen.size(), 64u);
  EXPECT_EQ(seen.front(), "69");
  EXPECT_EQ(seen.back(), "6");
  // A solve stores the line and shows the typed line again: Down has nowhere to go.
  RememberLine(*history, "70");
  EXPECT_EQ(StepHistory(*history, false, "70"), nullptr);
  EXPECT_STREQ(StepHistory(*history, true, "7"), "70");
  // A line of 255 characters is kept whole.
  const std::string longest(255, 'q');
  RememberLine(*history, longest.c_str());
  EXPECT_EQ(StepHistory(*history, true, ""), longest);
}

}  // namespace
