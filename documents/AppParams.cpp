#include "documents/AppParams.h"

#include <climits>
#include <string_view>

#include "platform/base/DropFailure.h"
#include "platform/base/Text936.h"

DocumentLists TheDocumentLists;

std::vector<TMyDoc>& Docs = TheDocumentLists.Docs;
std::unique_ptr<zl::StringList>& FavList = TheDocumentLists.Fav;
std::unique_ptr<zl::StringList>& RunList = TheDocumentLists.Run;
std::unique_ptr<zl::StringList>& RecentList = TheDocumentLists.Recent;
std::unique_ptr<zl::StringList>& ShellWinList = TheDocumentLists.ShellWin;
std::unique_ptr<zl::StringList>& ProgList = TheDocumentLists.Prog;
std::unique_ptr<zl::StringList>& LastRunList = TheDocumentLists.LastRun;
std::string& FavPath = TheDocumentLists.FavPath;
std::string& RunPath = TheDocumentLists.RunPath;
std::string& RecPath = TheDocumentLists.RecPath;
std::string& LastRunPath = TheDocumentLists.LastRunPath;
zl::ListBox* RecentBox = nullptr;

namespace {

constexpr size_t kSepLen = sizeof ListSeparator - 1;
constexpr size_t kKindSepLen = sizeof KindSeparator - 1;

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

// The number at the start of s, read as far as it goes: leading blanks, a sign, "$" or
// "0x" for hexadecimal, then digits up to the first that does not fit; 0 when there are
// none. A number too large for an int keeps the value of the digits before.
int LeadingInteger(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  long long v = 0;
  for (; i < s.size(); ++i) {
    int d = DigitValue(s[i], base);
    if (d < 0) break;
    long long next = v * base + d;
    if (next > INT_MAX) break;
    v = next;
  }
  return static_cast<int>(negative ? -v : v);
}

}  // namespace

void ParseListLine(const std::string& Line, TMyDocObj& Obj) {
  try {
    size_t sep = Line.find(ListSeparator);
    if (sep == std::string::npos) return;
    Obj.Path = Line.substr(0, sep);
    std::string rest = Line.substr(sep + kSepLen);
    size_t kind = rest.find(KindSeparator);
    if (kind == std::string::npos) {
      Obj.Name = rest;
      return;
    }
    Obj.Name = rest.substr(0, kind);
    Obj.Kind = LeadingInteger(std::string_view(rest).substr(kind + kKindSepLen));
  } catch (...) {
    zl::DropFailure("ParseListLine");
  }
}

std::string MakeListLine(const std::string& Path, const std::string& Name) {
  return zl::Blank(Path) + ListSeparator + zl::Blank(Name);
}

std::string MakeListLine(const std::string& Path, const std::string& Name, int Kind) {
  return MakeListLine(Path, Name) + KindSeparator + zl::IntToStr(Kind);
}

std::string ListLineCaption(const std::string& Line) {
  size_t sep = Line.find(ListSeparator);
  return zl::Trim(sep == std::string::npos ? std::string_view(Line)
                                           : std::string_view(Line).substr(sep + kSepLen));
}

namespace {

// The box already as a fresh fill with these lines would leave it: the same captions, no
// objects, nothing selected, scrolled to the top. The recent list's box often is: filing
// the history at start put its entries there, and the file holds the same ones. Refilling
// a box of thousands of items costs a round of window messages per item.
bool BoxShowsAsLoaded(const zl::ListBox& box, const std::vector<std::string>& lines) {
  const zl::ListBoxItems& items = box.Items();
  if (box.MultiSelect() || items.Count() != static_cast<int>(lines.size())) return false;
  for (int i = 0; i < items.Count(); ++i)
    if (items.Objects(i) || items[i] != ListLineCaption(lines[static_cast<size_t>(i)])) return false;
  return box.ItemIndex() < 0 && box.TopIndex() == 0;
}

}  // namespace

bool LoadListFile(zl::ListBox* Box, std::unique_ptr<zl::StringList>& List, const std::string& FileName) {
  try {
    NeedList(List);
    zl::StringList file;
    switch (file.LoadOwnTextIfAny(FileName)) {
      case zl::FileRead::Missing: return true;
      case zl::FileRead::Unreadable: return false;
      case zl::FileRead::Read: break;
    }
    // A blank line would get no box item, and every later entry would show the name of
    // the line after it; a file of more lines than we keep loses only its oldest lines.
    std::vector<std::string> lines;
    for (auto& line : file.Lines()) {
      if (zl::Trim(line).empty()) continue;
      if (static_cast<int>(lines.size()) == MaxListLines) break;
      lines.push_back(std::move(line));
    }
    List->Lines() = std::move(lines);
    if (!Box) return true;
    if (BoxShowsAsLoaded(*Box, List->Lines())) return true;
    Box->Items().Clear();
    for (const auto& line : List->Lines()) Box->Items().Add(ListLineCaption(line));
    return true;
  } catch (...) {
    zl::DropFailure("LoadListFile");
    // Whether the list holds the file is not known: the file is kept as it is.
    return false;
  }
}

bool IsInRecentList(const std::string& Path) {
  try {
    if (!RecentList) return false;
    for (const auto& line : RecentList->Lines()) {
      size_t sep = line.find(ListSeparator);
      if (sep != std::string::npos && line.compare(0, sep, Path) == 0) return true;
    }
  } catch (...) {
    zl::DropFailure("IsInRecentList");
  }
  return false;
}

bool PathExists(const std::string& Path) {
  try {
    return !Path.empty() && (zl::FileExists(Path) || zl::DirectoryExists(Path));
  } catch (...) {
    zl::DropFailure("PathExists");
    return false;
  }
}

void DeleteSelectedListEntries(zl::StringList* List, zl::ListBox* Box) {
  if (!Box) return;
  try {
    for (int i = Box->Items().Count() - 1; i >= 0; --i) {
      if (!Box->Selected(i)) continue;
      try {
        if (List && i < List->Count()) List->Delete(i);
      } catch (...) {
        zl::DropFailure("DeleteSelectedListEntries/line");
      }
      Box->Items().Delete(i);
    }
  } catch (...) {
    zl::DropFailure("DeleteSelectedListEntries");
  }
}

zl::StringList& NeedList(std::unique_ptr<zl::StringList>& List) {
  if (!List) List = std::make_unique<zl::StringList>();
  return *List;
}

zl::StringList& RenewList(std::unique_ptr<zl::StringList>& List) {
  List = std::make_unique<zl::StringList>();
  return *List;
}

void FreeParamLists() {
  DocumentLists& d = TheDocumentLists;
  for (auto* list : {&d.Fav, &d.Run, &d.Recent, &d.ShellWin, &d.Prog, &d.LastRun}) list->reset();
}

void ResetDocumentLists() { TheDocumentLists = DocumentLists{}; }
