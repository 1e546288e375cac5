// The main window created as the program creates it (the application's first form, whose
// creation runs FormCreate), over a folder of the test's own: where it starts, the drop
// target on the favourites, the first-run load 1.5 s later, and a close before that load.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/docdisplay.h"
#include "documents/AppParams.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/controls/Application.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/Seams.h"
#include "platform/controls/Timer.h"
#include "support/DropHandle.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

using zltest::ReadFileBytes;
using zltest::WriteFileBytes;
using Lines = std::vector<std::string>;

namespace {

// Lets the message loop run until `done` holds, for at most `boundMs`.
template <class F>
bool PumpUntil(F done, DWORD boundMs = 20000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > boundMs) return false;
    zl::App().ProcessMessages();
    Sleep(10);
  }
  return true;
}

Lines LinesOf(const std::unique_ptr<zl::StringList>& list) { return list ? list->Lines() : Lines{"(none)"}; }
Lines ItemsOf(const zl::ListBox* box) {
  Lines items;
  for (int i = 0; i < box->Items().Count(); ++i) items.push_back(box->Items()[i]);
  return items;
}

std::string Crlf(const Lines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class Startup : public testing::Test {
 protected:
  void SetUp() override {
    SetAppDir(dir.Path());
    ResetDocumentLists();
    DisplayList.clear();
  }
  void TearDown() override { Close(); }

  // The stored settings: the poll timer off, so that only the first-run load polls.
  void Store(int width, int height, const std::vector<StoredDoc>& docs = {}) {
    zl::IniFile ini(dir.File(SettingsFileName));
    StoredOptions o;
    o.CbRefresh = false;
    o.Width = width;
    o.Height = height;
    WriteOptions(ini, o);
    WriteStoredDocs(ini, docs);
    ini.UpdateFile();
  }

  // As the program's entry starts: the application, its title, the main window first.
  void Start() {
    zl::App().Initialize();
    zl::App().SetTitle("ZorLumvo");
    form = zl::App().CreateForm<TFrmMain>();
  }

  // As the program ends: the application's windows go, the main window's save runs.
  void Close() {
    if (!form) return;
    zl::App().DestroyForms();
    form = nullptr;
    RecentBox = nullptr;
    zl::SetMainWindowHandle(nullptr);
    ResetDocumentLists();
    DisplayList.clear();
  }

  bool FirstRunDone() {
    return PumpUntil([&] { return !form->TimerFirstRun->Enabled() && !form->ProgressBar1->Visible(); });
  }

  zltest::TempDir dir;
  zl::test::RecordingLauncher launcher;
  zl::test::FakeShellWindows shell;
  TFrmMain* form = nullptr;
};

// The window starts 30 pixels from the screen's right edge and 40 from its bottom, at the
// stored size; each of the two is 0 where the window does not fit.
TEST_F(Startup, TheWindowStartsAtTheBottomRightOfTheScreenClampedAtZero) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(sw, 700);
  ASSERT_GT(sh, 450);
  struct Case { int width, height, left, top; };
  const Case cases[] = {
      {620, 380, sw - 650, sh - 420},
      {sw - 30, sh - 40, 0, 0},          // just fits: both land on 0
      {sw - 29, 380, 0, sh - 420},       // one pixel too wide: Left 0, Top as ever
      {620, sh - 39, sw - 650, 0},       // one pixel too tall
      {sw + 200, sh + 200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Store(c.width, c.height);
    Start();
    EXPECT_EQ(form->Left(), c.left);
    EXPECT_EQ(form->Top(), c.top);
    RECT r;
    GetWindowRect(form->Handle(), &r);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    Close();
  }
}

// Files dropped from the shell on the favourites list become favourites: FormCreate puts
// the drop target on LbMyLove. The shell hands the names over as UTF-16; they arrive as
// code page 936 text (嘰 is 87 5C, its trail byte a '\').
TEST_F(Startup, FilesDroppedOnTheFavouritesListBecomeFavourites) {
  Store(620, 380);
  Start();
  HWND list = form->LbMyLove->Handle();
  EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  HDROP drop = zltest::MakeWideDropHandle({L"C:\\资料\\报告.doc", L"D:\\\u5630\\笔记"}, POINT{5, 5});
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(SendMessageA(list, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0), 0);
  const std::string report = "C:\\\xD7\xCA\xC1\xCF\\\xB1\xA8\xB8\xE6.doc";  // C:\资料\报告.doc
  const std::string notes = "D:\\\x87\x5C\\\xB1\xCA\xBC\xC7";                // D:\嘰\笔记
  EXPECT_EQ(LinesOf(FavList), (Lines{notes + "*|*" + notes, report + "*|*" + report}));
  EXPECT_EQ(ItemsOf(form->LbMyLove), (Lines{notes, report}));
  EXPECT_EQ(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE));  // released
}

// 1.5 s after the start, once: one poll, then the start list and the recent list from
// their files (the recent list's lines replace what the history and the poll put there),
// and the progress bar goes.
TEST_F(Startup, TheFirstRunLoadRunsOnceAfterTheStart) {
  Store(620, 380, {{"http://www.example.com/a", "示例", "2026-12-01", 1, false}});
  const Lines run = {"C:\\启动\\甲.exe*|*甲", "C:\\启动\\乙.txt*|*乙"};
  const Lines rec = {"C:\\最近\\丙.txt*|*丙"};
  WriteFileBytes(dir.File("run.dat"), Crlf(run));
  WriteFileBytes(dir.File("rec.dat"), Crlf(rec));
  shell.AddFolder("file:///" + dir.Path() + "打开的");
  CreateDirectoryA(dir.File("打开的").c_str(), nullptr);
  Start();

  // Before the load: the history's page is the recent list; no start list, no paths.
  EXPECT_TRUE(form->TimerFirstRun->Enabled());
  EXPECT_TRUE(form->ProgressBar1->Visible());
  EXPECT_EQ(RunList->Count(), 0);
  EXPECT_TRUE(RunPath.empty());
  EXPECT_TRUE(RecPath.empty());
  EXPECT_TRUE(IsInRecentList("http://www.example.com/a"));
  EXPECT_EQ(shell.scans, 0);

  ASSERT_TRUE(FirstRunDone());
  EXPECT_EQ(shell.scans, 1);
  EXPECT_EQ(Docs.size(), 2u);  // the poll filed the open folder
  EXPECT_EQ(LinesOf(RunList), run);
  EXPECT_EQ(ItemsOf(form->LbAutoRun), (Lines{"甲", "乙"}));
  EXPECT_EQ(LinesOf(RecentList), rec);
  EXPECT_EQ(ItemsOf(RecentBox), (Lines{"丙"}));
  EXPECT_EQ(RunPath, dir.File("run.dat"));
  EXPECT_EQ(RecPath, dir.File("rec.dat"));
  EXPECT_FALSE(form->ProgressBar1->Visible());
  EXPECT_EQ(form->ProgressBar1->Position(), 0);
  EXPECT_FALSE(form->TimerFirstRun->Running());

  // Twice the timer's interval later it has not run again.
  const DWORD done = GetTickCount();
  PumpUntil([&] { return GetTickCount() - done > 2 * form->TimerFirstRun->Interval(); });
  EXPECT_EQ(shell.scans, 1);
  EXPECT_EQ(LinesOf(RecentList), rec);
}

// Closed before the first-run load, the window writes the favourites only: the recent and
// start lists have no path yet, and every later file keeps what it held.
TEST_F(Startup, AClosingBeforeTheFirstRunLoadWritesOnlyTheFavourites) {
  Store(620, 380, {{"http://www.example.com/a", "示例", "2026-12-01", 1, false}});
  const std::string ini = ReadFileBytes(dir.File(SettingsFileName));
  struct File { const char* name; std::string data; } kept[] = {
      {"rec.dat", "C:\\rec.txt*|*最近\n"}, {"run.dat", "C:\\run.exe*|*启动\n"},
      {"lr.dat", "C:\\上次.exe\n"},         {"note.txt", "笔记\n第二行"},
      {SettingsFileName, ini},
  };
  for (const File& f : kept) WriteFileBytes(dir.File(f.name), f.data);
  WriteFileBytes(dir.File("fav.dat"), "C:\\收藏.txt*|*收藏\n");  // written back with CR LF
  Start();
  ASSERT_TRUE(form->TimerFirstRun->Enabled());
  ASSERT_TRUE(RecPath.empty());
  SendMessageA(form->Handle(), WM_CLOSE, 0, 0);  // as the window's close button does
  Close();

  EXPECT_EQ(ReadFileBytes(dir.File("fav.dat")), "C:\\收藏.txt*|*收藏\r\n");
  for (const File& f : kept) EXPECT_EQ(ReadFileBytes(dir.File(f.name)), f.data) << f.name << " was written";
}

}  // namespace
