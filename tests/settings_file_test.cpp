// "defualt.ini" without a window: options, history and display names survive a round
// trip through the file, a damaged file reads as defaults where it is damaged, and the
// history limit keeps the newest documents.
#include <gtest/gtest.h>

#include "documents/AppParams.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/IniFile.h"
#include "support/TempDir.h"

using zltest::TempDir;

namespace {

std::string PathKey(int k) { return "path" + std::to_string(k); }

TEST(SettingsFile, RoundTripOfOptionsHistoryAndDisplayNames) {
  TempDir dir;
  const std::string file = dir.File(SettingsFileName);
  StoredOptions o;
  o.RunSelectDoc = true;
  o.CbRefresh = false;
  o.QueryAutoRunDoc = true;
  o.ActivePageIndex = 3;
  o.ControlIndex = -1;
  o.CheckDocInterval = 37;
  o.ShowFavEdit = false;
  o.Width = 777;
  o.Height = 444;
  const std::vector<StoredDoc> docs = {
    {"http://www.新浪.com/新闻", "新闻 = 今日 [头条]", "2024-01-02", 1, true},
    {"C:\\程序\\嘰.exe", "嘰嘰", "2024-01-03", 2, false},
    {"D:\\文档\\癮a\\报告.doc", "D:\\文档\\癮a\\报告.doc", "", 3, false},
    {"http://x/blank", "   ", "2024-01-04", 1, false},  // blank name: not written
    {"http://x/long", std::string(5000, 'n'), "2024-01-05", 1, false},
  };
  const std::vector<TDocDisplay> display = {{"显示名", "C:\\a"}, {"second", "http://b/"}};
  {
    zl::IniFile ini(file);
    WriteOptions(ini, o);
    WriteStoredDocs(ini, docs);
    WriteDisplayList(ini, display);
    ASSERT_TRUE(ini.UpdateFile());
  }
  zl::IniFile ini(file);
  StoredOptions r = ReadOptions(ini);
  EXPECT_EQ(r.RunSelectDoc, o.RunSelectDoc);
  EXPECT_EQ(r.CbRefresh, o.CbRefresh);
  EXPECT_EQ(r.QueryAutoRunDoc, o.QueryAutoRunDoc);
  EXPECT_EQ(r.ActivePageIndex, 3);
  EXPECT_EQ(r.ControlIndex, -1);
  EXPECT_EQ(r.CheckDocInterval, 37);
  EXPECT_EQ(r.ShowFavEdit, false);
  EXPECT_EQ(r.Width, 777);
  EXPECT_EQ(r.Height, 444);

  std::vector<StoredDoc> back = ReadStoredDocs(ini);
  ASSERT_EQ(back.size(), 4u);
  const size_t from[] = {0, 1, 2, 4};
  for (size_t i = 0; i < back.size(); ++i) {
    const StoredDoc& want = docs[from[i]];
    EXPECT_EQ(back[i].Path, want.Path) << i;
    EXPECT_EQ(back[i].Name, want.Name) << i;  // whole, however long
    EXPECT_EQ(back[i].Date, want.Date) << i;
    EXPECT_EQ(back[i].DocType, want.DocType) << i;
  }
  EXPECT_EQ(ini.ReadString("docs", "selected0", ""), "1");
  EXPECT_EQ(ini.ReadString("docs", "selected1", ""), "0");
  EXPECT_FALSE(ini.ValueExists("docs", "path4"));

  std::vector<TDocDisplay> d = ReadDisplayList(ini);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].DisplayName, "显示名");
  EXPECT_EQ(d[0].Path, "C:\\a");
  EXPECT_EQ(d[1].Path, "http://b/");
}

// The history's own records go into the file exactly as their stored form does.
TEST(SettingsFile, HistoryIsWrittenAsItsStoredForm) {
  TempDir dir;
  std::vector<TMyDoc> history(3);
  history[0] = {"www.例子.com", "http://www.例子.com/1", "新闻 = 一", true, 1, "2024-01-02"};
  history[1] = {"", "C:\\程序\\嘰.exe", "  ", false, 2, "2024-01-03"};  // blank name: left out
  history[2] = {"D:\\文档", "D:\\文档\\癮a", "D:\\文档\\癮a", false, 3, ""};
  std::vector<StoredDoc> stored;
  for (const TMyDoc& d : history) stored.push_back({d.Path, d.Name, d.Date, d.DocType, d.Selected});
  const std::string fromHistory = dir.File("history.ini"), fromStored = dir.File("stored.ini");
  {
    zl::IniFile a(fromHistory), b(fromStored);
    WriteStoredDocs(a, history);
    WriteStoredDocs(b, stored);
    ASSERT_TRUE(a.UpdateFile());
    ASSERT_TRUE(b.UpdateFile());
  }
  EXPECT_EQ(zltest::ReadFileBytes(fromHistory), zltest::ReadFileBytes(fromStored));
  zl::IniFile back(fromHistory);
  ASSERT_EQ(ReadStoredDocs(back).size(), 2u);
  EXPECT_EQ(back.ReadString("docs", "path1", ""), "D:\\文档\\癮a");
}

TEST(SettingsFile, MissingFileReadsAsDefaults) {
  TempDir dir;
  zl::IniFile ini(dir.File(SettingsFileName));
  StoredOptions r = ReadOptions(ini);
  StoredOptions def;
  EXPECT_EQ(r.CbRefresh, true);
  EXPECT_EQ(r.ShowFavEdit, true);
  EXPECT_EQ(r.CheckDocInterval, def.CheckDocInterval);
  EXPECT_EQ(r.Width, 620);
  EXPECT_EQ(r.Height, 380);
  EXPECT_TRUE(ReadStoredDocs(ini).empty());
  EXPECT_TRUE(ReadDisplayList(ini).empty());
}

TEST(SettingsFile, DamagedFileKeepsWhatCanBeRead) {
  TempDir dir;
  const std::string file = dir.File(SettingsFileName);
  std::string damaged =
      "\x80\xFF garbage\r\n[default\r\nwidth\r\n"
      "[default]\r\nheight=abc\r\nCheckDocInterval=0x1E\r\nwidth=-5\r\nCbRefresh=x\r\n"
      "\x01\x02\x03=\x04\r\n[docs]\r\npath0=  http://a/1  \r\nname0=一\r\ndoctype0=zz\r\n"
      "path1=http://a/2\r\nname1=二\r\npath2=\r\npath3=http://a/4\r\nname3=四\r\n";
  damaged.push_back('\0');
  damaged += "\r\n[display\r\npath0=x";
  zltest::WriteFileBytes(file, damaged);
  zl::IniFile ini(file);
  StoredOptions r = ReadOptions(ini);
  EXPECT_EQ(r.Height, 380);
  EXPECT_EQ(r.CheckDocInterval, 30);
  EXPECT_EQ(r.Width, -5);  // the window keeps its own width for a value <= 0
  EXPECT_EQ(r.CbRefresh, true);
  std::vector<StoredDoc> docs = ReadStoredDocs(ini);
  ASSERT_EQ(docs.size(), 2u);  // the first number without a path ends the history
  EXPECT_EQ(docs[0].Path, "http://a/1");
  EXPECT_EQ(docs[0].DocType, 1);
  EXPECT_EQ(docs[1].Name, "二");
}

TEST(SettingsFile, HistoryLimitKeepsTheNewestEntries) {
  TempDir dir;
  const std::string file = dir.File(SettingsFileName);
  struct Case { int stored; int limit; int firstLoaded; } cases[] = {
    {10001, HistoryLoadLimit, 1}, {10000, HistoryLoadLimit, 0}, {7, 5, 2}, {5, 5, 0},
  };
  for (const Case& c : cases) {
    {
      zl::IniFile ini(file);
      std::vector<StoredDoc> docs;
      for (int k = 0; k < c.stored; ++k)
        docs.push_back({"http://h/" + std::to_string(k), "文档" + std::to_string(k), "2024-02-03", 1, false});
      WriteStoredDocs(ini, docs);
      ASSERT_TRUE(ini.UpdateFile());
    }
    zl::IniFile ini(file);
    std::vector<StoredDoc> back = ReadStoredDocs(ini, c.limit);
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(static_cast<int>(back.size()), c.stored - c.firstLoaded);
    EXPECT_EQ(back.front().Path, "http://h/" + std::to_string(c.firstLoaded));
    EXPECT_EQ(back.back().Path, "http://h/" + std::to_string(c.stored - 1));
    EXPECT_TRUE(ini.ValueExists("docs", PathKey(c.stored - 1)));
  }
}

TEST(SettingsFile, DisplayListStopsAfter2001Entries) {
  TempDir dir;
  zl::IniFile ini(dir.File(SettingsFileName));
  std::vector<TDocDisplay> list;
  for (int i = 0; i < 2100; ++i) list.push_back({"d" + std::to_string(i), "p" + std::to_string(i)});
  WriteDisplayList(ini, list);
  EXPECT_EQ(ReadDisplayList(ini).size(), 2001u);
}

}  // namespace
