// The tray icon's messages, the window's placements, parking on minimise, the tray
// submenus and their items, stay-on-top and the start-with-Windows box, on the real
// main window built from its layout, in a folder of the test's own.
//
// The right-click path is driven for real: a timer that fires inside the popup's own
// loop reads the menu on show, posts the command of one of its items as the menu
// would, and closes the menu. The fill routines and the item clicks are also tested
// on their own.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/MainWindowHarness.h"

#include <functional>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/Autostart.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/base/Registry.h"
#include "platform/controls/Seams.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

using zltest::TempDir;

namespace {

constexpr UINT kTrayMessage = WM_USER + 1;

RECT WindowRect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

std::string MenuText(HMENU m, int pos) {
  char buf[256] = "";
  GetMenuStringA(m, pos, buf, sizeof buf, MF_BYPOSITION);
  return buf;
}

// Position of the item with this text in a Windows menu, -1 when there is none.
int MenuPos(HMENU m, const std::string& text) {
  for (int i = 0; i < GetMenuItemCount(m); ++i)
    if (MenuText(m, i) == text) return i;
  return -1;
}

// A window of this thread by its class: other test programs on the same desktop have
// menus and menu owners of their own.
HWND ThreadWindow(const char* className) {
  struct Find { const char* cls; HWND found; } f{className, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), [](HWND w, LPARAM l) -> BOOL {
    auto* f = reinterpret_cast<Find*>(l);
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (lstrcmpiA(cls, f->cls) != 0) return TRUE;
    f->found = w;
    return FALSE;
  }, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

std::string Line(const std::string& path, const std::string& name) { return path + "*|*" + name; }

std::string RunValue() {
  zl::Registry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  if (!reg.OpenKeyReadOnly(std::string(RunKeyPath))) return "<no key>";
  if (!reg.ValueExists(ProductName)) return "<none>";
  return reg.ReadString(ProductName);
}

// Told when the component it watches is freed.
struct FreeWatcher : zl::Component {
  std::vector<zl::Component*> freed;
  void Notification(zl::Component* c, zl::Operation op) override {
    if (op == zl::Operation::Remove) freed.push_back(c);
  }
};

// Dialogs whose notice runs something while it is "up", as a modal box lets the
// message loop run meanwhile.
class DialogsDuring final : public zl::Dialogs {
 public:
  explicit DialogsDuring(std::function<void()> during) : during_(std::move(during)), previous_(&zl::GetDialogs()) {
    zl::SetDialogs(this);
  }
  ~DialogsDuring() override { zl::SetDialogs(previous_); }
  int MessageBox(HWND, const std::string&, const std::string&, unsigned) override { return IDOK; }
  void ShowMessage(const std::string& text) override {
    shown.push_back(text);
    if (during_) during_();
  }
  std::vector<std::string> shown;

 private:
  std::function<void()> during_;
  zl::Dialogs* previous_;
};

class Tray : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<zltest::MainWindowHarness>();
    form = window->form;
    RenewList(FavList);
    form->SetBounds(100, 100, 620, 380);
    form->Handle();
  }
  void TearDown() override {
    window.reset();
  }

  LRESULT TrayClick(UINT mouse) { return SendMessageA(form->Handle(), kTrayMessage, 0, mouse); }
  LRESULT SysCommand(WPARAM cmd) { return SendMessageA(form->Handle(), WM_SYSCOMMAND, cmd, 0); }

  int BottomRightLeft() const { return GetSystemMetrics(SM_CXSCREEN) - form->Width() - 20; }
  int BottomRightTop() const { return GetSystemMetrics(SM_CYSCREEN) - form->Height() - 50; }

  // The submenu's items from the top: caption, hint, tag.
  struct Item {
    std::string caption, hint;
    int tag;
    bool operator==(const Item&) const = default;
  };
  static std::vector<Item> Items(zl::MenuItem* submenu) {
    std::vector<Item> v;
    for (int i = 0; i < submenu->Count(); ++i)
      v.push_back({submenu->Items(i)->Caption, submenu->Items(i)->Hint, submenu->Items(i)->Tag});
    return v;
  }

  FreeWatcher watcher;  // outlives the window, whose items it watches
  std::unique_ptr<zltest::MainWindowHarness> window;
  zl::test::FakeShellWindows shellWindows;
  TFrmMain* form = nullptr;
};

TEST_F(Tray, PlacementAtTheBottomRightFromAnyState) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* name;
    int width, height;
    std::function<void(HWND)> before;
  } cases[] = {
      {"parked", 620, 380, [](HWND w) { SetWindowPos(w, nullptr, 10, -2000, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"minimised", 620, 380, [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
      {"maximised", 620, 380, [](HWND w) { ShowWindow(w, SW_MAXIMIZE); }},
      // The margins would put these past the top-left corner: the caption stays in reach.
      {"nearly the screen's size", screenW - 10, screenH - 20, nullptr},
      {"as wide as the screen", screenW, 380, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWindow(form->Handle(), SW_RESTORE);
    form->SetBounds(100, 100, c.width, c.height);
    form->Show();
    if (c.before) c.before(form->Handle());
    form->ShowAtBottomRight();
    HWND w = form->Handle();
    EXPECT_FALSE(IsIconic(w));
    EXPECT_FALSE(IsZoomed(w));
    EXPECT_TRUE(IsWindowVisible(w));
    RECT r = WindowRect(w);
    EXPECT_EQ(r.left, std::max(0, screenW - c.width - 20));
    EXPECT_EQ(r.top, std::max(0, screenH - c.height - 50));
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(form->Left(), r.left);
  }
  // The tray menu's first item does the same.
  form->SetBounds(5, -2000, 620, 380);
  form->MnOpenLumvo->Click();
  EXPECT_EQ(WindowRect(form->Handle()).left, BottomRightLeft());
  EXPECT_EQ(WindowRect(form->Handle()).top, BottomRightTop());
}

TEST_F(Tray, MinimiseParksAboveTheScreenAndOtherCommandsAct) {
  form->Show();
  SetWindowPos(form->Handle(), nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SysCommand(SC_MINIMIZE);
  HWND w = form->Handle();
  EXPECT_FALSE(IsIconic(w));
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(WindowRect(w).left, 123);
  EXPECT_EQ(WindowRect(w).top, -2000);
  // Parked twice stays parked where it was.
  SysCommand(SC_MINIMIZE);
  EXPECT_EQ(WindowRect(w).left, 123);
  EXPECT_EQ(WindowRect(w).top, -2000);

  // Everything else is the system's: maximise, restore, and a minimise whose low bits
  // are set (the exact command only is intercepted).
  SysCommand(SC_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(w));
  SysCommand(SC_RESTORE);
  EXPECT_FALSE(IsZoomed(w));
  SysCommand(SC_MINIMIZE | 2);
  EXPECT_TRUE(IsIconic(w));
  SysCommand(SC_RESTORE);
  EXPECT_FALSE(IsIconic(w));
  // Close goes through the close query (the last-run capture) and closes the window.
  SysCommand(SC_CLOSE);
  EXPECT_NE(LastRunList, nullptr);
  EXPECT_FALSE(IsWindowVisible(w));
}

TEST_F(Tray, ALeftClickBringsTheWindowBackAndPolls) {
  // A program's window for the poll to find among the top-level windows.
  HWND other = CreateWindowExA(0, "STATIC", "另一个程序", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  form->SetBounds(40, -2000, 620, 380);
  ASSERT_EQ(form->ListBox1->Items().Count(), 0);
  TrayClick(WM_LBUTTONDOWN);
  HWND w = form->Handle();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(WindowRect(w).left, BottomRightLeft());
  EXPECT_EQ(WindowRect(w).top, BottomRightTop());
  EXPECT_EQ(shellWindows.scans, 1);
  EXPECT_GT(form->ListBox1->Items().Count(), 0);  // the top-level windows were enumerated

  // A double-click is one press, and only the presses of the two buttons count.
  form->SetBounds(40, -2000, 620, 380);
  for (UINT mouse : std::initializer_list<UINT>{WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_MOUSEMOVE, WM_RBUTTONUP,
                     WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, 0})
    TrayClick(mouse);
  EXPECT_EQ(shellWindows.scans, 1);
  EXPECT_EQ(WindowRect(w).top, -2000);
  DestroyWindow(other);
}

TEST_F(Tray, SubmenusListTheirLines) {
  for (int i = 0; i < 25; ++i) RecentList->Add(Line("C:\\r" + std::to_string(i), "最近" + std::to_string(i)));
  FavList->Add(Line("C:\\甲", "甲"));
  FavList->Add(Line("http://b.example/", "乙"));
  FavList->Add(Line("C:\\丙\\表.txt", "丙"));
  RunList->Add(Line("C:\\run.exe", "启动甲"));
  RunList->Add("no separator");

  form->ShowRecentDocInPopmenu();
  std::vector<Item> recent = Items(form->PmRecent);
  ASSERT_EQ(recent.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    int line = 19 - k;  // the newest (line 0) at the bottom
    EXPECT_EQ(recent[k], (Item{"（&" + std::to_string(line + 1) + "） 最近" + std::to_string(line),
                               "当前路径C:\\r" + std::to_string(line), line}));
  }

  form->ShowFavDocInPopmenu();
  EXPECT_EQ(Items(form->PmMyDocs), (std::vector<Item>{{"（&1） 甲", "所在路径:C:\\甲", 0},
                                                       {"（&2） 乙", "所在路径:http://b.example/", 1},
                                                       {"（&3） 丙", "所在路径:C:\\丙\\表.txt", 2}}));
  // The start list's submenu is filled though the menu never shows it; a line with no
  // separator has neither name nor path.
  form->ShowRunDocInPopmenu();
  EXPECT_EQ(Items(form->PmAutoRun), (std::vector<Item>{{"（&1） 启动甲", "当前路径C:\\run.exe", 0},
                                                        {"（&2） ", "当前路径", 1}}));
  EXPECT_FALSE(form->PmAutoRun->Visible);

  // Refilling replaces the items; an empty list empties its submenu.
  form->ShowFavDocInPopmenu();
  EXPECT_EQ(form->PmMyDocs->Count(), 3);
  FavList->Clear();
  RecentList->Clear();
  RunList->Clear();
  form->ShowFavDocInPopmenu();
  form->ShowRunDocInPopmenu();
  form->ShowRecentDocInPopmenu();
  EXPECT_EQ(form->PmMyDocs->Count(), 0);
  EXPECT_EQ(form->PmAutoRun->Count(), 0);
  EXPECT_EQ(form->PmRecent->Count(), 0);
}

TEST_F(Tray, AnItemOpensItsLineAndRecordsNothing) {
  const std::string folder = window->dir.Path() + "收藏夹";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string missing = window->dir.Path() + "已删除\\文件.txt";
  FavList->Add(Line(folder, "文件夹"));
  FavList->Add(Line(missing, "不在了"));
  RecentList->Add(Line("http://r.example/p", "网页"));
  RunList->Add(Line(folder, "启动"));
  RecentBox->Items().Add("网页");
  form->ShowFavDocInPopmenu();
  form->ShowRecentDocInPopmenu();
  form->ShowRunDocInPopmenu();

  struct Case {
    const char* name;
    zl::MenuItem* item;
    std::string opened;    // "" when nothing may start
    bool reportsMissing;
  } cases[] = {
      {"favourite folder", form->PmMyDocs->Items(0), folder, false},
      {"missing favourite", form->PmMyDocs->Items(1), "", true},
      {"recent page", form->PmRecent->Items(0), "http://r.example/p", false},
      {"start list entry", form->PmAutoRun->Items(0), folder, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.item, nullptr);
    zl::test::RecordingLauncher launcher;
    zl::test::ScriptedDialogs dialogs;
    c.item->Click();
    if (c.opened.empty()) {
      EXPECT_TRUE(launcher.calls.empty());
    } else {
      ASSERT_EQ(launcher.calls.size(), 1u);
      EXPECT_EQ(launcher.calls[0].file, c.opened);
    }
    if (c.reportsMissing) {
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].text, zl::FormatText(MsgPathNotFound.c_str(), missing.c_str()));
    } else {
      EXPECT_TRUE(dialogs.shown.empty());
    }
    EXPECT_EQ(RecentList->Count(), 1);
    EXPECT_EQ((*RecentList)[0], Line("http://r.example/p", "网页"));
    EXPECT_EQ(RecentBox->Items().Count(), 1);
  }

  // An item opens the line it was made from, whatever has happened to the list since:
  // a new line on top, the line itself gone.
  FavList->Insert(0, Line("http://new.example/", "新"));
  RecentList->Clear();
  zl::test::RecordingLauncher launcher;
  zl::test::ScriptedDialogs dialogs;
  form->PmMyDocs->Items(0)->Click();
  form->PmRecent->Items(0)->Click();
  ASSERT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(launcher.calls[0].file, folder);
  EXPECT_EQ(launcher.calls[1].file, "http://r.example/p");
}

TEST_F(Tray, ARefillWhileAnItemsNoticeIsUpKeepsThatItemAlive) {
  FavList->Add(Line("C:\\不存在\\a.txt", "甲"));
  form->ShowFavDocInPopmenu();
  zl::MenuItem* clicked = form->PmMyDocs->Items(0);
  clicked->FreeNotification(&watcher);
  // The tray icon is right-clicked again while the missing-path notice waits.
  DialogsDuring dialogs([&] { form->ShowFavDocInPopmenu(); });
  zl::test::RecordingLauncher launcher;
  clicked->Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(watcher.freed.empty());
  ASSERT_EQ(form->PmMyDocs->Count(), 1);
  EXPECT_NE(form->PmMyDocs->Items(0), clicked);
  EXPECT_EQ(form->PmMyDocs->Items(0)->Caption, "（&1） 甲");

  // With no click under way a refill frees the old items.
  zl::MenuItem* current = form->PmMyDocs->Items(0);
  current->FreeNotification(&watcher);
  form->ShowFavDocInPopmenu();
  EXPECT_EQ(watcher.freed, (std::vector<zl::Component*>{current}));
}

// The timer fires inside the popup's own loop: what the menu shows is read there, one
// favourite is picked as the menu would pick it (its command is posted), and the menu
// is closed.
struct PopupProbe {
  bool ran = false;
  LONG topWhileOpen = 0;
  bool launchedWhileOpen = true;
  std::vector<std::string> topItems;
  std::vector<std::string> recentItems;
  zl::test::RecordingLauncher* launcher = nullptr;
  HWND form = nullptr;
};
PopupProbe* g_probe = nullptr;

void CALLBACK ProbePopup(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PopupProbe& p = *g_probe;
  p.ran = true;
  p.topWhileOpen = WindowRect(p.form).top;
  p.launchedWhileOpen = !p.launcher->calls.empty();
  HWND menuWnd = ThreadWindow("#32768");
  HMENU shown = menuWnd ? reinterpret_cast<HMENU>(SendMessageA(menuWnd, MN_GETHMENU, 0, 0)) : nullptr;
  if (shown) {
    for (int i = 0; i < GetMenuItemCount(shown); ++i) p.topItems.push_back(MenuText(shown, i));
    if (HMENU recent = GetSubMenu(shown, MenuPos(shown, "最近使用")))
      for (int i = 0; i < GetMenuItemCount(recent); ++i) p.recentItems.push_back(MenuText(recent, i));
    if (HMENU fav = GetSubMenu(shown, MenuPos(shown, "我的收藏"))) {
      // A poll in the menu's loop would put what it finds on top of a list meanwhile.
      FavList->Insert(0, Line("http://polled.example/", "新"));
      PostMessageA(ThreadWindow("ZlMenuWindow"), WM_COMMAND, GetMenuItemID(fav, 1), 0);
    }
  }
  EndMenu();
}

TEST_F(Tray, ARightClickParksFillsAndPopsUpTheMenuWhosePickRunsAfterItCloses) {
  FavList->Add(Line("http://a.example/", "甲"));
  FavList->Add(Line("http://b.example/", "乙"));
  for (int i = 0; i < 3; ++i) RecentList->Add(Line("http://r" + std::to_string(i) + ".example/", "最近" + std::to_string(i)));
  RunList->Add(Line("C:\\run.exe", "启动甲"));
  form->ShowAtBottomRight();
  const LONG left = WindowRect(form->Handle()).left;

  zl::test::RecordingLauncher launcher;
  PopupProbe probe;
  probe.launcher = &launcher;
  probe.form = form->Handle();
  g_probe = &probe;
  SetTimer(nullptr, 0, 100, ProbePopup);
  TrayClick(WM_RBUTTONDOWN);
  g_probe = nullptr;

  ASSERT_TRUE(probe.ran);
  EXPECT_EQ(probe.topWhileOpen, -2000);
  EXPECT_EQ(probe.topItems, (std::vector<std::string>{"打开Lumvo(&S)", "", "系统常用", "最近使用", "我的收藏", "",
                                                      "退出(&E)"}));
  EXPECT_EQ(probe.recentItems, (std::vector<std::string>{"（&3） 最近2", "（&2） 最近1", "（&1） 最近0"}));
  EXPECT_EQ(form->PmAutoRun->Count(), 1);  // filled, not shown
  // The pick ran once the menu had closed, in the poll that follows it, and opened the
  // entry the menu showed as "（&2） 乙", not what the list's line 1 held by then.
  EXPECT_FALSE(probe.launchedWhileOpen);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].file, "http://b.example/");
  EXPECT_EQ(shellWindows.scans, 1);
  EXPECT_EQ(RecentList->Count(), 3);
  // The window stays parked, shown and not minimised.
  HWND w = form->Handle();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(WindowRect(w).top, -2000);
  EXPECT_EQ(WindowRect(w).left, left);
}

// The style is switched in place: the window keeps the handle the tray icon was
// registered with. (Under Wine the form's owned tooltip windows, which Wine keeps
// below the topmost band, hold the form out of it too, so WS_EX_TOPMOST itself can't
// be read back here.)
TEST_F(Tray, StayOnTopKeepsTheWindowTheTrayIconKnows) {
  form->Show();
  HWND before = form->Handle();
  form->CbQXOnTop->SetChecked(true);
  EXPECT_EQ(form->GetFormStyle(), zl::FormStyle::StayOnTop);
  EXPECT_EQ(form->Handle(), before);
  EXPECT_TRUE(IsWindow(before));
  // The tray icon's messages still reach the window through the handle it was given.
  SetWindowPos(before, nullptr, 0, -2000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(before, kTrayMessage, 0, WM_LBUTTONDOWN);
  EXPECT_EQ(WindowRect(before).top, BottomRightTop());
  form->CbQXOnTop->SetChecked(false);
  EXPECT_EQ(form->GetFormStyle(), zl::FormStyle::Normal);
  EXPECT_EQ(form->Handle(), before);
  EXPECT_EQ(GetWindowLongA(before, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// A key under the test's own root, readable by all and writable by nobody, as the Run
// key is for a user without administrative rights; `value` is put in before it is
// locked.
std::string LockedRunKey(const char* name, const char* value) {
  const std::string key =
      std::string("SOFTWARE\\ZorLumvoTrayTest\\") + name + std::to_string(GetCurrentProcessId());
  HKEY k = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr) != ERROR_SUCCESS)
    return "";
  if (value) RegSetValueExA(k, ProductName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value), lstrlenA(value) + 1);
  // Read access for everyone, nothing else (SDDL "D:P(A;;KR;;;WD)").
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  alignas(ACL) BYTE aclBuffer[256];
  auto* acl = reinterpret_cast<ACL*>(aclBuffer);
  InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
  AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
  SECURITY_DESCRIPTOR sd;
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
  const LONG locked = RegSetKeySecurity(k, DACL_SECURITY_INFORMATION, &sd);
  FreeSid(everyone);
  RegCloseKey(k);
  return locked == ERROR_SUCCESS ? key : "";
}

// Opens the key to all again (its owner may always change its access) and removes it.
void RemoveLockedKey(const std::string& key) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, WRITE_DAC, &k) != ERROR_SUCCESS) return;
  SECURITY_DESCRIPTOR open;
  InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
  RegSetKeySecurity(k, DACL_SECURITY_INFORMATION, &open);
  RegCloseKey(k);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, key.c_str());
}

TEST_F(Tray, TheAutostartBoxShowsWhatTheKeyHoldsWhenTheWriteFails) {
  struct Case {
    const char* name;
    const char* before;  // the value in the key, or none
    bool tick;           // what the user asks for
  } cases[] = {
      {"ticked without rights", nullptr, true},
      {"unticked without rights", "\"C:\\z.exe\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = LockedRunKey(c.before ? "TrayLockedSet" : "TrayLockedEmpty", c.before);
    ASSERT_FALSE(key.empty());
    HKEY probe = nullptr;
    ASSERT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &probe), ERROR_SUCCESS);
    form->AutostartKey = key;
    zl::CheckBox* box = form->MnQXAutoRun;
    // The box starts as the key is, as loading the settings leaves it.
    box->SetChecked(c.before != nullptr);
    ASSERT_EQ(box->Checked(), c.before != nullptr);
    box->SetChecked(c.tick);
    EXPECT_EQ(box->Checked(), c.before != nullptr);
    EXPECT_EQ(IsAutostart(ProductName, key), c.before != nullptr);
    RemoveLockedKey(key);
  }
}

TEST_F(Tray, TheAutostartBoxWritesAndDeletesTheQuotedRunValue) {
  const std::string quoted = QuotedExePath();
  ASSERT_GT(quoted.size(), 2u);
  ASSERT_EQ(quoted.front(), '"');
  ASSERT_EQ(quoted.back(), '"');
  SetAutostart(ProductName, "", false);
  form->MnQXAutoRun->SetChecked(true);
  EXPECT_EQ(RunValue(), quoted);
  EXPECT_TRUE(IsAutostart(ProductName));
  form->MnQXAutoRun->SetChecked(false);
  EXPECT_EQ(RunValue(), "<none>");
  EXPECT_FALSE(IsAutostart(ProductName));
}

// After a tray right-click the window is parked above the screen and keeps the focus:
// keys meant for a list the user can't see must not act on it.
TEST_F(Tray, WhileParkedTheListsAndTreesIgnoreEnterAndDelete) {
  for (const char* name : {"甲", "乙"}) {
    FavList->Add(Line(std::string("http://") + name + ".example/", name));
    form->LbMyLove->Items().Add(name);
  }
  RunList->Add(Line("C:\\run.exe", "启动"));
  form->LbAutoRun->Items().Add("启动");
  Docs = {TMyDoc{"www.t.example", "http://www.t.example/", "页", false, 1, "2024-01-01"}};
  zl::TreeNode* node = form->TVDocs->Items().AddChild(nullptr, "页");
  node->Data = NewNodeData(0);
  form->TVAllDocs->SetActivePageIndex(0);
  ASSERT_EQ(form->CurrentDocTree(), form->TVDocs);
  form->Show();

  auto press = [](zl::Control* c, WORD vk) { SendMessageA(c->Handle(), WM_KEYDOWN, vk, 1); };
  auto selectAll = [&] {
    form->LbMyLove->SetSelected(0, true);
    form->LbMyLove->SetItemIndex(0);
    form->LbAutoRun->SetSelected(0, true);
    form->LbAutoRun->SetItemIndex(0);
    form->TVDocs->Select(form->TVDocs->Items().GetFirstNode());
  };
  auto pressAll = [&] {
    for (WORD vk : {WORD(VK_RETURN), WORD(VK_SPACE)}) {
      press(form->LbMyLove, vk);
      press(form->TVDocs, vk);
    }
    for (zl::Control* c : std::initializer_list<zl::Control*>{form->LbMyLove, form->LbAutoRun, form->TVDocs})
      press(c, VK_DELETE);
  };

  zl::test::RecordingLauncher launcher;
  SysCommand(SC_MINIMIZE);
  ASSERT_EQ(WindowRect(form->Handle()).top, -2000);
  EXPECT_TRUE(form->IsOffScreen());
  selectAll();
  pressAll();
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(FavList->Count(), 2);
  EXPECT_EQ(form->LbMyLove->Items().Count(), 2);
  EXPECT_EQ(RunList->Count(), 1);
  EXPECT_EQ(form->TVDocs->Items().Count(), 1);

  // Back on the screen, the same keys act.
  form->ShowAtBottomRight();
  EXPECT_FALSE(form->IsOffScreen());
  selectAll();
  pressAll();
  EXPECT_EQ(launcher.calls.size(), 4u);  // Enter and Space, in the list and in the tree
  EXPECT_EQ(FavList->Count(), 1);
  EXPECT_EQ(form->LbMyLove->Items().Count(), 1);
  EXPECT_EQ(RunList->Count(), 0);
  EXPECT_EQ(form->TVDocs->Items().Count(), 0);
}

TEST_F(Tray, TheSlideTimersMoveInSteps) {
  const int target = BottomRightLeft();
  form->SetBounds(target + 20, 10, 620, 380);
  form->timerShow->SetEnabled(true);
  std::vector<int> lefts;
  for (int i = 0; i < 5 && form->timerShow->Enabled(); ++i) {
    form->timerShowTimer(form->timerShow);
    lefts.push_back(form->Left());
  }
  EXPECT_EQ(lefts, (std::vector<int>{target + 5, target - 10, target - 10}));
  EXPECT_FALSE(form->timerShow->Enabled());

  const int screen = GetSystemMetrics(SM_CXSCREEN);
  form->Show();
  form->SetBounds(screen - 20, 10, 620, 380);
  form->timerHide->SetEnabled(true);
  lefts.clear();
  for (int i = 0; i < 5 && form->timerHide->Enabled(); ++i) {
    form->timerHideTimer(form->timerHide);
    lefts.push_back(form->Left());
  }
  EXPECT_EQ(lefts, (std::vector<int>{screen - 5, screen + 10, screen + 10}));
  EXPECT_FALSE(form->timerHide->Enabled());
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

}  // namespace
