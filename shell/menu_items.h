// The menu bar items that the main windows bring up to date when a popup opens, by command.
#pragma once

#include <windows.h>

// Checks or unchecks item id of menu.
void CheckMenuCommand(HMENU menu, int id, bool checked);

// Enables item id of menu, or disables and greys it.
void EnableMenuCommand(HMENU menu, int id, bool enabled);

// Replaces the text of item id of menu.
void SetMenuCommandText(HMENU menu, int id, char* text);
