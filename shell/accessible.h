// The platform side of the accessible tree (shell/accessible_tree.h): an IAccessible over a
// window's tree, answering WM_GETOBJECT, and the events that tell assistive technology about a
// change. A window takes part by answering two messages: WM_GETOBJECT with
// AnswerAccessibleObject, and WM_ACCESSIBLE_TREE by filling the tree from its record.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "shell/accessible_tree.h"

// Sent (never posted) to a window to fill the tree at lParam (an AccessibleTree*, its self
// already holding role client, the window's text as name and the client rectangle as
// location). The window answers 1 when it filled the tree, 0 (default processing) when it
// keeps no tree. Only the window's own thread may send it with a tree of its own process.
constexpr UINT WM_ACCESSIBLE_TREE = WM_APP + 20;

// IID_IAccessible, defined here: the one of the import library resolves to a thunk under some
// systems and matches nothing.
extern const IID kAccessibleInterface;

// The window's tree as it stands now: the defaults above, then whatever the window adds
// (WM_ACCESSIBLE_TREE). False when window is no window or keeps no tree.
bool ReadAccessibleTree(HWND window, AccessibleTree& tree);

// A new accessible object over window's client (one reference, which the caller releases).
// The object holds only the window handle: it reads the tree afresh on every call and answers
// RPC_E_DISCONNECTED once the window is gone (E_FAIL when it keeps no tree). Null when out of
// memory.
IAccessible* CreateWindowAccessible(HWND window);

// WM_GETOBJECT: for OBJID_CLIENT, a new object over window's tree handed over with
// LresultFromObject; every other object to default processing.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);

// Tells assistive technology that child id (kAccessibleSelf for the client object itself) of
// window's client object changed: EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_NAMECHANGE or
// EVENT_OBJECT_FOCUS.
void RaiseAccessibleEvent(HWND window, DWORD event, int32_t id);

// Reads window's tree and raises EVENT_OBJECT_NAMECHANGE or EVENT_OBJECT_VALUECHANGE for every
// child whose name or value differs from snapshot (TakeAccessibleChanges), which it brings up
// to date. For a program to call after whatever may change what it shows.
void AnnounceAccessibleChanges(HWND window, AccessibleSnapshot& snapshot);
