/*
 * Checks the filter that picks which window messages are dropped while the program is working,
 * using two lists of raw message numbers.
 */
#include "shell/message_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageFilter, DropsInputActivationCloseTimersAndDroppedFiles) {
  const uint32_t dropped[] = {0x0006, 0x0010, 0x0021, 0x0084, 0x0086, 0x00A0, 0x00A5, 0x00A9,
                              0x0100, 0x0101, 0x0102, 0x0113, 0x0200, 0x0201, 0x0204, 0x020A,
                              0x0215, 0x0233, 0x02A1, 0x02A3};
  for (uint32_t message : dropped) EXPECT_TRUE(IsDroppedWhileWorking(message)) << message;
}

TEST(MessageFilter, KeepsPaintingSystemKeysCommandsAndPrivateMessages) {
  // Several entries sit beside a dropped number to pin the range edges: 0x0103 follows the dropped
  // 0x0102, and 0x02A2 lies between two dropped ones.
  const uint32_t kept[] = {0x0000, 0x0005, 0x0007, 0x000F, 0x0014, 0x0085, 0x00AA, 0x0103,
                           0x0104, 0x0105, 0x0106, 0x0111, 0x0112, 0x0114, 0x020B, 0x020E,
                           0x0216, 0x0232, 0x02A2, 0x8001};
  for (uint32_t message : kept) EXPECT_FALSE(IsDroppedWhileWorking(message)) << message;
}

}  // namespace
