// The real ZorLumvo.exe, started from a folder of its own on the test's desktop: it
// files a running program, saves it when its window is closed, brings it back at the
// next start, and keeps its last-run list when it ends through the tray menu; a
// document deleted from the history stays deleted, and the rest stays stored, though the
// process is killed right after; and what its guards drop reaches the test.
//
// The program keeps its files next to its executable, so each run copies the exe into a
// temporary folder. With ZL_SHOT_DIR set, the screenshot of the main window goes there
// (otherwise into that temporary folder, which goes with the test).
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/StringList.h"  // FileExists
#include "support/Drops.h"
#include "support/Input.h"
#include "support/ProgramDriver.h"
#include "support/TempDir.h"

namespace {

using zltest::ChildProcess;
using zltest::WaitUntil;

using zltest::FileLines;
constexpr UINT kTrayCallback = WM_USER + 1;

std::string NotepadPath() {
  char dir[MAX_PATH] = "";
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\notepad.exe";
}

// The executable path of a process as the program reads it: its first module's file name.
std::string ModulePathOf(HANDLE process) {
  char path[MAX_PATH] = "";
  GetModuleFileNameExA(process, nullptr, path, MAX_PATH);
  return path;
}

std::string Ini(const std::string& file, const char* section, const std::string& key) {
  char buf[2048] = "";
  GetPrivateProfileStringA(section, key.c_str(), "", buf, sizeof buf, file.c_str());
  return buf;
}

struct StoredDoc {
  std::string Path, Name, DocType;
};

std::vector<StoredDoc> StoredHistory(const std::string& ini) {
  std::vector<StoredDoc> docs;
  for (int k = 0;; ++k) {
    const std::string n = std::to_string(k);
    std::string path = Ini(ini, "docs", "path" + n);
    if (path.empty()) break;
    docs.push_back({path, Ini(ini, "docs", "name" + n), Ini(ini, "docs", "doctype" + n)});
  }
  return docs;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  for (const std::string& x : v)
    if (x == s) return true;
  return false;
}

bool TreeHasText(const std::vector<zltest::RemoteTreeItem>& items, const std::string& text) {
  for (const auto& it : items)
    if (it.Text == text) return true;
  return false;
}

std::string Describe(const std::vector<zltest::RemoteTreeItem>& items) {
  std::string s;
  for (const auto& it : items) s += std::string(static_cast<size_t>(it.Level) * 2, ' ') + it.Text + "\n";
  return s.empty() ? "(empty)\n" : s;
}

// The program's window, as the test sees it from outside.
struct MainWindow {
  HWND Wnd = nullptr;
  HWND Docs = nullptr;  // TVDocs, on the page "全部" of the documents' page control
  HWND Apps = nullptr;  // TVApp, on the page "软件"

  // The document trees sit each on a page of its own; the page's window text is the
  // tab's caption, which tells them apart.
  static MainWindow Find(HWND wnd) {
    MainWindow m;
    m.Wnd = wnd;
    for (HWND t : zltest::DescendantsOfClass(wnd, "SysTreeView32")) {
      const std::string page = zltest::TextOf(GetParent(t));
      if (page == "全部") m.Docs = t;
      if (page == "软件") m.Apps = t;
    }
    return m;
  }

  std::string Trees() const {
    std::string s;
    for (HWND t : zltest::DescendantsOfClass(Wnd, "SysTreeView32"))
      s += "tree on page '" + zltest::TextOf(GetParent(t)) + "' (" + std::to_string(zltest::RemoteTreeCount(t)) +
           " items)\n" + Describe(zltest::ReadRemoteTree(t));
    return s;
  }
};

class ProgramRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(copy.Install(dir.Path()));
    const char* shots = std::getenv("ZL_SHOT_DIR");
    shotDir = shots && *shots ? std::string(shots) + "\\" : dir.Path();
  }

  void TearDown() override {
    // Whatever a failed step left running goes, the program first.
    copy.process.Kill();
    notepad.Kill();
  }

  // Starts notepad, out of the way of the program's window, and waits for its window.
  void StartNotepad() {
    ASSERT_TRUE(notepad.Start(NotepadPath())) << NotepadPath();
    WaitForInputIdle(notepad.Handle(), zltest::kLongWaitMs);
    notepadWnd = zltest::WaitForTopWindow(notepad.Pid(), "Notepad", nullptr, true);
    ASSERT_NE(notepadWnd, nullptr) << "notepad shows no window";
    SetWindowPos(notepadWnd, nullptr, 0, 0, 320, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    notepadTitle = zltest::TextOf(notepadWnd);
    notepadExe = ModulePathOf(notepad.Handle());
    ASSERT_FALSE(notepadTitle.empty());
    ASSERT_FALSE(notepadExe.empty());
  }

  void StopNotepad() {
    PostMessageA(notepadWnd, WM_CLOSE, 0, 0);
    if (!notepad.WaitForExit()) notepad.Kill();
  }

  // Starts the program and waits for its main window, with the document trees in it.
  void StartProgram() {
    ASSERT_TRUE(copy.Start());
    ASSERT_TRUE(WaitUntil([&] {
      window = MainWindow::Find(copy.main);
      return window.Docs && window.Apps;
    })) << "document trees not found:\n"
        << window.Trees();
  }

  // Waits until `tree` holds an item with `text`; the tree as it was when that fails.
  testing::AssertionResult TreeGets(HWND tree, const std::string& text) {
    std::vector<zltest::RemoteTreeItem> items;
    if (WaitUntil([&] {
          items = zltest::ReadRemoteTree(tree);
          return TreeHasText(items, text);
        }))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no item '" << text << "' in:\n" << Describe(items);
  }

  zltest::TempDir dir;
  zltest::ProgramCopy copy;
  ChildProcess& program = copy.process;
  std::string shotDir;
  ChildProcess notepad;
  HWND notepadWnd = nullptr;
  std::string notepadTitle, notepadExe;
  MainWindow window;
};

// One life of the program's files, in the order a user meets it: a first run files the
// open notepad and saves it on close; the next run brings it back from the history and,
// ended from the tray menu, writes the last-run list back as it found it.
TEST_F(ProgramRun, FilesRunningProgramAndKeepsItAcrossRestarts) {
  const std::string lr = dir.File("lr.dat"), ini = dir.File("defualt.ini");

  // First run: notepad is open; the first-run poll files it as a program.
  ASSERT_NO_FATAL_FAILURE(StartNotepad());
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_TRUE(TreeGets(window.Apps, notepadTitle));
  EXPECT_TRUE(TreeGets(window.Docs, notepadTitle));

  // No taskbar button: the application's hidden owner window is a tool window. (Wine's
  // own taskbar ignores that style and shows a button all the same, so the style is
  // what can be checked here.)
  std::vector<HWND> appWnd = zltest::TopWindowsOf(program.Pid(), "ZlApplication");
  ASSERT_EQ(appWnd.size(), 1u);
  EXPECT_NE(GetWindowLongA(appWnd[0], GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_EQ(GetWindow(window.Wnd, GW_OWNER), appWnd[0]) << "the main window is owned by the application's window";

  // The tray icon: the shell knows an icon of the main window with id 0 (modifying it
  // with no flags changes nothing and fails for an icon that does not exist).
  NOTIFYICONDATAA probe{};
  probe.cbSize = NOTIFYICONDATAA_V1_SIZE;
  probe.hWnd = window.Wnd;
  probe.uID = 0;
  EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &probe)) << "no tray icon for the main window";
  // A taskbar that is created again (Explorer restarted) has no icons: the program puts
  // its own back when it hears "TaskbarCreated", or it could no longer be reached.
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &probe));
  EXPECT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &probe));
  DWORD_PTR unused = 0;
  SendMessageTimeoutA(window.Wnd, RegisterWindowMessageA("TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 5000, &unused);
  EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &probe)) << "the tray icon did not come back";

  // A picture for a person to look at.
  SetWindowPos(window.Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Sleep(500);  // let it repaint on top
  const std::string shot = shotDir + "e2e_main_window.bmp";
  EXPECT_TRUE(zltest::SaveScreenOfWindow(window.Wnd, shot)) << shot;
  std::printf("screenshot: %s\n", shot.c_str());

  // Log-off or shutdown: Windows asks, then ends the session without closing the
  // window; what is open is captured and everything saved while the program still runs.
  ASSERT_FALSE(zl::FileExists(lr)) << "a first run starts without lr.dat";
  DWORD_PTR answer = 0;
  ASSERT_TRUE(SendMessageTimeoutA(window.Wnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the program must not hold up the log-off";
  ASSERT_TRUE(SendMessageTimeoutA(window.Wnd, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer));
  EXPECT_TRUE(Contains(FileLines(lr), notepadExe)) << "the session's end did not save lr.dat";
  bool savedAtLogOff = false;
  for (const StoredDoc& d : StoredHistory(ini)) savedAtLogOff = savedAtLogOff || d.Path == notepadExe;
  EXPECT_TRUE(savedAtLogOff) << "the session's end did not save the history";

  // Closing the window captures what is open (the last-run list) and saves.
  PostMessageA(window.Wnd, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForExit()) << "the program did not end after WM_CLOSE";
  EXPECT_EQ(program.ExitCode(), 0u) << "the closing save or release crashed";
  const std::vector<std::string> lastRun = FileLines(lr);
  EXPECT_TRUE(Contains(lastRun, notepadExe)) << "lr.dat lacks " << notepadExe;
  bool stored = false;
  for (const StoredDoc& d : StoredHistory(ini)) {
    if (d.Path != notepadExe) continue;
    stored = true;
    EXPECT_EQ(d.Name, notepadTitle);
    EXPECT_EQ(d.DocType, "2") << "a program";
  }
  EXPECT_TRUE(stored) << "[docs] of defualt.ini lacks " << notepadExe;

  // Notepad goes, so whatever shows it from now on comes from the stored files.
  StopNotepad();
  const std::string lastRunBytes = zltest::ReadFileBytes(lr);
  ASSERT_FALSE(lastRunBytes.empty());

  // Second run, same folder: the history comes back into the trees.
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_TRUE(TreeGets(window.Apps, notepadTitle));
  EXPECT_TRUE(TreeGets(window.Docs, notepadTitle));
  copy.WaitForFirstRunLoad();

  // Exit through the tray menu: a right click on the icon pops the menu up, its access
  // key E picks "退出(&E)", and the question is answered Yes.
  PostMessageA(window.Wnd, kTrayCallback, 0, WM_RBUTTONDOWN);
  HWND menu = zltest::WaitForTopWindow(program.Pid(), "#32768", nullptr, true);
  ASSERT_NE(menu, nullptr) << "the tray menu did not pop up";
  // The menu's own loop reads the keys of its thread, whichever window they were sent to.
  PostMessageA(menu, WM_CHAR, 'e', 0);
  HWND box = zltest::WaitForTopWindow(program.Pid(), "#32770", "提示", true);
  ASSERT_NE(box, nullptr) << "no question after the exit item";
  bool asks = false;
  for (HWND s : zltest::DescendantsOfClass(box, "Static")) asks = asks || zltest::TextOf(s) == "要退出系统吗?";
  EXPECT_TRUE(asks) << "the box does not ask '要退出系统吗?'";
  HWND yes = GetDlgItem(box, IDYES);
  ASSERT_NE(yes, nullptr);
  EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
  PostMessageA(yes, BM_CLICK, 0, 0);
  ASSERT_TRUE(program.WaitForExit()) << "the program did not end after Yes";
  EXPECT_EQ(program.ExitCode(), 0u);

  // No close query ran: the last-run list is written back as it was loaded, notepad
  // and all, though notepad was not running.
  EXPECT_EQ(zltest::ReadFileBytes(lr), lastRunBytes);
  bool kept = false;
  for (const StoredDoc& d : StoredHistory(ini)) kept = kept || d.Path == notepadExe;
  EXPECT_TRUE(kept) << "the history was not saved again";
}

// A removal from the history reaches the disk at once, whole: one of five stored pages
// is deleted with the tree menu's "删除所选(&D)", the process is killed without any
// shutdown save, and the next start shows the other four.
TEST_F(ProgramRun, DeletedDocumentStaysDeletedAndTheRestStaysWhenKilled) {
  const std::string ini = dir.File("defualt.ini");
  const std::vector<StoredDoc> pages = {
      {"http://one.example/a", "第一页", "1"},   {"http://two.example/b", "第二页", "1"},
      {"http://three.example/c", "第三页", "1"}, {"http://four.example/d", "第四页", "1"},
      {"http://five.example/e", "第五页", "1"},
  };
  std::string text = "[default]\r\nCbRefresh=0\r\n[docs]\r\n";
  for (size_t k = 0; k < pages.size(); ++k) {
    const std::string n = std::to_string(k);
    text += "path" + n + "=" + pages[k].Path + "\r\nname" + n + "=" + pages[k].Name + "\r\ndate" + n +
            "=2024-05-06\r\ndoctype" + n + "=1\r\n";
  }
  zltest::WriteFileBytes(ini, text);

  ASSERT_NO_FATAL_FAILURE(StartProgram());
  for (const StoredDoc& p : pages) ASSERT_TRUE(TreeGets(window.Docs, p.Name));
  copy.WaitForFirstRunLoad();

  // A right click on the third page's row, as the mouse gives it, selects it and opens
  // the tree's menu; its last item is "删除所选(&D)" (the first "&D" is "删除所有(&D)"):
  // Up from no choice wraps to it.
  HTREEITEM third = nullptr;
  for (const zltest::RemoteTreeItem& it : zltest::ReadRemoteTree(window.Docs))
    if (it.Text == "第三页") third = it.Item;
  ASSERT_NE(third, nullptr);
  // Its host's group opened, so that the row is on screen.
  DWORD_PTR unused = 0;
  ASSERT_TRUE(SendMessageTimeoutA(window.Docs, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(third), SMTO_ABORTIFHUNG,
                                  5000, &unused));
  RECT row{};
  ASSERT_TRUE(zltest::RemoteTreeItemRect(window.Docs, third, true, row));
  SetForegroundWindow(window.Wnd);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window.Wnd; })) << "the window did not come to the front";
  zltest::RightClick(zltest::MiddleOf(window.Docs, row));
  HWND menu = zltest::WaitForTopWindow(program.Pid(), "#32768", nullptr, true);
  ASSERT_NE(menu, nullptr) << "the tree menu did not pop up";
  zltest::PressKey(VK_UP);
  zltest::PressKey(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return !TreeHasText(zltest::ReadRemoteTree(window.Docs), "第三页"); }))
      << "the page was not removed:\n" << Describe(zltest::ReadRemoteTree(window.Docs));

  // No close, no shutdown save: the process just ends.
  program.Kill();

  auto storedPaths = [&] {
    std::vector<std::string> paths;
    for (const StoredDoc& d : StoredHistory(ini)) paths.push_back(d.Path);
    return paths;
  };
  const std::vector<std::string> after = storedPaths();
  EXPECT_FALSE(Contains(after, pages[2].Path));
  for (size_t k : {0u, 1u, 3u, 4u}) EXPECT_TRUE(Contains(after, pages[k].Path)) << pages[k].Path;
  EXPECT_EQ(Ini(ini, "default", "CbRefresh"), "0") << "[default] did not stay";

  ASSERT_NO_FATAL_FAILURE(StartProgram());
  for (size_t k : {0u, 1u, 3u, 4u}) EXPECT_TRUE(TreeGets(window.Docs, pages[k].Name)) << pages[k].Name;
  EXPECT_FALSE(TreeHasText(zltest::ReadRemoteTree(window.Docs), "第三页"));
  PostMessageA(window.Wnd, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForExit());
}

// A start-with-Windows value of the program's name that is a number, not a path: the
// guard that reads it for the tray menu's check drops the failure and counts it as not
// set, and so does the one that lists the Run key's values. Removed again at the end.
class AutostartNumber {
 public:
  AutostartNumber() {
    const DWORD one = 1;
    EXPECT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kRunKey, "ZorLumvo", REG_DWORD, &one, sizeof one), ERROR_SUCCESS);
  }
  ~AutostartNumber() { RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kRunKey, "ZorLumvo"); }
  AutostartNumber(const AutostartNumber&) = delete;
  AutostartNumber& operator=(const AutostartNumber&) = delete;

 private:
  static constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
};

// Run only by DropsOfTheProgramReachTheTest, which expects it to fail: the program drops
// a failure at its start, and this test did not announce it.
TEST_F(ProgramRun, DISABLED_UnannouncedDropOfTheProgram) {
  AutostartNumber number;
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  EXPECT_TRUE(copy.Close());
}

// What the program's guards drop reaches the test that started it, with its place: an
// announced drop is seen, and one that was not announced fails the test.
TEST_F(ProgramRun, DropsOfTheProgramReachTheTest) {
  {
    AutostartNumber number;
    zl::test::ExpectDrops notText{"IsAutostart", "TfrmRun::RefreshRunKeyList/value"};
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(copy.Close());
    ASSERT_FALSE(notText.Seen().empty());
    EXPECT_EQ(notText.Seen()[0].what, "(dropped in ZorLumvo.exe)");
  }
  const zltest::TestRun o = zltest::RunThisTestProgram("ProgramRun.DISABLED_UnannouncedDropOfTheProgram");
  EXPECT_EQ(o.exitCode, 1u) << o.output;
  EXPECT_NE(o.output.find("failures dropped that the test did not expect:"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("at IsAutostart: (dropped in ZorLumvo.exe)"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("[  FAILED  ] ProgramRun.DISABLED_UnannouncedDropOfTheProgram"), std::string::npos)
      << o.output;
}

}  // namespace
