#include "mainwindow/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "documents/AppParams.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text936.h"

namespace {
constexpr const char* kDefault = "default";
constexpr const char* kDocs = "docs";
constexpr const char* kDisplay = "display";

std::string Key(const char* name, int k) { return name + zl::IntToStr(k); }
}  // namespace

StoredOptions ReadOptions(const zl::IniFile& ini) {
  StoredOptions o;
  o.RunSelectDoc = ini.ReadBool(kDefault, "RunSelectDoc", o.RunSelectDoc);
  o.CbRefresh = ini.ReadBool(kDefault, "CbRefresh", o.CbRefresh);
  o.QueryAutoRunDoc = ini.ReadBool(kDefault, "QueryAutoRunDoc", o.QueryAutoRunDoc);
  o.ActivePageIndex = ini.ReadInteger(kDefault, "ActivePageIndex", o.ActivePageIndex);
  o.ControlIndex = ini.ReadInteger(kDefault, "ControlIndex", o.ControlIndex);
  o.CheckDocInterval = ini.ReadInteger(kDefault, "CheckDocInterval", o.CheckDocInterval);
  o.ShowFavEdit = ini.ReadBool(kDefault, "ShowFavEdit", o.ShowFavEdit);
  o.Width = ini.ReadInteger(kDefault, "width", o.Width);
  o.Height = ini.ReadInteger(kDefault, "height", o.Height);
  return o;
}

void WriteOptions(zl::IniFile& ini, const StoredOptions& o) {
  ini.WriteBool(kDefault, "RunSelectDoc", o.RunSelectDoc);
  ini.WriteBool(kDefault, "CbRefresh", o.CbRefresh);
  ini.WriteBool(kDefault, "QueryAutoRunDoc", o.QueryAutoRunDoc);
  ini.WriteInteger(kDefault, "ActivePageIndex", o.ActivePageIndex);
  ini.WriteInteger(kDefault, "ControlIndex", o.ControlIndex);
  ini.WriteInteger(kDefault, "CheckDocInterval", o.CheckDocInterval);
  ini.WriteBool(kDefault, "ShowFavEdit", o.ShowFavEdit);
  ini.WriteInteger(kDefault, "width", o.Width);
  ini.WriteInteger(kDefault, "height", o.Height);
}

std::vector<StoredDoc> ReadStoredDocs(const zl::IniFile& ini, int limit) {
  int count = 0;
  while (!zl::Trim(ini.ReadString(kDocs, Key("path", count), "")).empty()) ++count;
  std::vector<StoredDoc> docs;
  int first = count > limit ? count - limit : 0;
  docs.reserve(static_cast<size_t>(count - first));
  for (int k = first; k < count; ++k) {
    StoredDoc d;
    d.Path = zl::Trim(ini.ReadString(kDocs, Key("path", k), ""));
    d.DocType = ini.ReadInteger(kDocs, Key("doctype", k), 1);
    d.Date = zl::Trim(ini.ReadString(kDocs, Key("date", k), ""));
    d.Name = ini.ReadString(kDocs, Key("name", k), "");
    docs.push_back(std::move(d));
  }
  // Read once at start and written again whole at the save, which would first have to
  // free every key taken apart here.
  ini.HoldAsLines(kDocs);
  return docs;
}

namespace {

// The one writer of [docs], for the stored form and for the history's own records,
// which have the same fields: the history is written as it stands, without a copy.
template <typename Doc>
void WriteDocs(zl::IniFile& ini, const std::vector<Doc>& docs) {
  // The whole section as one text: key by key, a history of 10000 documents is 50000
  // look-ups and copies in the settings object before the file is even written.
  zl::IniFile::SectionLines lines;
  size_t bytes = 0;
  for (const Doc& d : docs) bytes += d.Path.size() + d.Name.size() + d.Date.size() + 80;
  lines.Reserve(bytes);
  char key[24];
  int k = -1;
  for (const Doc& d : docs) {
    // Trimmed, the name would be empty: nothing but characters up to the blank.
    if (std::all_of(d.Name.begin(), d.Name.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
      continue;
    ++k;
    auto keyOf = [&key, k](std::string_view name) {
      name.copy(key, name.size());
      const auto end = std::to_chars(key + name.size(), key + sizeof key, k).ptr;
      return std::string_view(key, static_cast<size_t>(end - key));
    };
    lines.Add(keyOf("path"), d.Path);
    lines.Add(keyOf("name"), d.Name);
    lines.Add(keyOf("date"), d.Date);
    lines.Add(keyOf("doctype"), d.DocType);
    lines.Add(keyOf("selected"), d.Selected ? "1" : "0");
  }
  ini.ReplaceSection(kDocs, std::move(lines));
}

}  // namespace

void WriteStoredDocs(zl::IniFile& ini, const std::vector<StoredDoc>& docs) { WriteDocs(ini, docs); }
void WriteStoredDocs(zl::IniFile& ini, const std::vector<TMyDoc>& docs) { WriteDocs(ini, docs); }

std::vector<TDocDisplay> ReadDisplayList(const zl::IniFile& ini) {
  std::vector<TDocDisplay> list;
  for (int i = 0; i < DisplayLoadLimit; ++i) {
    std::string path = zl::Trim(ini.ReadString(kDisplay, Key("path", i), ""));
    if (path.empty()) break;
    list.push_back({zl::Trim(ini.ReadString(kDisplay, Key("display", i), "")), path});
  }
  return list;
}

void WriteDisplayList(zl::IniFile& ini, const std::vector<TDocDisplay>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    int n = static_cast<int>(i);
    ini.WriteString(kDisplay, Key("path", n), list[i].Path);
    ini.WriteString(kDisplay, Key("display", n), list[i].DisplayName);
  }
}
