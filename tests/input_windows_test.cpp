// A window the program shows is the one a person works in next: the main window after
// the start, and each window a button of the settings page opens, are active and in
// front, so keys typed at once reach them; a window opened over the main window while
// it stays on top is above it and takes the click. The interval slider takes the focus
// and the keys of a scroll bar. Real clicks and keys (SendInput) on the shown windows;
// the start is the real program's.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "dialogs/PCStart.h"
#include "dialogs/aboutus.h"
#include "dialogs/helpFrm.h"
#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/StringList.h"
#include "platform/controls/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Picture.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Seams.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "support/MainWindowHarness.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/Input.h"
#include "support/ProgramDriver.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/WindowCapture.h"

namespace {

constexpr int kSettingsPage = 3;

// Whether `w` is the active window of the desktop, with the keyboard focus in it.
testing::AssertionResult ActiveWithFocus(HWND w) {
  HWND fg = GetForegroundWindow(), active = GetActiveWindow(), focus = GetFocus();
  if (fg == w && active == w && focus && GetAncestor(focus, GA_ROOT) == w) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "foreground " << fg << " (" << zltest::TextOf(fg) << "), active " << active
                                     << ", focus " << focus << " (" << zltest::ClassOf(focus) << "), wanted " << w
                                     << " (" << zltest::TextOf(w) << ")";
}

void ClickMiddle(zl::Control* c) {
  const POINT p = zltest::MiddleOf(c->Handle(), c->ClientRect());
  EXPECT_TRUE(zltest::MovePointerTo(p));
  zltest::Click(p);
}

class ProgramWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    SetAppDir(dir.Path());
    ResetDocumentLists();
    zltest::WriteFileBytes(dir.File(SettingsFileName), "[default]\r\nCbRefresh=0\r\n");
    // As the program's entry makes it: the application's main window, so that the windows
    // it opens are owned by it, as in the program.
    zl::App().Initialize();
    zl::App().SetTitle("ZorLumvo");
    form = zl::App().CreateForm<TFrmMain>();
    form->TimerFirstRun->SetEnabled(false);
    zltest::ShowAtLayoutSize(*form);
    form->TVControl->SetActivePageIndex(kSettingsPage);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    zltest::Settle();
  }
  void TearDown() override {
    zl::App().DestroyForms();  // the main window, the about box and what they own
    form = nullptr;
    RecentBox = nullptr;
    zl::SetMainWindowHandle(nullptr);
    ResetDocumentLists();
    SetAppDir("");
  }

  zltest::TempDir dir;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launches;
  zl::test::FakeShellWindows shellWindows;
};

// Each window a button opens, by a click on the button: keys typed as soon as it shows
// go to it, into its first field where it has one, and none to the main window.
TEST_F(ProgramWindows, KeysTypedAsAWindowOpensReachIt) {
  struct Case {
    const char* button;
    zl::Control* (*click)(TFrmMain&);
    zl::Form* (*window)();
    zl::Edit* (*field)();  // its first field, or none
  } cases[] = {
      {"开机启动", [](TFrmMain& f) -> zl::Control* { return f.BtnQXPCStart; },
       []() -> zl::Form* { return frmRun; }, []() { return frmRun ? frmRun->TxtStartPath : nullptr; }},
      {"关于", [](TFrmMain& f) -> zl::Control* { return f.BtnAbout; },
       []() -> zl::Form* { return FrmVersion; }, []() -> zl::Edit* { return nullptr; }},
      {"帮助文档", [](TFrmMain& f) -> zl::Control* { return f.BtnHelp; },
       []() -> zl::Form* { return FrmHelp; }, []() -> zl::Edit* { return nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    ClickMiddle(c.click(*form));
    ASSERT_TRUE(zltest::PumpUntil([&] { return c.window() && IsWindowVisible(c.window()->Handle()); }));
    zltest::TypeAscii("abc");
    zltest::Settle();
    zl::Form* w = c.window();
    EXPECT_TRUE(ActiveWithFocus(w->Handle()));
    if (zl::Edit* field = c.field()) {
      EXPECT_EQ(GetFocus(), field->Handle());
      EXPECT_EQ(field->Text(), "abc");
    }
    EXPECT_EQ(form->EdtSearch->Text(), "");
    w->Close();
    zltest::Settle();
  }
}

// With "窗体总在最上方" ticked the main window stays above every other window; the about
// box opened from it is above it all the same, first, again after a click on the main
// window brought that one forward over it, and after it was closed: a click on its
// picture is the about box's (it opens the home page).
TEST_F(ProgramWindows, TheAboutBoxOverTheOnTopMainWindowTakesTheClick) {
  ClickMiddle(form->CbQXOnTop);
  zltest::Settle();
  ASSERT_TRUE(form->CbQXOnTop->Checked());
  ASSERT_EQ(form->GetFormStyle(), zl::FormStyle::StayOnTop);
  struct Opening {
    const char* name;
    void (*before)(TFrmMain&);
  } openings[] = {
      {"first", [](TFrmMain&) {}},
      {"after a click on the main window", [](TFrmMain& f) { ClickMiddle(f.EdtSearch); }},
      {"after closing it", [](TFrmMain&) { ClickMiddle(FrmVersion->BtnClose); }},  // it is hidden, not freed
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(o.name);
    o.before(*form);
    zltest::Settle();
    launches.calls.clear();
    ClickMiddle(form->BtnAbout);
    ASSERT_TRUE(zltest::PumpUntil([&] { return FrmVersion && IsWindowVisible(FrmVersion->Handle()); }));
    zltest::Settle();
    EXPECT_TRUE(ActiveWithFocus(FrmVersion->Handle()));  // as it opens, before any click on it
    const POINT p = zltest::MiddleOf(FrmVersion->Image1->Handle(), FrmVersion->Image1->ClientRect());
    RECT mainRect;
    GetWindowRect(form->Handle(), &mainRect);
    ASSERT_TRUE(PtInRect(&mainRect, p));  // the main window lies under that point too
    EXPECT_EQ(GetAncestor(WindowFromPoint(p), GA_ROOT), FrmVersion->Handle());
    if (o.before == openings[1].before)
      if (const char* shots = std::getenv("ZL_SHOT_DIR"))
        zltest::SaveScreenOfWindow(GetDesktopWindow(), std::string(shots) + "\\about_over_on_top.bmp");
    ASSERT_TRUE(zltest::MovePointerTo(p));
    zltest::Click(p);
    zltest::Settle();
    EXPECT_EQ(launches.calls.size(), 1u);
    EXPECT_TRUE(ActiveWithFocus(FrmVersion->Handle()));
  }
}

// A click on the interval slider gives it the focus; the arrows move it one second,
// Home and End to its ends, as on any scroll bar, and the label follows.
TEST_F(ProgramWindows, TheIntervalSliderTakesTheFocusAndMovesWithTheKeys) {
  zl::ScrollBar* bar = form->SbCheckTime;
  bar->SetPosition(15);
  zltest::Settle();
  SCROLLBARINFO info{sizeof info};
  ASSERT_TRUE(GetScrollBarInfo(bar->Handle(), OBJID_CLIENT, &info));
  // On the thumb: a press there moves nothing.
  const POINT thumb{info.rcScrollBar.left + (info.xyThumbTop + info.xyThumbBottom) / 2,
                    (info.rcScrollBar.top + info.rcScrollBar.bottom) / 2};
  ASSERT_TRUE(zltest::MovePointerTo(thumb));
  zltest::Click(thumb);
  zltest::Settle();
  ASSERT_EQ(GetFocus(), bar->Handle());
  EXPECT_EQ(bar->Position(), 15);
  struct Step {
    WORD key;
    int position;
  } steps[] = {{VK_RIGHT, 16}, {VK_RIGHT, 17}, {VK_LEFT, 16}, {VK_END, 100}, {VK_LEFT, 99}, {VK_HOME, 10},
               {VK_UP, 10}, {VK_DOWN, 11}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    zltest::PressKey(s.key);
    zltest::Settle();
    EXPECT_EQ(bar->Position(), s.position);
    EXPECT_EQ(GetFocus(), bar->Handle());
  }
  EXPECT_EQ(form->LbQXCheckTime->Caption(), "每11秒刷新一次");
}

// The rule the about box relies on, on a form that Wine does put in the topmost band (the
// main window's tooltip windows hold it out of the band under Wine): a form owned by a
// form that stays on top shows above it, active, and takes the click at its place,
// shown first and again after the owner was clicked.
TEST(OwnedForm, AFormOwnedByAnOnTopFormShowsAboveItAndTakesTheClick) {
  zltest::TestForm top(500, 400);
  top.SetFormStyle(zl::FormStyle::StayOnTop);
  top.Show();
  ASSERT_TRUE(GetWindowLongA(top.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  auto* owned = new zl::Form(&top);  // freed with `top`
  owned->SetBounds(150, 150, 240, 160);
  int presses = 0;
  owned->OnMouseDown = [&](zl::Component*, zl::MouseButton, zl::ShiftState, int, int) { ++presses; };
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    owned->Show();
    zltest::Settle();
    const POINT p = zltest::OnScreen(owned->Handle(), 100, 60);
    EXPECT_EQ(WindowFromPoint(p), owned->Handle());
    EXPECT_TRUE(ActiveWithFocus(owned->Handle()));
    ASSERT_TRUE(zltest::MovePointerTo(p));
    zltest::Click(p);
    zltest::Settle();
    EXPECT_EQ(presses, showing);
    // The owner clicked, the form hidden: the next showing starts behind the owner's click.
    owned->Hide();
    const POINT onTop = zltest::OnScreen(top.Handle(), 20, 20);
    ASSERT_TRUE(zltest::MovePointerTo(onTop));
    zltest::Click(onTop);
    zltest::Settle();
  }
}

// The real program, started as a person starts it: its main window is the active one
// (its caption lit) with the keyboard focus, not the hidden window that carries the
// application.
TEST(ProgramStart, TheMainWindowIsActiveWithTheKeyboardFocus) {
  zltest::TempDir dir;
  zltest::ProgramCopy copy;
  ASSERT_TRUE(copy.Install(dir.Path()));
  ASSERT_TRUE(copy.Start());
  const DWORD thread = GetWindowThreadProcessId(copy.main, nullptr);
  GUITHREADINFO gui{sizeof gui};
  const bool active = zltest::WaitUntil(
      [&] {
        return GetGUIThreadInfo(thread, &gui) && gui.hwndActive == copy.main && GetForegroundWindow() == copy.main &&
               gui.hwndFocus && GetAncestor(gui.hwndFocus, GA_ROOT) == copy.main;
      },
      10000);
  EXPECT_TRUE(active) << "foreground " << zltest::ClassOf(GetForegroundWindow()) << " '"
                      << zltest::TextOf(GetForegroundWindow()) << "', active " << zltest::ClassOf(gui.hwndActive)
                      << ", focus " << zltest::ClassOf(gui.hwndFocus);
  EXPECT_TRUE(copy.Close());
}

}  // namespace
