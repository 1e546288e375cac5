// The re-open choice and the stored-documents dialog as forms: built from their tables
// with their faces and captions; the choice's buttons and keys and what it keeps between
// showings, also through its real modal loop; the stored-documents list with its ticks,
// select-all, double-click opening and the main window's "ask" option.
//
// Both dialogs on the screen, as a person sees them; with ZL_SHOT_DIR set, a picture of
// each is also written there (reopen_choice.bmp, stored_docs.bmp).
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/autorunDoc.h"
#include "dialogs/frmRunSet.h"
#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "support/Fakes.h"
#include "support/MainWindowHarness.h"
#include "support/ModalAnswer.h"
#include "support/Screenshot.h"

namespace {

using Lines = std::vector<std::string>;

void Pump() { zltest::PumpMessages(); }

void ShowAndSettle(zl::Form& f) {
  f.Show();
  SetForegroundWindow(f.Handle());
  RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (int i = 0; i < 10; ++i) {
    Pump();
    Sleep(20);
  }
}

// ---- The re-open choice -----------------------------------------------------------------

class ReopenChoice : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 936u);
    LoadUiTexts();
  }
  void TearDown() override {
    delete FrmAutoRunSet;
    LoadUiTexts();
  }
  // As the program's entry makes it: hidden, its OnCreate run.
  static TFrmAutoRunSet* Make() {
    auto* d = new TFrmAutoRunSet(nullptr);
    d->DoCreate();
    return d;
  }
  static bool Key(TFrmAutoRunSet& d, WPARAM key, UINT msg = WM_KEYDOWN) {
    MSG m{d.Handle(), msg, key, 0};
    return d.IsShortCut(m);
  }
};

TEST_F(ReopenChoice, BuiltFromItsTablesWithFacesAndTheLayoutsChoice) {
  TFrmAutoRunSet* d = Make();
  EXPECT_EQ(d, FrmAutoRunSet);
  EXPECT_TRUE(d->LayoutProblems.empty()) << testing::PrintToString(d->LayoutProblems);
  EXPECT_FALSE(d->Visible());
  EXPECT_EQ(d->Color(), RGB(245, 250, 254));
  EXPECT_EQ(d->PnlTop->Color(), RGB(245, 254, 250));
  EXPECT_EQ(d->Width(), 347);
  EXPECT_EQ(d->Height(), 230);
  EXPECT_EQ(d->RGRunSet->ItemIndex(), 2);
  for (zl::SpeedButton* b : {d->BtnConfirm, d->BtnClose}) {
    EXPECT_EQ(b->Glyph().Width(), 56) << b->Name;
    EXPECT_EQ(b->Glyph().Height(), 25) << b->Name;
  }
  EXPECT_FALSE(d->SpeedButton2->Visible());
}

TEST_F(ReopenChoice, CaptionsComeFromTheTextTable) {
  RunSetCaption = "选择 A";
  RunTypeCaption = "类型 B";
  RunTypeRecentText = "最近 C";
  RunTypeFavText = "收藏 D";
  RunTypeNoneText = "无 E";
  TFrmAutoRunSet* d = Make();
  EXPECT_EQ(d->Caption(), "选择 A");
  char title[64] = {};
  GetWindowTextA(d->Handle(), title, sizeof title);
  EXPECT_STREQ(title, "选择 A");
  EXPECT_EQ(d->RGRunSet->Caption(), "类型 B");
  EXPECT_EQ(d->RGRunSet->Items(), (Lines{"最近 C", "收藏 D", "无 E"}));
  EXPECT_EQ(d->RGRunSet->ItemIndex(), 2);
  // The real table says what the layout says.
  delete d;
  LoadUiTexts();
  d = Make();
  EXPECT_EQ(d->Caption(), "自动启动选择");
  EXPECT_EQ(d->RGRunSet->Caption(), "启动的类型");
  EXPECT_EQ(d->RGRunSet->Items(), (Lines{"最近打开的文档", "我的收藏夹", "不启动任何文档"}));
}

TEST_F(ReopenChoice, AnswersAndWhatTheDialogKeepsBetweenShowings) {
  Make();
  struct Step {
    const char* what;
    std::function<void(TFrmAutoRunSet&)> act;
    int answer;
    int chosenAfter;  // the radio item shown next time
  };
  const Step kSteps[] = {
      {"first showing, closed from the frame", [](TFrmAutoRunSet& d) { SendMessageA(d.Handle(), WM_CLOSE, 0, 0); }, 2, 2},
      {"recent, Enter", [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(0); EXPECT_TRUE(Key(d, VK_RETURN)); }, 0, 0},
      {"closed from the frame after a confirm: nothing", [](TFrmAutoRunSet& d) { SendMessageA(d.Handle(), WM_CLOSE, 0, 0); }, 2, 0},
      {"recent, Enter again", [](TFrmAutoRunSet& d) { EXPECT_TRUE(Key(d, VK_RETURN)); }, 0, 0},
      {"Alt+F4 alike", [](TFrmAutoRunSet& d) { SendMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, 2, 0},
      {"favourites, confirm button", [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(1); d.BtnConfirm->Click(); }, 1, 1},
      {"Escape", [](TFrmAutoRunSet& d) { EXPECT_TRUE(Key(d, VK_ESCAPE)); }, 2, 1},
      {"frame after Escape", [](TFrmAutoRunSet& d) { SendMessageA(d.Handle(), WM_CLOSE, 0, 0); }, 2, 1},
      {"recent, Enter with Alt held", [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(0); EXPECT_TRUE(Key(d, VK_RETURN, WM_SYSKEYDOWN)); }, 0, 0},
      {"close button with recent chosen", [](TFrmAutoRunSet& d) { d.BtnClose->Click(); }, 2, 0},
  };
  zltest::ModalAnswer answer(nullptr);
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    answer.Set([&](zl::Form& f) {
      ShowAndSettle(f);
      s.act(dynamic_cast<TFrmAutoRunSet&>(f));
      Pump();
      EXPECT_FALSE(f.Visible()) << "still open";
      f.Hide();
    });
    EXPECT_EQ(ChooseAutoRunType(nullptr), s.answer);
    EXPECT_EQ(FrmAutoRunSet->RGRunSet->ItemIndex(), s.chosenAfter);
  }
  // Other keys are left alone.
  EXPECT_FALSE(Key(*FrmAutoRunSet, 'A'));
  EXPECT_FALSE(Key(*FrmAutoRunSet, VK_SPACE));
}

TEST_F(ReopenChoice, TheRealModalLoopEndsOnEnter) {
  TFrmAutoRunSet* d = Make();
  d->RGRunSet->SetItemIndex(1);
  // The key goes through the message loop's key check; the close after it only ends a
  // loop that the key failed to end.
  PostMessageA(d->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageA(d->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ChooseAutoRunType(nullptr), TFrmAutoRunSet::RunFavourites);
  EXPECT_FALSE(d->Visible());
  Pump();
  // The close box next time: nothing, though favourites is still the chosen item.
  PostMessageA(d->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(ChooseAutoRunType(nullptr), TFrmAutoRunSet::RunNothing);
  EXPECT_EQ(d->RGRunSet->ItemIndex(), 1);
  Pump();
}

// From the main window's start button, which makes the choice its own.
TEST_F(ReopenChoice, MadeOnFirstUseWhenTheStartUpDidNotMakeIt) {
  zltest::MainWindowHarness h;
  ASSERT_EQ(FrmAutoRunSet, nullptr);
  zltest::ModalAnswer answer([](zl::Form& f) {
    auto& d = dynamic_cast<TFrmAutoRunSet&>(f);
    EXPECT_EQ(d.Caption(), RunSetCaption);
    d.RGRunSet->SetItemIndex(0);
    d.BtnConfirm->Click();
  });
  h.form->BtnQXStart->Click();
  EXPECT_EQ(answer.shown, 1);
  ASSERT_NE(FrmAutoRunSet, nullptr);
  EXPECT_EQ(FrmAutoRunSet->Owner(), h.form);
  EXPECT_EQ(FrmAutoRunSet->RGRunSet->ItemIndex(), 0) << "the answer is kept";
}

// ---- The stored-documents dialog --------------------------------------------------------

class StoredDocs : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 936u);
    form = h.form;
  }

  static void SetDocs(const std::vector<std::pair<std::string, bool>>& docs) {
    Docs.clear();
    for (const auto& [name, selected] : docs) {
      TMyDoc d;
      d.Name = name;
      d.Path = "C:\\docs\\" + name + ".txt";
      d.Selected = selected;
      Docs.push_back(d);
    }
  }
  static std::vector<bool> Ticks() {
    std::vector<bool> v;
    for (const TMyDoc& d : Docs) v.push_back(d.Selected);
    return v;
  }
  static Lines Listed(const TFrmAutorunDoc& d) {
    Lines v;
    for (int i = 0; i < d.LbSelectDoc->Items().Count(); ++i) v.push_back(d.LbSelectDoc->Items()[i]);
    return v;
  }
  static std::vector<bool> SelectedItems(const TFrmAutorunDoc& d) {
    std::vector<bool> v;
    for (int i = 0; i < d.LbSelectDoc->Items().Count(); ++i) v.push_back(d.LbSelectDoc->Selected(i));
    return v;
  }
  static POINT ItemCentre(TFrmAutorunDoc& d, int i) {
    RECT r = d.LbSelectDoc->ItemRect(i);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  // Opens the dialog from the settings page's button, as a user would, and runs `act` on
  // it while it shows.
  void ShowDialog(const std::function<void(TFrmAutorunDoc&)>& act) {
    zltest::ModalAnswer answer([&](zl::Form& f) {
      f.Show();
      Pump();
      act(dynamic_cast<TFrmAutorunDoc&>(f));
      Pump();
      f.Hide();
    });
    form->BtnQXAutoRunSet->Click();
    EXPECT_EQ(answer.shown, 1);
  }

  zltest::MainWindowHarness h;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launcher;
  zl::test::ScriptedDialogs dialogs;
};

TEST_F(StoredDocs, BuiltFromItsTables) {
  ShowDialog([](TFrmAutorunDoc& d) {
    EXPECT_TRUE(d.LayoutProblems.empty()) << testing::PrintToString(d.LayoutProblems);
    EXPECT_EQ(d.Owner(), FrmMain);
    EXPECT_EQ(d.Caption(), "文档自动启动");
    EXPECT_EQ(d.Color(), RGB(245, 250, 254));
    EXPECT_EQ(d.Width(), 423);
    EXPECT_EQ(d.Height(), 284);
    EXPECT_TRUE(d.LbSelectDoc->MultiSelect());
    EXPECT_EQ(d.LbSelectDoc->Color(), RGB(255, 255, 255));
    EXPECT_EQ(d.LbSelectDoc->ItemHeight(), 12);
    EXPECT_EQ(d.Label3->Font().Color, RGB(255, 0, 0));
    EXPECT_EQ(d.Label1->Caption(),
              "请选择一个或多个(按下『Ctrl』或『Shift』，鼠标选择)你希望打开的历史文档，单击按钮『确定』，软件将自动打开这些文档。 ");
    EXPECT_EQ(d.Label1->Width(), 366);
    EXPECT_LE(d.Label1->Top() + d.Label1->Height(), d.Panel3->Height()) << "the second line fits its bar";
    for (zl::SpeedButton* b : {d.BtnConfirm, d.SpeedButton2}) EXPECT_EQ(b->Glyph().Width(), 56) << b->Name;
    // The list fills what the two bars leave, inside its margins.
    EXPECT_EQ(d.Panel3->Height(), 33);
    EXPECT_EQ(d.Panel1->Height(), 46);
    EXPECT_EQ(d.LbSelectDoc->Left(), 5);
    EXPECT_EQ(d.LbSelectDoc->Width(), d.ClientWidth() - 10);
    EXPECT_EQ(d.LbSelectDoc->Height(), d.ClientHeight() - 33 - 46);
  });
}

TEST_F(StoredDocs, ListsTheHistoryWithItsTicksAndConfirmWritesThemBack) {
  SetDocs({{"甲", false}, {"乙", true}, {"丙", false}, {"丁", true}});
  ShowDialog([](TFrmAutorunDoc& d) {
    EXPECT_EQ(Listed(d), (Lines{"甲", "乙", "丙", "丁"}));
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(d.LbSelectDoc->ItemRect(1).top - d.LbSelectDoc->ItemRect(0).top, 12);
    d.LbSelectDoc->SetSelected(0, true);
    d.LbSelectDoc->SetSelected(3, false);
    // A poll adds to the history meanwhile: not listed, not touched.
    TMyDoc late;
    late.Name = "戊";
    late.Selected = true;
    Docs.push_back(late);
    d.BtnConfirm->Click();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false, false, true}));
  // Shown again: the stored ticks, and the new entry too.
  ShowDialog([](TFrmAutorunDoc& d) {
    EXPECT_EQ(Listed(d), (Lines{"甲", "乙", "丙", "丁", "戊"}));
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>{true, true, false, false, true}));
    d.SpeedButton2->Click();  // 取消: clears every listed tick
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false, false, false}));
  ShowDialog([](TFrmAutorunDoc& d) { EXPECT_EQ(SelectedItems(d), (std::vector<bool>(5, false))); });
}

TEST_F(StoredDocs, ClosingFromTheFrameStoresNothing) {
  SetDocs({{"a", true}, {"b", false}});
  ShowDialog([](TFrmAutorunDoc& d) {
    d.LbSelectDoc->SetSelected(0, false);
    d.LbSelectDoc->SetSelected(1, true);
    SendMessageA(d.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false}));
}

TEST_F(StoredDocs, EmptyHistory) {
  ShowDialog([&](TFrmAutorunDoc& d) {
    EXPECT_EQ(d.LbSelectDoc->Items().Count(), 0);
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 5));
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    d.BtnConfirm->Click();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_TRUE(launcher.calls.empty());
  ShowDialog([](TFrmAutorunDoc& d) {
    d.SpeedButton2->Click();
    EXPECT_FALSE(d.Visible());
  });
}

TEST_F(StoredDocs, SelectAllAndAClickOnANameAfterIt) {
  SetDocs({{"a", false}, {"b", true}, {"c", false}});
  ShowDialog([](TFrmAutorunDoc& d) {
    d.CbSelectAll->SetChecked(true);
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>(3, true)));
    // A user's click on one name: select-all goes off and takes every selection with it.
    const POINT p = ItemCentre(d, 1);
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    EXPECT_FALSE(d.CbSelectAll->Checked());
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>(3, false)));
    // Now a click selects as usual.
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>{false, true, false}));
    // Select-all by a click on the box itself, then off again.
    SendMessageA(d.Panel1->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(d.CbSelectAll->Handle()));
    EXPECT_TRUE(d.CbSelectAll->Checked());
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>(3, true)));
    d.CbSelectAll->SetChecked(false);
    EXPECT_EQ(SelectedItems(d), (std::vector<bool>(3, false)));
    d.CbSelectAll->SetChecked(true);
    d.BtnConfirm->Click();
  });
  EXPECT_EQ(Ticks(), (std::vector<bool>(3, true)));
  // The box keeps its tick between showings.
  ShowDialog([](TFrmAutorunDoc& d) { EXPECT_TRUE(d.CbSelectAll->Checked()); });
}

TEST_F(StoredDocs, DoubleClickOpensTheDocumentWithoutRecordingIt) {
  SetDocs({{"web", false}, {"gone", false}, {"here", false}});
  Docs[0].Path = "http://w.example/page";
  Docs[1].Path = "C:\\no such folder\\gone.txt";
  Docs[2].Path = h.dir.File("here.txt");
  zltest::WriteFileBytes(Docs[2].Path, "x");
  ShowDialog([](TFrmAutorunDoc& d) {
    for (int i : {0, 1, 2}) {
      const POINT p = ItemCentre(d, i);
      SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
      SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
      SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
      SendMessageA(d.LbSelectDoc->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    EXPECT_TRUE(d.Visible()) << "a double-click leaves the dialog open";
  });
  ASSERT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(launcher.calls[0].file, "http://w.example/page");
  EXPECT_EQ(launcher.calls[1].file, Docs[2].Path);
  EXPECT_TRUE(dialogs.shown.empty()) << "a missing file is not reported";
  EXPECT_EQ(RecentList->Count(), 0);
}

TEST_F(StoredDocs, NotAskingAgainIsTheOtherSideOfTheAskOption) {
  struct Case {
    bool ask;        // the main window's "自动启动文档时询问"
    bool autoRun;    // "自动启动历史文档": does not take part
    bool userTicks;  // what the user makes of "不再跳出此提示框"
  } const kCases[] = {{true, false, true}, {true, true, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ask " << c.ask << " autorun " << c.autoRun << " user " << c.userTicks);
    form->CbQueryAutoRunDoc->SetChecked(c.ask);
    form->CbAutoRunDocs->SetChecked(c.autoRun);
    ShowDialog([&](TFrmAutorunDoc& d) {
      EXPECT_EQ(d.CbNotQuery->Checked(), !c.ask);
      EXPECT_EQ(form->CbQueryAutoRunDoc->Checked(), c.ask) << "opening changes nothing";
      d.CbNotQuery->SetChecked(c.userTicks);
      EXPECT_EQ(form->CbQueryAutoRunDoc->Checked(), !c.userTicks);
      d.BtnConfirm->Click();
    });
    EXPECT_EQ(form->CbQueryAutoRunDoc->Checked(), !c.userTicks);
    EXPECT_EQ(form->CbAutoRunDocs->Checked(), c.autoRun);
  }
}

// ---- On the screen ----------------------------------------------------------------------

// The face of a flat button, centred on it, shows on the screen.
bool FaceShows(const zltest::ScreenOfWindow& shot, zl::SpeedButton* b) {
  const POINT at = zltest::ClientCorner(b);
  const POINT face{at.x + (b->Width() - b->Glyph().Width()) / 2, at.y + (b->Height() - b->Glyph().Height()) / 2};
  return shot.Shows(b->Glyph(), face, 0, 3).All();
}

// What a person looks for in each dialog: the title, the texts, the faces. With
// ZL_SHOT_DIR set, each dialog is also written there (reopen_choice.bmp, stored_docs.bmp).
TEST(ReopenDialogsOnScreen, ShowTheirTitlesTextsAndFaces) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  zltest::MainWindowHarness h;
  SetCursorPos(0, 0);  // no button under the mouse
  auto* choice = new TFrmAutoRunSet(h.form);
  choice->DoCreate();
  ShowAndSettle(*choice);
  {
    const zltest::ScreenOfWindow shot(choice->Handle());
    if (dir) shot.Save(std::string(dir) + "/reopen_choice.bmp");
    EXPECT_GT(shot.TitlePixels(choice->Handle()), 40) << "the choice's caption bar without its title";
    // Each of the three items with its text, right of its circle.
    for (int i = 0; i < 3; ++i) EXPECT_GT(shot.DarkPixels(choice->RGRunSet->Button(i), 16), 10) << "item " << i;
    EXPECT_TRUE(FaceShows(shot, choice->BtnConfirm));
    EXPECT_TRUE(FaceShows(shot, choice->BtnClose));
  }
  choice->Hide();

  Docs.clear();
  for (const char* name : {"百度一下，你就知道", "C:\\Program Files\\编辑器\\editor.exe", "D:\\资料\\报告.doc",
                           "http://w.example/"}) {
    TMyDoc d;
    d.Name = name;
    d.Selected = name[0] == 'C';
    Docs.push_back(d);
  }
  auto* stored = new TFrmAutorunDoc(h.form);
  stored->DoCreate();
  ShowAndSettle(*stored);
  {
    const zltest::ScreenOfWindow shot(stored->Handle());
    if (dir) shot.Save(std::string(dir) + "/stored_docs.bmp");
    EXPECT_GT(shot.TitlePixels(stored->Handle()), 40) << "the stored documents' caption bar without its title";
    EXPECT_GT(shot.DarkPixels(stored->Label1), 300) << "the instruction";
    EXPECT_GT(shot.DarkPixels(stored->CbSelectAll), 30);
    // Every name shows on its own line, none cut off by the 12-pixel items.
    for (int i = 0; i < 4; ++i) {
      const RECT r = stored->LbSelectDoc->ItemRect(i);
      POINT at{r.left, r.top};
      ClientToScreen(stored->LbSelectDoc->Handle(), &at);
      int marks = 0;
      for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < 120; ++x) {
          const COLORREF p = shot.AtScreen(POINT{at.x + x, at.y + y});
          marks += p != RGB(255, 255, 255) ? 1 : 0;
        }
      EXPECT_GT(marks, 40) << "item " << i;
    }
    EXPECT_TRUE(FaceShows(shot, stored->BtnConfirm));
    EXPECT_TRUE(FaceShows(shot, stored->SpeedButton2));
  }
  stored->Hide();
}

}  // namespace
