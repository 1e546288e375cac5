// The poll of open documents on the real main window: what one poll files and a second
// one doesn't, polls nested in a running poll, the poll timer and its interval, F5 as the
// message loop delivers it, and the capture of the last-run list. Programs are real
// (copies of Wine's notepad, and windows of this test); shell windows come through a
// stand-in for the shell's collection.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "documents/AppParams.h"
#include "documents/Collectors.h"
#include "documents/ShellWindowSource.h"
#include "foundations/NodeData.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Application.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/ScrollBar.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "support/FakeShellWindows.h"
#include "support/MainWindowHarness.h"
#include "support/ProgramDriver.h"

namespace {

std::string SystemNotepad() {
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\notepad.exe";
}

std::string ThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

// A program this test started, with its main window; ended when it goes.
struct Program {
  zltest::ChildProcess process;
  HWND wnd = nullptr;
  std::string exe;    // as the collectors read it
  std::string title;  // trimmed, as filed

  testing::AssertionResult Start(const std::string& file) {
    if (!process.Start(file)) return testing::AssertionFailure() << "cannot start " << file;
    WaitForInputIdle(process.Handle(), zltest::kLongWaitMs);
    wnd = zltest::WaitForTopWindow(process.Pid(), "Notepad", nullptr, true);
    if (!wnd) return testing::AssertionFailure() << file << " shows no window";
    SetWindowPos(wnd, nullptr, 0, 0, 300, 160, SWP_NOZORDER | SWP_NOACTIVATE);
    exe = ProgramPathOfWindow(wnd);
    title = zl::Trim(zltest::TextOf(wnd));
    if (exe.empty() || title.empty()) return testing::AssertionFailure() << "no path or title for " << file;
    return testing::AssertionSuccess();
  }
};

int DocsAt(const std::string& path) {
  int n = 0;
  for (const TMyDoc& d : Docs) n += d.Path == path;
  return n;
}

const TMyDoc* DocAt(const std::string& path) {
  for (const TMyDoc& d : Docs)
    if (d.Path == path) return &d;
  return nullptr;
}

// Every node that carries a document points at one that exists, and shows its name.
void ExpectNodesMatchHistory(zl::TreeView* tree) {
  for (zl::TreeNode* n = tree->Items().GetFirstNode(); n; n = n->GetNext()) {
    auto* data = static_cast<TNodeData*>(n->Data);
    if (!data || data->DocIndex < 0) continue;
    ASSERT_LT(data->DocIndex, static_cast<int>(Docs.size())) << n->Text();
  }
}

// What the history and the trees hold, to see that a poll left them alone.
struct Snapshot {
  size_t docs;
  int all, apps, paths, pages, recent;
  bool operator==(const Snapshot&) const = default;
};

// A window of this thread that can run something while a poll is under way: armed, it
// queues a message to itself the next time its title is read, which happens while a poll
// collects the top-level windows; the poll's own message pumping then delivers it.
class NestingWindow {
 public:
  static constexpr UINT kRun = WM_APP + 41;

  explicit NestingWindow(const char* title) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZlPollNesting";
    RegisterClassA(&wc);
    wnd_ = CreateWindowExA(0, "ZlPollNesting", title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 400, 0, 200, 80,
                           nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~NestingWindow() { DestroyWindow(wnd_); }
  NestingWindow(const NestingWindow&) = delete;
  NestingWindow& operator=(const NestingWindow&) = delete;

  HWND Handle() const { return wnd_; }
  void ArmOnTitleRead(std::function<void()> run) { onTitle_ = std::move(run); }
  // Queues `run` now; it runs when somebody next pumps this thread's messages.
  void Post(std::function<void()> run) {
    posted_ = std::move(run);
    PostMessageA(wnd_, kRun, 0, 0);
  }

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<NestingWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (self && msg == WM_GETTEXT && self->onTitle_) self->Post(std::exchange(self->onTitle_, nullptr));
    if (self && msg == kRun) {
      if (auto run = std::exchange(self->posted_, nullptr)) run();
      return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
  }

  HWND wnd_ = nullptr;
  std::function<void()> onTitle_, posted_;
};

// The shell's windows, with a hook that runs on each scan (after the scan has been
// answered), for polls nested in the shell half.
class ScriptedShellWindows final : public ShellWindowSource {
 public:
  ScriptedShellWindows() : previous_(&GetShellWindowSource()) { SetShellWindowSource(this); }
  ~ScriptedShellWindows() override { SetShellWindowSource(previous_); }
  bool OpenShellWindows(std::vector<ShellWindowInfo>& out) override {
    ++scans;
    out = windows;
    if (auto hook = std::exchange(onScan, nullptr)) hook();
    return true;
  }
  void AddPage(const std::string& url, const std::string& title) { windows.push_back({url, true, true, title}); }

  std::vector<ShellWindowInfo> windows;
  std::function<void()> onScan;
  int scans = 0;

 private:
  ShellWindowSource* previous_;
};

class Polling : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<zltest::MainWindowHarness>();
    form = window->form;
    RenewList(FavList);
    form->SetBounds(0, 300, 620, 380);
    form->Handle();
  }
  void TearDown() override {
    window.reset();
    FreeParamLists();
  }

  Snapshot Take() const {
    return {Docs.size(), form->TVDocs->Items().Count(), form->TVApp->Items().Count(),
            form->TVPath->Items().Count(), form->TVDoc->Items().Count(), RecentList->Count()};
  }
  void ExpectConsistent() {
    for (zl::TreeView* t : {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc}) ExpectNodesMatchHistory(t);
    std::set<std::string> paths;
    for (const TMyDoc& d : Docs) EXPECT_TRUE(paths.insert(d.Path).second) << "filed twice: " << d.Path;
  }
  // Copies of notepad under names of their own, so that each is a program of its own.
  void StartCopies(std::vector<std::unique_ptr<Program>>& out, int n) {
    for (int i = 0; i < n; ++i) {
      const std::string exe = window->dir.File("np" + std::to_string(i) + ".exe");
      ASSERT_TRUE(CopyFileA(SystemNotepad().c_str(), exe.c_str(), FALSE)) << exe;
      out.push_back(std::make_unique<Program>());
      ASSERT_TRUE(out.back()->Start(exe));
    }
  }

  std::unique_ptr<zltest::MainWindowHarness> window;
  TFrmMain* form = nullptr;
};

TEST_F(Polling, FilesWhatIsOpenOnceAndASecondPollNothing) {
  zl::test::FakeShellWindows shell;
  Program notepad;
  ASSERT_TRUE(notepad.Start(SystemNotepad()));
  shell.AddFolder("file:///C:/windows/Fonts");
  shell.AddPage("http://www.例子.com/新闻/1.html", "新闻一");
  shell.AddPage("http://www.例子.com/新闻/1.html", "同一页");  // the same page twice
  shell.AddFolder("  file:///C:/windows/Fonts ");              // the same folder, untrimmed

  form->RefreshOpenDocs();
  EXPECT_EQ(shell.scans, 1);
  const TMyDoc* program = DocAt(notepad.exe);
  ASSERT_NE(program, nullptr) << notepad.exe;
  EXPECT_EQ(program->DocType, 2);
  EXPECT_EQ(program->Name, notepad.title);
  const TMyDoc* folder = DocAt("C:\\windows\\Fonts");
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->DocType, 3);
  const TMyDoc* page = DocAt("http://www.例子.com/新闻/1.html");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Name, "新闻一");
  ExpectConsistent();
  EXPECT_TRUE(IsInRecentList(notepad.exe));
  EXPECT_TRUE(IsInRecentList("http://www.例子.com/新闻/1.html"));

  // The same windows again: everything is known, nothing changes, not even the selection.
  zl::TreeNode* chosen = form->TVDocs->Items().GetFirstNode();
  ASSERT_NE(chosen, nullptr);
  form->TVDocs->SetSelected(chosen);
  const Snapshot before = Take();
  const std::vector<std::string> recent = RecentList->Lines();
  form->RefreshOpenDocs();
  EXPECT_EQ(shell.scans, 2);
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(RecentList->Lines(), recent);
  EXPECT_EQ(form->TVDocs->Selected(), chosen);
  EXPECT_EQ(form->TVDocs->SelectionCount(), 1);

  // Each half files its own kind only.
  shell.AddPage("http://www.例子.com/新闻/2.html", "新闻二");
  form->ImportRunningPrograms();
  EXPECT_EQ(DocAt("http://www.例子.com/新闻/2.html"), nullptr);
  form->ImportShellWindows();
  EXPECT_NE(DocAt("http://www.例子.com/新闻/2.html"), nullptr);
  // A collection that can't be reached files nothing, not even what it held before.
  shell.reachable = false;
  shell.AddPage("http://www.例子.com/新闻/3.html", "新闻三");
  const Snapshot unreachable = Take();
  form->ImportShellWindows();
  EXPECT_EQ(Take(), unreachable);
  ExpectConsistent();
}

// A handler that polls while a poll lets the message loop run: the inner poll rebuilds
// the lists, and the outer one goes on over them without reading past their ends and
// without filing anything twice.
TEST_F(Polling, PollNestedInTheProgramsHalf) {
  zl::test::FakeShellWindows shell;
  shell.AddPage("http://nested/a", "甲");
  std::vector<std::unique_ptr<Program>> copies;
  ASSERT_NO_FATAL_FAILURE(StartCopies(copies, 4));
  NestingWindow nesting("嵌套");

  // While the outer poll walks its lines, three of the programs close their windows
  // (hidden, they are no longer open) and a second poll runs.
  int inner = 0;
  nesting.ArmOnTitleRead([&] {
    for (int i = 1; i < 4; ++i) ShowWindow(copies[i]->wnd, SW_HIDE);
    ++inner;
    form->RefreshOpenDocs();
  });
  form->RefreshOpenDocs();

  EXPECT_EQ(inner, 1);
  EXPECT_EQ(shell.scans, 2) << "the outer poll goes on with its shell half";
  EXPECT_EQ(DocsAt(copies[0]->exe), 1);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(DocsAt(copies[i]->exe), 0) << "closed before anyone filed it";
  EXPECT_EQ(DocsAt(ThisProgram()), 1);
  EXPECT_EQ(DocsAt("http://nested/a"), 1);
  ExpectConsistent();

  // Windows that come back are filed by the next poll, once.
  for (int i = 1; i < 4; ++i) ShowWindow(copies[i]->wnd, SW_SHOWNOACTIVATE);
  form->RefreshOpenDocs();
  form->RefreshOpenDocs();
  for (auto& c : copies) EXPECT_EQ(DocsAt(c->exe), 1);
  ExpectConsistent();
}

TEST_F(Polling, PollNestedInTheShellHalf) {
  ScriptedShellWindows shell;
  for (const char* p : {"1", "2", "3", "4", "5"}) shell.AddPage(std::string("http://shell/") + p, std::string("页") + p);
  // The outer scan has read five windows; before it files the second, four of them
  // close and another poll runs, which finds the one left and a new one.
  int inner = 0;
  NestingWindow nesting("嵌套二");
  shell.onScan = [&] {
    nesting.Post([&] {
      shell.windows = {{"http://shell/4", true, true, "页4"}, {"http://shell/new", true, true, "新页"}};
      ++inner;
      form->RefreshOpenDocs();
    });
  };
  form->RefreshOpenDocs();

  EXPECT_EQ(inner, 1);
  EXPECT_EQ(shell.scans, 2);
  EXPECT_EQ(DocsAt("http://shell/1"), 1) << "filed by the outer poll before the inner one ran";
  for (const char* gone : {"http://shell/2", "http://shell/3", "http://shell/5"})
    EXPECT_EQ(DocsAt(gone), 0) << gone;
  EXPECT_EQ(DocsAt("http://shell/4"), 1);
  EXPECT_EQ(DocsAt("http://shell/new"), 1);
  ExpectConsistent();
}

// The timer polls only while the refresh box is ticked; the box switches it on and off.
TEST_F(Polling, TimerPollsOnlyWhileRefreshIsTicked) {
  zl::test::FakeShellWindows shell;
  zl::Timer* timer = form->TimerCheckDocs;
  EXPECT_FALSE(timer->Enabled()) << "off until the settings tick the box";

  form->CbQXRefresh->SetChecked(true);
  EXPECT_TRUE(timer->Enabled());
  timer->Fire();
  EXPECT_EQ(shell.scans, 1);
  form->CbQXRefresh->SetChecked(false);
  EXPECT_FALSE(timer->Enabled());
  timer->Fire();  // a tick that still arrives does nothing
  EXPECT_EQ(shell.scans, 1);

  // Real ticks, at a short interval: they poll while ticked...
  form->CbQXRefresh->SetChecked(true);
  timer->SetInterval(20);
  EXPECT_TRUE(zltest::WaitUntil(
      [&] {
        zl::App().ProcessMessages();
        return shell.scans >= 3;
      },
      5000));
  // ...and not while the box is unticked, even with the timer running (a deletion
  // switches it on whatever the box says).
  form->CbQXRefresh->SetChecked(false);
  timer->SetEnabled(true);
  timer->SetInterval(20);
  zl::App().ProcessMessages();
  const int scans = shell.scans;
  for (int i = 0; i < 15; ++i) {
    Sleep(20);
    zl::App().ProcessMessages();
  }
  EXPECT_EQ(shell.scans, scans);
}

// The interval bar sets the label and the timer's interval, within 10 to 100 seconds,
// whether code or the user moves it.
TEST_F(Polling, IntervalBarSetsLabelAndInterval) {
  zl::ScrollBar* bar = form->SbCheckTime;
  zl::Label* label = form->LbQXCheckTime;
  zl::Timer* timer = form->TimerCheckDocs;
  struct Case { int set; int position; const char* caption; } cases[] = {
    {37, 37, "每37秒刷新一次"}, {5, 10, "每10秒刷新一次"}, {250, 100, "每100秒刷新一次"}, {99, 99, "每99秒刷新一次"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    bar->SetPosition(c.set);
    EXPECT_EQ(bar->Position(), c.position);
    EXPECT_EQ(label->Caption(), c.caption);
    EXPECT_EQ(timer->Interval(), static_cast<unsigned>(c.position) * 1000u);
  }
  // Setting the position it already has runs no handler.
  label->SetCaption("unchanged");
  bar->SetPosition(99);
  EXPECT_EQ(label->Caption(), "unchanged");

  // The user's arrow clicks, as the bar reports them to its parent.
  HWND parent = GetParent(bar->Handle());
  SendMessageA(parent, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(bar->Handle()));
  EXPECT_EQ(bar->Position(), 100);
  EXPECT_EQ(label->Caption(), "每100秒刷新一次");
  SendMessageA(parent, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(bar->Handle()));
  EXPECT_EQ(bar->Position(), 100);
  SendMessageA(parent, WM_HSCROLL, SB_LEFT, reinterpret_cast<LPARAM>(bar->Handle()));
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_EQ(label->Caption(), "每10秒刷新一次");
  EXPECT_EQ(timer->Interval(), 10000u);
}

// F5 as the message loop delivers it, to whichever control has the focus, with or
// without modifier keys: one poll, and the control never sees the key.
TEST_F(Polling, F5ThroughTheMessageLoopPollsExactlyOnce) {
  zl::test::FakeShellWindows shell;
  form->Show();
  zltest::PumpMessages();
  struct Case { const char* name; zl::Control* target; bool shift, ctrl, alt; } cases[] = {
    {"tree", form->TVDocs, false, false, false},
    {"tree, Shift", form->TVDocs, true, false, false},
    {"search box, Ctrl", form->EdtSearch, false, true, false},
    {"favourites, Alt", form->LbMyLove, false, false, true},
    {"notes, Ctrl+Shift", form->MmNote, true, true, false},
    {"window, Ctrl+Alt", form, false, true, true},
  };
  BYTE normal[256] = {};
  ASSERT_TRUE(GetKeyboardState(normal));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BYTE keys[256];
    memcpy(keys, normal, sizeof keys);
    for (auto [vk, down] : {std::pair{VK_SHIFT, c.shift}, {VK_CONTROL, c.ctrl}, {VK_MENU, c.alt}})
      keys[vk] = down ? 0x80 : 0;
    ASSERT_TRUE(SetKeyboardState(keys));
    const HWND to = c.target->Handle();
    const UINT down = c.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, up = c.alt ? WM_SYSKEYUP : WM_KEYUP;
    const LPARAM context = c.alt ? (1 << 29) : 0;
    const std::string text = c.target == form->EdtSearch || c.target == form->MmNote ? "" : "-";
    const int before = shell.scans;
    PostMessageA(to, down, VK_F5, 0x003F0001 | context);
    PostMessageA(to, up, VK_F5, 0xC03F0001 | context);
    zl::App().ProcessMessages();
    EXPECT_EQ(shell.scans - before, 1);
    // A key that is not F5 polls nothing.
    PostMessageA(to, down, VK_F6, 0x00400001 | context);
    PostMessageA(to, up, VK_F6, 0xC0400001 | context);
    zl::App().ProcessMessages();
    EXPECT_EQ(shell.scans - before, 1);
  }
  SetKeyboardState(normal);
}

// The capture of the last-run list at close: the programs first, then the shell's
// windows, each location once, trimmed; the shell, the browsers and the chat program
// only with a special title.
TEST_F(Polling, CaptureLastRunKeepsOneTrimmedLinePerLocation) {
  zl::test::FakeShellWindows shell;
  Program first, second, special, excluded;
  ASSERT_TRUE(first.Start(SystemNotepad()));
  ASSERT_TRUE(second.Start(SystemNotepad()));  // the same program twice
  // Copies named as the excluded programs: the browser's with the My Computer title is
  // captured, the chat program's with any other title is not.
  const std::string browser = window->dir.File("TTraveler.exe");
  const std::string chat = window->dir.File("qq.EXE");
  ASSERT_TRUE(CopyFileA(SystemNotepad().c_str(), browser.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(SystemNotepad().c_str(), chat.c_str(), FALSE));
  ASSERT_TRUE(special.Start(browser));
  ASSERT_TRUE(excluded.Start(chat));
  ASSERT_TRUE(SetWindowTextA(special.wnd, " 我的电脑 "));
  ASSERT_TRUE(SetWindowTextA(excluded.wnd, "聊天"));

  shell.AddFolder("  file:///C:/windows/Fonts\t");
  shell.AddPage("http://www.例子.com/", "例子");
  shell.AddPage("http://www.例子.com/", "例子 again");           // the same address twice
  shell.AddFolder("file:///C:/windows/Fonts");                  // equal once trimmed
  shell.AddPage("http://Www.例子.com/", "case counts");
  shell.windows.push_back({"http://no.document/", false, false, ""});
  shell.windows.push_back({"", true, true, "no location"});

  RenewList(LastRunList);
  LastRunList->Add("C:\\from\\last\\time.exe");
  form->CaptureLastRun();
  const std::vector<std::string>& lines = LastRunList->Lines();

  const std::set<std::string> programs = {first.exe, special.exe};
  const std::vector<std::string> shellLines = {"file:///C:/windows/Fonts", "http://www.例子.com/",
                                               "http://Www.例子.com/"};
  std::set<std::string> seenPrograms;
  std::vector<std::string> seenShell;
  for (const std::string& l : lines) {
    EXPECT_EQ(l, zl::Trim(l));
    if (programs.count(l)) {
      EXPECT_TRUE(seenShell.empty()) << "programs come first: " << l;
      EXPECT_TRUE(seenPrograms.insert(l).second) << "twice: " << l;
    }
    if (std::find(shellLines.begin(), shellLines.end(), l) != shellLines.end()) seenShell.push_back(l);
    EXPECT_NE(l, excluded.exe);
    EXPECT_NE(l, "C:\\from\\last\\time.exe") << "the capture replaces the list";
  }
  EXPECT_EQ(seenPrograms, programs);
  EXPECT_EQ(seenShell, shellLines);
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << "a line twice";
}

TEST_F(Polling, AddLastRunLocationComparesTrimmedAndExact) {
  RenewList(LastRunList);
  LastRunList->Lines() = {" C:\\a.exe", "file:///C:/文档"};
  struct Case { const char* location; bool added; } cases[] = {
    {"C:\\a.exe", false},          // equal to a stored line once that is trimmed
    {"\tC:\\a.exe  ", false},
    {"C:\\A.EXE", true},           // exact: letter case counts
    {"file:///C:/文档 ", false},
    {"  C:\\新\\程序.exe\r\n", true},
    {"C:\\新\\程序.exe", false},    // as it was added: trimmed
  };
  std::vector<std::string> want = LastRunList->Lines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    form->AddLastRunLocation(c.location);
    if (c.added) want.push_back(zl::Trim(c.location));
    EXPECT_EQ(LastRunList->Lines(), want);
  }
}

}  // namespace
