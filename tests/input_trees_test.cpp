// The document trees of the real main window under a person's mouse and keys: SendInput
// on the test desktop, through the trees' own handling, focus, capture and the window's
// message loop. The tree menu from a right click and from the keyboard; a click that
// waits while a poll files a new group; a Ctrl+click whose focus poll deletes the node.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "documents/AppParams.h"
#include "documents/ShellWindowSource.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/TreeView.h"
#include "support/Fakes.h"
#include "support/Input.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

using zltest::ReadFileBytes;
using zltest::WriteFileBytes;

namespace {

std::string SystemFolder() {
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\";
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// The open shell windows, and something to do while the poll collects them (input that
// then waits in the queue while the poll files what it found).
class ScriptedShell final : public ShellWindowSource {
 public:
  ScriptedShell() { SetShellWindowSource(this); }
  ~ScriptedShell() override { SetShellWindowSource(nullptr); }
  bool OpenShellWindows(std::vector<ShellWindowInfo>& out) override {
    ++scans;
    out = windows;
    if (auto hook = std::exchange(onScan, nullptr)) hook();
    return true;
  }
  std::vector<ShellWindowInfo> windows;
  std::function<void()> onScan;
  int scans = 0;
};

// Waits (bounded) until input sent with SendInput is in this thread's queue, without
// taking it out: it then waits there for whoever runs the loop next.
bool InputQueued(UINT first, UINT last) {
  MSG msg;
  for (int i = 0; i < 300; ++i) {
    if (PeekMessageA(&msg, nullptr, first, last, PM_NOREMOVE | PM_NOYIELD)) return true;
    Sleep(10);
  }
  return false;
}

// Every opening of the tree menu while it lives: which items it showed and where, then
// a click on `pick` (once) or Escape. It runs from a thread timer, set as the menu is
// about to open, which the menu's own loop dispatches.
class TreeMenuWatch {
 public:
  explicit TreeMenuWatch(zl::PopupMenu* menu) : menu_(menu), original_(menu->OnPopup) {
    menu->OnPopup = [this](zl::Component* s) {
      ++opened;
      if (!timer_) timer_ = SetTimer(nullptr, 0, 30, Tick);
      if (original_) original_(s);
    };
    g_watch = this;
  }
  ~TreeMenuWatch() {
    if (timer_) KillTimer(nullptr, timer_);
    g_watch = nullptr;
    menu_->OnPopup = original_;
  }
  bool AllClosed() const { return handled == opened && !zltest::OpenMenuWindow(); }

  int opened = 0, handled = 0;
  std::vector<std::vector<std::string>> shown;  // the items of each opening
  std::vector<POINT> at;                        // the top-left corner of each
  std::string pick;
  std::function<void()> whileOpen;              // once, before the menu closes

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TreeMenuWatch* w = g_watch;
    if (!w || w->handled >= w->opened) return;
    HMENU m = zltest::OpenMenu();
    if (!m) return;
    KillTimer(nullptr, w->timer_);
    w->timer_ = 0;
    w->handled = w->opened;
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(m); ++i) items.push_back(zltest::MenuItemText(m, i));
    w->shown.push_back(items);
    RECT r{};
    GetWindowRect(zltest::OpenMenuWindow(), &r);
    w->at.push_back(POINT{r.left, r.top});
    if (auto f = std::exchange(w->whileOpen, nullptr)) f();
    if (!w->pick.empty()) {
      zltest::ClickMenuItem(std::exchange(w->pick, std::string()));
    } else {
      zltest::PressKey(VK_ESCAPE);
    }
  }
  static inline TreeMenuWatch* g_watch = nullptr;
  zl::PopupMenu* menu_;
  zl::NotifyEvent original_;
  UINT_PTR timer_ = 0;
};

const std::vector<std::string> kProgramMenu = {"加入到『收藏』中", "加入到『启动』中", "展开全部(&E)", "打开所在的文件夹",
                                               "刷新", "删除所有(&D)", "删除所选(&D)"};
const std::vector<std::string> kOtherMenu = {"加入到『收藏』中", "加入到『启动』中", "展开全部(&E)", "刷新",
                                             "删除所有(&D)", "删除所选(&D)"};

struct Stored {
  std::string path, name;
  int type;
};

class InputTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    SetAppDir(dir.Path());
    ResetDocumentLists();
    const std::string folder = dir.Path() + "资料";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    report = folder + "\\报告.doc";
    notepad = SystemFolder() + "notepad.exe";
    stored = {
        {"http://www.d.example/one.html", "网页一", 1},
        {"http://www.d.example/two.html", "网页二", 1},
        {notepad, "记事本", 2},
        {report, report, 3},
    };
    std::string ini = Lines({"[default]", "CbRefresh=0", "[docs]"});
    for (size_t i = 0; i < stored.size(); ++i) {
      const std::string n = std::to_string(i);
      ini += Lines({"path" + n + "=" + stored[i].path, "name" + n + "=" + stored[i].name, "date" + n + "=2024-05-06",
                    "doctype" + n + "=" + std::to_string(stored[i].type)});
    }
    WriteFileBytes(dir.File(SettingsFileName), ini);
    Start();
  }
  // The window as start-up leaves it, over the stored history (the refresh option off,
  // so that no tick polls behind a test's back), all groups open, in front.
  void Start() {
    if (form) {
      delete form;
      RecentBox = nullptr;
      ResetDocumentLists();
    }
    form = new TFrmMain(nullptr);
    RecentBox = new zl::ListBox(form);
    RenewList(RecentList);
    RenewList(RunList);
    form->LoadSettings();
    ASSERT_EQ(Docs.size(), stored.size());
    form->SetBounds(40, 40, 907, 653);
    form->Show();
    form->SetClientSize(899, 619);
    for (zl::TreeView* t : {form->TVDocs, form->TVPath, form->TVDoc}) t->FullExpand();
    ShowDocPage(0);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
  }
  void TearDown() override {
    delete form;
    RecentBox = nullptr;
    ResetDocumentLists();
    SetAppDir("");
  }

  void ShowDocPage(int page) {
    form->TVControl->SetActivePageIndex(0);
    form->TVAllDocs->SetActivePageIndex(page);
    zltest::Settle();
  }
  zl::TreeView* TreeOfPage(int page) {
    zl::TreeView* trees[] = {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc};
    return trees[page];
  }
  static zl::TreeNode* Find(zl::TreeView* t, const std::string& text) {
    for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNext())
      if (n->Text() == text) return n;
    ADD_FAILURE() << "no node " << text;
    return nullptr;
  }
  // The middle of a node's text as the screen shows it now.
  static POINT OnScreen(zl::TreeNode* n) {
    const RECT r = n->DisplayRect(true);
    return zltest::MiddleOf(n->Tree().Handle(), r);
  }
  // A point of the tree below its last row.
  static POINT BelowTheRows(zl::TreeView* t) {
    RECT client;
    GetClientRect(t->Handle(), &client);
    int bottom = 0;
    for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNextVisible())
      bottom = std::max<int>(bottom, n->DisplayRect(false).bottom);
    return zltest::OnScreen(t->Handle(), 40, std::min<int>(bottom + 30, client.bottom - 3));
  }
  static bool IsNodeOf(zl::TreeView* t, const zl::TreeNode* node) {
    for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNext())
      if (n == node) return true;
    return false;
  }
  // Every selected node is a node of the tree, and so is the caret.
  static void ExpectOnlyLiveNodesSelected(zl::TreeView* t) {
    for (int i = 0; i < t->SelectionCount(); ++i) EXPECT_TRUE(IsNodeOf(t, t->Selections(i))) << "selection " << i;
    if (t->Selected()) {
      EXPECT_TRUE(IsNodeOf(t, t->Selected())) << "the caret";
    }
  }
  std::vector<std::string> StoredPaths() {
    zl::IniFile disk(dir.File(SettingsFileName));
    std::vector<std::string> paths;
    for (int i = 0;; ++i) {
      const std::string p = disk.ReadString("docs", "path" + std::to_string(i), "");
      if (p.empty()) break;
      paths.push_back(p);
    }
    return paths;
  }

  zltest::TempDir dir;
  std::string report, notepad;
  std::vector<Stored> stored;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launcher;
  ScriptedShell shell;
  // Keys go through the window's own loop, as in the program: menus' shortcuts and F5
  // are taken there before a control sees them.
  zltest::PumpThrough loop{[] { zl::App().ProcessMessages(); }};
};

// A right click on a node selects it before anything else happens, then opens the tree
// menu at the pointer; on empty space the selection stays. The folder item is there for
// a program only.
TEST_F(InputTrees, RightClickSelectsTheNodeAndOpensTheTreeMenuAtThePointer) {
  struct Case {
    int page;
    std::string node;  // empty: below the rows
    std::string before, after;
    const std::vector<std::string>* items;
  } cases[] = {
      {0, "记事本", "网页一", "记事本", &kProgramMenu},
      {0, "网页二", "记事本", "网页二", &kOtherMenu},
      {0, "www.d.example", "记事本", "www.d.example", &kOtherMenu},
      {0, "", "记事本", "记事本", &kProgramMenu},
      {0, "", "网页一", "网页一", &kOtherMenu},
      {1, "记事本", "", "记事本", &kProgramMenu},
      {1, "", "记事本", "记事本", &kProgramMenu},
      {2, report, "", report, &kOtherMenu},
      {2, "", report, report, &kOtherMenu},
      {3, "网页一", "网页二", "网页一", &kOtherMenu},
      {3, "", "网页二", "网页二", &kOtherMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " '" + c.node + "'");
    ShowDocPage(c.page);
    zl::TreeView* t = TreeOfPage(c.page);
    t->SetSelected(c.before.empty() ? nullptr : Find(t, c.before));
    zltest::Settle();
    const POINT at = c.node.empty() ? BelowTheRows(t) : OnScreen(Find(t, c.node));
    TreeMenuWatch watch(form->PmDocTree);
    if (const char* shots = std::getenv("ZL_SHOT_DIR"); shots && &c == &cases[0]) {
      const std::string path = std::string(shots) + "/tree_menu_right_click.bmp";
      watch.whileOpen = [this, path] { zltest::SaveScreenOfWindow(form->Handle(), path); };
    }
    zltest::RightClick(at);
    EXPECT_TRUE(zltest::PumpUntil([&] { return watch.opened > 0 && watch.AllClosed(); }, 3000));
    zltest::Settle();
    ASSERT_EQ(watch.opened, 1);
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(watch.shown[0], *c.items);
    EXPECT_EQ(watch.at[0].x, at.x);
    EXPECT_EQ(watch.at[0].y, at.y);
    ASSERT_NE(t->Selected(), nullptr);
    EXPECT_EQ(t->Selected()->Text(), c.after);
    EXPECT_EQ(t->SelectionCount(), 1);
  }

  // The tree on the favourites page, covered there by the favourites list, has the same
  // menu: lifted above the list, it opens it on its empty space. With the browser's
  // folders on the documents page there is no current tree: no folder item.
  form->TVAllDocs->SetActivePageIndex(4);
  form->TVControl->SetActivePageIndex(1);
  form->TreeView1->BringToFront();
  zltest::Settle();
  TreeMenuWatch watch(form->PmDocTree);
  const POINT at = zltest::OnScreen(form->TreeView1->Handle(), 30, 30);
  zltest::RightClick(at);
  EXPECT_TRUE(zltest::PumpUntil([&] { return watch.opened > 0 && watch.AllClosed(); }, 3000));
  zltest::Settle();
  ASSERT_EQ(watch.opened, 1);
  EXPECT_EQ(watch.shown[0], kOtherMenu);
  EXPECT_EQ(watch.at[0].x, at.x);
  EXPECT_EQ(watch.at[0].y, at.y);
}

// Shift+F10 and the menu key open the focused tree's menu once, at its selected node.
TEST_F(InputTrees, ShiftF10AndTheMenuKeyOpenTheMenuOnceAtTheSelectedNode) {
  struct Case {
    int page;
    std::string node;
    const std::vector<std::string>* items;
  } cases[] = {
      {0, "记事本", &kProgramMenu}, {1, "记事本", &kProgramMenu}, {2, report, &kOtherMenu}, {3, "网页二", &kOtherMenu}};
  for (const Case& c : cases) {
    ShowDocPage(c.page);
    zl::TreeView* t = TreeOfPage(c.page);
    zl::TreeNode* n = Find(t, c.node);
    ASSERT_NE(n, nullptr);
    // Chosen with the mouse, which gives the tree the focus.
    zltest::Click(OnScreen(n));
    zltest::Settle();
    ASSERT_EQ(t->Selected(), n);
    ASSERT_EQ(GetFocus(), t->Handle());
    for (const auto& [vk, mods] : {std::pair<WORD, unsigned>{VK_F10, zltest::kShift}, {VK_APPS, zltest::kNoMods}}) {
      SCOPED_TRACE(std::to_string(c.page) + " " + c.node + (vk == VK_F10 ? " Shift+F10" : " menu key"));
      TreeMenuWatch watch(form->PmDocTree);
      // For a person to look at: the menu over the window.
      if (const char* shots = std::getenv("ZL_SHOT_DIR"); shots && c.page == 0) {
        const std::string path = std::string(shots) + "/tree_menu_" + (vk == VK_F10 ? "shift_f10" : "menu_key") + ".bmp";
        watch.whileOpen = [this, path] { zltest::SaveScreenOfWindow(form->Handle(), path); };
      }
      zltest::PressKey(vk, mods);
      EXPECT_TRUE(zltest::PumpUntil([&] { return watch.opened > 0 && watch.AllClosed(); }, 3000));
      zltest::Settle();
      EXPECT_EQ(watch.opened, 1);
      ASSERT_EQ(watch.shown.size(), static_cast<size_t>(watch.opened));
      if (watch.shown.empty()) continue;
      EXPECT_EQ(watch.shown[0], *c.items);
      // At the node: its text's left end, just below it.
      const RECT text = n->DisplayRect(true);
      const POINT corner = zltest::OnScreen(t->Handle(), text.left, text.bottom);
      EXPECT_EQ(watch.at[0].x, corner.x);
      EXPECT_EQ(watch.at[0].y, corner.y);
      EXPECT_EQ(t->Selected(), n);
    }
  }
}

// "删除所选(&D)" picked in the menu of a right click removes the clicked node's document:
// the trees are filed again from the rest, and the settings file holds the rest at once.
TEST_F(InputTrees, DeleteSelectedFromTheMenuOfARightClickRemovesThatDocument) {
  struct Case {
    int page;
    std::string node;
    size_t gone;  // index in `stored`
  } cases[] = {{1, "记事本", 2}, {3, "网页二", 1}};
  std::vector<Stored> rest = stored;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    ShowDocPage(c.page);
    zl::TreeView* t = TreeOfPage(c.page);
    // Another node is selected; the right click chooses the one to remove.
    t->SetSelected(t->Items().GetFirstNode()->GetNext() ? t->Items().GetFirstNode()->GetNext() : t->Items().GetFirstNode());
    zltest::Settle();
    TreeMenuWatch watch(form->PmDocTree);
    watch.pick = "删除所选(&D)";
    zltest::RightClick(OnScreen(Find(t, c.node)));
    const std::string path = stored[c.gone].path;
    EXPECT_TRUE(zltest::PumpUntil([&] {
      for (const TMyDoc& d : Docs)
        if (d.Path == path) return false;
      return watch.AllClosed();
    }, 3000));
    zltest::Settle();
    EXPECT_EQ(watch.opened, 1);
    for (size_t i = 0; i < rest.size(); ++i)
      if (rest[i].path == path) rest.erase(rest.begin() + static_cast<long>(i));
    std::vector<std::string> expected;
    for (const Stored& s : rest) expected.push_back(s.path);
    std::vector<std::string> inMemory;
    for (const TMyDoc& d : Docs) inMemory.push_back(d.Path);
    EXPECT_EQ(inMemory, expected);
    EXPECT_EQ(StoredPaths(), expected);
    for (zl::TreeView* tree : {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc})
      for (zl::TreeNode* n = tree->Items().GetFirstNode(); n; n = n->GetNext())
        EXPECT_NE(n->Text(), c.node) << tree->Name;
  }
}

// A poll files a page of a new host, whose group goes on top of TVDocs, while a click on
// the top row waits in the queue: the click acts on the node that row showed.
TEST_F(InputTrees, AClickWaitingWhileAPollFilesANewGroupActsOnTheRowThatWasOnScreen) {
  enum Way { Left, Double, Right };
  for (Way way : {Left, Double, Right}) {
    SCOPED_TRACE(way);
    ShowDocPage(0);
    zl::TreeView* t = form->TVDocs;
    zl::TreeNode* bottom = t->Items().GetFirstNode();
    while (bottom->GetNextSibling()) bottom = bottom->GetNextSibling();
    t->SetSelected(bottom);
    form->TVDocs->SetFocus();
    zltest::Settle();
    zl::TreeNode* top = t->Items().GetFirstNode();
    const std::string topText = top->Text();
    const POINT at = OnScreen(top);
    const std::string host = "www.new" + std::to_string(way) + ".example";
    shell.windows = {{"http://" + host + "/page.html", true, true, "新的网页"}};
    shell.onScan = [&] {
      if (way == Left) zltest::Click(at);
      if (way == Double) zltest::DoubleClick(at);
      if (way == Right) zltest::RightClick(at);
      EXPECT_TRUE(InputQueued(WM_LBUTTONDOWN, WM_MBUTTONDBLCLK));
    };
    TreeMenuWatch watch(form->PmDocTree);
    launcher.calls.clear();
    form->RefreshOpenDocs();
    zltest::PumpUntil([&] { return watch.AllClosed(); }, 3000);
    zltest::Settle();
    ASSERT_EQ(t->Items().GetFirstNode()->Text(), host) << "the new group is on top";
    ASSERT_NE(t->Selected(), nullptr);
    EXPECT_EQ(t->Selected()->Text(), topText);
    EXPECT_EQ(t->SelectionCount(), 1);
    EXPECT_EQ(watch.opened, way == Right ? 1 : 0);
    if (way == Double) {
      // The group of the round before: its page opens.
      ASSERT_EQ(launcher.calls.size(), 1u);
      EXPECT_NE(launcher.calls[0].file.find(topText), std::string::npos) << launcher.calls[0].file;
    }
  }
}

// A key acts on the rows on screen too: Up from the row below a group goes to the group's
// last row as shown, not to a document the poll files into that group meanwhile.
TEST_F(InputTrees, AKeyWaitingWhileAPollFilesIntoAGroupMovesOverTheRowsOnScreen) {
  zl::TreeView* t = form->TVDocs;
  zl::TreeNode* program = Find(t, "记事本");
  zl::TreeNode* above = program->GetPrevSibling();
  ASSERT_NE(above, nullptr);
  ASSERT_TRUE(above->HasChildren());
  const std::string shown = above->GetLastChild()->Text();
  zltest::Click(OnScreen(program));
  zltest::Settle();
  ASSERT_EQ(t->Selected(), program);
  ASSERT_EQ(GetFocus(), t->Handle());
  // A folder beside the file: the same drive and top folder, so the same group, at its end.
  shell.windows = {{"file:///" + zl::ReplaceAll(dir.Path(), "\\", "/") + "新的", true, false, {}}};
  shell.onScan = [&] {
    zltest::PressKey(VK_UP);
    EXPECT_TRUE(InputQueued(WM_KEYDOWN, WM_KEYDOWN));
  };
  form->RefreshOpenDocs();
  zltest::Settle();
  ASSERT_EQ(Docs.size(), stored.size() + 1);
  ASSERT_NE(above->GetLastChild()->Text(), shown) << "filed into the group";
  ASSERT_NE(t->Selected(), nullptr);
  EXPECT_EQ(t->Selected()->Text(), shown);
}

// A Ctrl+click gives the tree the focus first, and the focus entering TVDocs polls; a
// Delete handled meanwhile removes the group of the clicked node with it. The clicked
// node is gone: it is not selected, and a second Delete frees nothing twice.
TEST_F(InputTrees, ACtrlClickWhoseNodeGoesWhileTheFocusPollsSelectsNoFreedNode) {
  for (unsigned mods : {static_cast<unsigned>(zltest::kCtrl), static_cast<unsigned>(zltest::kShift)}) {
    SCOPED_TRACE(mods);
    ShowDocPage(0);
    zl::TreeView* t = form->TVDocs;
    t->FullExpand();
    zl::TreeNode* group = Find(t, "www.d.example");
    zl::TreeNode* child = Find(t, "网页二");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(child->Parent(), group);
    t->SetSelected(group);
    form->EdtSearch->SetFocus();
    zltest::Settle();
    ASSERT_NE(GetFocus(), t->Handle());
    const int before = t->Items().Count();
    const POINT at = OnScreen(child);
    shell.windows.clear();
    const int scans = shell.scans;
    shell.onScan = [&] {
      zltest::PressKey(VK_DELETE);
      EXPECT_TRUE(InputQueued(WM_KEYDOWN, WM_KEYDOWN));
    };
    zltest::Click(at, zltest::Button::Left, mods);
    zltest::Settle();
    EXPECT_GT(shell.scans, scans) << "the focus entering TVDocs polls";
    EXPECT_EQ(GetFocus(), t->Handle());
    // The group went with its two pages.
    EXPECT_EQ(t->Items().Count(), before - 3);
    ExpectOnlyLiveNodesSelected(t);
    for (int i = 0; i < t->SelectionCount(); ++i) EXPECT_NE(t->Selections(i)->Text(), "网页二");

    // A second Delete removes what is selected now, once.
    const int selected = t->SelectionCount();
    const int left = t->Items().Count();
    zltest::PressKey(VK_DELETE);
    zltest::Settle();
    EXPECT_EQ(t->Items().Count(), left - selected);
    ExpectOnlyLiveNodesSelected(t);
    EXPECT_EQ(Docs.size(), stored.size()) << "the Delete key thins the tree only";

    // The next round starts from the whole history again.
    Start();
  }
}

}  // namespace
