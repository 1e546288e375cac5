// The collectors against real windows under Wine: a second program (Wine's notepad)
// and copies of it named like the excluded programs, windows of our own of every kind,
// and shell windows handed in through the fake collection.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "documents/AppParams.h"
#include "documents/Collectors.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "support/FakeShellWindows.h"
#include "support/TempDir.h"

namespace {

std::string SystemNotepad() {
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\notepad.exe";
}

// A program this test starts, and ends again by its own process handle.
class StartedProgram {
 public:
  explicit StartedProgram(const std::string& exe) : exe_(exe) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    started_ = CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_);
  }
  ~StartedProgram() {
    if (!started_) return;
    TerminateProcess(pi_.hProcess, 0);
    WaitForSingleObject(pi_.hProcess, 10000);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  bool Started() const { return started_; }
  DWORD Pid() const { return pi_.dwProcessId; }

  // Its first accepted top-level window, once it shows one (nullptr if it never does).
  HWND WaitForWindow() {
    WaitForInputIdle(pi_.hProcess, 10000);
    for (int i = 0; i < 200; ++i) {
      for (const TopWindow& w : EnumTopWindows()) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w.Wnd, &pid);
        if (pid == pi_.dwProcessId) return w.Wnd;
      }
      Sleep(50);
    }
    return nullptr;
  }

 private:
  std::string exe_;
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

int CountLines(const zl::StringList& list, const std::string& line) {
  int n = 0;
  for (const std::string& l : list.Lines()) n += l == line;
  return n;
}

bool ListsWindow(const zl::ListBox& box, HWND wnd) {
  for (int i = 0; i < box.Items().Count(); ++i)
    if (box.Items().Objects(i) == wnd) return true;
  return false;
}

TEST(Collectors, ProgramWindowsExceptExcludedProgramsUnlessSpecialTitle) {
  zltest::TempDir dir;
  const std::string notepad = SystemNotepad();
  ASSERT_TRUE(zl::FileExists(notepad)) << notepad;
  // Copies named like the chat program (in any case) and like the shell, in a folder
  // of their own; and one whose folder name holds an excluded name.
  const std::string qq = dir.File("Qq.Exe");
  const std::string explorerCopy = dir.File("explorer.exe");
  ASSERT_TRUE(CreateDirectoryA(dir.File("myQQ.exe.files").c_str(), nullptr));
  const std::string inQqFolder = dir.File("myQQ.exe.files\\tool.exe");
  for (const std::string& copy : {qq, explorerCopy, inQqFolder})
    ASSERT_TRUE(CopyFileA(notepad.c_str(), copy.c_str(), FALSE)) << copy;

  StartedProgram plain(notepad), chat(qq), shell(explorerCopy), folder(inQqFolder);
  for (StartedProgram* p : {&plain, &chat, &shell, &folder}) ASSERT_TRUE(p->Started());
  HWND plainWnd = plain.WaitForWindow();
  HWND chatWnd = chat.WaitForWindow();
  HWND shellWnd = shell.WaitForWindow();
  HWND folderWnd = folder.WaitForWindow();
  ASSERT_TRUE(plainWnd && chatWnd && shellWnd && folderWnd);
  // The shell's copy shows the My Computer title, which passes whatever the program.
  ASSERT_TRUE(SetWindowTextA(shellWnd, "  我的电脑 "));

  zl::ListBox box(nullptr);
  box.Items().Add("left over from before");
  CollectProgramWindows(box);
  ASSERT_NE(ProgList, nullptr);

  for (HWND w : {plainWnd, chatWnd, shellWnd, folderWnd}) EXPECT_TRUE(ListsWindow(box, w));
  EXPECT_EQ(box.Items().IndexOf("left over from before"), -1);

  std::string plainPath = ProgramPathOfWindow(plainWnd);
  ASSERT_FALSE(plainPath.empty());
  EXPECT_TRUE(zl::SameText(plainPath, notepad)) << plainPath;
  char title[256] = {};
  GetWindowTextA(plainWnd, title, sizeof title);
  EXPECT_EQ(CountLines(*ProgList, MakeListLine(plainPath, zl::Trim(title), 2)), 1);

  std::string shellPath = ProgramPathOfWindow(shellWnd);
  EXPECT_EQ(CountLines(*ProgList, MakeListLine(shellPath, "我的电脑", 2)), 1);

  for (HWND excluded : {chatWnd, folderWnd}) {
    std::string path = ProgramPathOfWindow(excluded);
    ASSERT_FALSE(path.empty());
    for (const std::string& line : ProgList->Lines())
      EXPECT_NE(line.rfind(path + "*|*", 0), 0u) << line;
  }

  // Once it loses the special title, the shell's copy is excluded again.
  ASSERT_TRUE(SetWindowTextA(shellWnd, "文件夹"));
  CollectProgramWindows(box);
  for (const std::string& line : ProgList->Lines()) EXPECT_NE(line.rfind(shellPath + "*|*", 0), 0u) << line;
  EXPECT_EQ(CountLines(*ProgList, MakeListLine(plainPath, zl::Trim(title), 2)), 1);
}

// Windows of every kind of this process: which the enumeration takes, and how it reads
// their titles.
TEST(Collectors, AcceptsOnlyVisibleUnownedNonToolWindows) {
  zl::App().Initialize();
  HINSTANCE inst = GetModuleHandleA(nullptr);
  auto make = [&](const char* title, DWORD ex, HWND owner, bool visible) {
    HWND w = CreateWindowExA(ex, "STATIC", title, WS_OVERLAPPED | WS_CAPTION | (visible ? WS_VISIBLE : 0), 0, 0,
                             100, 50, owner, nullptr, inst, nullptr);
    EXPECT_NE(w, nullptr);
    return w;
  };
  const std::string longAscii(200, 'a');
  const std::string cutAcross = std::string(127, 'b') + "中文";  // 中 straddles byte 128
  HWND plain = make("普通窗口", 0, nullptr, true);
  HWND empty = make("", 0, nullptr, true);
  HWND lines = make("第一行\r\n第二行\t", 0, nullptr, true);
  HWND longer = make(longAscii.c_str(), 0, nullptr, true);
  HWND cut = make(cutAcross.c_str(), 0, nullptr, true);
  HWND tool = make("tool", WS_EX_TOOLWINDOW, nullptr, true);
  HWND hidden = make("hidden", 0, nullptr, false);
  HWND owned = make("owned", 0, plain, true);

  zl::Form form(nullptr);  // our forms are owned by the application's window
  form.SetCaption("ZorLumvo form");
  form.Show();

  std::vector<TopWindow> windows = EnumTopWindows();
  auto find = [&](HWND w) -> const TopWindow* {
    for (const TopWindow& t : windows)
      if (t.Wnd == w) return &t;
    return nullptr;
  };
  struct Case { HWND wnd; bool accepted; std::string title; } cases[] = {
    {plain, true, "普通窗口"},
    {empty, true, ""},
    {lines, true, "第一行  第二行 "},
    {longer, true, std::string(128, 'a')},
    {cut, true, std::string(127, 'b')},
    {tool, false, ""},
    {hidden, false, ""},
    {owned, false, ""},
    {form.Handle(), false, ""},
    {zl::App().Handle(), false, ""},
  };
  for (const Case& c : cases) {
    const TopWindow* t = find(c.wnd);
    EXPECT_EQ(t != nullptr, c.accepted) << c.title;
    if (t && c.accepted) {
      EXPECT_EQ(t->Title, c.title);
    }
  }

  // Our own program: only the plain unowned windows made above give lines.
  zl::ListBox box(nullptr);
  CollectProgramWindows(box);
  int ours = 0;
  for (const std::string& line : ProgList->Lines()) ours += zl::Contains(line, "ZorLumvo form");
  EXPECT_EQ(ours, 0);

  for (HWND w : {owned, plain, empty, lines, longer, cut, tool, hidden}) DestroyWindow(w);
}

// A window whose thread stops answering is left out, and the enumeration goes on.
TEST(Collectors, HungWindowDoesNotHoldUpTheEnumeration) {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE created = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND hung = nullptr;
  std::thread t([&] {
    hung = CreateWindowExA(0, "STATIC", "hung", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    SetEvent(created);
    WaitForSingleObject(release, INFINITE);  // no messages are handled meanwhile
    DestroyWindow(hung);
  });
  WaitForSingleObject(created, INFINITE);
  HWND mine = CreateWindowExA(0, "STATIC", "answers", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  std::vector<TopWindow> windows = EnumTopWindows();
  bool sawHung = false, sawMine = false;
  for (const TopWindow& w : windows) {
    sawHung |= w.Wnd == hung;
    sawMine |= w.Wnd == mine;
  }
  SetEvent(release);
  t.join();
  DestroyWindow(mine);
  CloseHandle(release);
  CloseHandle(created);
  EXPECT_FALSE(sawHung);
  EXPECT_TRUE(sawMine);
}

// Program files of our own, named like the excluded ones, in a folder of the test: a
// window counts only when its program file (or folder) exists.
TEST(Collectors, ExclusionRules) {
  zltest::TempDir dir;
  for (const char* d : {"Internet Explorer", "qq.exe.backup", "程序"})
    ASSERT_TRUE(CreateDirectoryA(dir.File(d).c_str(), nullptr)) << d;
  for (const char* f : {"Internet Explorer\\iexplore.exe", "ttraveler.EXE", "explorer.exe",
                        "qq.exe.backup\\run.exe", "notepad.exe", "程序\\工具.exe"})
    zltest::WriteFileBytes(dir.File(f), "MZ");
  struct Case { const char* file; const char* title; bool excluded; bool recorded; } cases[] = {
    {"Internet Explorer\\iexplore.exe", "网页", true, false},
    {"Internet Explorer\\iexplore.exe", "我的电脑", true, true},
    {"ttraveler.EXE", "桌面", true, true},
    {"explorer.exe", "控制面板", true, true},
    {"explorer.exe", "网上邻居", true, true},
    {"explorer.exe", "性能和维护", true, true},
    {"explorer.exe", "我的电脑2", true, false},
    {"explorer.exe", "", true, false},
    {"qq.exe.backup\\run.exe", "x", true, false},   // anywhere in the path, in any case
    {"notepad.exe", "无标题 - 记事本", false, true},
    {"notepad.exe", "", false, true},
    {"程序\\工具.exe", "桌面", false, true},
    {"程序", "x", false, true},                        // a folder is there too
    {"missing.exe", "x", false, false},
    {"gone\\explorer.exe", "我的电脑", true, false},  // a special title, but no file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " | " + c.title);
    EXPECT_EQ(IsExcludedProgram(dir.File(c.file)), c.excluded);
    EXPECT_EQ(IsRecordedProgramWindow(dir.File(c.file), c.title), c.recorded);
  }
  EXPECT_FALSE(IsExcludedProgram("C:\\windows\\system32\\notepad.exe"));
}

TEST(Collectors, ShellWindowsEachOnTheirOwn) {
  zl::test::FakeShellWindows shell;
  shell.AddFolder("  file:///C:/windows/Fonts  ");
  shell.AddPageWithoutTitle("http://no.title/");            // skipped, the rest goes on
  shell.AddPage("http://www.example.com/a", "示例\r\n页面");
  shell.windows.push_back({"", true, true, "empty location"});   // a virtual folder
  shell.windows.push_back({"http://no.document/", false, false, ""});
  shell.AddPage("https://b.example/", "");                  // an empty title is still a title
  shell.AddFolder("file:///D:/文档");
  shell.AddPage("http://x/?u=file:///C:/a", "链接");      // "file:///" counts only at the start

  ASSERT_TRUE(CollectShellWindows());
  ASSERT_NE(ShellWinList, nullptr);
  const std::vector<std::string> want = {
    "file:///C:/windows/Fonts*|*file:///C:/windows/Fonts*2*3",
    "http://www.example.com/a*|*示例  页面*2*1",
    "https://b.example/*|**2*1",
    "file:///D:/文档*|*file:///D:/文档*2*3",
    "http://x/?u=file:///C:/a*|*链接*2*1",
  };
  EXPECT_EQ(ShellWinList->Lines(), want);

  // Without the collection nothing changes; with it and no windows the list is empty.
  shell.reachable = false;
  EXPECT_FALSE(CollectShellWindows());
  EXPECT_EQ(ShellWinList->Lines(), want);
  shell.reachable = true;
  shell.windows.clear();
  EXPECT_TRUE(CollectShellWindows());
  EXPECT_EQ(ShellWinList->Count(), 0);
}

}  // namespace
