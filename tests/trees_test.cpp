// The document trees of the real main window: opening the document of a node, the keys,
// hover hints, the tree menu's items, removing one document or the whole history, the
// page changes that poll or show the browser's folders, and the tab pictures. Real window
// messages on the shown window; launches, message boxes and the shell's windows go
// through the test doubles. The mouse's and the keyboard's way to the tree menu, through
// the trees' own handling, is input_trees_test's.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/NodeData.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/Edit.h"
#include "platform/base/IniFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Tooltips.h"
#include "platform/controls/TreeView.h"
#include "support/MainWindowHarness.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/WindowCapture.h"

using zltest::ReadFileBytes;
using zltest::TempDir;
using zltest::WriteFileBytes;

namespace {

void Pump() { zltest::PumpMessages(); }

std::string SystemFolder() {
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\";
}

// "text{children}" for each top-level node, joined by " | ".
std::string Dump(const zl::TreeNode* n) {
  std::string s;
  for (; n; n = n->GetNextSibling()) {
    if (!s.empty()) s += " | ";
    s += n->Text();
    if (n->HasChildren()) s += "{" + Dump(n->GetFirstChild()) + "}";
  }
  return s;
}
std::string Dump(const zl::TreeView* t) { return Dump(t->Items().GetFirstNode()); }

// Every node names the document it stands for: a group node its group, any other node
// the document's name.
void ExpectNodesNameTheirDocuments(const zl::TreeView* t) {
  for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNext()) {
    auto* data = static_cast<TNodeData*>(n->Data);
    ASSERT_NE(data, nullptr) << n->Text();
    ASSERT_GE(data->DocIndex, 0) << n->Text();
    ASSERT_LT(data->DocIndex, static_cast<int>(Docs.size())) << n->Text();
    const TMyDoc& d = Docs[static_cast<size_t>(data->DocIndex)];
    const bool group = n->HasChildren() || (n->Level() == 0 && d.DocType != 2);
    EXPECT_EQ(n->Text(), group ? d.GroupKey : d.Name) << n->Text();
  }
}

zl::TreeNode* FindOrNull(zl::TreeView* t, const std::string& text) {
  for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNext())
    if (n->Text() == text) return n;
  return nullptr;
}
zl::TreeNode* Find(zl::TreeView* t, const std::string& text) {
  zl::TreeNode* n = FindOrNull(t, text);
  if (!n) ADD_FAILURE() << "no node " << text;
  return n;
}

POINT Centre(zl::TreeNode* n) {
  n->MakeVisible();
  RECT r = n->DisplayRect(true);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A point of the tree's client area below its last row.
POINT BelowTheRows(zl::TreeView* t) {
  RECT client;
  GetClientRect(t->Handle(), &client);
  int bottom = 0;
  for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNextVisible()) bottom = std::max<int>(bottom, n->DisplayRect(false).bottom);
  return POINT{40, std::min<int>(bottom + 30, client.bottom - 3)};
}

LPARAM Lp(POINT p) { return MAKELPARAM(p.x, p.y); }

// A press of the button over the point, as the mouse gives it. The tree follows the
// mouse until the button is let go, so the release is queued first; and the cursor is
// put there, as capturing the mouse reports where the cursor is, and a cursor away from
// the press would start a drag instead of a click.
void Press(zl::Control* c, POINT p, UINT down, UINT up, WPARAM keys) {
  POINT screen = p;
  ClientToScreen(c->Handle(), &screen);
  SetCursorPos(screen.x, screen.y);
  PostMessageA(c->Handle(), up, 0, Lp(p));
  SendMessageA(c->Handle(), down, keys, Lp(p));
  Pump();
}
void LeftClick(zl::Control* c, POINT p) { Press(c, p, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON); }
void DoubleClick(zl::TreeView* t, zl::TreeNode* n) {
  const POINT p = Centre(n);
  LeftClick(t, p);
  SendMessageA(t->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, Lp(p));
  PostMessageA(t->Handle(), WM_LBUTTONUP, 0, Lp(p));
  Pump();
}
void Key(zl::Control* c, WORD vk) {
  SendMessageA(c->Handle(), WM_KEYDOWN, vk, 1);
  SendMessageA(c->Handle(), WM_KEYUP, vk, 0xC0000001);
  Pump();
}
void MouseMove(zl::Control* c, POINT p) {
  SendMessageA(c->Handle(), WM_MOUSEMOVE, 0, Lp(p));
  Pump();
}
// Points at the middle of a tab, as the user would click it.
void ClickTab(zl::PageControl* pc, int index) {
  RECT r = pc->TabRect(index);
  LeftClick(pc, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

struct Stored {
  std::string path, name, date;
  int type;
};

class Trees : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    SetAppDir(dir.Path());
    ResetDocumentLists();
    folder = dir.Path() + "资料";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    report = folder + "\\报告.doc";
    notepad = SystemFolder() + "notepad.exe";
    stored = {
        {"http://www.例子.com/新闻/1.html", "新闻一", "2021-01-01", 1},
        {"http://www.例子.com/新闻/2.html", "新闻二", "2021-01-02", 1},
        {notepad, "记事本", "2021-02-03", 2},
        {report, report, "2021-03-04", 3},
        {folder, folder, "2021-03-05", 3},
        {"C:\\no\\such\\tool.exe", "丢失的程序", "2021-04-06", 2},
    };
    WriteFileBytes(dir.File("fav.dat"), Lines({"C:\\fav.txt*|*收藏一"}));
  }
  void TearDown() override {
    delete form;
    RecentBox = nullptr;
    ResetDocumentLists();
    SetAppDir("");
  }

  // The window as start-up leaves it, with the history of `docs` filed from the settings
  // (the refresh option off, so that no timer tick polls behind a test's back).
  void Start(const std::vector<Stored>& docs) {
    std::string ini = Lines({"[default]", "CbRefresh=0", "[docs]"});
    for (size_t i = 0; i < docs.size(); ++i) {
      const std::string n = std::to_string(i);
      ini += Lines({"path" + n + "=" + docs[i].path, "name" + n + "=" + docs[i].name, "date" + n + "=" + docs[i].date,
                    "doctype" + n + "=" + std::to_string(docs[i].type)});
    }
    WriteFileBytes(dir.File(SettingsFileName), ini);
    form = new TFrmMain(nullptr);
    RecentBox = new zl::ListBox(form);
    RenewList(RecentList);
    RenewList(RunList);
    form->LoadSettings();
    zltest::LoadTabPictures(*form);
    zltest::ShowAtLayoutSize(*form);
    Pump();
  }
  void ShowDocPage(int page) {
    form->TVControl->SetActivePageIndex(0);
    form->TVAllDocs->SetActivePageIndex(page);
    Pump();
  }
  std::string DumpAll() {
    return Dump(form->TVDocs) + " / " + Dump(form->TVApp) + " / " + Dump(form->TVPath) + " / " + Dump(form->TVDoc);
  }
  std::string GroupOfFiles() { return form->DocGroupKey("file:///" + folder); }
  zl::IniFile DiskSettings() { return zl::IniFile(dir.File(SettingsFileName)); }

  TempDir dir;
  std::string folder, report, notepad;
  std::vector<Stored> stored;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launcher;
  zl::test::FakeShellWindows shell;
};

TEST_F(Trees, EveryWayOfOpeningOpensTheNodesDocumentOfTheCurrentTree) {
  Start(stored);
  ASSERT_EQ(Docs.size(), 6u);
  const std::string files = GroupOfFiles();
  ASSERT_EQ(DumpAll(),
            "丢失的程序 | " + files + "{" + report + " | " + folder + "} | 记事本 | www.例子.com{新闻一 | 新闻二} / "
            "丢失的程序 | 记事本 / " + files + "{" + report + " | " + folder + "} / www.例子.com{新闻一 | 新闻二}");

  enum Way { Dbl, Enter, Space };
  struct Case {
    int page;
    std::string node;
    Way way;
    std::string opened;  // what the shell is asked to open
  } cases[] = {
      {0, "记事本", Dbl, notepad},
      {0, "新闻二", Enter, "http://www.例子.com/新闻/2.html"},
      {0, files, Space, report},  // a group node opens the document that made its group
      {1, "丢失的程序", Space, "C:\\no\\such\\tool.exe"},
      {1, "记事本", Enter, notepad},
      {2, folder, Dbl, folder},
      {2, report, Enter, report},
      {3, "www.例子.com", Space, "http://www.例子.com/新闻/1.html"},
      {3, "新闻一", Dbl, "http://www.例子.com/新闻/1.html"},
  };
  zl::TreeView* trees[] = {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + c.node);
    ShowDocPage(c.page);
    zl::TreeView* t = trees[c.page];
    zl::TreeNode* n = Find(t, c.node);
    ASSERT_NE(n, nullptr);
    RecentList->Clear();
    RecentBox->Items().Clear();
    launcher.calls.clear();
    if (c.way == Dbl) {
      DoubleClick(t, n);
    } else {
      t->SetSelected(n);
      Key(t, c.way == Enter ? VK_RETURN : VK_SPACE);
    }
    EXPECT_EQ(t->Selected(), n);
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].file, c.opened);
    EXPECT_EQ(form->CurPath, c.opened);
    EXPECT_EQ(form->PnlHint->Caption(), c.opened);
    // Recorded at the top of the recent list under the node's own text.
    ASSERT_EQ(RecentList->Count(), 1);
    EXPECT_EQ((*RecentList)[0], c.opened + "*|*" + c.node);
    EXPECT_EQ(RecentBox->Items()[0], c.node);
  }

  // No selected node, or the selection of a tree on another page: nothing opens.
  launcher.calls.clear();
  ShowDocPage(3);
  form->TVDoc->SetSelected(nullptr);
  Key(form->TVDoc, VK_RETURN);
  form->TVDocDblClick(form->TVDoc);
  form->TVApp->SetSelected(Find(form->TVApp, "记事本"));
  Key(form->TVApp, VK_RETURN);  // the current tree is TVDoc, which has none
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(Trees, CurrentTreeFollowsThePageOfAllDocuments) {
  Start(stored);
  zl::TreeView* expected[] = {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc, nullptr, nullptr};
  for (int page = 0; page < 6; ++page) {
    form->TVAllDocs->SetActivePageIndex(page);
    EXPECT_EQ(form->CurrentDocTree(), expected[page]) << page;
  }
  // On the folder pages nothing acts on a tree: not the hidden tree's selection either.
  form->TVAllDocs->SetActivePageIndex(4);
  form->TVDocs->SetSelected(Find(form->TVDocs, "记事本"));
  form->OpenSelectedTreeDoc();
  form->MnDeleteSelected->Click();
  form->MnOpenDIrClick(form->MnOpenDIr);
  form->PmDocTree->OnPopup(form->PmDocTree);
  EXPECT_FALSE(form->MnOpenDIr->Visible);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(Docs.size(), 6u);
}

TEST_F(Trees, PageChangesPollOrShowTheBrowsersFolders) {
  Start(stored);
  form->TVControl->SetActivePageIndex(0);
  form->TVAllDocs->SetActivePageIndex(5);
  Pump();
  // A click on each tab of the document pages, from the last one back to the first.
  struct Case { int page; bool polls; std::string root; } cases[] = {
      {4, false, GetFavoritesFolder()}, {3, true, ""}, {2, true, ""}, {1, true, ""}, {0, true, ""},
      {5, false, GetHistoryFolder()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    form->PnlHint->SetCaption("x");
    form->LbSearchResult->Items().Add("result");
    const int before = shell.scans;
    ClickTab(form->TVAllDocs, c.page);
    ASSERT_EQ(form->TVAllDocs->ActivePageIndex(), c.page);
    EXPECT_EQ(shell.scans - before, c.polls ? 1 : 0);
    EXPECT_EQ(form->PnlHint->Caption(), "");
    EXPECT_EQ(form->LbSearchResult->Items().Count(), 0);
    if (c.page == 4) {
      EXPECT_EQ(form->SVIEFav->Root(), c.root);
    } else if (c.page == 5) {
      EXPECT_EQ(form->SVIEHis->Root(), c.root);
    }
  }

  // The main page control polls on its first page only.
  for (int page : {3, 1, 0, 2}) {
    SCOPED_TRACE(page);
    form->PnlHint->SetCaption("x");
    const int before = shell.scans;
    ClickTab(form->TVControl, page);
    ASSERT_EQ(form->TVControl->ActivePageIndex(), page);
    EXPECT_EQ(shell.scans - before, page == 0 ? 1 : 0);
    EXPECT_EQ(form->PnlHint->Caption(), "");
  }

  // Setting a page from code (as the settings do at start) polls nothing.
  int before = shell.scans;
  form->TVControl->SetActivePageIndex(0);
  form->TVAllDocs->SetActivePageIndex(1);
  Pump();
  EXPECT_EQ(shell.scans, before);

  // The focus entering the all-documents tree polls; the menu's refresh item too.
  form->TVAllDocs->SetActivePageIndex(0);
  Pump();
  form->EdtSearch->SetFocus();
  Pump();
  before = shell.scans;
  form->TVDocs->SetFocus();
  Pump();
  EXPECT_EQ(shell.scans - before, 1);
  before = shell.scans;
  form->MnRefresh->Click();
  EXPECT_EQ(shell.scans - before, 1);
  // F5 that reaches a tree polls once.
  before = shell.scans;
  Key(form->TVDocs, VK_F5);
  EXPECT_EQ(shell.scans - before, 1);
}

TEST_F(Trees, DeleteKeyRemovesNodesOfThatTreeOnly) {
  Start(stored);
  shell.AddPage("http://www.例子.com/新闻/1.html", "新闻一");
  shell.AddPage("http://www.例子.com/新闻/2.html", "新闻二");
  const std::string programs = Dump(form->TVApp), files = Dump(form->TVPath);
  const std::string settings = ReadFileBytes(dir.File(SettingsFileName));
  ShowDocPage(3);

  // Two children selected with Ctrl: both go, their group stays.
  zl::TreeView* t = form->TVDoc;
  t->Select(Find(t, "新闻一"));
  t->Select(Find(t, "新闻二"), zl::ssCtrl);
  ASSERT_EQ(t->SelectionCount(), 2);
  Key(t, VK_DELETE);
  EXPECT_EQ(Dump(t), "www.例子.com");
  // A known page is not filed again by a poll, so its node stays away.
  form->MnRefresh->Click();
  EXPECT_EQ(Dump(t), "www.例子.com");

  // A group with one of its children selected as well: the group goes, with all below it.
  ShowDocPage(0);
  t = form->TVDocs;
  t->Select(Find(t, "www.例子.com"));
  t->Select(Find(t, "新闻二"), zl::ssCtrl);
  t->Select(Find(t, "记事本"), zl::ssCtrl);
  Key(t, VK_DELETE);
  EXPECT_EQ(FindOrNull(t, "新闻一"), nullptr);
  EXPECT_EQ(FindOrNull(t, "记事本"), nullptr);
  EXPECT_NE(FindOrNull(t, "丢失的程序"), nullptr);

  // The history, the other trees and the settings file are as they were.
  EXPECT_EQ(Docs.size(), 6u);
  EXPECT_EQ(Dump(form->TVApp), programs);
  EXPECT_EQ(Dump(form->TVPath), files);
  EXPECT_EQ(ReadFileBytes(dir.File(SettingsFileName)), settings);

  // A Delete in a tree of another page removes from the tree that has the key.
  ShowDocPage(1);
  form->TVPath->SetSelected(Find(form->TVPath, folder));
  WORD del = VK_DELETE;
  form->TVPathKeyDown(form->TVPath, del, 0);
  EXPECT_EQ(Dump(form->TVPath), GroupOfFiles() + "{" + report + "}");
  EXPECT_EQ(Dump(form->TVApp), "丢失的程序 | 记事本");
}

TEST_F(Trees, DeletingOneDocumentRebuildsEveryTreeFromTheRest) {
  Start(stored);
  ShowDocPage(3);
  form->TVDoc->SetSelected(Find(form->TVDoc, "新闻二"));
  Key(form->TVDoc, VK_DELETE);  // comes back with the rebuild
  ASSERT_TRUE(DiskSettings().SectionExists("docs"));

  // The program's node is the selected node of the current tree, then "删除所选(&D)".
  ShowDocPage(1);
  form->TVApp->SetSelected(Find(form->TVApp, "记事本"));
  form->MnDeleteSelected->Click();

  ASSERT_EQ(Docs.size(), 5u);
  std::vector<Stored> rest = stored;
  rest.erase(rest.begin() + 2);
  for (size_t i = 0; i < rest.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Docs[i].Path, rest[i].path);
    EXPECT_EQ(Docs[i].Name, rest[i].name);
    EXPECT_EQ(Docs[i].Date, rest[i].date);
    EXPECT_EQ(Docs[i].DocType, rest[i].type);
  }
  const std::string files = GroupOfFiles();
  EXPECT_EQ(DumpAll(),
            "丢失的程序 | " + files + "{" + report + " | " + folder + "} | www.例子.com{新闻一 | 新闻二} / "
            "丢失的程序 / " + files + "{" + report + " | " + folder + "} / www.例子.com{新闻一 | 新闻二}");
  for (zl::TreeView* t : {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc}) ExpectNodesNameTheirDocuments(t);

  // The file holds the rest of the history at once, numbered and keyed as the shutdown
  // save writes it; the rest of the file stays.
  auto expectStored = [&](const std::vector<Stored>& docs) {
    zl::IniFile disk = DiskSettings();
    EXPECT_FALSE(disk.ReadBool("default", "CbRefresh", true));
    EXPECT_EQ(disk.ReadSection("docs").size(), docs.size() * 5);
    for (size_t i = 0; i < docs.size(); ++i) {
      const std::string n = std::to_string(i);
      SCOPED_TRACE(n);
      EXPECT_EQ(disk.ReadString("docs", "path" + n, ""), docs[i].path);
      EXPECT_EQ(disk.ReadString("docs", "name" + n, ""), docs[i].name);
      EXPECT_EQ(disk.ReadString("docs", "date" + n, ""), docs[i].date);
      EXPECT_EQ(disk.ReadInteger("docs", "doctype" + n, 0), docs[i].type);
      EXPECT_EQ(disk.ReadString("docs", "selected" + n, ""), "0");
    }
  };
  expectStored(rest);
  EXPECT_TRUE(form->TimerCheckDocs->Enabled());

  // Every later removal writes again, down to the last, which leaves [docs] empty.
  for (int i = 4; i >= 0; --i) {
    form->DeleteSelectDocs(i);
    rest.pop_back();
    expectStored(rest);
  }
  EXPECT_TRUE(Docs.empty());
  EXPECT_EQ(DumpAll(), " /  /  / ");
}

TEST_F(Trees, IndexesOutsideTheHistoryChangeNothing) {
  Start(stored);
  const std::string trees = DumpAll();
  form->TimerCheckDocs->SetEnabled(false);
  for (int index : {-1, 6, 1000}) form->DeleteSelectDocs(index);
  EXPECT_EQ(Docs.size(), 6u);
  EXPECT_EQ(DumpAll(), trees);
  EXPECT_TRUE(DiskSettings().SectionExists("docs"));
  EXPECT_FALSE(form->TimerCheckDocs->Enabled());

  // A node whose payload names no document (stale, or never filed): nothing reads past
  // the history, nothing opens, the menu hides the folder item, nothing is removed.
  ShowDocPage(3);
  zl::TreeNode* stale = form->TVDoc->Items().AddChild(nullptr, "旧节点");
  stale->Data = NewNodeData(99);
  zl::TreeNode* bare = form->TVDoc->Items().AddChild(nullptr, "无数据");
  for (zl::TreeNode* n : {stale, bare}) {
    SCOPED_TRACE(n->Text());
    form->PnlHint->SetCaption("before");
    form->TVDoc->SetSelected(n);
    Key(form->TVDoc, VK_RETURN);
    DoubleClick(form->TVDoc, n);
    form->MnOpenDIr->Visible = true;
    form->PmDocTree->OnPopup(form->PmDocTree);
    EXPECT_FALSE(form->MnOpenDIr->Visible);
    form->MnOpenDIrClick(form->MnOpenDIr);
    form->MnDeleteSelected->Click();
    EXPECT_EQ(form->NodeHintText(n), "");
    MouseMove(form->TVDoc, Centre(n));
    EXPECT_EQ(form->PnlHint->Caption(), "before");
  }
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(Docs.size(), 6u);
}

// A settings file that could not be read at start never had its history loaded: a
// removal must not write the run's memory over it.
TEST_F(Trees, RemovalLeavesAnUnreadSettingsFileAlone) {
  const std::string file = dir.File(SettingsFileName);
  const std::string kept = Lines({"[docs]", "path0=http://keep/me", "name0=保留", "doctype0=1"});
  WriteFileBytes(file, kept);
  form = new TFrmMain(nullptr);
  RecentBox = new zl::ListBox(form);
  RenewList(RecentList);
  RenewList(RunList);
  {
    HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    form->LoadSettings();
    CloseHandle(lock);
  }
  ASSERT_TRUE(Docs.empty());
  form->AddDoc("http://new/a", "甲", false, "");
  form->AddDoc("http://new/b", "乙", false, "");
  form->DeleteSelectDocs(0);
  ASSERT_EQ(Docs.size(), 1u);
  EXPECT_EQ(ReadFileBytes(file), kept);
  form->DeleteAllDocs();
  EXPECT_TRUE(Docs.empty());
  EXPECT_EQ(ReadFileBytes(file), kept);
}

TEST_F(Trees, DeleteAllFromTheMenuOrTheButton) {
  for (const char* trigger : {"menu", "button"}) {
    SCOPED_TRACE(trigger);
    Start(stored);
    ASSERT_GT(RecentList->Count(), 0);
    form->TimerCheckDocs->SetEnabled(false);
    zl::test::ScriptedDialogs dialogs;  // nothing is asked
    if (std::string(trigger) == "menu") {
      form->MnDeleteAllDocs->Click();
    } else {
      ShowDocPage(0);
      form->TVControl->SetActivePageIndex(3);
      Pump();
      RECT r;
      GetClientRect(form->BtnQXDeleteAllDocs->Handle(), &r);
      LeftClick(form->BtnQXDeleteAllDocs, POINT{r.right / 2, r.bottom / 2});
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(Docs.empty());
    EXPECT_EQ(DumpAll(), " /  /  / ");
    EXPECT_EQ(RecentList->Count(), 0);
    EXPECT_EQ(RecentBox->Items().Count(), 0);
    EXPECT_FALSE(DiskSettings().SectionExists("docs"));
    EXPECT_TRUE(form->TimerCheckDocs->Enabled());  // on, though the refresh option is off
    // The favourites are never touched.
    ASSERT_NE(FavList, nullptr);
    EXPECT_EQ(FavList->Lines(), std::vector<std::string>{"C:\\fav.txt*|*收藏一"});
    delete form;
    form = nullptr;
    RecentBox = nullptr;
    ResetDocumentLists();
  }
}

// The menu's OnPopup for the selected node of the current tree (a person's right click
// and keys: input_trees_test).
TEST_F(Trees, TheMenuOffersTheFolderOnlyForPrograms) {
  Start(stored);
  zl::TreeView* trees[] = {form->TVDocs, form->TVApp, form->TVPath, form->TVDoc};
  struct Case { int page; std::string node; bool folderItem; } cases[] = {
      {0, "记事本", true}, {0, "丢失的程序", true}, {0, "新闻一", false}, {0, "www.例子.com", false},
      {1, "记事本", true}, {2, folder, false}, {2, GroupOfFiles(), false}, {3, "新闻二", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + c.node);
    ShowDocPage(c.page);
    zl::TreeView* t = trees[c.page];
    t->SetSelected(Find(t, c.node));
    form->MnOpenDIr->Visible = !c.folderItem;
    form->PmDocTree->OnPopup(form->PmDocTree);
    EXPECT_EQ(form->MnOpenDIr->Visible, c.folderItem);
    for (zl::MenuItem* other : {form->MyMyLove, form->MnAddToRunList, form->MnExpandAll, form->MnRefresh,
                                form->MnDeleteAllDocs, form->MnDeleteSelected})
      EXPECT_TRUE(other->Visible);
  }
  ShowDocPage(1);
  zl::TreeNode* chosen = Find(form->TVApp, "丢失的程序");

  // "打开所在的文件夹" opens the program's folder, records nothing; a missing folder opens
  // nothing and says nothing.
  zl::test::ScriptedDialogs dialogs;
  form->TVApp->SetSelected(Find(form->TVApp, "记事本"));
  RecentList->Clear();
  form->MnOpenDIrClick(form->MnOpenDIr);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].file, SystemFolder());
  EXPECT_EQ(form->CurPath, notepad);
  EXPECT_EQ(form->PnlHint->Caption(), notepad);
  form->TVApp->SetSelected(chosen);
  form->MnOpenDIrClick(form->MnOpenDIr);
  EXPECT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(form->CurPath, "C:\\no\\such\\tool.exe");
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(RecentList->Count(), 0);
}

TEST_F(Trees, ExpandAllTogglesTheTreesWithGroups) {
  Start(stored);
  // How many groups are open, and how many there are.
  auto expanded = [](zl::TreeView* t) {
    int open = 0, groups = 0;
    for (zl::TreeNode* n = t->Items().GetFirstNode(); n; n = n->GetNextSibling())
      if (n->HasChildren()) ++groups, open += n->Expanded() ? 1 : 0;
    return std::to_string(open) + "/" + std::to_string(groups);
  };
  for (zl::TreeView* t : {form->TVDocs, form->TVPath, form->TVDoc}) t->FullCollapse();
  form->MnExpandAll->Click();
  EXPECT_TRUE(form->MnExpandAll->Checked);
  EXPECT_EQ(expanded(form->TVDocs), "2/2");
  EXPECT_EQ(expanded(form->TVPath), "1/1");
  EXPECT_EQ(expanded(form->TVDoc), "1/1");
  form->MnExpandAll->Click();
  EXPECT_FALSE(form->MnExpandAll->Checked);
  for (zl::TreeView* t : {form->TVDocs, form->TVPath, form->TVDoc}) EXPECT_EQ(expanded(t).substr(0, 2), "0/");
}

TEST_F(Trees, HoveringShowsTheNodesLocation) {
  Start(stored);
  ShowDocPage(0);
  zl::TreeView* t = form->TVDocs;
  t->FullExpand();
  Pump();
  EXPECT_EQ(t->Hint(), "鼠标右键有更多功能");

  zl::TreeNode* page = Find(t, "新闻一");
  zl::TreeNode* file = Find(t, report);
  zl::TreeNode* program = Find(t, "记事本");
  struct Step { const char* what; zl::TreeNode* node; POINT at; std::string shown; } steps[] = {
      {"onto a page", page, Centre(page), "http://www.例子.com/新闻/1.html"},
      {"within the same node", page, POINT{Centre(page).x + 3, Centre(page).y}, "http://www.例子.com/新闻/1.html"},
      {"empty space", page, BelowTheRows(t), "http://www.例子.com/新闻/1.html"},
      {"a file: its path", file, Centre(file), report},
      {"a program: its executable", program, Centre(program), notepad},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    MouseMove(t, s.at);
    EXPECT_EQ(form->HintNode, s.node);
    EXPECT_EQ(t->Hint(), s.shown);
    EXPECT_EQ(form->PnlHint->Caption(), s.shown);
  }
  // Within the same node the location line is not written again.
  form->PnlHint->SetCaption("");
  MouseMove(t, Centre(program));
  EXPECT_EQ(form->PnlHint->Caption(), "");
  // The blank right part of another node's row leaves the hint as it was.
  RECT row = page->DisplayRect(false);
  MouseMove(t, POINT{row.right - 5, (row.top + row.bottom) / 2});
  EXPECT_EQ(form->HintNode, program);
  EXPECT_EQ(t->Hint(), notepad);

  // Resting on the node, the mouse brings up the tree's tooltip with that location
  // after the hint delay.
  zl::Tooltips* tips = zl::Tooltips::Of(*form, false);
  ASSERT_NE(tips, nullptr);
  SetForegroundWindow(form->Handle());
  SetActiveWindow(form->Handle());
  POINT screen = Centre(program);
  ClientToScreen(t->Handle(), &screen);
  SetCursorPos(screen.x, screen.y);
  MouseMove(t, Centre(program));
  Sleep(100);
  MouseMove(t, Centre(program));
  bool shown = false;
  for (int i = 0; i < 60 && !shown; ++i) {
    Sleep(50);
    Pump();
    shown = IsWindowVisible(tips->Handle()) != FALSE;
  }
  EXPECT_TRUE(shown) << "no tooltip over the node";
  EXPECT_EQ(tips->ToolText(t), notepad);
  SetCursorPos(0, 0);
  zl::Tooltips::CancelHint();

  // Once the node it names is gone, a node made later is hovered afresh, even at the
  // same address.
  form->DeleteSelectDocs(0);
  zl::TreeNode* again = Find(t, "记事本");
  MouseMove(t, Centre(again));
  EXPECT_EQ(form->HintNode, again);
  EXPECT_EQ(form->PnlHint->Caption(), notepad);
}

// The tab rows show their strip pictures from the control's corner, whichever tab is
// active; the tabs are where the labels of the pictures are.
TEST_F(Trees, TabRowsShowTheirPictures) {
  Start(stored);
  struct Row { zl::PageControl* pc; zl::Bitmap* strip; } rows[] = {
      {form->TVControl, form->ToolButtonsBmp}, {form->TVAllDocs, form->MonitorBtnBmp}};
  form->TVControl->SetActivePageIndex(0);
  for (const Row& r : rows) {
    ASSERT_FALSE(r.strip->Empty());
    // The picture's own pixels, read first: a bitmap can be selected into one DC only, and
    // the control has to select it to paint.
    const int rowHeight = std::min(r.pc->TabRowHeight(), r.strip->Height());
    std::vector<std::pair<POINT, COLORREF>> expected;
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, r.strip->Handle());
    for (int y = 1; y < rowHeight - 1; y += 3)
      for (int x = 1; x < r.strip->Width() - 1; x += 7) expected.push_back({POINT{x, y}, GetPixel(mem, x, y)});
    SelectObject(mem, old);
    DeleteDC(mem);
    for (int active : {0, 3, 5}) {
      SCOPED_TRACE(r.pc->Name + " " + std::to_string(active));
      r.pc->SetActivePageIndex(active);
      Pump();
      zltest::Capture shot(r.pc);
      size_t same = 0;
      for (const auto& [pt, colour] : expected) same += shot.At(pt.x, pt.y) == colour ? 1 : 0;
      EXPECT_EQ(same, expected.size());
    }
  }

  // For a person to look at: the window as the screen shows it, on the documents page
  // and on the settings page.
  const char* shots = std::getenv("ZL_SHOT_DIR");
  if (!shots) return;
  for (int page : {0, 3}) {
    form->TVControl->SetActivePageIndex(page);
    form->TVAllDocs->SetActivePageIndex(0);
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (int i = 0; i < 10; ++i) {
      Pump();
      Sleep(20);
    }
    const std::string path = std::string(shots) + "/trees_page" + std::to_string(page) + ".bmp";
    EXPECT_TRUE(zltest::SaveScreenOfWindow(form->Handle(), path)) << path;
  }
}

}  // namespace
