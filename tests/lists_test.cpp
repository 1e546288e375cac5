// The favourites and the start list of the real main window, built from its layout, with
// the program folder in a folder of the test's own: adding from a document tree, from
// the edit bar and by dropping files; opening, updating and deleting by focus and by
// selection; removing favourites whose files are gone; the edit bar's two switches; the
// hover hint. Every string list must stay paired with its list box throughout.
#include <gtest/gtest.h>

#include <memory>

#include "support/MainWindowHarness.h"

#include <windows.h>

#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/DropFilesTarget.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"
#include "support/DropHandle.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

using zltest::TempDir;
using zltest::WriteFileBytes;

namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const std::unique_ptr<zl::StringList>& list) { return list ? list->Lines() : Lines{}; }

// Item k of the box shows the name of line k, and there are as many items as lines.
void ExpectPaired(const std::unique_ptr<zl::StringList>& list, const zl::ListBox* box) {
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(box->Items().Count(), list->Count());
  for (int k = 0; k < list->Count(); ++k) EXPECT_EQ(box->Items()[k], ListLineCaption((*list)[k])) << "entry " << k;
}

LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }

class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<zltest::MainWindowHarness>();
    form = window->form;
    form->LoadFavList();
    form->DropTarget = new TDropFilesTarget(form);
    form->DropTarget->OnDropFiles = [this](zl::Component* s, TDropFilesInfo& info) { form->FavDropFiles(s, info); };
    form->DropTarget->SetTargetControl(form->LbMyLove);
    form->TVControl->SetActivePageIndex(1);
    form->HandleNeeded();  // windows, but not shown: nothing here needs the foreground
  }
  void TearDown() override {
    window.reset();
  }

  // Favourites given as lines, the first on top, as the favourites file would load them.
  void Favourites(const Lines& lines) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      FavList->Insert(0, *it);
      form->LbMyLove->Items().Insert(0, ListLineCaption(*it));
    }
  }
  // Focus on one item, the selection on others.
  void FocusAndSelect(int focus, const std::vector<int>& selected) {
    zl::ListBox* box = form->LbMyLove;
    box->ClearSelection();
    for (int i : selected) box->SetSelected(i, true);
    box->SetItemIndex(focus);
  }
  POINT ItemCentre(int i) {
    RECT r = form->LbMyLove->ItemRect(i);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  LRESULT Send(UINT msg, WPARAM w, LPARAM l) { return SendMessageA(form->LbMyLove->Handle(), msg, w, l); }
  void Key(WORD key) { Send(WM_KEYDOWN, key, 0); }

  // A file of the test folder, made now.
  std::string MakeFile(const std::string& name) {
    WriteFileBytes(window->dir.File(name), "x");
    return window->dir.File(name);
  }

  std::unique_ptr<zltest::MainWindowHarness> window;
  TFrmMain* form = nullptr;
  zl::test::ScriptedDialogs dialogs;
};

// ---- Adding -----------------------------------------------------------------------------

TEST_F(Lists, TheSelectedTreeDocumentGoesToTheTopOfTheFavouritesOrTheStartList) {
  Docs = {TMyDoc{"C:\\Data", "C:\\Data\\a.txt", "C:\\Data\\a.txt", false, 3, "2024-01-01"},
          TMyDoc{"C:\\Data", "C:\\Data\\报告.txt", "C:\\Data\\报告.txt", false, 3, "2024-01-02"}};
  zl::TreeView* tree = form->TVDocs;
  zl::TreeNode* group = tree->Items().AddChild(nullptr, "C:\\Data");
  group->Data = NewNodeData(0);
  zl::TreeNode* doc = tree->Items().AddChild(group, "我的报告");
  doc->Data = NewNodeData(1);
  form->TVAllDocs->SetActivePageIndex(0);
  ASSERT_EQ(form->CurrentDocTree(), tree) << "page 0 of TVAllDocs holds TVDocs";

  tree->Select(doc);
  form->MyMyLoveClick(form->MyMyLove);
  form->MyMyLoveClick(form->MyMyLove);  // a second time gives a second entry
  form->MnAddToRunListClick(form->MnAddToRunList);
  tree->Select(group);
  form->MyMyLoveClick(form->MyMyLove);  // a group: its first document's path, its caption
  EXPECT_EQ(LinesOf(FavList), (Lines{"C:\\Data\\a.txt*|*C:\\Data", "C:\\Data\\报告.txt*|*我的报告",
                                     "C:\\Data\\报告.txt*|*我的报告"}));
  EXPECT_EQ(LinesOf(RunList), (Lines{"C:\\Data\\报告.txt*|*我的报告"}));
  ExpectPaired(FavList, form->LbMyLove);
  ExpectPaired(RunList, form->LbAutoRun);

  // The menu of the favourites adds the tree's document too, not the focused favourite.
  form->LbMyLove->SetItemIndex(0);
  form->MnAddToRunListClick(form->MnQXAddToRun);
  EXPECT_EQ((*RunList)[0], "C:\\Data\\a.txt*|*C:\\Data");

  // On the pages of the browser's folders there is no document tree: nothing is added.
  for (int page : {4, 5}) {
    form->TVAllDocs->SetActivePageIndex(page);
    form->MyMyLoveClick(form->MyMyLove);
    form->MnAddToRunListClick(form->MnAddToRunList);
  }
  EXPECT_EQ(FavList->Count(), 3);
  EXPECT_EQ(RunList->Count(), 2);

  // A node whose payload names no document of the history adds nothing.
  form->TVAllDocs->SetActivePageIndex(0);
  zl::TreeNode* stale = tree->Items().AddChild(nullptr, "旧的");
  stale->Data = NewNodeData(7);
  tree->Select(stale);
  form->MyMyLoveClick(form->MyMyLove);
  EXPECT_EQ(FavList->Count(), 3);
}

TEST_F(Lists, FileLocationsLoseTheirPrefixAndFavouritesTurnTheirSlashes) {
  struct Case {
    std::string given, favourite, startList;
  };
  const Case cases[] = {
      {"file:///C:/a/b.txt", "C:\\a\\b.txt", "C:/a/b.txt"},
      {"前面file:///C:/a/b.txt", "C:\\a\\b.txt", "C:/a/b.txt"},  // text before the prefix goes too
      {"FILE:///C:/a", "FILE:///C:/a", "FILE:///C:/a"},         // only the prefix in small letters
      {"http://www.a.com/x/y.html", "http://www.a.com/x/y.html", "http://www.a.com/x/y.html"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    form->AddMyLove(c.given, c.given);
    form->AddMyRun(c.given, c.given);
    EXPECT_EQ((*FavList)[0], c.favourite + "*|*" + c.favourite) << c.given;
    EXPECT_EQ(form->LbMyLove->Items()[0], c.favourite) << c.given;
    EXPECT_EQ((*RunList)[0], c.startList + "*|*" + c.startList) << c.given;
  }
  ExpectPaired(FavList, form->LbMyLove);
  ExpectPaired(RunList, form->LbAutoRun);
}

TEST_F(Lists, LineBreaksInATitleNeverSplitAnEntry) {
  const std::string title = "第一行\r\n第二行\t完";
  const std::string oneLine = "第一行  第二行 完";
  form->AddMyLove("C:\\a.txt", title);
  form->AddMyRun("C:\\a.txt", title);
  form->EdtNewFavDisplay->SetText(title);
  form->EdtNewFavPath->SetText("C:\\b\r\n.txt");
  form->BtnQXAddToFavClick(form->BtnQXAddToFav);
  EXPECT_EQ(LinesOf(FavList), (Lines{"C:\\b  .txt*|*" + oneLine, "C:\\a.txt*|*" + oneLine}));
  EXPECT_EQ(LinesOf(RunList), (Lines{"C:\\a.txt*|*" + oneLine}));
  EXPECT_EQ(form->LbMyLove->Items()[0], oneLine);

  form->LbMyLove->SetItemIndex(1);
  form->BtnQXUpdateFavClick(form->BtnQXUpdateFav);
  EXPECT_EQ((*FavList)[1], "C:\\b  .txt*|*" + oneLine);

  // Saved and loaded again, each entry is still one line with its own name.
  ASSERT_TRUE(FavList->SaveToFile(FavPath));
  form->LoadFavList();
  EXPECT_EQ(FavList->Count(), 2);
  ExpectPaired(FavList, form->LbMyLove);
}

// ---- The edit bar -----------------------------------------------------------------------

TEST_F(Lists, TheEditBarAddsAndUpdatesTheFocusedFavourite) {
  Favourites({"C:\\1.txt*|*一", "C:\\2.txt*|*二", "C:\\3.txt*|*三"});

  // A click fills the bar from the focused favourite, whether it is selected or not.
  FocusAndSelect(2, {0});
  form->LbMyLoveClick(form->LbMyLove);
  EXPECT_EQ(form->EdtNewFavDisplay->Text(), "三");
  EXPECT_EQ(form->EdtNewFavPath->Text(), "C:\\3.txt");

  form->EdtNewFavDisplay->SetText("  新三 ");
  form->EdtNewFavPath->SetText(" D:\\3.txt ");
  form->BtnQXUpdateFavClick(form->BtnQXUpdateFav);
  EXPECT_EQ(LinesOf(FavList), (Lines{"C:\\1.txt*|*一", "C:\\2.txt*|*二", "D:\\3.txt*|*新三"}));

  // Adding puts the trimmed texts on top, "file:///" and all; the bar keeps its texts.
  form->EdtNewFavDisplay->SetText("网页");
  form->EdtNewFavPath->SetText("file:///C:/w.html");
  form->BtnQXAddToFavClick(form->BtnQXAddToFav);
  EXPECT_EQ((*FavList)[0], "file:///C:/w.html*|*网页");
  EXPECT_EQ(form->EdtNewFavPath->Text(), "file:///C:/w.html");

  // Blank edits add an empty entry.
  form->EdtNewFavDisplay->SetText(" ");
  form->EdtNewFavPath->SetText("");
  form->BtnQXAddToFavClick(form->BtnQXAddToFav);
  EXPECT_EQ((*FavList)[0], "*|*");
  EXPECT_EQ(form->LbMyLove->Items()[0], "");
  ExpectPaired(FavList, form->LbMyLove);

  // "New" empties the bar; "update" fills it from the focused favourite again.
  form->MnNewToFavClick(form->MnNewToFav);
  EXPECT_EQ(form->EdtNewFavDisplay->Text(), "");
  EXPECT_EQ(form->EdtNewFavPath->Text(), "");
  FocusAndSelect(3, {});
  form->MnUpdateFavClick(form->MnUpdateFav);
  EXPECT_EQ(form->EdtNewFavDisplay->Text(), "二");
  EXPECT_EQ(form->EdtNewFavPath->Text(), "C:\\2.txt");
}

TEST_F(Lists, WithNoFavouritesTheEditBarChangesNothing) {
  form->EdtNewFavDisplay->SetText("名");
  form->EdtNewFavPath->SetText("C:\\x");
  form->LbMyLoveClick(form->LbMyLove);
  form->MnUpdateFavClick(form->MnUpdateFav);
  form->BtnQXUpdateFavClick(form->BtnQXUpdateFav);
  EXPECT_EQ(FavList->Count(), 0);
  EXPECT_EQ(form->LbMyLove->Items().Count(), 0);
  EXPECT_EQ(form->EdtNewFavDisplay->Text(), "名");
  EXPECT_TRUE(form->PnlNewFav->Visible());
}

TEST_F(Lists, TheMenuTickAndTheCheckBoxShowAndHideTheEditBar) {
  // The layout's state: hidden, unticked, unchecked.
  ASSERT_FALSE(form->PnlNewFav->Visible());
  ASSERT_FALSE(form->MnShowFavEdit->Checked);
  ASSERT_FALSE(form->CbFavEdit->Checked());

  struct Step {
    const char* what;
    void (*act)(TFrmMain&);
    bool shown, ticked, checked;
  };
  const Step steps[] = {
      {"menu item", [](TFrmMain& f) { f.MnShowFavEdit->Click(); }, true, true, true},
      {"menu item again", [](TFrmMain& f) { f.MnShowFavEdit->Click(); }, false, false, false},
      {"check box", [](TFrmMain& f) { f.CbFavEdit->SetChecked(true); }, true, true, true},
      {"check box off", [](TFrmMain& f) { f.CbFavEdit->SetChecked(false); }, false, false, false},
      // "New" and "update" show the bar and tick the item but leave the box alone.
      {"new", [](TFrmMain& f) { f.MnNewToFav->Click(); }, true, true, false},
      {"menu item after new", [](TFrmMain& f) { f.MnShowFavEdit->Click(); }, false, false, false},
      {"update", [](TFrmMain& f) { f.MnUpdateFav->Click(); }, true, true, false},
      {"cancel", [](TFrmMain& f) { f.BtnCancelNewFavClick(nullptr); }, false, false, false},
  };
  for (const Step& s : steps) {
    s.act(*form);
    EXPECT_EQ(form->PnlNewFav->Visible(), s.shown) << s.what;
    EXPECT_EQ(form->MnShowFavEdit->Checked, s.ticked) << s.what;
    EXPECT_EQ(form->CbFavEdit->Checked(), s.checked) << s.what;
  }
  // Only the cancel tells the user where the bar went.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "ShowMessage");
  EXPECT_EQ(dialogs.shown[0].text, FavEditHiddenNotice);
}

// ---- Opening and deleting ---------------------------------------------------------------

TEST_F(Lists, OpeningTakesTheFocusedFavouriteNotTheSelectedOnes) {
  const std::string one = MakeFile("一.txt"), two = MakeFile("二.txt");
  Favourites({one + "*|*一", two + "*|*二", "file:///C:/dir/三.txt*|*三"});
  zl::test::RecordingLauncher launcher;

  struct Case {
    const char* how;
    int focus;
    std::string opened;
  };
  const Case cases[] = {{"Enter", 1, two}, {"double click", 0, one}, {"menu", 2, "C:\\dir\\三.txt"}};
  for (const Case& c : cases) {
    FocusAndSelect(c.focus, {(c.focus + 1) % 3});
    const size_t before = launcher.calls.size();
    if (std::string(c.how) == "Enter") Key(VK_RETURN);
    else if (std::string(c.how) == "double click") Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(ItemCentre(c.focus)));
    else form->MnOpenMyFavDoc->Click();
    ASSERT_EQ(launcher.calls.size(), before + 1) << c.how;
    EXPECT_EQ(launcher.calls.back().file, c.opened) << c.how;
    EXPECT_EQ(form->LbMyLove->SelCount(), 1) << c.how << ": opening leaves the selection alone";
  }
  // Each opening went to the top of the recent list; the favourites did not change.
  EXPECT_EQ(LinesOf(RecentList), (Lines{"C:\\dir\\三.txt*|*三", one + "*|*一", two + "*|*二"}));
  EXPECT_EQ(RecentBox->Items().Count(), 3);
  EXPECT_EQ(FavList->Count(), 3);
}

TEST_F(Lists, DeletingRemovesTheSelectedFavouritesAndKeepsThePairs) {
  Favourites({"C:\\0*|*零", "C:\\1*|*一", "C:\\2*|*二", "C:\\3*|*三", "C:\\4*|*四"});
  // Focus on an entry that is not selected: it stays.
  FocusAndSelect(2, {0, 3, 4});
  Key(VK_DELETE);
  EXPECT_EQ(LinesOf(FavList), (Lines{"C:\\1*|*一", "C:\\2*|*二"}));
  ExpectPaired(FavList, form->LbMyLove);

  // Nothing selected: nothing goes.
  FocusAndSelect(0, {});
  form->MyDeleteFav->Click();
  EXPECT_EQ(FavList->Count(), 2);
  FocusAndSelect(0, {1});
  form->MyDeleteFav->Click();
  EXPECT_EQ(LinesOf(FavList), (Lines{"C:\\1*|*一"}));
  ExpectPaired(FavList, form->LbMyLove);
}

// Only local files and folders that are gone go, judged by the place opening would
// open; addresses of any scheme, the shell's own places and lines that are no entries
// stay.
TEST_F(Lists, FavouritesWhoseFilesAreGoneAreRemoved) {
  const std::string a = MakeFile("a.txt"), b = MakeFile("b.txt"), c = MakeFile("c.txt"), d = MakeFile("d.txt");
  const std::string folder = window->dir.File("文件夹");
  CreateDirectoryA(folder.c_str(), nullptr);
  const auto fileUrl = [](const std::string& path) { return "file:///" + zl::ReplaceAll(path, "\\", "/"); };
  struct Entry {
    std::string line;
    bool stays;
  };
  const std::vector<Entry> entries = {
      {a + "*|*a", true},
      {b + "*|*b", false},
      {c + "*|*c", false},  // two gone side by side
      {"http://www.a.com/*|*网页", true},
      {"HTTPS://S.EXAMPLE/x*|*大写", true},
      {"ftp://f.example/pub/*|*ftp", true},
      {"mailto:someone@example.com*|*邮件", true},
      {"ms-settings:display*|*设置", true},
      {"res://ieframe.dll/x.htm*|*资源", true},
      {fileUrl(d) + "*|*编辑栏加的", true},  // typed in the edit bar: opens as d
      {fileUrl(b) + "*|*编辑栏加的已删", false},
      {d + "*|*d", true},
      {folder + "*|*文件夹", true},
      {folder + "\\不在了*|*不在的文件夹", false},
      {"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}*|*我的电脑", true},
      {"*|*桌面", true},
      {"*|*空", false},  // an empty path names nothing
      {"没有分隔", true},
  };
  Lines all, kept;
  for (const Entry& e : entries) {
    all.push_back(e.line);
    if (e.stays) kept.push_back(e.line);
  }
  Favourites(all);
  ASSERT_TRUE(DeleteFileA(b.c_str()));
  ASSERT_TRUE(DeleteFileA(c.c_str()));

  form->MnQXDeleteNotExistsDoc->Click();
  EXPECT_EQ(LinesOf(FavList), kept);
  ExpectPaired(FavList, form->LbMyLove);
}

TEST_F(Lists, TheHiddenStartListOpensDeletesAndShowsItsFolder) {
  const std::string file = MakeFile("开始.txt");
  RunList->Lines() = {file + "*|*开始", "C:/没有/这个/x.txt*|*无", file + "*|*二次"};
  for (const char* n : {"开始", "无", "二次"}) form->LbAutoRun->Items().Add(n);
  zl::test::RecordingLauncher launcher;

  form->LbAutoRun->SetItemIndex(0);
  form->N38Click(form->N38);
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].file, file);
  EXPECT_EQ((*RecentList)[0], file + "*|*开始");

  // The folder of the focused entry, not recorded as recent; a missing folder opens nothing.
  form->MnOpenDirInAutoRUnClick(form->MnOpenDirInAutoRUn);
  ASSERT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(launcher.calls[1].file, window->dir.Path());
  EXPECT_EQ(RecentList->Count(), 1);
  form->LbAutoRun->SetItemIndex(1);
  form->MnOpenDirInAutoRUnClick(form->MnOpenDirInAutoRUn);
  EXPECT_EQ(launcher.calls.size(), 2u);

  form->LbAutoRun->SetSelected(0, true);
  form->LbAutoRun->SetSelected(2, true);
  WORD del = VK_DELETE;
  form->LbAutoRunKeyDown(form->LbAutoRun, del, 0);
  EXPECT_EQ(LinesOf(RunList), (Lines{"C:/没有/这个/x.txt*|*无"}));
  ExpectPaired(RunList, form->LbAutoRun);
  form->LbAutoRun->SetSelected(0, true);
  form->N37Click(form->N37);
  EXPECT_EQ(RunList->Count(), 0);
  EXPECT_EQ(form->LbAutoRun->Items().Count(), 0);
}

// ---- Dropped files ----------------------------------------------------------------------

TEST_F(Lists, EveryDroppedFileBecomesAFavouriteNamedByItsPath) {
  Favourites({"C:\\旧*|*旧"});
  const Lines paths = {MakeFile("一.txt"), MakeFile("二.txt"), window->dir.File("")};
  HDROP drop = zltest::MakeDropHandle(paths, POINT{5, 5});
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(Send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0), 0);

  EXPECT_EQ(LinesOf(FavList), (Lines{paths[2] + "*|*" + paths[2], paths[1] + "*|*" + paths[1],
                                     paths[0] + "*|*" + paths[0], "C:\\旧*|*旧"}));
  ExpectPaired(FavList, form->LbMyLove);
  EXPECT_EQ(form->CurPath, paths[2]);
}

// ---- The pointer ------------------------------------------------------------------------

TEST_F(Lists, TheHoverHintShowsTheFavouriteUnderThePointer) {
  Favourites({"C:\\a.txt*|*甲", "file:///C:/b/c.txt*|*乙", "没有分隔的行"});
  struct Case {
    int item;
    std::string hint;
  };
  const Case cases[] = {
      {0, "所在路径『C:\\a.txt』 文档名称『甲』"},
      {1, "所在路径『C:/b/c.txt』 文档名称『乙』"},
      {2, "所在路径『没有分隔的行』"},
  };
  for (const Case& c : cases) {
    Send(WM_MOUSEMOVE, 0, At(ItemCentre(c.item)));
    EXPECT_EQ(form->PnlHint->Caption(), c.hint) << c.item;
  }
  // Below the last item the hint stays as it was.
  RECT last = form->LbMyLove->ItemRect(2);
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, last.bottom + 3));
  EXPECT_EQ(form->PnlHint->Caption(), cases[2].hint);
}

// The menu that follows acts on the clicked favourite: its commands on one entry take
// the focused item, deleting takes the selected ones.
TEST_F(Lists, ARightClickSelectsTheItemUnderThePointerAndMovesTheFocusThere) {
  const std::string files[] = {MakeFile("0.txt"), MakeFile("1.txt"), MakeFile("2.txt"), MakeFile("3.txt")};
  Favourites({files[0] + "*|*零", files[1] + "*|*一", files[2] + "*|*二", files[3] + "*|*三"});
  zl::test::RecordingLauncher launcher;
  FocusAndSelect(0, {0, 1, 3});
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(ItemCentre(2)));
  EXPECT_EQ(form->LbMyLove->SelCount(), 1);
  EXPECT_TRUE(form->LbMyLove->Selected(2));
  EXPECT_EQ(form->LbMyLove->ItemIndex(), 2);

  form->MnOpenMyFavDoc->Click();
  ASSERT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(launcher.calls[0].file, files[2]);
  form->MnUpdateFav->Click();
  EXPECT_EQ(form->EdtNewFavDisplay->Text(), "二");
  EXPECT_EQ(form->EdtNewFavPath->Text(), files[2]);

  // A left button changes nothing here (the list box itself handles it).
  RECT last = form->LbMyLove->ItemRect(3);
  form->LbMyLoveMouseDown(form->LbMyLove, zl::MouseButton::Left, 0, 5, last.bottom + 3);
  EXPECT_TRUE(form->LbMyLove->Selected(2));
  EXPECT_EQ(form->LbMyLove->ItemIndex(), 2);

  form->MyDeleteFav->Click();
  EXPECT_EQ(LinesOf(FavList), (Lines{files[0] + "*|*零", files[1] + "*|*一", files[3] + "*|*三"}));
  ExpectPaired(FavList, form->LbMyLove);

  // Below the last item: nothing stays selected, and the focus stays where it was.
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(ItemCentre(1)));
  last = form->LbMyLove->ItemRect(2);
  Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, last.bottom + 3));
  EXPECT_EQ(form->LbMyLove->SelCount(), 0);
  EXPECT_EQ(form->LbMyLove->ItemIndex(), 1);
  EXPECT_EQ(FavList->Count(), 3);
}

// ---- The History view -------------------------------------------------------------------

TEST_F(Lists, ADoubleClickInTheHistoryViewShowsTheItemsPath) {
  const std::string page = MakeFile("页面.url");
  form->SVIEHis->SetRoot(window->dir.Path());
  form->SVIEHisDblClick(form->SVIEHis);  // no item chosen: nothing to show
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_GT(form->SVIEHis->Count(), 0);
  form->SVIEHis->SetItemIndex(0);
  form->SVIEHisDblClick(form->SVIEHis);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, page);
}

}  // namespace
