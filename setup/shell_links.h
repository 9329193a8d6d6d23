// The shell's special folders, asked by known folder, and shell links.
#pragma once

#include <string>

// The special folder name ("Programs", "Desktop" or "AppData") as the shell's known folders
// give it, the same for 32- and 64-bit programs (the "Shell Folders" keys are kept only for old
// programs, and a 32-bit one reads the machine's through the 32-bit registry view): unless
// perUserOnly, first the folder all users share (FOLDERID_CommonPrograms, FOLDERID_PublicDesktop,
// FOLDERID_ProgramData), then the user's own (FOLDERID_Programs, FOLDERID_Desktop,
// FOLDERID_RoamingAppData). Writes it into out; false, with out empty, when neither folder is
// there.
bool GetShellFolder(std::string& out, const char* name, bool perUserOnly);

// Creates a shell link at linkPath (".lnk" appended unless it ends so, its directories
// created) to target, with arguments and description (Windows-1252) when not null, shown
// normally.
bool CreateShortcut(const std::string& linkPath, const std::string& target,
                    const char* arguments, const char* description);
