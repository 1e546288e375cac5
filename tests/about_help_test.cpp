// The about box and the help window, made through the main window's buttons on real
// windows under Wine: made once and kept, their owners, captions from the text tables,
// pictures and faces, a mouse press anywhere on the about picture opening the home page
// through the recording launcher (and nothing without a web host), the close buttons,
// and the help window shown maximised, hosting its browser and loading the help page
// each time it goes from hidden to shown.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/aboutus.h"
#include "dialogs/helpFrm.h"
#include "foundations/Texts.h"
#include "platform/controls/Application.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/WebBrowser.h"
#include "support/Fakes.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshot.h"

namespace {

using zltest::PumpMessages;

// The child window of `form` that a mouse press at client point p of the form reaches.
HWND WindowAt(zl::Form& form, POINT p) {
  HWND h = form.Handle();
  for (;;) {
    HWND c = ChildWindowFromPointEx(h, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!c || c == h) return h;
    MapWindowPoints(h, c, &p, 1);
    h = c;
  }
}

void PressAt(zl::Form& form, POINT p, UINT down, UINT up) {
  HWND target = WindowAt(form, p);
  POINT q = p;
  MapWindowPoints(form.Handle(), target, &q, 1);
  SendMessageA(target, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(q.x, q.y));
  SendMessageA(target, up, 0, MAKELPARAM(q.x, q.y));
  PumpMessages();
}

POINT CentreOf(zl::Control* c, zl::Form& form) {
  POINT p{c->Width() / 2, c->Height() / 2};
  MapWindowPoints(c->Handle(), form.Handle(), &p, 1);
  return p;
}

struct AboutAndHelp : testing::Test {
  zl::OleSession ole;  // the program opens one at start, before any browser exists
  zltest::MainWindowHarness main;
  zl::test::RecordingLauncher launcher;
  void TearDown() override {
    delete FrmVersion;  // owned by the application object, which outlives the test
    LoadUiTexts();
  }
};

TEST_F(AboutAndHelp, TheAboutButtonMakesTheBoxOnceCaptionedFromTheTables) {
  ASSERT_EQ(FrmVersion, nullptr);
  main.form->BtnAbout->Click();
  TFrmVersion* box = FrmVersion;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->LayoutProblems.empty()) << box->LayoutProblems.front();
  EXPECT_EQ(box->Owner(), &zl::App());
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->Caption(), " ZorLumvo");  // MsgAbout is empty, then a blank and the product
  EXPECT_EQ(box->Image1->Picture().Width(), 306);
  EXPECT_EQ(box->Image1->Picture().Height(), 167);
  EXPECT_FALSE(box->BtnClose->Glyph().Empty());
  EXPECT_EQ(box->Label2->Caption(), "2.3");
  EXPECT_EQ(box->Width(), 388);
  EXPECT_EQ(box->Height(), 281);
  EXPECT_EQ(box->Label1->Width(), 155);
  EXPECT_GE(box->Label1->Height(), 21);
  // The line under the home page is underlined 黑体, and the label paints with that font.
  EXPECT_TRUE(box->Label1->Font().Underline);
  EXPECT_EQ(box->Label1->Font().Name, "黑体");
  LOGFONTA drawn{};
  ASSERT_GT(GetObjectA(zl::GetFontHandle(box->Label1->Font()), sizeof drawn, &drawn), 0);
  EXPECT_TRUE(drawn.lfUnderline);
  EXPECT_FALSE(box->Label2->Font().Underline);
  PumpMessages();
  zltest::SaveShot(box, "about");

  box->BtnClose->Click();
  EXPECT_FALSE(box->Visible());
  main.form->BtnAbout->Click();
  EXPECT_EQ(FrmVersion, box);
  EXPECT_TRUE(box->Visible());
}

TEST_F(AboutAndHelp, APressAnywhereOnThePictureOpensTheHomePage) {
  ShowAboutBox();
  TFrmVersion& box = *FrmVersion;
  PumpMessages();
  ASSERT_FALSE(HomePageUrl.empty());
  struct Case {
    const char* where;
    POINT at;
    UINT down, up;
  } cases[] = {
      {"the underlined line", CentreOf(box.Label1, box), WM_LBUTTONDOWN, WM_LBUTTONUP},
      {"the picture's top left", {30, 30}, WM_LBUTTONDOWN, WM_LBUTTONUP},
      {"the picture, right button", {200, 180}, WM_RBUTTONDOWN, WM_RBUTTONUP},
  };
  for (const Case& c : cases) {
    launcher.calls.clear();
    PressAt(box, c.at, c.down, c.up);
    ASSERT_EQ(launcher.calls.size(), 1u) << c.where;
    EXPECT_EQ(launcher.calls[0].verb, "open") << c.where;
    EXPECT_EQ(launcher.calls[0].file, HomePageUrl) << c.where;
    EXPECT_EQ(launcher.calls[0].show, SW_SHOWNORMAL) << c.where;
  }
  // The close button only closes.
  launcher.calls.clear();
  PressAt(box, CentreOf(box.BtnClose, box), WM_LBUTTONDOWN, WM_LBUTTONUP);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_FALSE(box.Visible());
}

TEST_F(AboutAndHelp, WithoutAWebHostThePictureOpensNothing) {
  AssignUiTexts("");
  ASSERT_TRUE(HomePageUrl.empty());
  ShowAboutBox();
  PumpMessages();
  PressAt(*FrmVersion, {30, 30}, WM_LBUTTONDOWN, WM_LBUTTONUP);
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(AboutAndHelp, TheHelpButtonMakesAMaximisedBrowserWindowOnce) {
  ASSERT_EQ(FrmHelp, nullptr);
  main.form->BtnHelp->Click();
  TFrmHelp* help = FrmHelp;
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->LayoutProblems.empty()) << help->LayoutProblems.front();
  EXPECT_EQ(help->Owner(), main.form);
  EXPECT_TRUE(help->Visible());
  EXPECT_TRUE(IsZoomed(help->Handle()));
  EXPECT_EQ(help->Caption(), " ZorLumvo");
  EXPECT_FALSE(help->BtnClose->Glyph().Empty());
  EXPECT_NE(help->WebBrowser1->Browser(), nullptr);  // hosted
  PumpMessages();
  zltest::SaveShot(help, "help");

  help->BtnClose->Click();
  EXPECT_FALSE(help->Visible());
  main.form->BtnHelp->Click();
  EXPECT_EQ(FrmHelp, help);
  EXPECT_TRUE(help->Visible());
  delete main.form;  // frees the help window with it
  main.form = nullptr;
  EXPECT_EQ(FrmHelp, nullptr);
}

std::string LocationOf(zl::WebBrowser& b) {
  BSTR url = nullptr;
  if (!b.Browser() || FAILED(b.Browser()->get_LocationURL(&url)) || !url) return "";
  std::wstring w(url, SysStringLen(url));
  SysFreeString(url);
  return std::string(w.begin(), w.end());  // the addresses here are ASCII
}

// The help page is loaded every time the window goes from hidden to shown, and not when
// it is brought forward while already shown.
TEST_F(AboutAndHelp, TheHelpPageLoadsEachTimeTheWindowComesBack) {
  ASSERT_FALSE(HelpPageUrl.empty());
  main.form->BtnHelp->Click();
  TFrmHelp& help = *FrmHelp;
  zl::WebBrowser& browser = *help.WebBrowser1;
  PumpMessages();
  EXPECT_EQ(LocationOf(browser), HelpPageUrl);
  browser.Navigate("about:blank");
  PumpMessages();
  main.form->BtnHelp->Click();  // already shown: brought forward only
  PumpMessages();
  EXPECT_EQ(LocationOf(browser), "about:blank");
  help.BtnClose->Click();
  main.form->BtnHelp->Click();
  PumpMessages();
  EXPECT_EQ(LocationOf(browser), HelpPageUrl);
}

TEST_F(AboutAndHelp, WithoutAWebHostTheHelpWindowLoadsNothing) {
  AssignUiTexts("");
  main.form->BtnHelp->Click();
  PumpMessages();
  EXPECT_EQ(LocationOf(*FrmHelp->WebBrowser1), "");
  EXPECT_EQ(FrmHelp->Caption(), " ZorLumvo");
}

}  // namespace
