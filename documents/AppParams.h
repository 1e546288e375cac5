// The document model: the remembered documents (Docs), the list line in which every list
// entry is kept, the kept lists (favourites, start list, recent list) with their paired
// list boxes and files, and the lists of the windows open now.
#pragma once
#include <memory>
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

// The one owner of the history, the lists and the paths of their files: it alone makes
// and frees them. A list that has not been made yet is empty (null), and some callers
// read that: no favourites list means the settings were never loaded.
struct DocumentLists {
  // The history. An entry's index is its identity (tree node payloads, dialog rows);
  // entries are only appended, and the whole array is only emptied at once.
  std::vector<TMyDoc> Docs;
  // The kept lists, newest first, each paired by index with a list box.
  std::unique_ptr<zl::StringList> Fav;     // with LbMyLove; made by its first load
  std::unique_ptr<zl::StringList> Run;     // with LbAutoRun
  std::unique_ptr<zl::StringList> Recent;  // with RecentBox
  // The windows open now, rebuilt by every poll.
  std::unique_ptr<zl::StringList> ShellWin;
  std::unique_ptr<zl::StringList> Prog;
  // What was open when the window was last asked to close.
  std::unique_ptr<zl::StringList> LastRun;
  // The files of the lists; empty until their loader has run.
  std::string FavPath, RunPath, RecPath, LastRunPath;
};
extern DocumentLists TheDocumentLists;

// The names the program uses, each a reference into the owner.
extern std::vector<TMyDoc>& Docs;
extern std::unique_ptr<zl::StringList>& FavList;
extern std::unique_ptr<zl::StringList>& RunList;
extern std::unique_ptr<zl::StringList>& RecentList;
extern std::unique_ptr<zl::StringList>& ShellWinList;
extern std::unique_ptr<zl::StringList>& ProgList;
extern std::unique_ptr<zl::StringList>& LastRunList;
extern std::string &FavPath, &RunPath, &RecPath, &LastRunPath;
extern zl::ListBox* RecentBox;  // never shown; owned by the main window

// One of the owner's lists, made empty when it has none yet.
zl::StringList& NeedList(std::unique_ptr<zl::StringList>& List);
// One of the owner's lists made anew, empty, in place of what it held.
zl::StringList& RenewList(std::unique_ptr<zl::StringList>& List);

// A list keeps at most this many lines of its file: the first ones, which are the newest.
inline constexpr int MaxListLines = 10000;

// Loads a list file into List (created when there is none) and fills Box with the names.
// Blank lines are dropped and only the first MaxListLines lines kept, so box item k
// always shows line k. A missing or unreadable file changes nothing. False when a file
// is there that could not be read, or that is no text of ours (UTF-16, say): its caller
// must not write the list over it.
bool LoadListFile(zl::ListBox* Box, std::unique_ptr<zl::StringList>& List, const std::string& FileName);

// Whether a line of RecentList has exactly this path part (case-sensitive, untrimmed).
bool IsInRecentList(const std::string& Path);
// A file or a folder exists at Path.
bool PathExists(const std::string& Path);
// Removes the selected items of Box and the lines of List at the same indexes.
void DeleteSelectedListEntries(zl::StringList* List, zl::ListBox* Box);
// Frees every list; the history and the paths stay (RecentBox belongs to its window).
void FreeParamLists();
// Everything back as at start: every list freed, the history emptied, the paths
// cleared. For tests and benchmarks, which run many windows in one process.
void ResetDocumentLists();
