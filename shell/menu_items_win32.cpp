/*
 * Changes the check mark, enabled state or text of menu items, finding each by command id, not
 * position.
 */
#include "shell/menu_items.h"

void CheckMenuCommand(HMENU menu, int id, bool checked) {
  CheckMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void EnableMenuCommand(HMENU menu, int id, bool enabled) {
  EnableMenuItem(menu, static_cast<UINT>(id),
                 MF_BYCOMMAND | (enabled ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
}

void SetMenuCommandText(HMENU menu, int id, char* text) {
  MENUITEMINFOA item = {};
  item.cbSize = sizeof item;
  // Only the text is marked as valid, so the item's id and state stay unchanged.
  item.fMask = MIIM_STRING;
  item.dwTypeData = text;
  SetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &item);
}
