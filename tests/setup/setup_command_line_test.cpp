/*
 * Tables of command lines pin down how Setup reads its switches, each row pairing one text with
 * the expected result. The first test fixes which mode wins when several switches are present. The
 * next two fix which part of an erase command line is the directory, and what is reported when its
 * quotes are missing. The last one tells an erase made for an upgrade from a plain one. A null
 * command line is tried for all three functions and has to behave like one without switches.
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

// A switch is matched as plain text with its slash, with no regard to word ends or quotes:
// "x/repair_or_removey" counts, and so does "/erase_me" inside a quoted path, but "erase_mexx"
// after a backslash does not. Among several switches, erase beats remove-for-upgrade, which beats
// repair-or-remove, whatever their order on the line.
TEST(SetupModeFromCommandLine, SwitchesAnywhereCaseSensitiveInOrder) {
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

// Quotes before the switch are ignored, and quotes inside the directory are kept: /erase_me"a"b"
// gives a"b. An empty pair of quotes is still Valid, so a caller has to check for an empty
// directory itself.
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
    // The old text shows that a failed parse empties the directory instead of leaving what was
    // there before.
    std::string dir = "old";
    EXPECT_EQ(ParseEraseCommandLine(c.commandLine, dir), c.result)
        << (c.commandLine ? c.commandLine : "(null)");
    EXPECT_EQ(dir, c.dir) << (c.commandLine ? c.commandLine : "(null)");
  }
}

// No length limit where Windows has none: a directory of 300 characters, and one of Greek and
// Japanese letters in UTF-8, come out whole.
TEST(ParseEraseCommandLine, LongAndNonLatinDirectoriesComeOutWhole) {
  // The first directory has 303 characters with its drive, more than the 260 of MAX_PATH.
  const std::string cases[] = {"C:\\" + std::string(300, 'd'),
                               "C:\\Users\\\xCE\x93\xCE\xB9\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82",
                               "C:\\\xE4\xB8\x80\xE8\xA6\xA7\xE8\xA1\xA8\\Tervane's Lab"};
  for (const std::string& directory : cases) {
    std::string dir;
    EXPECT_EQ(ParseEraseCommandLine((" /erase_me \"" + directory + "\"").c_str(), dir),
              EraseCommandLine::Valid);
    EXPECT_EQ(dir, directory);
  }
}

// The switch counts only behind the closing quote. Since the directory ends at the last quote, a
// trailing /upgrade does not become part of it.
TEST(IsUpgradeErase, TheSwitchAfterTheQuotedDirectoryOnly) {
  EXPECT_TRUE(IsUpgradeErase(" /erase_me \"C:\\x\\Tervane's Lab\\Orvelle Math\" /upgrade"));
  EXPECT_FALSE(IsUpgradeErase(" /erase_me \"C:\\x\\Tervane's Lab\\Orvelle Math\""));
  EXPECT_FALSE(IsUpgradeErase(" /erase_me \"C:\\upgrade\\x\""));  // within the directory
  EXPECT_FALSE(IsUpgradeErase(" /upgrade"));                      // no directory at all
  EXPECT_FALSE(IsUpgradeErase(nullptr));
}

}  // namespace
