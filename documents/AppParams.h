// The document model: the remembered documents (Docs), the list line in which every list
// entry is kept, the kept lists (favourites, start list, recent list) with their paired
// list boxes and files, and the lists of the windows open now.
#pragma once
#include <string>
#include <vector>

#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"

// One remembered document.
struct TMyDoc {
  std::string GroupKey;  // web host, or drive and top folder; empty for a program
  std::string Path;      // web address, backslash path, or a program's executable
  std::string Name;      // page or window title; for a file or folder the path again
  bool Selected = false;
  int DocType = 0;       // 1 web page, 2 program, 3 file or folder
  std::string Date;      // "yyyy-mm-dd"
};

// The history. An entry's index is its identity (tree node payloads, dialog rows); entries
// are only appended, and the whole array is only emptied at once.
extern std::vector<TMyDoc> Docs;

// One parsed list line.
struct TMyDocObj {
  std::string Name;
  std::string Path;
  int Kind = 0;  // 1 web page, 2 program window, 3 file or folder in a shell window
};

// List line: path "*|*" name, and in the lists of open windows "*2*" kind after it. The
// first "*|*" and the first "*2*" after it count; nothing is escaped or trimmed.
inline constexpr char ListSeparator[] = "*|*";
inline constexpr char KindSeparator[] = "*2*";

// Splits Line into Obj. A line without "*|*" leaves Obj exactly as it was; without
// "*2*" the Kind is left as it was. Kind is read as far as it is a number (a sign, "$"
// or "0x" for hexadecimal): '12x' gives 12, 'x' gives 0.
void ParseListLine(const std::string& Line, TMyDocObj& Obj);

// The line for a path and a name (and a kind). Control characters in either (CR, LF,
// TAB...) become blanks, so one entry always stays one line of its file.
std::string MakeListLine(const std::string& Path, const std::string& Name);
std::string MakeListLine(const std::string& Path, const std::string& Name, int Kind);

// The name part of a line as its list box shows it: the text after the first "*|*",
// trimmed; the whole line trimmed when it has no "*|*".
std::string ListLineCaption(const std::string& Line);

// The kept lists, newest first, each paired by index with a list box.
extern zl::StringList* FavList;     // with LbMyLove; created by its first load
extern zl::StringList* RunList;     // with LbAutoRun
extern zl::StringList* RecentList;  // with RecentBox
extern zl::ListBox* RecentBox;      // never shown; owned by the main window
// The windows open now, rebuilt by every poll.
extern zl::StringList* ShellWinList;
extern zl::StringList* ProgList;
// The files of the kept lists; empty until their loader has run.
extern std::string FavPath, RunPath, RecPath;

// A list keeps at most this many lines of its file: the first ones, which are the newest.
inline constexpr int MaxListLines = 10000;

// Loads a list file into List (created when there is none) and fills Box with the names.
// Blank lines are dropped and only the first MaxListLines lines kept, so box item k
// always shows line k. A missing or unreadable file changes nothing. False when a file
// is there that could not be read: its caller must not write the list over it.
bool LoadListFile(zl::ListBox* Box, zl::StringList*& List, const std::string& FileName);

// Whether a line of RecentList has exactly this path part (case-sensitive, untrimmed).
bool IsInRecentList(const std::string& Path);
// A file or a folder exists at Path.
bool PathExists(const std::string& Path);
// Removes the selected items of Box and the lines of List at the same indexes.
void DeleteSelectedListEntries(zl::StringList* List, zl::ListBox* Box);
// Frees every list global still held (RecentBox belongs to its owner).
void FreeParamLists();
