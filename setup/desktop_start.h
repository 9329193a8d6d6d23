// Starting a program as the desktop's user. Setup runs with administrator rights; a program it
// starts for the user (Calculator, from the Finish page) must not inherit them, so the desktop
// shell's own process is asked to start it, as if the user had opened it there.
#pragma once

#include <string>

// Opens program (a UTF-8 path) with parameters (either may be empty), shown normally, through
// the desktop shell's process (Wine's desktop answers too). False when there is no such shell
// to ask (no desktop shell running, or one without that service) or it did not start it: the
// program is then not started at all, never from Setup's own process, whose administrator
// rights it would inherit.
bool StartAsDesktopUser(const std::string& program, const char* parameters);

// Whether the desktop shell can be asked to start a program (StartAsDesktopUser).
bool CanStartAsDesktopUser();
