// Stored files in an encoding other than the program's own, through the real main window
// and its shutdown save: a list file that is no code page 936 text keeps its bytes, and a
// UTF-16 settings file stays UTF-16, with the user's own sections as they were.
#include <gtest/gtest.h>

#include <functional>

#include <windows.h>

#include "dialogs/docdisplay.h"
#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ScrollBar.h"
#include "support/TempDir.h"

using zltest::ReadFileBytes;
using zltest::TempDir;
using zltest::Utf16Bytes;
using zltest::WriteFileBytes;

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class FileEncodings : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    SetAppDir(dir.Path());
    ResetDocumentLists();
    DisplayList.clear();
    form = new TFrmMain(nullptr);
    // What the window's creation makes before the settings load.
    RecentBox = new zl::ListBox(form);
    RenewList(RecentList);
    RenewList(RunList);
  }
  void TearDown() override {
    delete form;  // its destruction is the shutdown save
    RecentBox = nullptr;
    ResetDocumentLists();
    DisplayList.clear();
    SetAppDir("");
  }
  void Restart(const std::function<void()>& between = {}) {
    TearDown();
    if (between) between();
    SetUp();
  }
  // The start-up load and the first-run load of the files.
  void LoadAll() {
    form->LoadSettings();
    form->LoadRunList();
    form->LoadRecentList();
  }

  TempDir dir;
  TFrmMain* form = nullptr;
};

// A list file in UTF-16 (with a mark or without) or holding a zero byte would be split
// into shifted lines and written back a byte short a line: nothing of it is loaded and
// the shutdown save leaves it as it is, while the other lists are written as usual. A
// UTF-8 file splits into its lines right, so it loads and is written as before.
TEST_F(FileEncodings, ListFileInAnotherEncodingKeepsItsBytes) {
  const std::wstring wideFav = L"C:\\收藏\\报告.doc*|*报告 收藏\r\nhttp://www.新浪.com/*|*新浪\r\n";
  const std::pair<std::string, std::string> stored[] = {
      {"fav.dat", Lines({"C:\\收藏.txt*|*收藏"})},
      {"run.dat", Lines({"C:\\启动.exe*|*启动"})},
      {"rec.dat", Lines({"C:\\最近.doc*|*最近"})},
      {"lr.dat", Lines({"C:\\上次.exe"})},
  };
  // What the save writes to each list once the run below has added its entry.
  auto saved = [](const std::string& name, const std::string& before) {
    if (name == "fav.dat") return "C:\\新.txt*|*新\r\n" + before;
    if (name == "run.dat") return "C:\\新.exe*|*新\r\n" + before;
    if (name == "rec.dat") return "http://新.cn/a*|*新\r\n" + before;
    return before + "C:\\新.exe\r\n";
  };
  static const char withZero[] = "C:\\a.txt*|*甲\0乙\r\nC:\\b*|*b\r\n";
  struct Case { const char* what; std::string file, bytes; bool kept; } const cases[] = {
      {"utf-16 le with its mark", "fav.dat", Utf16Bytes(wideFav), true},
      {"utf-16 le without a mark", "fav.dat", Utf16Bytes(wideFav, false, false), true},
      {"utf-16 be with its mark", "fav.dat", Utf16Bytes(wideFav, true), true},
      {"a zero byte in a name", "fav.dat", std::string(withZero, sizeof withZero - 1), true},
      {"utf-8 with its mark", "fav.dat", "\xEF\xBB\xBF" "C:\\u8.txt*|*u8\r\nC:\\b*|*b\r\n", false},
      {"utf-16 le with its mark", "run.dat", Utf16Bytes(L"C:\\启动.exe*|*启动\r\n"), true},
      {"utf-16 le with its mark", "rec.dat", Utf16Bytes(L"C:\\最近.doc*|*最近\r\n"), true},
      {"utf-16 le with its mark", "lr.dat", Utf16Bytes(L"C:\\上次.exe\r\n"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ", " + c.what);
    Restart([&] {
      DeleteFileA(dir.File(SettingsFileName).c_str());  // the last run's history
      for (const auto& [name, data] : stored) WriteFileBytes(dir.File(name), data);
      WriteFileBytes(dir.File(c.file), c.bytes);
    });
    LoadAll();
    if (c.file == "fav.dat") {
      ASSERT_NE(FavList, nullptr);
      EXPECT_EQ(FavList->Count(), c.kept ? 0 : 2);
      EXPECT_EQ(form->LbMyLove->Items().Count(), FavList->Count());
      if (!c.kept) {
        EXPECT_EQ(form->LbMyLove->Items()[1], "b");
      }
    }
    if (c.file == "lr.dat") {
      EXPECT_EQ(LastRunList->Count(), 0);
    }

    FavList->Insert(0, "C:\\新.txt*|*新");
    form->LbMyLove->Items().Insert(0, "新");
    RunList->Insert(0, "C:\\新.exe*|*新");
    form->LbAutoRun->Items().Insert(0, "新");
    form->AddDoc("http://新.cn/a", "新", false, "");  // and to the recent list
    LastRunList->Add("C:\\新.exe");
    Restart();

    for (const auto& [name, data] : stored) {
      if (name == c.file && c.kept)
        EXPECT_EQ(ReadFileBytes(dir.File(name)), c.bytes) << name << " was written over";
      else
        EXPECT_EQ(ReadFileBytes(dir.File(name)), saved(name, name == c.file ? c.bytes : data)) << name;
    }
  }
}

// A settings file read as UTF-16 is written back as UTF-16, in its byte order, at the
// shutdown save and at the write that follows a deletion from the history: the user's
// own sections keep their bytes, Korean and an emoji among them, and the program's own
// values (options, history, display names) are written and read back right.
TEST_F(FileEncodings, Utf16SettingsFileIsWrittenBackInUtf16) {
  const std::wstring own = L"[我的设置]\r\nname0=한국어 页面 😀\r\nname1=x\r\n[한국]\r\n키=값\r\n";
  const std::wstring settings =
      L"[default]\r\nRunSelectDoc=1\r\nCbRefresh=0\r\nCheckDocInterval=44\r\nwidth=700\r\nheight=500\r\n"
      L"[docs]\r\n"
      L"path0=http://www.新浪.com/新闻/1.html\r\nname0=新闻 头条\r\ndate0=2023-03-04\r\ndoctype0=1\r\nselected0=0\r\n"
      L"path1=C:\\文档\\报告.doc\r\nname1=C:\\文档\\报告.doc\r\ndate1=2023-03-06\r\ndoctype1=3\r\nselected1=0\r\n"
      L"[display]\r\npath0=C:\\a\r\ndisplay0=甲\r\n" +
      own;
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const std::string file = dir.File(SettingsFileName);
    const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    Restart([&] { WriteFileBytes(file, Utf16Bytes(settings, bigEndian)); });
    LoadAll();  // with the first-run load: a close before it writes the favourites only
    EXPECT_TRUE(form->CbAutoRunDocs->Checked());
    EXPECT_FALSE(form->CbQXRefresh->Checked());
    EXPECT_EQ(form->SbCheckTime->Position(), 44);
    EXPECT_EQ(form->Width(), 700);
    ASSERT_EQ(Docs.size(), 2u);
    EXPECT_EQ(Docs[0].Name, "新闻 头条");
    EXPECT_EQ(Docs[1].Path, "C:\\文档\\报告.doc");
    ASSERT_EQ(DisplayList.size(), 1u);
    EXPECT_EQ(DisplayList[0].DisplayName, "甲");

    form->AddDoc("http://www.例子.cn/a", "例子 页", false, "");
    form->SetWidth(650);
    Restart();  // the shutdown save

    std::string bytes = ReadFileBytes(file);
    EXPECT_EQ(bytes.substr(0, 2), mark);
    EXPECT_NE(bytes.find(Utf16Bytes(own, bigEndian, false)), std::string::npos) << "the user's sections changed";
    LoadAll();
    EXPECT_TRUE(form->CbAutoRunDocs->Checked());
    EXPECT_FALSE(form->CbQXRefresh->Checked());
    EXPECT_EQ(form->SbCheckTime->Position(), 44);
    EXPECT_EQ(form->Width(), 650);
    EXPECT_EQ(form->Height(), 500);
    ASSERT_EQ(Docs.size(), 3u);
    EXPECT_EQ(Docs[0].Path, "http://www.新浪.com/新闻/1.html");
    EXPECT_EQ(Docs[1].DocType, 3);
    EXPECT_EQ(Docs[2].Name, "例子 页");
    ASSERT_EQ(DisplayList.size(), 1u);
    EXPECT_EQ(DisplayList[0].DisplayName, "甲");

    // A deletion writes the history at once.
    form->DeleteSelectDocs(0);
    bytes = ReadFileBytes(file);
    EXPECT_EQ(bytes.substr(0, 2), mark);
    EXPECT_NE(bytes.find(Utf16Bytes(own, bigEndian, false)), std::string::npos) << "the user's sections changed";
    const zl::IniFile ini(file);
    EXPECT_EQ(ini.ReadString("docs", "path0", ""), "C:\\文档\\报告.doc");
    EXPECT_EQ(ini.ReadString("docs", "name1", ""), "例子 页");
    EXPECT_FALSE(ini.ValueExists("docs", "path2"));
  }
}

}  // namespace
