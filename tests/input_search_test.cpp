// The search bar of the real main window, given keys and clicks as a person gives them:
// the live search after a page change, and the keys that open nothing while the window
// is parked above the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/WebBrowser.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/Input.h"
#include "support/MainWindowHarness.h"

namespace {

class InputSearch : public testing::Test {
 protected:
  static void SetUpTestSuite() { ole_ = new zl::OleSession; }
  static void TearDownTestSuite() {
    delete ole_;
    ole_ = nullptr;
  }

  void SetUp() override {
    for (const char* page : {"http://a.example/one", "http://a.example/two", "http://b.example/three"}) {
      TMyDoc d;
      d.Path = d.Name = page;
      d.DocType = 1;
      d.Date = "2026-01-02";
      Docs.push_back(d);
    }
    zltest::WriteFileBytes(dir.File("plan.txt"), "x");
    SetCursorPos(0, 0);
    form->SetBounds(40, 40, 907, 653);
    form->Show();
    form->TVControl->SetActivePageIndex(0);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    zltest::Settle();
  }

  void ClickIntoTheBox() {
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    RECT r;
    GetClientRect(form->EdtSearch->Handle(), &r);
    const POINT at = zltest::MiddleOf(form->EdtSearch->Handle(), r);
    // The window's activation, when it comes back from the X server, puts the focus on
    // the control that had it last: let that pass before the click.
    zltest::Settle();
    zltest::Click(at);
    ASSERT_TRUE(zltest::PumpUntil([&] { return GetFocus() == form->EdtSearch->Handle(); }, 3000))
        << "the click into the search box left the focus on " << GetFocus() << ", the foreground window "
        << GetForegroundWindow() << " (the main window " << form->Handle() << ")";
    zltest::Settle();
  }
  // A click on a tab of the page control's row, on the middle of what shows of it: the
  // result list lies over the lower part of the row.
  void ClickTab(int page) {
    HWND tabs = form->TVControl->Handle();
    RECT tab = form->TVControl->TabRect(page);
    if (ListShown()) {
      RECT list;
      GetWindowRect(form->LbSearchResult->Handle(), &list);
      MapWindowPoints(HWND_DESKTOP, tabs, reinterpret_cast<POINT*>(&list), 2);
      if (list.left < tab.right && list.right > tab.left) tab.bottom = std::min(tab.bottom, list.top);
    }
    ASSERT_LT(tab.top, tab.bottom) << "no part of tab " << page << " shows";
    const POINT at = zltest::MiddleOf(tabs, tab);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    zltest::Settle();
    ASSERT_EQ(WindowFromPoint(at), tabs);
    zltest::Click(at);
    ASSERT_TRUE(zltest::PumpUntil([&] { return form->TVControl->ActivePageIndex() == page; }, 3000))
        << "the click on tab " << page << " did not open it; the foreground window " << GetForegroundWindow()
        << " (the main window " << form->Handle() << "), the focus on " << GetFocus();
    zltest::Settle();
  }
  std::vector<std::string> Results() {
    std::vector<std::string> r;
    for (int i = 0; i < form->LbSearchResult->Items().Count(); ++i) r.push_back(form->LbSearchResult->Items()[i]);
    return r;
  }
  bool ListShown() { return IsWindowVisible(form->LbSearchResult->Handle()) != FALSE; }
  // Parked above the screen by the minimise command, as the caption's button gives it,
  // with the keyboard focus on `focus` still. The X desktop of the tests may take the
  // activation from a window that leaves the pointer; the window is then made the
  // foreground window again, as a right click on the tray icon, which parks it too,
  // makes it.
  void Park(HWND focus) {
    SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    zltest::Settle();
    RECT w;
    GetWindowRect(form->Handle(), &w);
    ASSERT_EQ(w.top, -2000);
    ASSERT_TRUE(form->IsOffScreen());
    if (GetFocus() != focus) {
      ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
      zltest::PumpUntil([&] { return GetFocus() == focus; }, 3000);
    }
    zltest::Settle();
    ASSERT_EQ(GetFocus(), focus);
    ASSERT_TRUE(form->IsOffScreen());
  }

  static zl::OleSession* ole_;
  zl::test::RecordingLauncher launcher;
  zl::test::RecordingScriptRunner scripts;
  zl::test::ScriptedDialogs dialogs;
  zl::test::FakeShellWindows shellWindows;
  zltest::MainWindowHarness main;
  zltest::TempDir& dir = main.dir;
  TFrmMain* form = main.form;
};
zl::OleSession* InputSearch::ole_ = nullptr;

// Down puts the keyboard in the list; a click on another page empties the list, which
// then must go, so that typing in the box searches again.
TEST_F(InputSearch, AfterAPageChangeTypingInTheBoxSearchesAgain) {
  struct Case {
    const char* name;
    int page;  // the tab clicked while the keyboard is in the list
  };
  for (const Case& c : {Case{"favourites page", 1}, Case{"system page", 2}, Case{"notes page", 5}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ClickIntoTheBox());
    zltest::TypeAscii("a.ex");
    zltest::Settle();
    ASSERT_EQ(Results(), (std::vector<std::string>{"http://a.example/one", "http://a.example/two"}));
    ASSERT_TRUE(ListShown());
    zltest::PressKey(VK_DOWN);
    zltest::Settle();
    ASSERT_EQ(GetFocus(), form->LbSearchResult->Handle());
    ASSERT_EQ(form->LbSearchResult->ItemIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(ClickTab(c.page));
    EXPECT_EQ(form->LbSearchResult->Items().Count(), 0);
    EXPECT_FALSE(ListShown()) << "the emptied list still lies over the page";

    ASSERT_NO_FATAL_FAILURE(ClickIntoTheBox());
    ASSERT_EQ(GetFocus(), form->EdtSearch->Handle());
    zltest::PressKey(VK_END);
    zltest::TypeAscii("ample/t");
    zltest::Settle();
    EXPECT_EQ(form->EdtSearch->Text(), "a.example/t");
    EXPECT_TRUE(ListShown());
    EXPECT_EQ(Results(), (std::vector<std::string>{"http://a.example/two"}));

    // Back to the first page, with the box emptied for the next case.
    zltest::PressKey(VK_ESCAPE);
    form->EdtSearch->SetText("");
    ASSERT_NO_FATAL_FAILURE(ClickTab(0));
  }
  EXPECT_TRUE(launcher.calls.empty());
}

// Enter in the box and Enter or Space in the result list open a file, a folder or a web
// search; while the window is parked they do nothing. Back on the screen, the same key
// acts, so the key did reach the control.
TEST_F(InputSearch, WhileParkedTheSearchKeysOpenNothing) {
  struct Case {
    const char* name;
    std::string typed;   // into the box
    bool down;           // then Down, into the result list
    WORD key;
    std::string opened;  // what the key opens on the screen; empty: a web search
  };
  const Case cases[] = {
      {"Enter on an existing file", dir.File("plan.txt"), false, VK_RETURN, "open " + dir.File("plan.txt")},
      {"Enter on an existing folder", dir.Path(), false, VK_RETURN, "open " + dir.Path()},
      {"Enter on other text", "no such words", false, VK_RETURN, ""},
      {"Enter in the results", "a.example/t", true, VK_RETURN, "open http://a.example/two"},
      {"Space in the results", "b.ex", true, VK_SPACE, "open http://b.example/three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    launcher.calls.clear();
    scripts.scripts.clear();
    form->ShowAtBottomRight();
    form->TVControl->SetActivePageIndex(0);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    ASSERT_NO_FATAL_FAILURE(ClickIntoTheBox());
    form->EdtSearch->SetText("");
    zltest::TypeAscii(c.typed);
    zltest::Settle();
    ASSERT_EQ(form->EdtSearch->Text(), c.typed);
    if (c.down) {
      zltest::PressKey(VK_DOWN);
      zltest::Settle();
      ASSERT_EQ(GetFocus(), form->LbSearchResult->Handle());
    }
    HWND focus = GetFocus();

    ASSERT_NO_FATAL_FAILURE(Park(focus));
    zltest::PressKey(c.key);
    zltest::Settle();
    EXPECT_TRUE(launcher.calls.empty()) << launcher.calls[0].file;
    EXPECT_TRUE(scripts.scripts.empty());
    EXPECT_EQ(form->TVControl->ActivePageIndex(), 0);

    launcher.calls.clear();
    scripts.scripts.clear();
    form->TVControl->SetActivePageIndex(0);
    form->ShowAtBottomRight();
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    zltest::Settle();
    SetFocus(focus);
    zltest::PressKey(c.key);
    ASSERT_TRUE(zltest::PumpUntil([&] { return !launcher.calls.empty() || !scripts.scripts.empty(); }));
    if (c.opened.empty()) {
      EXPECT_TRUE(launcher.calls.empty());
      EXPECT_EQ(scripts.scripts.size(), 1u);
      EXPECT_EQ(form->TVControl->ActivePageIndex(), 4);
    } else {
      ASSERT_EQ(launcher.calls.size(), 1u);
      EXPECT_EQ(launcher.calls[0].verb + " " + launcher.calls[0].file, c.opened);
      EXPECT_TRUE(scripts.scripts.empty());
    }
    zltest::Settle();
  }
}

}  // namespace
