#include "mainwindow/SettingsFile.h"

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
  return docs;
}

void WriteStoredDocs(zl::IniFile& ini, const std::vector<StoredDoc>& docs) {
  ini.EraseSection(kDocs);
  ini.ReserveSection(kDocs, docs.size() * 5);
  int k = -1;
  for (const StoredDoc& d : docs) {
    if (zl::Trim(d.Name).empty()) continue;
    ++k;
    ini.WriteString(kDocs, Key("path", k), d.Path);
    ini.WriteString(kDocs, Key("name", k), d.Name);
    ini.WriteString(kDocs, Key("date", k), d.Date);
    ini.WriteInteger(kDocs, Key("doctype", k), d.DocType);
    ini.WriteBool(kDocs, Key("selected", k), d.Selected);
  }
}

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
