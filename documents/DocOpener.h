// Opening a remembered document and recording it at the top of the recent list.
#pragma once
#include <string>

#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"

// Opens Path, or the shell's own place when Title names one ("我的电脑", "桌面",
// "网上邻居", "控制面板"; those record nothing), and puts Path "*|*" Title at the top of
// RecentList and Title at the top of RecentBox unless the recent list holds Path already.
// A missing folder is reported and not recorded; a "res://" path is recorded, not opened.
void OpenDocAndAddRecent(const std::string& Path, const std::string& Title);

// The text after the first "file:///" of a path or name (anything before it goes too); a
// text without one stays as it is, web addresses included.
std::string WithoutFileUrl(const std::string& Text);

// What a list entry's path opens: the text after its first "file:///" (anything before
// it goes too) with every "/" made "\"; a path without "file:///" stays as it is.
std::string ListEntryLocation(const std::string& Path);

// Opens the list line of Box's focused item (ItemIndex) through OpenDocAndAddRecent, at
// the ListEntryLocation of its path.
void OpenSelectedListEntry(zl::StringList* List, zl::ListBox* Box);

// What "桌面" does: the shell minimises every window. Tests put their own in its place;
// nullptr puts the real one back. Returns the one replaced.
using ShowDesktopAction = void (*)();
ShowDesktopAction SetShowDesktopAction(ShowDesktopAction action);
