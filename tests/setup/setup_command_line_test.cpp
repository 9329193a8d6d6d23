/*
 * Checks how Setup's command line selects a mode and how the erase switch's directory is read from
 * it. Both parsers are run over tables of raw command lines, with null and empty ones among the
 * mode cases. The directory parser reports its result by an enum value and fills a buffer of the
 * caller's, so both are checked. A last test uses a directory longer than the buffer to pin down
 * where writing stops.
 */
#include "setup/setup_command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct ModeCase {
  const char* commandLine;
  SetupMode mode;
};

TEST(SetupModeFromCommandLine, SwitchesAnywhereCaseSensitiveInOrder) {
  // A switch counts wherever its text stands, even inside a path, as long as its slash is there:
  // "\erase_mexx" is no switch, "/erase_me\Setup.exe" is. With several switches the erase one wins
  // over removal for an upgrade, which wins over repair, whatever their order in the line.
  const ModeCase cases[] = {
      {"", SetupMode::Plain},
      {nullptr, SetupMode::Plain},
      {"\"C:\\x\\Setup.exe\" /firstrun", SetupMode::Plain},
      {" /erase_me \"C:\\x\"", SetupMode::Erase},
      {"Setup.exe /remove_for_upgrade ", SetupMode::RemoveForUpgrade},
      {"x/repair_or_removey", SetupMode::RepairOrRemove},
      {"/REPAIR_OR_REMOVE", SetupMode::Plain},
      {"/repair_or_remove /remove_for_upgrade", SetupMode::RemoveForUpgrade},
      {"/remove_for_upgrade /erase_me \"x\"", SetupMode::Erase},
      {"\"C:\\erase_mexx\\Setup.exe\"", SetupMode::Plain},
      {"\"C:\\/erase_me\\Setup.exe\"", SetupMode::Erase},
  };
  for (const ModeCase& c : cases) {
    EXPECT_EQ(SetupModeFromCommandLine(c.commandLine), c.mode)
        << (c.commandLine ? c.commandLine : "(null)");
  }
}

struct EraseCase {
  const char* commandLine;
  EraseCommandLine result;
  const char* dir;
};

TEST(ParseEraseCommandLine, FirstQuoteAfterTheSwitchToTheLastQuote) {
  const EraseCase cases[] = {
      {" /erase_me \"C:\\Program Files\\Tervane's Lab\\Orvelle Math\"", EraseCommandLine::Valid,
       "C:\\Program Files\\Tervane's Lab\\Orvelle Math"},
      {"\"C:\\Temp\\erase_me.exe\"  /erase_me \"D:\\x\"", EraseCommandLine::Valid, "D:\\x"},
      {"/erase_me\"a\"b\"", EraseCommandLine::Valid, "a\"b"},
      {"/erase_me \"\"", EraseCommandLine::Valid, ""},
      {"/erase_me C:\\x", EraseCommandLine::NoLeadingQuote, ""},
      {"\"C:\\x\" /erase_me", EraseCommandLine::NoLeadingQuote, ""},
      {"no switch \"C:\\x\"", EraseCommandLine::NoLeadingQuote, ""},
      {nullptr, EraseCommandLine::NoLeadingQuote, ""},
      {"/erase_me \"C:\\x", EraseCommandLine::NoTrailingQuote, ""},
  };
  for (const EraseCase& c : cases) {
    // The old content shows that a failed parse also empties the buffer.
    char dir[260] = "old";
    EXPECT_EQ(ParseEraseCommandLine(c.commandLine, dir, sizeof dir), c.result)
        << (c.commandLine ? c.commandLine : "(null)");
    EXPECT_STREQ(dir, c.dir) << (c.commandLine ? c.commandLine : "(null)");
  }
}

TEST(ParseEraseCommandLine, ADirectoryTooLongIsCutForTheMessageOnly) {
  std::string line = "/erase_me \"" + std::string(300, 'd') + "\"";
  // The guard bytes lie directly behind the buffer, so a write past its end changes them.
  struct Guarded {
    char dir[256];
    char guard[8];
  } buffer;
  std::memset(buffer.guard, 'G', sizeof buffer.guard);
  EXPECT_EQ(ParseEraseCommandLine(line.c_str(), buffer.dir, sizeof buffer.dir),
            EraseCommandLine::TooLong);
  // Of the 300 characters 255 fit, since the last of the 256 bytes holds the terminator.
  EXPECT_EQ(std::strlen(buffer.dir), 255u);
  for (char g : buffer.guard) EXPECT_EQ(g, 'G');
}

}  // namespace
