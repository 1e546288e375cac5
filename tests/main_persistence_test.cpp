// The main window's settings, history, lists and notes through their files: loaded into
// the real window built from its layout, written back at shutdown, in a folder of the
// test's own. Damaged, locked, read-only and oversized files among them.
#include <gtest/gtest.h>

#include <functional>

#include <windows.h>

#include "dialogs/docdisplay.h"
#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/CheckBox.h"
#include "platform/base/IniFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/base/StringList.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

using zltest::ReadFileBytes;
using zltest::TempDir;
using zltest::WriteFileBytes;

namespace {

// Holds a file open with no sharing, so that nobody else can read it meanwhile.
class LockedFile {
 public:
  explicit LockedFile(const std::string& path)
      : h_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~LockedFile() { Release(); }
  bool Locked() const { return h_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (Locked()) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// The window shows these stored options.
void ExpectShows(TFrmMain& f, const StoredOptions& o) {
  EXPECT_EQ(f.MnShowFavEdit->Checked, o.ShowFavEdit);
  EXPECT_EQ(f.PnlNewFav->Visible(), o.ShowFavEdit);
  EXPECT_EQ(f.CbFavEdit->Checked(), o.ShowFavEdit);
  EXPECT_EQ(f.CbAutoRunDocs->Checked(), o.RunSelectDoc);
  EXPECT_EQ(f.CbQXRefresh->Checked(), o.CbRefresh);
  EXPECT_EQ(f.CbQueryAutoRunDoc->Checked(), o.QueryAutoRunDoc);
  EXPECT_EQ(f.TVAllDocs->ActivePageIndex(), o.ActivePageIndex);
  EXPECT_EQ(f.TVControl->ActivePageIndex(), o.ControlIndex);
  EXPECT_EQ(f.SbCheckTime->Position(), o.CheckDocInterval);
  EXPECT_EQ(f.TimerCheckDocs->Interval(), static_cast<unsigned>(o.CheckDocInterval) * 1000);
  EXPECT_EQ(f.Width(), o.Width);
  EXPECT_EQ(f.Height(), o.Height);
}

class MainPersistence : public ::testing::Test {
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
    delete form;
    RecentBox = nullptr;
    ResetDocumentLists();
    DisplayList.clear();
    SetAppDir("");
  }
  // A second run: a new window over the same folder. The old window saves as it goes,
  // so files meant for the new run are written in between.
  void Restart(const std::function<void()>& between = {}) {
    TearDown();
    if (between) between();
    SetUp();
  }
  zl::IniFile Ini() { return zl::IniFile(dir.File(SettingsFileName)); }
  // What a run adds to every stored list and the notes: an entry named `name` each.
  void AddToEveryList(const std::string& name) {
    FavList->Insert(0, "C:\\" + name + ".txt*|*" + name);
    form->LbMyLove->Items().Insert(0, name);
    RunList->Insert(0, "C:\\" + name + ".exe*|*" + name);
    form->LbAutoRun->Items().Insert(0, name);
    form->AddDoc("http://" + name + ".cn/a", name, false, "");  // and to the recent list
    LastRunList->Add("C:\\" + name + ".exe");
    form->MmNote->SetLines({name});
  }

  TempDir dir;
  TFrmMain* form = nullptr;
};

TEST_F(MainPersistence, NoFilesGiveTheDefaultsAndShutdownWritesEveryKey) {
  form->LoadSettings();
  ExpectShows(*form, StoredOptions{});  // refresh on, edit bar shown, 10 s, 620 x 380, page 0
  EXPECT_TRUE(Docs.empty());
  EXPECT_EQ(FavPath, dir.File("fav.dat"));
  ASSERT_NE(FavList, nullptr);
  EXPECT_EQ(LastRunPath, dir.File("lr.dat"));
  EXPECT_EQ(form->NotePath, dir.File("note.txt"));

  form->SaveSettings();
  zl::IniFile ini = Ini();
  for (const char* key : {"RunSelectDoc", "CbRefresh", "QueryAutoRunDoc", "ActivePageIndex", "ControlIndex",
                          "CheckDocInterval", "ShowFavEdit", "width", "height"})
    EXPECT_TRUE(ini.ValueExists("default", key)) << key;
  EXPECT_EQ(ini.ReadString("default", "width", ""), "620");
  EXPECT_TRUE(zl::FileExists(dir.File("note.txt")));
  EXPECT_EQ(ReadFileBytes(dir.File("note.txt")), "");
}

TEST_F(MainPersistence, RoundTripOfHistoryOptionsSizeAndNotes) {
  WriteFileBytes(dir.File(SettingsFileName),
                 Lines({"[default]", "RunSelectDoc=1", "CbRefresh=0", "QueryAutoRunDoc=1", "ActivePageIndex=3",
                        "ControlIndex=5", "CheckDocInterval=0x25", "ShowFavEdit=0", "width=700", "height=500",
                        "[docs]",
                        "path0=http://www.新浪.com/新闻/1.html", "name0=新闻 头条", "date0=2023-03-04",
                        "doctype0=1", "selected0=1",
                        "path1=C:\\windows\\system32\\notepad.exe", "name1=记事本 - 无标题", "date1=2023-03-05",
                        "doctype1=2",
                        "path2=C:\\文档\\嘰\\报告.doc", "name2=C:\\文档\\嘰\\报告.doc", "date2=2023-03-06",
                        "doctype2=3",
                        "path3=D:\\", "name3=root", "doctype3=3",                         // a drive root
                        "path4=http://www.新浪.com/新闻/1.html", "name4=again", "doctype4=1",  // known
                        "path5=http://h/p", "name5=无日期", "doctype5=1",
                        "[display]", "path0=C:\\a", "display0=甲"}));
  WriteFileBytes(dir.File("note.txt"), Lines({"第一行笔记", "", "third = [x]"}));
  WriteFileBytes(dir.File("lr.dat"), Lines({"C:\\windows\\notepad.exe", "file:///C:/文档"}));

  form->LoadSettings();
  StoredOptions stored;
  stored.RunSelectDoc = true;
  stored.CbRefresh = false;
  stored.QueryAutoRunDoc = true;
  stored.ActivePageIndex = 3;
  stored.ControlIndex = 5;
  stored.CheckDocInterval = 37;
  stored.ShowFavEdit = false;
  stored.Width = 700;
  stored.Height = 500;
  ExpectShows(*form, stored);
  EXPECT_EQ(form->MmNote->Lines(), (std::vector<std::string>{"第一行笔记", "", "third = [x]"}));
  EXPECT_EQ(LastRunList->Lines(),
            (std::vector<std::string>{"C:\\windows\\notepad.exe", "file:///C:/文档"}));
  ASSERT_EQ(DisplayList.size(), 1u);
  EXPECT_EQ(DisplayList[0].DisplayName, "甲");

  ASSERT_EQ(Docs.size(), 4u);
  EXPECT_EQ(Docs[0].Name, "新闻 头条");
  EXPECT_EQ(Docs[0].Date, "2023-03-04");
  EXPECT_FALSE(Docs[0].Selected);  // never read back
  EXPECT_EQ(Docs[1].DocType, 2);
  EXPECT_EQ(Docs[2].DocType, 3);
  EXPECT_EQ(Docs[2].Path, "C:\\文档\\嘰\\报告.doc");
  EXPECT_EQ(Docs[2].GroupKey, "C:\\文档");
  EXPECT_EQ(Docs[3].Date.size(), 10u);  // filed today
  EXPECT_EQ(form->TVApp->Items().Count(), 1);
  EXPECT_EQ(form->TVPath->Items().Count(), 2);

  // The user works on: a new page, new notes, a narrower window; then shutdown.
  form->AddDoc("http://www.例子.cn/a", "例子", false, "");
  form->MmNote->SetLines({"新的笔记", "line 2"});
  form->SetWidth(650);
  form->SaveSettings();

  Restart();
  form->LoadSettings();
  ASSERT_EQ(Docs.size(), 5u);
  EXPECT_EQ(Docs[0].Path, "http://www.新浪.com/新闻/1.html");
  EXPECT_EQ(Docs[2].Path, "C:\\文档\\嘰\\报告.doc");
  EXPECT_EQ(Docs[2].DocType, 3);
  EXPECT_EQ(Docs[4].Path, "http://www.例子.cn/a");
  EXPECT_EQ(Docs[4].Name, "例子");
  EXPECT_EQ(form->Width(), 650);
  EXPECT_EQ(form->Height(), 500);
  EXPECT_EQ(form->SbCheckTime->Position(), 37);
  EXPECT_EQ(form->MmNote->Lines(), (std::vector<std::string>{"新的笔记", "line 2"}));
  EXPECT_EQ(DisplayList.size(), 1u);
  zl::IniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("docs", "path2", ""), "C:\\文档\\嘰\\报告.doc");
  EXPECT_FALSE(ini.ValueExists("docs", "path5"));
}

TEST_F(MainPersistence, IntervalAndSizeValuesAreKeptInRange) {
  struct Case { const char* interval; int position; const char* width; int expectWidth; } cases[] = {
    {"5", 10, "0", 907}, {"250", 100, "-3", 907}, {"abc", 10, "640", 640}, {"0x1E", 30, "", 620},
  };
  for (const Case& c : cases) {
    std::string ini = Lines({"[default]", std::string("CheckDocInterval=") + c.interval});
    if (*c.width) ini += std::string("width=") + c.width + "\r\n";
    Restart([&] { WriteFileBytes(dir.File(SettingsFileName), ini); });
    form->LoadSettings();
    SCOPED_TRACE(c.interval);
    EXPECT_EQ(form->SbCheckTime->Position(), c.position);
    EXPECT_EQ(form->TimerCheckDocs->Interval(), static_cast<unsigned>(c.position) * 1000);
    EXPECT_EQ(form->Width(), c.expectWidth);
  }
}

// Notes are the user's own text: a settings file that can't be replaced costs only the
// settings, and a settings file that can't be read is never written over.
TEST_F(MainPersistence, UnwritableOrUnreadableSettingsFile) {
  const std::string file = dir.File(SettingsFileName);
  const std::string stored = Lines({"[docs]", "path0=http://keep/me", "name0=保留", "doctype0=1"});

  // Read-only file.
  WriteFileBytes(file, stored);
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  form->LoadSettings();
  form->AddDoc("http://new/page", "新", false, "");
  form->MmNote->SetLines({"笔记一"});
  form->SaveSettings();
  EXPECT_EQ(ReadFileBytes(file), stored);
  EXPECT_EQ(ReadFileBytes(dir.File("note.txt")), Lines({"笔记一"}));
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);

  // A folder in its place.
  ASSERT_TRUE(DeleteFileA(file.c_str()));
  ASSERT_TRUE(CreateDirectoryA(file.c_str(), nullptr));
  Restart();
  form->LoadSettings();
  form->MmNote->SetLines({"笔记二"});
  form->SaveSettings();
  EXPECT_TRUE(zl::DirectoryExists(file));
  EXPECT_EQ(ReadFileBytes(dir.File("note.txt")), Lines({"笔记二"}));
  ASSERT_TRUE(RemoveDirectoryA(file.c_str()));

  // Locked while the program starts: nothing of it was loaded, so nothing is written.
  Restart([&] { WriteFileBytes(file, stored); });
  {
    LockedFile lock(file);
    ASSERT_TRUE(lock.Locked());
    form->LoadSettings();
  }
  EXPECT_TRUE(Docs.empty());
  form->AddDoc("http://new/page", "新", false, "");
  form->SaveSettings();
  EXPECT_EQ(ReadFileBytes(file), stored);
}

// A stored file that is there but can't be read at its load (another program holds it
// open without sharing) keeps its bytes through the shutdown save of that run, though
// the run changed its list; the files that were read are saved as usual.
TEST_F(MainPersistence, FileUnreadableAtItsLoadIsNeverWrittenOver) {
  const std::pair<std::string, std::string> stored[] = {
      {"fav.dat", Lines({"C:\\收藏.txt*|*收藏"})},
      {"run.dat", Lines({"C:\\启动.exe*|*启动"})},
      {"rec.dat", Lines({"C:\\最近.doc*|*最近"})},
      {"lr.dat", Lines({"C:\\上次.exe"})},
      {"note.txt", Lines({"笔记", "第二行"})},
  };
  for (const auto& [locked, bytes] : stored) {
    SCOPED_TRACE(locked);
    Restart([&] {
      DeleteFileA(dir.File(SettingsFileName).c_str());  // the last run's history
      for (const auto& [name, data] : stored) WriteFileBytes(dir.File(name), data);
    });
    {
      // The settings load reads lr.dat, fav.dat and note.txt; the first-run load the others.
      LockedFile lock(dir.File(locked));
      ASSERT_TRUE(lock.Locked());
      form->LoadSettings();
      form->LoadRunList();
      form->LoadRecentList();
    }
    AddToEveryList("新");
    Restart();  // the window's destruction saves

    for (const auto& [name, data] : stored) {
      if (name == locked)
        EXPECT_EQ(ReadFileBytes(dir.File(name)), data) << name << " was written over";
      else
        EXPECT_NE(ReadFileBytes(dir.File(name)), data) << name << " was not saved";
    }
    EXPECT_EQ(zl::IniFile(dir.File(SettingsFileName)).ReadString("docs", "path0", ""), "http://新.cn/a");
  }
}

// A missing file is no unreadable one: it starts empty and the shutdown writes it.
TEST_F(MainPersistence, MissingFilesStartEmptyAndAreCreated) {
  form->LoadSettings();
  form->LoadRunList();
  form->LoadRecentList();
  AddToEveryList("新");
  Restart();
  const std::pair<std::string, std::string> written[] = {
      {"fav.dat", Lines({"C:\\新.txt*|*新"})},
      {"run.dat", Lines({"C:\\新.exe*|*新"})},
      {"rec.dat", Lines({"http://新.cn/a*|*新"})},
      {"lr.dat", Lines({"C:\\新.exe"})},
      {"note.txt", Lines({"新"})},
  };
  for (const auto& [name, data] : written) EXPECT_EQ(ReadFileBytes(dir.File(name)), data) << name;
}

// The notes go through the edit control, whose text ends at a zero byte: a zero byte in
// note.txt shows as a blank, and nothing after it is lost. Notes left as they were keep
// the file's bytes; changed ones are written as the memo holds them.
TEST_F(MainPersistence, ZeroByteInTheNotesBecomesABlank) {
  const std::string stored = std::string("甲") + '\0' + "乙\r\n" + '\0' + "丙\r\n末行";
  WriteFileBytes(dir.File("note.txt"), stored);
  form->LoadSettings();
  EXPECT_EQ(form->MmNote->Lines(), (std::vector<std::string>{"甲 乙", " 丙", "末行"}));
  form->SaveSettings();
  EXPECT_EQ(ReadFileBytes(dir.File("note.txt")), stored);

  Restart();
  form->LoadSettings();
  form->MmNote->SetLines({"甲 乙", " 丙", "末行", "新"});
  form->SaveSettings();
  EXPECT_EQ(ReadFileBytes(dir.File("note.txt")), Lines({"甲 乙", " 丙", "末行", "新"}));
}

// A save that was cut short leaves its temporary file beside the real one. The next
// start reads the real files, and the next save replaces each left-over.
TEST_F(MainPersistence, TemporaryFilesLeftByAKilledSave) {
  WriteFileBytes(dir.File(SettingsFileName), Lines({"[docs]", "path0=http://a.cn/1", "name0=页", "doctype0=1"}));
  WriteFileBytes(dir.File("fav.dat"), Lines({"C:\\收藏.txt*|*收藏"}));
  WriteFileBytes(dir.File("note.txt"), Lines({"笔记"}));
  for (const char* name : {"defualt.ini", "fav.dat", "rec.dat", "run.dat", "lr.dat", "note.txt"})
    WriteFileBytes(dir.File(std::string(name) + zl::TempSuffix), "[docs]\r\npath0=http://half");
  form->LoadSettings();
  form->LoadRunList();
  form->LoadRecentList();
  ASSERT_EQ(Docs.size(), 1u);
  EXPECT_EQ(Docs[0].Path, "http://a.cn/1");
  EXPECT_EQ(FavList->Lines(), std::vector<std::string>{"C:\\收藏.txt*|*收藏"});
  EXPECT_EQ(RunList->Count(), 0);
  EXPECT_EQ(LastRunList->Count(), 0);
  EXPECT_EQ(form->MmNote->Lines(), std::vector<std::string>{"笔记"});
  Restart();
  EXPECT_EQ(dir.Listing(), "defualt.ini;fav.dat;lr.dat;note.txt;rec.dat;run.dat;");
}

// Every reader of the recent list and of its box copes with either missing, as
// IsInRecentList does: the history still loads and files, and opening, the tray's recent
// menu, re-opening, deleting and the shutdown save go on without them.
TEST_F(MainPersistence, RecentListOrItsBoxMissing) {
  zl::test::RecordingLauncher launcher;
  struct Case { bool list, box; } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list ? "list" : "no list") + ", " + (c.box ? "box" : "no box"));
    Restart([&] {
      WriteFileBytes(dir.File(SettingsFileName),
                     Lines({"[default]", "CbRefresh=0", "[docs]", "path0=http://a.cn/1", "name0=甲", "doctype0=1"}));
    });
    if (!c.list) {
      RecentList.reset();
    }
    if (!c.box) RecentBox = nullptr;  // the window still owns and frees it
    form->LoadSettings();
    ASSERT_EQ(Docs.size(), 1u);
    form->AddDoc("http://b.cn/2", "乙", false, "");
    EXPECT_EQ(Docs.size(), 2u);
    if (c.list) {
      EXPECT_EQ(RecentList->Lines(), (std::vector<std::string>{"http://b.cn/2*|*乙", "http://a.cn/1*|*甲"}));
    }
    OpenDoc("C:\\x.txt", "x");
    form->OpenSelectedRecentItem();
    form->ShowRecentDocInPopmenu();
    form->AutoOpenRecentDocs();
    form->DeleteSelectDocs(0);
    EXPECT_EQ(Docs.size(), 1u);
    form->DeleteAllDocs();
    EXPECT_TRUE(Docs.empty());
  }
}

// A last-run file that can't be read doesn't keep the rest from loading.
TEST_F(MainPersistence, UnreadableLastRunFile) {
  WriteFileBytes(dir.File(SettingsFileName),
                 Lines({"[default]", "CheckDocInterval=44", "[docs]", "path0=http://a/b", "name0=页", "doctype0=1"}));
  WriteFileBytes(dir.File("lr.dat"), Lines({"C:\\x.exe"}));
  WriteFileBytes(dir.File("note.txt"), Lines({"笔记"}));
  LockedFile lock(dir.File("lr.dat"));
  ASSERT_TRUE(lock.Locked());
  form->LoadSettings();
  lock.Release();
  EXPECT_EQ(LastRunList->Count(), 0);
  EXPECT_EQ(Docs.size(), 1u);
  EXPECT_EQ(form->SbCheckTime->Position(), 44);
  EXPECT_EQ(form->MmNote->Lines(), std::vector<std::string>{"笔记"});
  ASSERT_NE(FavList, nullptr);
}

TEST_F(MainPersistence, TenThousandAndOneStoredDocumentsKeepTheNewest) {
  {
    zl::IniFile ini = Ini();
    std::vector<StoredDoc> docs;
    for (int k = 0; k < 10001; ++k)
      docs.push_back({"http://h" + std::to_string(k % 7) + "/" + std::to_string(k), "文档" + std::to_string(k),
                      "2022-01-01", 1, false});
    WriteStoredDocs(ini, docs);
    ASSERT_TRUE(ini.UpdateFile());
  }
  form->LoadSettings();
  ASSERT_EQ(Docs.size(), 10000u);
  EXPECT_EQ(Docs.front().Path, "http://h1/1");
  EXPECT_EQ(Docs.back().Path, "http://h4/10000");
  form->SaveSettings();
  zl::IniFile ini = Ini();
  EXPECT_EQ(ini.ReadString("docs", "path0", ""), "http://h1/1");
  EXPECT_EQ(ini.ReadString("docs", "path9999", ""), "http://h4/10000");
  EXPECT_FALSE(ini.ValueExists("docs", "path10000"));
}

// The kept lists: loaded with their boxes in step, at most 10000 entries, newest first.
TEST_F(MainPersistence, ListFilesAndTheirLimit) {
  struct Case { int lines; int kept; } cases[] = {{3, 3}, {10000, 10000}, {10001, 10000}};
  for (const Case& c : cases) {
    std::string data;
    for (int i = 0; i < c.lines; ++i) data += "C:\\路径" + std::to_string(i) + "*|*名称" + std::to_string(i) + "\r\n";
    Restart([&] {
      for (const char* f : {"fav.dat", "run.dat", "rec.dat"}) WriteFileBytes(dir.File(f), data);
    });
    form->LoadSettings();
    form->LoadRunList();
    form->LoadRecentList();
    SCOPED_TRACE(c.lines);
    struct List { zl::StringList* list; zl::ListBox* box; const std::string& path; const char* file; } lists[] = {
      {FavList.get(), form->LbMyLove, FavPath, "fav.dat"},
      {RunList.get(), form->LbAutoRun, RunPath, "run.dat"},
      {RecentList.get(), RecentBox, RecPath, "rec.dat"},
    };
    for (const List& l : lists) {
      ASSERT_NE(l.list, nullptr) << l.file;
      EXPECT_EQ(l.path, dir.File(l.file));
      ASSERT_EQ(l.list->Count(), c.kept) << l.file;
      ASSERT_EQ(l.box->Items().Count(), c.kept) << l.file;
      EXPECT_EQ((*l.list)[0], "C:\\路径0*|*名称0");
      EXPECT_EQ(l.box->Items()[c.kept - 1], "名称" + std::to_string(c.kept - 1));
    }
  }
}

// A stored page that the control does not have leaves it without an active page, and
// that is what the next save writes back.
TEST_F(MainPersistence, AStoredPageOutOfRangeLeavesNoPageAndIsWrittenBackAsMinusOne) {
  struct Case {
    const char* control;  // ControlIndex as stored
    const char* allDocs;  // ActivePageIndex as stored
    int controlPage, allDocsPage;
  } const cases[] = {
      {"6", "2", -1, 2}, {"1", "6", 1, -1}, {"-1", "-7", -1, -1}, {"0x3", "99", 3, -1}, {"5", "0", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.allDocs);
    Restart([&] {
      WriteFileBytes(dir.File(SettingsFileName), Lines({"[default]", "CbRefresh=0", std::string("ControlIndex=") + c.control,
                                                        std::string("ActivePageIndex=") + c.allDocs}));
    });
    form->LoadSettings();
    EXPECT_EQ(form->TVControl->ActivePageIndex(), c.controlPage);
    EXPECT_EQ(form->TVAllDocs->ActivePageIndex(), c.allDocsPage);
    for (zl::PageControl* pc : {form->TVControl, form->TVAllDocs})
      for (int i = 0; i < pc->PageCount(); ++i)
        EXPECT_EQ(pc->Pages(i)->Visible(), i == pc->ActivePageIndex()) << pc->Name << " " << i;
    if (c.allDocsPage < 0) {
      EXPECT_EQ(form->CurrentDocTree(), nullptr);
    }
    form->SaveSettings();
    zl::IniFile ini = Ini();
    EXPECT_EQ(ini.ReadString("default", "ControlIndex", ""), std::to_string(c.controlPage));
    EXPECT_EQ(ini.ReadString("default", "ActivePageIndex", ""), std::to_string(c.allDocsPage));
  }
}

}  // namespace
