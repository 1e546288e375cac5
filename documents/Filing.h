// The rules by which a location is filed into the document history: whether it is
// filed at all, what kind of document it is, its group and the one canonical form of its
// path. Pure text functions; the main window applies them (mainwindow/MainFiling.cpp).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Words that keep an address out of the history (lower-cased and trimmed when tested).
// Nothing fills it yet; "res://" is always kept out.
extern std::vector<std::string> FilterWords;

// A shell window reports a file or folder as "file:///C:/Dir/File"; only a location
// that begins so is one.
bool IsFileLocation(std::string_view Location);
// The backslash path of a "file:///" location: the prefix dropped, every run of
// slashes made one backslash.
std::string FileLocationPath(std::string_view Location);
// The one form in which a location is held and compared: control characters made
// blanks, trimmed, "%20" made a blank, a "file:///" location as its backslash path.
std::string CanonicalLocation(std::string_view Location);

// C: to J:, alone or with "\" or "/", with or without "file:///" in front, any case.
bool IsDriveRoot(std::string_view Location);
bool IsFilteredUrl(std::string_view Location);
// The host of a web address (port included), the drive and top folder of a file or
// folder ('C:\Windows' for 'file:///C:/Windows/System32'), else empty.
std::string DocGroupKey(std::string_view Location);

// 1 web page, 2 program, 3 file or folder.
enum DocKind { dkWebPage = 1, dkProgram = 2, dkFile = 3 };

// What AddDoc does with one location, worked out before anything changes.
struct FilingPlan {
  bool File = false;      // false: nothing is filed
  int DocType = 0;
  std::string GroupKey, Path, Name;
  std::string Url;        // the address as filed (trimmed, "%20" made blanks)
  std::string Title;      // trimmed
  std::string ChildText;  // the text of the document's own node under its group; empty: none
};
// IsKnown answers whether a canonical location is already in the history.
FilingPlan PlanFiling(std::string_view Url, std::string_view Title, bool IsApp,
                      const std::function<bool(const std::string&)>& IsKnown);

// AddMyRecent's form of a path or name: what follows "file:///" when it begins so (the
// classification's rule: a web address with "file:///" in its query stays whole).
std::string RecentListText(std::string_view Text);

// The local date "yyyy-mm-dd".
std::string TodayText();
