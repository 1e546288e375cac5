// Re-opening document sets on the real main window: the choice dialog's answers, the
// recent pass (at most ten local documents, newest first, web pages and what is open
// skipped) and the favourites pass (every favourite, what is open skipped), each seen
// through the recording launcher; and what counts as open now.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/frmRunSet.h"
#include "documents/AppParams.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "support/Fakes.h"
#include "support/MainWindowHarness.h"
#include "support/ModalAnswer.h"

namespace {

using Lines = std::vector<std::string>;

class Reopen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 936u);
    form = h.form;
    RenewList(FavList);
  }

  // Newest first, as the lists keep them.
  void SetRecent(const Lines& lines) {
    RecentList->Clear();
    RecentBox->Items().Clear();
    for (const std::string& l : lines) {
      RecentList->Add(l);
      RecentBox->Items().Add(ListLineCaption(l));
    }
  }
  void SetFavourites(const Lines& lines, int boxItems = -1) {
    FavList->Clear();
    form->LbMyLove->Items().Clear();
    for (const std::string& l : lines) FavList->Add(l);
    const int n = boxItems < 0 ? static_cast<int>(lines.size()) : boxItems;
    for (int i = 0; i < n; ++i) form->LbMyLove->Items().Add("item");
  }
  static void SetOpen(std::unique_ptr<zl::StringList>& list, const Lines& lines) {
    zl::StringList& fresh = RenewList(list);
    for (const std::string& l : lines) fresh.Add(l);
  }

  Lines Opened() const {
    Lines v;
    for (const zl::ShellCall& c : launcher.calls) v.push_back(c.file);
    return v;
  }

  zltest::MainWindowHarness h;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launcher;
  zl::test::ScriptedDialogs dialogs;
};

std::string Doc(int i) { return "C:\\docs\\d" + std::to_string(i) + ".txt"; }

// ---- What each answer of the choice dialog opens -------------------------------------

struct Answer {
  const char* what;
  std::function<void(TFrmAutoRunSet&)> act;
  Lines opened;
};

TEST_F(Reopen, EachAnswerOfTheChoiceOpensItsSet) {
  const Answer kAnswers[] = {
      {"recent, confirmed",
       [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(0); d.BtnConfirm->Click(); },
       {"C:\\docs\\r1.txt", "C:\\docs\\r2.txt"}},
      {"favourites, confirmed",
       [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(1); d.BtnConfirm->Click(); },
       {"C:\\docs\\f1.txt", "http://fav.example/"}},
      {"nothing, confirmed",
       [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(2); d.BtnConfirm->Click(); },
       {}},
      {"recent chosen, then the close button",
       [](TFrmAutoRunSet& d) { d.RGRunSet->SetItemIndex(0); d.BtnClose->Click(); },
       {}},
      {"favourites chosen, then Escape",
       [](TFrmAutoRunSet& d) {
         d.RGRunSet->SetItemIndex(1);
         MSG m{d.Handle(), WM_KEYDOWN, VK_ESCAPE, 0};
         EXPECT_TRUE(d.IsShortCut(m));
       },
       {}},
      {"recent chosen, then Enter",
       [](TFrmAutoRunSet& d) {
         d.RGRunSet->SetItemIndex(0);
         MSG m{d.Handle(), WM_KEYDOWN, VK_RETURN, 0};
         EXPECT_TRUE(d.IsShortCut(m));
       },
       {"C:\\docs\\r1.txt", "C:\\docs\\r2.txt"}},
  };
  for (const Answer& a : kAnswers) {
    SCOPED_TRACE(a.what);
    delete FrmAutoRunSet;  // a fresh dialog: the first showing of the run
    SetRecent({"C:\\docs\\r1.txt*|*r1", "C:\\docs\\r2.txt*|*r2"});
    SetFavourites({"C:\\docs\\f1.txt*|*f1", "http://fav.example/*|*fav"});
    launcher.calls.clear();
    zltest::ModalAnswer answer([&](zl::Form& f) {
      auto* d = dynamic_cast<TFrmAutoRunSet*>(&f);
      ASSERT_NE(d, nullptr);
      a.act(*d);
    });
    form->BtnQXStart->Click();
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(Opened(), a.opened);
  }
}

TEST_F(Reopen, ClosingFromTheTitleBarOpensNothing) {
  SetRecent({"C:\\docs\\r1.txt*|*r1"});
  SetFavourites({"C:\\docs\\f1.txt*|*f1"});
  auto closeWindow = [](zl::Form& f) { SendMessageA(f.Handle(), WM_CLOSE, 0, 0); };
  struct Step {
    const char* what;
    std::function<void(zl::Form&)> act;
    Lines opened;
  };
  const Step kSteps[] = {
      {"first showing, closed from the title bar", closeWindow, {}},
      {"favourites confirmed",
       [](zl::Form& f) {
         auto& d = dynamic_cast<TFrmAutoRunSet&>(f);
         d.RGRunSet->SetItemIndex(1);
         d.BtnConfirm->Click();
       },
       {"C:\\docs\\f1.txt"}},
      {"then closed from the title bar: not the last answer again", closeWindow, {}},
      {"then the close button", [](zl::Form& f) { dynamic_cast<TFrmAutoRunSet&>(f).BtnClose->Click(); }, {}},
      {"then the title bar again", closeWindow, {}},
  };
  zltest::ModalAnswer answer(nullptr);
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    launcher.calls.clear();
    answer.Set(s.act);
    form->BtnQXStart->Click();
    EXPECT_EQ(Opened(), s.opened);
  }
}

// ---- The recent pass --------------------------------------------------------------------

TEST_F(Reopen, RecentPassOpensTheTenNewestLocalDocumentsNewestFirst) {
  Lines recent;
  for (int i = 1; i <= 15; ++i) recent.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetRecent(recent);
  form->AutoOpenRecentDocs();
  Lines expected;
  for (int i = 1; i <= 10; ++i) expected.push_back(Doc(i));
  EXPECT_EQ(Opened(), expected);
  // Opened documents are in the recent list already: nothing is recorded twice.
  EXPECT_EQ(RecentList->Lines(), recent);
  EXPECT_EQ(RecentBox->Items().Count(), 15);
}

TEST_F(Reopen, RecentPassSkipsWebPagesResourcesAndOpenDocumentsWithoutCountingThem) {
  SetOpen(ProgList, {"C:\\Programs\\editor.exe*|*Editor*2*2"});
  SetOpen(ShellWinList, {"file:///C:/docs/openfolder*|*openfolder*2*3", " C:\\docs\\shown.txt *|*shown*2*3"});
  Lines recent = {
      "http://a.example/*|*a",                   // web address
      "C:\\Programs\\editor.exe*|*Editor",       // running program
      "https://b.example/x*|*b",                 // web address
      "res://ieframe.dll/x.htm*|*res",           // resource page
      "C:\\docs\\page.htm*|*page*2*1",           // carries the kind of a web page
      "HTTP://UPPER.EXAMPLE/*|*upper",           // capitals: not a web address to this test
      "C:\\docs\\shown.txt*|*shown",             // open in a shell window (trimmed on both sides)
      "C:\\docs\\openfolder\\x.txt*|*x",         // not the open folder itself
  };
  for (int i = 1; i <= 12; ++i) recent.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetRecent(recent);
  form->AutoOpenRecentDocs();
  Lines expected = {"HTTP://UPPER.EXAMPLE/", "C:\\docs\\openfolder\\x.txt"};
  for (int i = 1; i <= 8; ++i) expected.push_back(Doc(i));
  EXPECT_EQ(Opened(), expected);
  EXPECT_EQ(form->AutoOpenCount, 11);
}

TEST_F(Reopen, RecentPassWithAnEmptyListOpensNothingAndLeavesTheCount) {
  form->AutoOpenCount = 7;
  SetRecent({});
  form->AutoOpenRecentDocs();
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(form->AutoOpenCount, 7);
}

TEST_F(Reopen, RecentPassReportsAMissingFolderAndGoesOn) {
  SetRecent({"C:\\no such folder here*|*gone", Doc(1) + "*|*d1"});
  form->AutoOpenRecentDocs();
  EXPECT_EQ(Opened(), Lines{Doc(1)});
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find("C:\\no such folder here"), std::string::npos);
}

TEST_F(Reopen, RecentPassOpensALocalFolderThatExists) {
  const std::string folder = h.dir.Path() + "sub";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  SetRecent({folder + "*|*sub"});
  form->AutoOpenRecentDocs();
  EXPECT_EQ(Opened(), Lines{folder});
  EXPECT_TRUE(dialogs.shown.empty());
}

// What the message loop runs between two documents of the recent pass: a thread timer
// that fires at every turn of the loop, as a poll's timer would.
std::function<void()> g_duringPass;
void CALLBACK DuringPass(HWND, UINT, UINT_PTR, DWORD) {
  if (g_duringPass) g_duringPass();
}
struct WhileThePassRuns {
  explicit WhileThePassRuns(std::function<void()> f) : id(SetTimer(nullptr, 0, 1, DuringPass)) {
    g_duringPass = std::move(f);
  }
  ~WhileThePassRuns() {
    KillTimer(nullptr, id);
    g_duringPass = nullptr;
  }
  UINT_PTR id;
};

TEST_F(Reopen, RecentPassGoesOverTheLinesItStartedWith) {
  Lines recent;
  for (int i = 1; i <= 15; ++i) recent.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetRecent(recent);
  int polled = 0;
  {
    // Each poll meanwhile files something new, at the top of the recent list.
    WhileThePassRuns poll([&] {
      ++polled;
      form->AddMyRecent("C:\\polled\\p" + std::to_string(polled) + ".txt", "p");
    });
    form->AutoOpenRecentDocs();
  }
  ASSERT_GT(polled, 0);
  Lines expected;
  for (int i = 1; i <= 10; ++i) expected.push_back(Doc(i));
  EXPECT_EQ(Opened(), expected);
}

TEST_F(Reopen, ASecondClickWhileAPassRunsDoesNothing) {
  Lines recent;
  for (int i = 1; i <= 4; ++i) recent.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetRecent(recent);
  zltest::ModalAnswer answer([](zl::Form& f) {
    auto& d = dynamic_cast<TFrmAutoRunSet&>(f);
    d.RGRunSet->SetItemIndex(0);
    d.BtnConfirm->Click();
  });
  int clicks = 0;
  {
    WhileThePassRuns click([&] {
      if (clicks++ == 0) form->BtnQXStart->Click();
    });
    form->BtnQXStart->Click();
  }
  ASSERT_GT(clicks, 0);
  EXPECT_EQ(answer.shown, 1);
  EXPECT_EQ(Opened(), (Lines{Doc(1), Doc(2), Doc(3), Doc(4)}));
  // Once the pass is over, the button works again.
  launcher.calls.clear();
  form->BtnQXStart->Click();
  EXPECT_EQ(answer.shown, 2);
  EXPECT_EQ(Opened().size(), 4u);
}

TEST_F(Reopen, RecentPassStopsWhenTheWindowIsClosed) {
  Lines recent;
  for (int i = 1; i <= 5; ++i) recent.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetRecent(recent);
  // The close arrives while the first document opens.
  PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
  form->AutoOpenRecentDocs();
  EXPECT_TRUE(form->Closing);
  EXPECT_EQ(Opened(), Lines{Doc(1)});
}

// A notice that closes the main window while it is up, as a user can from the tray or
// the title bar (a message box lets the message loop run).
class ClosingNotice final : public zl::Dialogs {
 public:
  explicit ClosingNotice(TFrmMain* form) : form_(form), previous_(&zl::GetDialogs()) { zl::SetDialogs(this); }
  ~ClosingNotice() override { zl::SetDialogs(previous_); }
  int MessageBox(HWND, const std::string&, const std::string&, unsigned) override { return IDOK; }
  void ShowMessage(const std::string&) override {
    ++shown;
    SendMessageA(form_->Handle(), WM_CLOSE, 0, 0);
  }
  int shown = 0;

 private:
  TFrmMain* form_;
  zl::Dialogs* previous_;
};

TEST_F(Reopen, FavouritesPassStopsWhenTheWindowIsClosed) {
  SetFavourites({"C:\\no such folder here*|*gone", Doc(1) + "*|*d1", Doc(2) + "*|*d2"});
  ClosingNotice notice(form);
  form->AutoOpenFavDocs();
  EXPECT_EQ(notice.shown, 1);
  EXPECT_TRUE(form->Closing);
  EXPECT_TRUE(launcher.calls.empty());
}

// ---- The favourites pass ----------------------------------------------------------------

TEST_F(Reopen, FavouritesPassOpensEveryFavouriteInOrderSkippingOpenOnes) {
  SetOpen(ProgList, {"C:\\Programs\\editor.exe*|*Editor*2*2"});
  Lines favs = {"http://w.example/*|*web", "C:\\Programs\\editor.exe*|*Editor", "no separator here",
                "https://s.example/*|*secure"};
  for (int i = 1; i <= 12; ++i) favs.push_back(Doc(i) + "*|*d" + std::to_string(i));
  SetFavourites(favs);
  SetRecent({Doc(3) + "*|*d3 already"});
  form->AutoOpenFavDocs();
  Lines expected = {"http://w.example/", "https://s.example/"};
  for (int i = 1; i <= 12; ++i) expected.push_back(Doc(i));
  EXPECT_EQ(Opened(), expected);
  // Each one is recorded at the top of the recent list, unless it is there already.
  ASSERT_EQ(RecentList->Count(), 14);
  EXPECT_EQ((*RecentList)[0], Doc(12) + "*|*d12");
  EXPECT_EQ((*RecentList)[13], Doc(3) + "*|*d3 already");
  EXPECT_EQ(RecentList->IndexOf("http://w.example/*|*web"), 12);
  EXPECT_EQ(RecentBox->Items().Count(), RecentList->Count());
}

TEST_F(Reopen, FavouritesPassEndsWhereTheListEndsBeforeTheBox) {
  SetFavourites({Doc(1) + "*|*d1", Doc(2) + "*|*d2"}, 5);
  form->AutoOpenFavDocs();
  EXPECT_EQ(Opened(), (Lines{Doc(1), Doc(2)}));
}

TEST_F(Reopen, FavouritesPassWithAnEmptyBoxOpensNothing) {
  SetFavourites({Doc(1) + "*|*d1"}, 0);
  form->AutoOpenFavDocs();
  EXPECT_TRUE(launcher.calls.empty());
  FavList.reset();
  SetRecent({});
  form->LbMyLove->Items().Add("orphan");  // a box without its list
  form->AutoOpenFavDocs();
  EXPECT_TRUE(launcher.calls.empty());
}

// ---- What is open now -------------------------------------------------------------------

TEST_F(Reopen, IsOpenNowComparesTrimmedPathsExactly) {
  EXPECT_FALSE(form->IsOpenNow("C:\\Programs\\editor.exe"));  // before the first poll
  SetOpen(ProgList, {"C:\\Programs\\editor.exe*|*Editor*2*2", "broken line"});
  SetOpen(ShellWinList, {"  file:///C:/docs/f  *|*f*2*3", "http://w.example/*|*w*2*1"});
  struct Case {
    const char* location;
    bool open;
  } const kCases[] = {
      {"C:\\Programs\\editor.exe", true},
      {"  C:\\Programs\\editor.exe\t", true},
      {"c:\\programs\\editor.exe", false},  // letter case counts
      {"file:///C:/docs/f", true},
      {"C:\\docs\\f", false},  // the plain path of an open folder window
      {"http://w.example/", true},
      {"http://w.example", false},
      {"Editor", false},  // names do not count
  };
  for (const Case& c : kCases) EXPECT_EQ(form->IsOpenNow(c.location), c.open) << c.location;
}

}  // namespace
