// The main window as built from its tables, created for real in the test process:
// every control with its parent and kind, the docked rectangles at the layout size and
// after a resize, hidden controls, tooltips, fonts and colours, pages, menus, timers,
// the image list, and the event bindings against the handlers.
//
// Shown on the screen, each page of TVControl shows what a person looks for; with
// ZL_SHOT_DIR set, a picture of each page is also written there (main_page<N>.bmp).
#include <windows.h>
#include <gtest/gtest.h>

#include "support/MainWindowHarness.h"
#include "support/Drops.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainLayout.h"
#include "platform/controls/Application.h"
#include "platform/controls/ApplicationEvents.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Picture.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Tooltips.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"

using zl::ControlKind;

namespace {

// Hands the waiting messages of this thread to their windows, so that paints and posted work
// happen inside a test, which runs no message loop of its own. It doesn't wait: with an empty
// queue it returns at once, which is why the page test calls it repeatedly with short sleeps
// between.
void Pump() {
  MSG msg;
  // The limit of 500 messages lets the call end even when windows keep producing new ones, as a
  // repaint that asks for another repaint would. The null window handle takes messages for every
  // window of the thread, child controls included.
  for (int i = 0; i < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Tells whether a built component is of the class that a kind stands for. The answer comes from
// the object's real type, so a control built as the wrong class fails even when its name and
// parent are right. A null component gives false for each kind, since a dynamic_cast of null is
// null.
bool IsKind(zl::Component* c, ControlKind k) {
  switch (k) {
    // The second cast keeps pages out: a page also passes as a Panel, so without it a TabSheet
    // built where a plain panel belongs would be accepted. Pages have their own case below.
    case ControlKind::Panel: return dynamic_cast<zl::Panel*>(c) && !dynamic_cast<zl::TabSheet*>(c);
    case ControlKind::ScrollBox: return dynamic_cast<zl::ScrollBox*>(c);
    case ControlKind::Label: return dynamic_cast<zl::Label*>(c);
    case ControlKind::Edit: return dynamic_cast<zl::Edit*>(c);
    case ControlKind::Memo: return dynamic_cast<zl::Memo*>(c);
    case ControlKind::CheckBox: return dynamic_cast<zl::CheckBox*>(c);
    case ControlKind::GroupBox: return dynamic_cast<zl::GroupBox*>(c);
    case ControlKind::RadioGroup: return dynamic_cast<zl::RadioGroup*>(c);
    case ControlKind::ScrollBar: return dynamic_cast<zl::ScrollBar*>(c);
    case ControlKind::ProgressBar: return dynamic_cast<zl::ProgressBar*>(c);
    case ControlKind::Image: return dynamic_cast<zl::Image*>(c);
    case ControlKind::Shape: return dynamic_cast<zl::Shape*>(c);
    case ControlKind::Splitter: return dynamic_cast<zl::Splitter*>(c);
    case ControlKind::SpeedButton: return dynamic_cast<zl::SpeedButton*>(c);
    case ControlKind::Button: return dynamic_cast<zl::Button*>(c);
    case ControlKind::PageControl: return dynamic_cast<zl::PageControl*>(c);
    case ControlKind::TabSheet: return dynamic_cast<zl::TabSheet*>(c);
    case ControlKind::ListBox: return dynamic_cast<zl::ListBox*>(c);
    case ControlKind::TreeView: return dynamic_cast<zl::TreeView*>(c);
    case ControlKind::WebBrowser: return dynamic_cast<zl::WebBrowser*>(c);
    case ControlKind::ShellTreeView: return dynamic_cast<zl::ShellTreeView*>(c);
    case ControlKind::ShellListView: return dynamic_cast<zl::ShellListView*>(c);
  }
  // Reached for a kind without a case above. A kind added to ControlKind needs its case here
  // before a row of kPartControls can use it, or that row fails.
  return false;
}

// A control's rectangle in the form's client coordinates, from its real window.
RECT OnForm(TFrmMain& f, zl::Control* c) {
  // Starts from screen coordinates and maps them to the form, so the result doesn't depend on how
  // deeply the control is nested: Image6 sits at the top of PnlBottom but comes out with top 609,
  // not 0.
  RECT r;
  GetWindowRect(c->Handle(), &r);
  // The rectangle is passed as two points, its top left and bottom right corners, so one call
  // converts both.
  MapWindowPoints(HWND_DESKTOP, f.Handle(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Writes a rectangle as text so that two of them can be compared with EXPECT_EQ and a failure
// prints all four edges; RECT itself has no equality operator.
std::string Text(const RECT& r) {
  // Large enough for any rectangle: four 32-bit numbers of at most 11 characters, three commas,
  // two braces and the closing zero come to 50.
  char b[64];
  std::snprintf(b, sizeof b, "{%ld,%ld,%ld,%ld}", r.left, r.top, r.right, r.bottom);
  return b;
}


class MainWindowLayout : public testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();  // the captions the layout keeps in the UI text table
    form = new TFrmMain(nullptr);
  }
  void TearDown() override { delete form; }

  template <class T = zl::Control>
  T* Get(const char* name) {
    // A missing name and a component of another class both end as null here and are reported
    // alike. The check is EXPECT and not ASSERT, so the caller goes on; loops over many names test
    // the result and skip that name, which lets one run report each of the missing ones.
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // Set in SetUp and valid until TearDown; the fixture owns the window.
  TFrmMain* form = nullptr;
};

// The window's controls as the window is meant to look: kind, parent (the form is
// "FrmMain") and whether the control is visible in the layout (pages: whether it is the
// active one, so not listed here). Written out here, never taken from the tables the
// window is built from, so that a wrong row there fails.
struct WindowControl {
  // One expected control. The rows are looked up by name, so their order has no meaning and the
  // groups exist for the reader.
  const char* name;
  ControlKind kind;
  const char* parent;
  // The control's own setting, whatever its parents do: Label2 and CbExpandAll stand as visible
  // although SbNote, which holds them, is hidden. Leaving the value out of a row means visible.
  bool visible = true;
};
using K = ControlKind;
const WindowControl kWindowControls[] = {
    // Borders.
    {"ImgLeft", K::Image, "FrmMain"}, {"ImgRight", K::Image, "FrmMain"},
    {"PnlTop", K::Panel, "FrmMain"}, {"Image3", K::Image, "PnlTop"}, {"ImgCenter", K::Image, "PnlTop"},
    {"ImgTopRight", K::Image, "PnlTop"},
    {"PnlBottom", K::Panel, "FrmMain"}, {"Image6", K::Image, "PnlBottom"}, {"Image4", K::Image, "PnlBottom"},
    {"Image5", K::Image, "PnlBottom"},
    // The body: the location line, the search bar, the progress bar and the page area.
    {"ScrollBox1", K::ScrollBox, "FrmMain"}, {"PnlHint", K::Panel, "ScrollBox1"}, {"SbCenter", K::ScrollBox, "ScrollBox1"},
    {"SbSearchText", K::ScrollBox, "SbCenter"}, {"ShapeSearch", K::Shape, "SbSearchText"},
    {"EdtSearch", K::Edit, "SbSearchText"}, {"Panel3", K::Panel, "SbSearchText"}, {"BtnQXSearch", K::SpeedButton, "Panel3"},
    {"ProgressBar1", K::ProgressBar, "SbCenter"},
    {"ScrollBox3", K::ScrollBox, "SbCenter"}, {"TVControl", K::PageControl, "ScrollBox3"},
    {"BtnQXStart", K::Button, "ScrollBox3"},
    {"LbAutoRun", K::ListBox, "SbCenter", false}, {"ListBox1", K::ListBox, "SbCenter", false},
    {"LbSearchResult", K::ListBox, "FrmMain", false},
    // Page 0: the document trees and the browser's folders.
    {"TabSheet1", K::TabSheet, "TVControl"}, {"TVAllDocs", K::PageControl, "TabSheet1"},
    {"TabSheet8", K::TabSheet, "TVAllDocs"}, {"TVDocs", K::TreeView, "TabSheet8"},
    {"TabSheet9", K::TabSheet, "TVAllDocs"}, {"TVApp", K::TreeView, "TabSheet9"},
    {"TabSheet10", K::TabSheet, "TVAllDocs"}, {"TVPath", K::TreeView, "TabSheet10"},
    {"TabSheet7", K::TabSheet, "TVAllDocs"}, {"TVDoc", K::TreeView, "TabSheet7"},
    {"TabSheet11", K::TabSheet, "TVAllDocs"}, {"TVIEFav", K::ShellTreeView, "TabSheet11"},
    {"Splitter2", K::Splitter, "TabSheet11"}, {"SVIEFav", K::ShellListView, "TabSheet11"},
    {"TabSheet12", K::TabSheet, "TVAllDocs"}, {"ShellTreeView1", K::ShellTreeView, "TabSheet12"},
    {"Splitter1", K::Splitter, "TabSheet12"}, {"SVIEHis", K::ShellListView, "TabSheet12"},
    // Page 1: the favourites.
    {"TabSheet5", K::TabSheet, "TVControl"}, {"PnlNewFav", K::Panel, "TabSheet5", false},
    {"GbQXFavEdit", K::GroupBox, "PnlNewFav"}, {"ScrollBox2", K::ScrollBox, "GbQXFavEdit"},
    {"LblQXFavName", K::Label, "ScrollBox2"}, {"LblQXFavPath", K::Label, "ScrollBox2"},
    {"EdtNewFavDisplay", K::Edit, "ScrollBox2"}, {"EdtNewFavPath", K::Edit, "ScrollBox2"},
    {"Panel2", K::Panel, "ScrollBox2"}, {"BtnQXAddToFav", K::SpeedButton, "Panel2"},
    {"BtnQXUpdateFav", K::SpeedButton, "Panel2"},
    {"GbQXFavList", K::GroupBox, "TabSheet5"}, {"LbMyLove", K::ListBox, "GbQXFavList"},
    {"CbFavEdit", K::CheckBox, "GbQXFavList"},
    // Page 2: the system page.
    {"TabSheet4", K::TabSheet, "TVControl"}, {"ImgQXPCControl", K::Image, "TabSheet4"},
    {"SpeedButton5", K::SpeedButton, "TabSheet4"}, {"SpeedButton6", K::SpeedButton, "TabSheet4"},
    {"SpeedButton7", K::SpeedButton, "TabSheet4"}, {"SpeedButton8", K::SpeedButton, "TabSheet4"},
    {"SpeedButton9", K::SpeedButton, "TabSheet4"}, {"SpeedButton23", K::SpeedButton, "TabSheet4"},
    {"SpeedButton22", K::SpeedButton, "TabSheet4"}, {"SpeedButton19", K::SpeedButton, "TabSheet4"},
    {"BtmManageTask", K::SpeedButton, "TabSheet4"}, {"SpeedButton17", K::SpeedButton, "TabSheet4"},
    {"SpeedButton14", K::SpeedButton, "TabSheet4"}, {"SpeedButton11", K::SpeedButton, "TabSheet4"},
    {"SpeedButton16", K::SpeedButton, "TabSheet4"}, {"SpeedButton1", K::SpeedButton, "TabSheet4"},
    {"BtnMoreSpecDir", K::SpeedButton, "TabSheet4"},
    // Page 3: the settings.
    {"TabSheet6", K::TabSheet, "TVControl"}, {"CbQXOnTop", K::CheckBox, "TabSheet6"},
    {"MnQXAutoRun", K::CheckBox, "TabSheet6"}, {"GBQXNavSet", K::GroupBox, "TabSheet6"},
    {"CbQXRefresh", K::CheckBox, "GBQXNavSet"}, {"LbQXCheckTime", K::Label, "GBQXNavSet"},
    {"SbCheckTime", K::ScrollBar, "GBQXNavSet"}, {"GbQXAutoRundDoc", K::GroupBox, "TabSheet6"},
    {"CbQueryAutoRunDoc", K::CheckBox, "GbQXAutoRundDoc"}, {"CbAutoRunDocs", K::CheckBox, "GbQXAutoRundDoc"},
    {"BtnQXAutoRunSet", K::SpeedButton, "GbQXAutoRundDoc"}, {"BtnQXDeleteAllDocs", K::SpeedButton, "TabSheet6"},
    {"BtnHelp", K::SpeedButton, "TabSheet6"}, {"BtnAbout", K::SpeedButton, "TabSheet6"},
    {"BtnQXPCStart", K::Button, "TabSheet6"},
    // Pages 4 and 5: the web page and the notes.
    {"TabSheet2", K::TabSheet, "TVControl"}, {"WebBrowser1", K::WebBrowser, "TabSheet2"},
    {"TabSheet3", K::TabSheet, "TVControl"}, {"MmNote", K::Memo, "TabSheet3"},
    // Controls that never show: hidden, or covered from the start.
    {"SbNote", K::ScrollBox, "SbCenter", false}, {"Label2", K::Label, "SbNote"}, {"CbExpandAll", K::CheckBox, "SbNote"},
    {"ScrollBox8", K::ScrollBox, "SbCenter", false}, {"CbAdvSet", K::CheckBox, "ScrollBox8"},
    {"SbRelate", K::ScrollBox, "ScrollBox3", false}, {"LbRelation", K::ListBox, "SbRelate"},
    {"Image14", K::Image, "ScrollBox3"}, {"SpeedButton20", K::SpeedButton, "ScrollBox3"},
    {"Button2", K::Button, "ScrollBox3"},
    {"Memo6", K::Memo, "ScrollBox3", false}, {"Button1", K::Button, "ScrollBox3", false},
    {"Panel1", K::Panel, "TabSheet8", false}, {"Button3", K::Button, "Panel1"}, {"Button4", K::Button, "Panel1"},
    {"TreeView1", K::TreeView, "TabSheet5"},
    {"ScrollBox4", K::ScrollBox, "TabSheet4", false}, {"SpeedButton10", K::SpeedButton, "ScrollBox4"},
    {"SpeedButton12", K::SpeedButton, "ScrollBox4"}, {"SpeedButton13", K::SpeedButton, "ScrollBox4"},
    {"SpeedButton15", K::SpeedButton, "ScrollBox4"},
    {"SpeedButton2", K::SpeedButton, "TabSheet4", false}, {"SpeedButton3", K::SpeedButton, "TabSheet4", false},
    {"SpeedButton4", K::SpeedButton, "TabSheet4", false},
    {"BtnFilter", K::SpeedButton, "TabSheet6", false}, {"BtnDocDisplay", K::Button, "TabSheet6", false},
    {"RgAutorOpenType", K::RadioGroup, "TabSheet6", false},
};

TEST_F(MainWindowLayout, EveryControlIsOfItsKindOnItsParentAsTheWindowIsMeantToLook) {
  EXPECT_EQ(FrmMain, form);
  for (const std::string& p : form->LayoutProblems) ADD_FAILURE() << p;

  std::set<std::string> listed;
  for (const WindowControl& r : kWindowControls) {
    SCOPED_TRACE(r.name);
    EXPECT_TRUE(listed.insert(r.name).second) << "listed twice";
    auto* ctl = dynamic_cast<zl::Control*>(form->FindComponent(r.name));
    ASSERT_NE(ctl, nullptr);
    EXPECT_TRUE(IsKind(ctl, r.kind));
    ASSERT_NE(ctl->Parent(), nullptr);
    EXPECT_EQ(ctl->Parent()->Name, r.parent);
    if (r.kind != ControlKind::TabSheet) { EXPECT_EQ(ctl->Visible(), r.visible); }
  }
  // Nothing more was built than the window's controls.
  for (zl::Component* c : form->Components())
    if (dynamic_cast<zl::Control*>(c)) { EXPECT_TRUE(listed.count(c->Name)) << "not one of the window's controls: " << c->Name; }

  // The members name what was built.
  EXPECT_EQ(form->TVDocs, form->FindComponent("TVDocs"));
  EXPECT_EQ(form->MnQXExit, form->FindComponent("MnQXExit"));
  EXPECT_EQ(form->timerHide, form->FindComponent("timerHide"));
  EXPECT_EQ(form->ImageList1, form->FindComponent("ImageList1"));
  EXPECT_EQ(static_cast<zl::Component*>(form->ApplicationEvents2), form->FindComponent("ApplicationEvents2"));
}

// Checks what the form and its controls hold as properties and, for the frame, also what Windows
// was told. Positions and sizes are the outer ones, frame and caption included, unlike the client
// sizes used by the docking test.
TEST_F(MainWindowLayout, WindowFrameCaptionColourAndFont) {
  EXPECT_EQ(form->Caption(), "ZorLumvo");
  EXPECT_EQ(form->Left(), 64);
  EXPECT_EQ(form->Top(), 86);
  EXPECT_EQ(form->Width(), 907);
  EXPECT_EQ(form->Height(), 653);
  EXPECT_EQ(form->GetBorderStyle(), zl::BorderStyle::Sizeable);
  EXPECT_EQ(form->GetFormStyle(), zl::FormStyle::Normal);
  EXPECT_TRUE(form->Maximize && form->Minimize && form->SystemMenu);
  // Asking for the handle gives a real window, and its style bits show that the properties above
  // reached it: a sizeable border needs WS_THICKFRAME, and each caption button its own bit.
  LONG style = GetWindowLongA(form->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);

  // The two colours differ just by having green and blue exchanged, 250 and 254 against 254 and
  // 250. The eye can hardly tell them apart on the screen, so a mix-up is found by these numbers.
  const COLORREF page = RGB(245, 250, 254), frame = RGB(245, 254, 250);
  struct ColorCase { const char* name; COLORREF color; } colors[] = {
      {"FrmMain", page}, {"PnlTop", frame}, {"PnlBottom", frame}, {"PnlHint", page}, {"Panel3", page},
      {"TVDocs", page}, {"TVApp", page}, {"TVPath", page}, {"TVDoc", page}, {"LbMyLove", page},
      {"LbAutoRun", page}, {"PnlNewFav", page}, {"Panel2", page}, {"SbNote", page},
  };
  for (auto& k : colors) {
    // The form itself is taken directly, other names go through Get. The name is turned into a
    // std::string because comparing two character pointers would compare addresses, not text.
    zl::Control* c = k.name == std::string("FrmMain") ? form : Get(k.name);
    if (c) { EXPECT_EQ(c->Color(), k.color) << k.name; }
  }
  EXPECT_EQ(Get<zl::Shape>("ShapeSearch")->PenColor(), RGB(51, 102, 153));
  EXPECT_EQ(Get<zl::Shape>("ShapeSearch")->BrushColor(), RGB(255, 255, 255));

  // Fonts: the window's, the page controls' 16 pixels (TVAllDocs takes TVControl's), the
  // settings page's 15 with its controls back at 13, the search box and the edits at 15.
  struct FontCase { const char* name; int height; } fonts[] = {
      {"FrmMain", 13},  {"TVControl", 16},     {"TVAllDocs", 16},       {"TabSheet1", 16},
      {"TabSheet6", 15}, {"CbQXOnTop", 13},    {"CbQXRefresh", 13},     {"LbQXCheckTime", 13},
      {"BtnHelp", 13},  {"EdtSearch", 15},     {"EdtNewFavDisplay", 15}, {"EdtNewFavPath", 15},
      {"TVDocs", 13},   {"LbMyLove", 13},      {"GbQXFavList", 13},     {"PnlHint", 13},
  };
  // Checks the font a control ends up with, whether it was set on the control or came down from
  // its parent. The rows pair parents with children for that reason: TabSheet6 at 15 holds
  // CbQXOnTop at 13, so a child that wrongly took its parent's font would fail.
  for (auto& k : fonts) {
    zl::Control* c = k.name == std::string("FrmMain") ? form : Get(k.name);
    if (!c) continue;
    EXPECT_EQ(c->Font().Name, "宋体") << k.name;
    EXPECT_EQ(c->Font().Height, k.height) << k.name;
    EXPECT_EQ(c->Font().Charset, GB2312_CHARSET) << k.name;
  }
}

TEST_F(MainWindowLayout, DockedControlsTakeTheirPlacesAtTheLayoutSizeAndFollowAResize) {
  form->Handle();
  // The client size is set, not the outer size, because the thickness of frame and caption depends
  // on the Windows theme. With the client area fixed, the rectangles below hold on any of them.
  form->SetClientSize(899, 619);
  // If the window couldn't take this size, for example on a small screen, every rectangle below
  // would be wrong for the same reason; the test stops here and says so once.
  ASSERT_EQ(form->ClientWidth(), 899);
  ASSERT_EQ(form->ClientHeight(), 619);

  // All rectangles are in the form's client coordinates. The resized ones follow from the change
  // of size, 199 less in width and 119 less in height: ImgTopRight's left edge goes from 888 to
  // 689 and PnlBottom's top from 609 to 490, while what is docked at the left or top keeps its
  // near edge.
  struct Case { const char* name; RECT layout; RECT resized; };
  // resized: client 700 x 500. The docked ones move and stretch; BtnQXStart and the
  // buttons of the pages keep their places.
  const Case cases[] = {
      {"PnlTop", {0, 0, 899, 13}, {0, 0, 700, 13}},
      {"Image3", {0, 0, 14, 13}, {0, 0, 14, 13}},
      {"ImgCenter", {14, 0, 888, 13}, {14, 0, 689, 13}},
      {"ImgTopRight", {888, 0, 899, 13}, {689, 0, 700, 13}},
      {"PnlBottom", {0, 609, 899, 619}, {0, 490, 700, 500}},
      {"Image6", {0, 609, 14, 619}, {0, 490, 14, 500}},
      {"Image4", {14, 609, 888, 619}, {14, 490, 689, 500}},
      {"Image5", {888, 609, 899, 619}, {689, 490, 700, 500}},
      {"ImgLeft", {0, 13, 10, 609}, {0, 13, 10, 490}},
      {"ImgRight", {896, 13, 899, 609}, {697, 13, 700, 490}},
      {"ScrollBox1", {10, 13, 896, 609}, {10, 13, 697, 490}},
      {"PnlHint", {10, 590, 896, 609}, {10, 471, 697, 490}},
      {"SbCenter", {10, 13, 896, 590}, {10, 13, 697, 471}},
      {"SbSearchText", {10, 13, 896, 36}, {10, 13, 697, 36}},
      // The window keeps the search box 98 (its frame) and 108 (the edit) pixels
      // narrower than the search bar whenever it is resized.
      {"ShapeSearch", {19, 13, 807, 36}, {19, 13, 608, 36}},
      {"EdtSearch", {22, 15, 800, 34}, {22, 15, 601, 34}},
      {"Panel3", {808, 13, 896, 36}, {609, 13, 697, 36}},
      {"ProgressBar1", {10, 579, 896, 590}, {10, 460, 697, 471}},
      {"ScrollBox3", {10, 36, 896, 579}, {10, 36, 697, 460}},
      {"TVControl", {10, 36, 896, 579}, {10, 36, 697, 460}},
      {"BtnQXStart", {419, 37, 498, 61}, {419, 37, 498, 61}},
  };
  // One routine for both sizes, so that the same controls are compared before and after the resize
  // and a message says which of the two failed. The search bar shows the arithmetic: it is 886
  // wide at first, so ShapeSearch gets 886 - 98 = 788 and ends at 19 + 788 = 807; after the resize
  // it is 687 wide, giving 589 and an end at 608.
  auto check = [&](bool resized) {
    for (const Case& k : cases) {
      zl::Control* c = Get(k.name);
      if (!c) continue;
      RECT want = resized ? k.resized : k.layout;
      EXPECT_EQ(Text(OnForm(*form, c)), Text(want)) << k.name << (resized ? " (resized)" : "");
    }
    // The trees, lists and pages fill what their parents leave them.
    for (const char* name : {"TVAllDocs", "TVDocs", "GbQXFavList", "LbMyLove", "ImgQXPCControl", "MmNote", "WebBrowser1"}) {
      zl::Control* c = Get(name);
      if (!c) continue;
      // A client rectangle starts at 0,0, so right and bottom are the parent's inner width and
      // height. BoundsRect is in the parent's coordinates too, which is why the two can be
      // compared without mapping.
      RECT pc = c->Parent()->ClientRect();
      // A group box leaves room for its frame and caption; the rest fill the whole client area.
      if (dynamic_cast<zl::GroupBox*>(c->Parent())) {
        // Of the names above, LbMyLove is the one inside a group box. Frame and caption depend on
        // the theme and font, so the check sets limits and not exact edges: the list may lose up
        // to 9 pixels of width and 24 of height.
        EXPECT_GT(c->Width(), pc.right - 10) << name;
        EXPECT_GT(c->Height(), pc.bottom - 25) << name;
      } else {
        EXPECT_EQ(Text(c->BoundsRect()), Text(pc)) << name << (resized ? " (resized)" : "");
      }
    }
  };
  // The first round must come before the resize. It proves the starting state, so that a failure
  // in the second round points at the handling of the new size.
  check(false);
  // The text in the search bar keeps its place, the right panel goes with the right edge.
  form->SetClientSize(700, 500);
  // Works on the same window and not on a new one, because the point is that controls already
  // placed move again.
  check(true);
}

// Every control placed by position, where it lies on its parent and the hint it carries
// ("" for none): the system page's buttons, over their labels in the page's picture, the
// settings page, the favourites' edit bar and the result list. A size of -1: the label
// sizes itself to its text in the font at hand (13 pixels high with 宋体's own metrics).
TEST_F(MainWindowLayout, PlacedControlsLieWhereTheWindowPutsThemWithTheirHints) {
  form->Handle();
  form->SetClientSize(899, 619);
  struct Case { const char* name; int x, y, width, height; const char* hint; };
  const Case cases[] = {
      // The system page.
      {"SpeedButton5", 8, 14, 98, 25, ""},
      {"SpeedButton6", 107, 15, 101, 23, ""},
      {"SpeedButton7", 210, 14, 87, 23, "我的桌面"},
      {"SpeedButton8", 299, 14, 105, 24, "垃圾回收站"},
      {"SpeedButton9", 7, 44, 98, 24, "控制面板"},
      {"SpeedButton23", 106, 44, 94, 24, "历史记录"},
      {"SpeedButton22", 207, 45, 97, 24, "收藏夹"},
      {"SpeedButton19", 305, 45, 104, 24, "网上邻居"},
      {"BtmManageTask", 7, 74, 96, 25, "任务管理器"},
      {"SpeedButton17", 107, 75, 91, 24, "开始菜单"},
      {"SpeedButton14", 204, 75, 96, 23, "程序"},
      {"SpeedButton11", 302, 75, 108, 24, "桌面路径"},
      {"SpeedButton16", 9, 106, 90, 22, "启动"},
      {"SpeedButton1", 96, 107, 112, 22, "Windows系统路径"},
      {"BtnMoreSpecDir", 216, 106, 77, 23, "更多..."},
      // The settings page.
      {"CbQXOnTop", 17, 7, 127, 17, ""},
      {"MnQXAutoRun", 156, 8, 129, 17, ""},
      {"GBQXNavSet", 5, 29, 193, 76, ""},
      {"CbQXRefresh", 6, 19, 51, 19, ""},
      {"LbQXCheckTime", 65, 20, -1, -1, ""},
      {"SbCheckTime", 6, 46, 163, 17, ""},
      {"GbQXAutoRundDoc", 202, 27, 187, 84, ""},
      {"CbQueryAutoRunDoc", 8, 19, 137, 17, ""},
      {"CbAutoRunDocs", 9, 37, 136, 17, ""},
      {"BtnQXAutoRunSet", 16, 54, 111, 24, "启动文档设置"},
      {"BtnQXDeleteAllDocs", 6, 118, 144, 26, ""},
      {"BtnHelp", 156, 117, 122, 26, "帮助文档"},
      {"BtnAbout", 284, 118, 122, 26, ""},
      {"BtnQXPCStart", 417, 119, 79, 24, ""},
      // The favourites' edit bar and the box on the list's edge.
      {"LblQXFavName", 28, 6, 26, -1, ""},
      {"LblQXFavPath", 28, 30, 26, -1, ""},
      // 486 and 488 wide in the layout; the window keeps both its outer width less 140.
      {"EdtNewFavDisplay", 57, 0, 907 - 140, 23, ""},
      {"EdtNewFavPath", 57, 26, 907 - 140, 23, ""},
      {"BtnQXAddToFav", 6, 0, 57, 24, ""},
      {"BtnQXUpdateFav", 6, 26, 56, 24, ""},
      {"CbFavEdit", 72, 0, 153, 17, ""},
      // Over the tab row, and the result list on the window itself.
      {"BtnQXStart", 409, 1, 79, 24, ""},
      {"LbSearchResult", 504, 256, 273, 249, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    zl::Control* c = Get(k.name);
    if (!c) continue;
    const RECT b = c->BoundsRect();
    EXPECT_EQ(b.left, k.x);
    EXPECT_EQ(b.top, k.y);
    if (k.width >= 0) { EXPECT_EQ(b.right - b.left, k.width); }
    if (k.height >= 0) { EXPECT_EQ(b.bottom - b.top, k.height); }
    EXPECT_EQ(c->Hint(), k.hint);
    // The real window lies there on its parent's window, too.
    RECT r;
    GetWindowRect(c->Handle(), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(c->Handle()), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(Text(r), Text(b));
  }
  // The system page's picture lies at the page's corner, unscaled: each of its 15 buttons
  // lies over its label there, icon and text centred in the button's rectangle.
  zl::Bitmap picture;
  LoadJpegResource(picture, "ImgQXPCControl", "jpg");
  ASSERT_FALSE(picture.Empty());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, picture.Handle());
  auto ink = [&](int x, int y) {  // unlike the page colour
    COLORREF c = GetPixel(dc, x, y);
    return std::abs(GetRValue(c) - 245) + std::abs(GetGValue(c) - 250) + std::abs(GetBValue(c) - 254) > 90;
  };
  for (const Case& k : cases) {
    zl::Control* c = Get(k.name);
    if (!c || c->Parent() != form->TabSheet4) continue;
    SCOPED_TRACE(k.name);
    int left = k.x + k.width, right = k.x - 1, count = 0;
    for (int y = k.y; y < k.y + k.height; ++y)
      for (int x = k.x; x < k.x + k.width; ++x)
        if (ink(x, y)) {
          ++count;
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_GT(count, 60);
    const int gapLeft = left - k.x, gapRight = k.x + k.width - 1 - right;
    EXPECT_GE(gapLeft, 1);
    EXPECT_GE(gapRight, 1);
    EXPECT_LE(std::abs(gapLeft - gapRight), 3) << gapLeft << " | " << gapRight;
  }
  SelectObject(dc, old);
  DeleteDC(dc);

  // The edit bar's buttons stand on its right, in a panel 67 wide; the bar is 72 high.
  EXPECT_EQ(Get("Panel2")->Width(), 67);
  EXPECT_EQ(Get("Panel2")->GetAlign(), zl::Align::Right);
  EXPECT_EQ(Get("PnlNewFav")->Height(), 72);
  EXPECT_EQ(Get("PnlNewFav")->GetAlign(), zl::Align::Top);
}

// The picture buttons' faces, each of its own size; BtnFilter's
// fits its button. The system page's buttons have none: the page's picture carries
// their labels.
TEST_F(MainWindowLayout, PictureButtonsCarryTheirFaces) {
  // The expected face of one button. The height is exact for each of them; the width may be left
  // open with 0.
  struct Face {
    const char* button;
    int width, height;  // 0: as wide as fits the button
  } const faces[] = {
      {"BtnQXStart", 80, 25},    {"BtnQXPCStart", 80, 25},      {"BtnQXSearch", 65, 25},
      {"BtnQXAddToFav", 56, 25}, {"BtnQXUpdateFav", 56, 25},    {"BtnQXDeleteAllDocs", 142, 25},
      {"BtnHelp", 122, 25},      {"BtnAbout", 122, 25},         {"BtnQXAutoRunSet", 110, 25},
      {"BtnFilter", 0, 25},
  };
  for (const Face& f : faces) {
    SCOPED_TRACE(f.button);
    zl::Component* c = form->FindComponent(f.button);
    const zl::Bitmap* glyph = nullptr;
    // Both button classes have a Glyph of their own, so each is tried in turn. If the component is
    // missing or is neither class, the pointer stays null and the next line fails.
    if (auto* sb = dynamic_cast<zl::SpeedButton*>(c)) glyph = &sb->Glyph();
    if (auto* b = dynamic_cast<zl::Button*>(c)) glyph = &b->Glyph();
    ASSERT_NE(glyph, nullptr);
    // An empty picture would also fail the size checks, but this says directly that the picture
    // wasn't loaded, and it stops before sizes of nothing are reported.
    ASSERT_FALSE(glyph->Empty());
    EXPECT_EQ(glyph->Height(), f.height);
    // BtnFilter is the row with width 0: its face may be narrower than the button or just as wide,
    // but not wider, since the surplus would be cut off.
    if (f.width) {
      EXPECT_EQ(glyph->Width(), f.width);
    } else {
      EXPECT_LE(glyph->Width(), dynamic_cast<zl::Control*>(c)->Width());
    }
  }
  // Looks at the buttons that sit directly on the page and are visible. SpeedButton2 to
  // SpeedButton4 are hidden and therefore skipped, and those on ScrollBox4 have that box as their
  // parent. A face on one of the rest would cover the label drawn in the page's picture.
  for (zl::Control* c : form->TabSheet4->Controls())
    if (auto* b = dynamic_cast<zl::SpeedButton*>(c); b && b->Visible()) { EXPECT_TRUE(b->Glyph().Empty()) << b->Name; }
}

TEST_F(MainWindowLayout, HiddenAndNeverShownControlsAreHidden) {
  // Lists the controls that are themselves switched off. Controls inside a hidden one, such as
  // Button3 on Panel1, aren't named, because their own setting stays on and it is the parent that
  // keeps them from the screen.
  const char* hidden[] = {
      "LbSearchResult", "ListBox1", "LbAutoRun", "SbNote", "ScrollBox8", "SbRelate", "Memo6", "Button1",
      "Panel1", "PnlNewFav", "ScrollBox4", "SpeedButton2", "SpeedButton3", "SpeedButton4", "BtnFilter",
      "BtnDocDisplay", "RgAutorOpenType",
  };
  for (const char* name : hidden)
    if (zl::Control* c = Get(name)) { EXPECT_FALSE(c->Visible()) << name; }
  // The opposite check, so that a fault which hides everything can't pass this test.
  for (const char* name : {"ProgressBar1", "TVControl", "BtnQXStart", "PnlHint", "SbSearchText", "LbMyLove"})
    if (zl::Control* c = Get(name)) { EXPECT_TRUE(c->Visible()) << name; }

  // Hidden docked controls take no room: the page area reaches down to the progress bar.
  form->Handle();
  form->SetClientSize(899, 619);
  // The figures follow from the docked parts: 619 less the bottom border 10, PnlHint 19 and
  // ProgressBar1 11 leaves 579, and the top border 13 with the search bar 23 takes another 36,
  // giving 543. The width is 899 less the side borders 10 and 3, giving 886. A hidden docked
  // control that still claimed room would make one of them smaller.
  EXPECT_EQ(Get("ScrollBox3")->Height(), 543);
  EXPECT_EQ(Get("ScrollBox3")->Width(), 886);
}

// The position of a window among its siblings, 0 for the topmost.
int ZIndex(zl::Control* c) {
  // Starts at the topmost window among the siblings and walks down, counting until it meets the
  // control's own window. A smaller number therefore means nearer to the viewer; -1 means the
  // window wasn't found in the walk.
  int i = 0;
  for (HWND w = GetWindow(c->Handle(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT), ++i)
    if (w == c->Handle()) return i;
  return -1;
}

// The stacking order decides what can be seen and clicked where controls share a place. On
// ScrollBox3, for instance, BtnQXStart must lie over the tab row of TVControl, and TVControl must
// in turn cover Button2, Image14 and SpeedButton20, which are not hidden.
TEST_F(MainWindowLayout, WhereSiblingsOverlapTheLaterOneLiesAbove) {
  form->Handle();
  // Each pair must have the same parent, since a position in the order has a meaning just among
  // siblings. For controls with different parents it is the order of the parents that counts.
  struct Case { const char* above; const char* below; } cases[] = {
      {"TVControl", "Button2"},  {"TVControl", "Image14"},   {"TVControl", "SpeedButton20"},
      {"BtnQXStart", "TVControl"}, {"GbQXFavList", "TreeView1"}, {"CbFavEdit", "LbMyLove"},
      {"SpeedButton5", "ImgQXPCControl"}, {"BtnMoreSpecDir", "ImgQXPCControl"},
      {"LbSearchResult", "ScrollBox1"}, {"LbSearchResult", "PnlTop"}, {"EdtSearch", "ShapeSearch"},
  };
  for (auto& k : cases) {
    zl::Control* a = Get(k.above);
    zl::Control* b = Get(k.below);
    if (!a || !b) continue;
    // Stops when a pair no longer shares a parent: the comparison below would still give an
    // answer, but one that says nothing about which control covers the other.
    ASSERT_EQ(a->Parent(), b->Parent()) << k.above;
    EXPECT_LT(ZIndex(a), ZIndex(b)) << k.above << " over " << k.below;
  }
}

TEST_F(MainWindowLayout, OnlyControlsOnTheMainPagesShowTooltips) {
  form->Handle();
  struct Case { const char* name; bool shows; } cases[] = {
      {"TVDocs", true},       {"LbMyLove", true},       {"SpeedButton7", true},   {"BtnMoreSpecDir", true},
      {"BtnHelp", true},      {"BtnQXAutoRunSet", true}, {"EdtSearch", false},    {"LbSearchResult", false},
      {"BtnQXStart", false},  {"PnlHint", false},        {"SbSearchText", false},
  };
  EXPECT_FALSE(form->ShowHint());
  for (auto& k : cases)
    if (zl::Control* c = Get(k.name)) { EXPECT_EQ(c->ShowHint(), k.shows) << k.name; }

  EXPECT_EQ(Get("TVDocs")->Hint(), "鼠标右键有更多功能");
  EXPECT_EQ(Get("LbMyLove")->Hint(), "鼠标右键有更多功能");
  EXPECT_EQ(Get("EdtSearch")->Hint(), "请输入你要查找的关键字");
  EXPECT_EQ(Get("SpeedButton1")->Hint(), "Windows系统路径");
  EXPECT_EQ(Get("SpeedButton5")->Hint(), "");

  // The tooltip window follows: a tool for a hinted control on a page, none for the search box.
  for (const char* name : {"SpeedButton7", "EdtSearch", "TVDocs"}) Get(name)->Handle();
  zl::Tooltips* tips = zl::Tooltips::Of(*form, false);
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->HasTool(Get("SpeedButton7")));
  EXPECT_EQ(tips->ToolText(Get("SpeedButton7")), "我的桌面");
  EXPECT_FALSE(tips->HasTool(Get("EdtSearch")));
}

// Checks the two page controls and then the settings of what lies on their pages: trees, lists,
// the browser's folder views, the settings page and the shared image list. These are the values as
// built, before any handler or stored setting has changed them.
TEST_F(MainWindowLayout, PagesInTabOrderWithTheirCaptionsAndTheLayoutsOpenPage) {
  // The order is that of the tabs, and the numbers in the names don't follow it: TabSheet5 is the
  // second tab and TabSheet7 the fourth of TVAllDocs. The blanks at the end of captions are part
  // of the expected text. The active index counts from 0, so 3 is TabSheet6 and 5 is TabSheet12.
  struct Pages { const char* control; std::vector<std::pair<const char*, const char*>> pages; int active; } cases[] = {
      {"TVControl",
       {{"TabSheet1", "全部   "}, {"TabSheet5", "收藏   "}, {"TabSheet4", "系统   "}, {"TabSheet6", "设置  "},
        {"TabSheet2", "常用    "}, {"TabSheet3", "笔记"}},
       3},
      {"TVAllDocs",
       {{"TabSheet8", "全部"}, {"TabSheet9", "软件"}, {"TabSheet10", "文件夹 "}, {"TabSheet7", "网页  "},
        {"TabSheet11", "网页收藏 "}, {"TabSheet12", "网页历史  "}},
       5},
  };
  for (auto& k : cases) {
    auto* pc = Get<zl::PageControl>(k.control);
    if (!pc) continue;
    EXPECT_TRUE(pc->OwnerDraw) << k.control;
    // The loop below uses the page index for the expected list too, so a page too many would read
    // past its end; a wrong count therefore ends the test.
    ASSERT_EQ(pc->PageCount(), static_cast<int>(k.pages.size())) << k.control;
    for (int i = 0; i < pc->PageCount(); ++i) {
      EXPECT_EQ(pc->Pages(i)->Name, k.pages[i].first) << k.control << " " << i;
      EXPECT_EQ(pc->Pages(i)->Caption(), k.pages[i].second) << k.control << " " << i;
    }
    EXPECT_EQ(pc->ActivePageIndex(), k.active) << k.control;
  }
  // The trees' settings, TreeView1's as the document trees'.
  for (const char* name : {"TVDocs", "TVApp", "TVPath", "TVDoc", "TreeView1"}) {
    auto* t = Get<zl::TreeView>(name);
    if (!t) continue;
    EXPECT_EQ(t->Hint(), "鼠标右键有更多功能") << name;
    // Windows can draw an edge in two ways, as an extended style or as a plain border, so both
    // bits must be absent for the tree to lie flat on its page.
    EXPECT_FALSE(GetWindowLongA(t->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << name;
    EXPECT_FALSE(GetWindowLongA(t->Handle(), GWL_STYLE) & WS_BORDER) << name;
    EXPECT_EQ(t->Color(), RGB(245, 250, 254)) << name;
    EXPECT_EQ(t->Font().Height, 13) << name;
    EXPECT_TRUE(t->MultiSelect()) << name;
    EXPECT_TRUE(t->ReadOnly()) << name;
    EXPECT_FALSE(t->HideSelection()) << name;
    EXPECT_EQ(t->Indent(), 19) << name;
    // All five trees use the one image list of the form, compared by its Windows handle. Changing
    // or reordering its pictures changes the icons in each of them.
    EXPECT_EQ(t->Images(), form->ImageList1->Handle()) << name;
    // The same popup menu serves all five trees, so a change to PmDocTree or to its OnPopup
    // handler reaches all of them.
    EXPECT_EQ(t->Popup, form->PmDocTree) << name;
  }
  EXPECT_TRUE(Get<zl::ListBox>("LbMyLove")->MultiSelect());
  EXPECT_TRUE(Get<zl::ListBox>("LbAutoRun")->MultiSelect());
  EXPECT_EQ(Get("LbMyLove")->Popup, form->PmMyFav);
  EXPECT_EQ(Get("LbAutoRun")->Popup, form->PmAutoRunList);
  // Each folder tree must be tied to the list on its own page. With the two lists exchanged, a
  // choice in the favourites would fill the list on the history page.
  EXPECT_EQ(form->TVIEFav->ListView(), form->SVIEFav);
  EXPECT_EQ(form->ShellTreeView1->ListView(), form->SVIEHis);

  // The settings page starts unticked, with the interval at 15 of 10..100.
  for (const char* name : {"CbQXOnTop", "MnQXAutoRun", "CbQXRefresh", "CbQueryAutoRunDoc", "CbAutoRunDocs", "CbFavEdit"})
    if (auto* c = Get<zl::CheckBox>(name)) { EXPECT_FALSE(c->Checked()) << name; }
  auto* sb = Get<zl::ScrollBar>("SbCheckTime");
  EXPECT_EQ(sb->Min(), 10);
  EXPECT_EQ(sb->Max(), 100);
  // The position, the 15 in the caption checked next and the 15000 milliseconds of TimerCheckDocs,
  // checked in the timer test, express one interval. A new default has to change all three.
  EXPECT_EQ(sb->Position(), 15);
  EXPECT_EQ(Get("LbQXCheckTime")->Caption(), "每15秒刷新一次");
  auto* rg = Get<zl::RadioGroup>("RgAutorOpenType");
  // The size is settled before the third entry is read by its index, as a shorter list would be
  // read past its end.
  ASSERT_EQ(rg->Items().size(), 3u);
  EXPECT_EQ(rg->Items()[2], "所有历史文档");
  EXPECT_EQ(rg->ItemIndex(), 0);

  ASSERT_NE(form->ImageList1, nullptr);
  // The trees pick their icons by position in this list, so the count is fixed along with the size
  // of a picture.
  EXPECT_EQ(form->ImageList1->Count(), 11);
  EXPECT_EQ(form->ImageList1->Width(), 16);
  EXPECT_EQ(form->ImageList1->Height(), 16);
}

// The image list's header as ImageList_Write stores it (the ILHEAD of the list format):
// the images it holds, the room it has, and how many it grows by.
struct ImageListHeader {
  int images = -1, room = -1, grow = -1;
};
ImageListHeader HeaderOf(HIMAGELIST list) {
  ImageListHeader h;
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return h;
  WORD head[5] = {};  // magic, version, images, room, growth
  ULONG read = 0;
  if (ImageList_Write(list, stream) && SUCCEEDED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr)) &&
      SUCCEEDED(stream->Read(head, sizeof head, &read)) && read == sizeof head)
    h = {head[2], head[3], head[4]};
  stream->Release();
  return h;
}

// The trees' image list holds the layout's 11 images with room for 14 before it grows,
// by 4 at a time. The list keeps one slot more than it is asked for (comctl32 allocates
// cInitial + 1); made with room for 4 it would have grown three times to 17 by now.
TEST_F(MainWindowLayout, TheImageListStartsWithRoomFor14) {
  const ImageListHeader h = HeaderOf(form->ImageList1->Handle());
  EXPECT_EQ(h.images, 11);
  EXPECT_EQ(h.room, 14 + 1);
  EXPECT_EQ(h.grow, 4);
}

// A built menu as lines: one per item, in order, "> " per level of nesting, then the
// item's name and caption, and " (hidden)" for an invisible one.
void DumpMenu(const zl::MenuItem* item, int depth, std::vector<std::string>& out) {
  // Goes through the items depth first, writing an item before those beneath it. The item passed
  // in isn't written, so a menu with nothing in it gives an empty list, as PmRecentList does.
  // MnToday, one level down in MnDayCalify, becomes "> MnToday 今天".
  for (int i = 0; i < item->Count(); ++i) {
    const zl::MenuItem* sub = item->Items(i);
    std::string line;
    for (int d = 0; d < depth; ++d) line += "> ";
    // The mark reflects the item's own setting and isn't handed down: MnDayCalify is marked hidden
    // while the items under it are not, even though the user can't reach them. A separator is an
    // item with the caption "-" and is written like any other.
    out.push_back(line + sub->Name + " " + sub->Caption + (sub->Visible ? "" : " (hidden)"));
    DumpMenu(sub, depth + 1, out);
  }
}

// The window's popup menus, in that form.
const std::pair<const char*, std::vector<std::string>> kWindowMenus[] = {
    {"popMenu",
     {"MnOpenLumvo 打开Lumvo(&S)", "N25 -", "MnQXWeb 网页 (hidden)", "MnQXDir 文件夹 (hidden)",
      "MnSoftware 软件 (hidden)", "MnDayCalify 按日期分类 (hidden)", "> MnToday 今天", "> MnYesday 昨天",
      "> MnPre3days 前三天", "> MnPreWeek 前一周", "> MnQXAll 所有", "N28 - (hidden)", "PmAutoRun 自动启动 (hidden)",
      "MnSystemUse 系统常用", "> MnMyComputer 我的电脑", "> MnQXMyDoc 我的文档", "> MnMyDesk 我的桌面",
      "> MnQXControl 控制面板", "> MnQXRecycle 垃圾回收站", "> MnQXTask 任务管理器", "> MnQXRecent 最近使用 (hidden)",
      "> MnQXRun 启动 (hidden)", "PmRecent 最近使用", "PmMyDocs 我的收藏", "N20 -", "MnQXExit 退出(&E)"}},
    {"PmMoreSpecialDir",
     {"N2 当前用户", "> PmDesktopPath 桌面文件夹", "> Cookie1 Cookies", "> pmFont 系统字体", "> N4 驱动", "> N11 缓存",
      "> lianj1 网络连接", "> N12 打印机", "> N13 网络打印机", "> N14 程序文件所在文件夹", "> N15 程序菜单文件夹",
      "> N16 发送到文件夹", "> N17 开始菜单", "> N18 驱动", "> Windows1 Windows文件夹", "> N19 发送给", "N1 所有用户",
      "> N3 我的文档", "> N5 桌面", "> N6 我的收藏夹", "> N7 程序", "> N8 开始菜单", "> N9 启动", "> N10 模块"}},
    {"PmDocTree",
     {"MyMyLove 加入到『收藏』中", "MnAddToRunList 加入到『启动』中", "MnExpandAll 展开全部(&E)",
      "MnOpenDIr 打开所在的文件夹", "MnRefresh 刷新", "MnDeleteAllDocs 删除所有(&D)", "MnDeleteSelected 删除所选(&D)"}},
    {"PmAutoRunList",
     {"N35 加入到『收藏夹』", "N37 删除启动", "N38 直接打开", "MnOpenDirInAutoRUn 打开所在文件夹"}},
    {"PmRecentList", {}},
    {"PmMyFav",
     {"MnOpenMyFavDoc 打开", "MyDeleteFav 删除所选", "MnQXAddToRun 加入到『启动』",
      "MnQXDeleteNotExistsDoc 删除已不存在文档", "MnNewToFav 新增到收藏夹", "MnUpdateFav 修改收藏夹",
      "MnShowFavEdit 显示收藏夹编辑栏"}},
};

TEST_F(MainWindowLayout, MenusHoldTheirItemsWithCaptionsAndVisibility) {
  std::set<std::string> menus;
  for (const auto& [name, items] : kWindowMenus) {
    menus.insert(name);
    auto* pm = Get<zl::PopupMenu>(name);
    if (!pm) continue;
    std::vector<std::string> built;
    DumpMenu(pm->Items(), 0, built);
    EXPECT_EQ(built, items) << name;
  }
  // No other popup menu.
  for (zl::Component* c : form->Components())
    if (dynamic_cast<zl::PopupMenu*>(c)) { EXPECT_TRUE(menus.count(c->Name)) << "not one of the window's menus: " << c->Name; }

  // What the user sees of the tray menu.
  std::vector<std::string> shown;
  zl::MenuItem* tray = form->popMenu->Items();
  for (int i = 0; i < tray->Count(); ++i)
    if (tray->Items(i)->Visible) shown.push_back(tray->Items(i)->Caption);
  EXPECT_EQ(shown, (std::vector<std::string>{"打开Lumvo(&S)", "-", "系统常用", "最近使用", "我的收藏", "-", "退出(&E)"}));
  EXPECT_EQ(form->popMenu->Animation, static_cast<UINT>(TPM_VERNEGANIMATION));
  EXPECT_TRUE(form->MnShowFavEdit->AutoCheck);
  EXPECT_FALSE(form->MnShowFavEdit->Checked);
  EXPECT_FALSE(form->MnExpandAll->Checked);
}

TEST_F(MainWindowLayout, TimersHaveTheirIntervalsAndOnlyTheReloadTimerRuns) {
  // Intervals are in milliseconds: TimerCheckRadom fires every two minutes, timerShow and
  // timerHide every 15 milliseconds. The last column says whether a handler is bound;
  // TimerCheckBrowser is the one without.
  struct Case { const char* name; unsigned interval; bool enabled; bool handler; } cases[] = {
      {"TimerFirstRun", 1500, false, true},      {"TimerCheckDocs", 15000, false, true},
      {"TimerCheckRadom", 120000, true, true},   {"TimerCheckBrowser", 1000, false, false},
      {"timerShow", 15, false, true},            {"timerHide", 15, false, true},
  };
  for (auto& k : cases) {
    auto* t = Get<zl::Timer>(k.name);
    if (!t) continue;
    EXPECT_EQ(t->Interval(), k.interval) << k.name;
    EXPECT_EQ(t->Enabled(), k.enabled) << k.name;
    EXPECT_EQ(static_cast<bool>(t->OnTimer()), k.handler) << k.name;
    // Being enabled and actually running are separate: a timer is expected to run when it is
    // enabled and has a handler. TimerCheckRadom is the one row that meets both.
    EXPECT_EQ(t->Running(), k.enabled && k.handler) << k.name;
  }
}

// The events the window binds: component, event, handler.
const char* const kExpectedBindings[] = {
    "FrmMain.OnCreate=FormCreate", "FrmMain.OnShow=FormShow", "FrmMain.OnCloseQuery=FormCloseQuery",
    "FrmMain.OnDestroy=FormDestroy", "FrmMain.OnResize=FormResize", "FrmMain.OnShortCut=FormShortCut",
    "FrmMain.OnActivate=FormActivate", "ApplicationEvents1.OnException=ApplicationEvents1Exception",
    "TVControl.OnChange=TVControlChange", "TVControl.OnDrawTab=TVControlDrawTab",
    "TVAllDocs.OnChange=TVAllDocsChange", "TVAllDocs.OnDrawTab=TVAllDocsDrawTab", "TVAllDocs.OnEnter=TVAllDocsEnter",
    "TVDocs.OnDblClick=TVDocsDblClick", "TVDocs.OnKeyDown=TVDocsKeyDown", "TVDocs.OnMouseDown=TVDocsMouseDown",
    "TVDocs.OnMouseMove=TVDocsMouseMove", "TVDocs.OnEnter=TVDocsEnter", "TVDocs.OnExpanding=TVDocsExpanding",
    "TVDocs.OnExpanded=TVDocsExpanded", "TVDocs.OnCollapsing=TVDocsCollapsing", "TVDocs.OnCollapsed=TVDocsCollapsed",
    "TVDocs.OnClick=TVDocsClick",
    "TVApp.OnDblClick=TVAppDblClick", "TVApp.OnKeyDown=TVAppKeyDown", "TVApp.OnMouseDown=TVAppMouseDown",
    "TVApp.OnMouseMove=TVAppMouseMove", "TVApp.OnClick=TVAppClick",
    "TVPath.OnDblClick=TVPathDblClick", "TVPath.OnKeyDown=TVPathKeyDown", "TVPath.OnMouseDown=TVPathMouseDown",
    "TVPath.OnMouseMove=TVPathMouseMove", "TVPath.OnExpanding=TVPathExpanding", "TVPath.OnExpanded=TVPathExpanded",
    "TVPath.OnCollapsing=TVPathCollapsing", "TVPath.OnCollapsed=TVPathCollapsed", "TVPath.OnClick=TVPathClick",
    "TVDoc.OnDblClick=TVDocDblClick", "TVDoc.OnKeyDown=TVDocKeyDown", "TVDoc.OnMouseDown=TVDocMouseDown",
    "TVDoc.OnMouseMove=TVDocMouseMove", "TVDoc.OnExpanding=TVDocExpanding", "TVDoc.OnExpanded=TVDocExpanded",
    "TVDoc.OnCollapsing=TVDocCollapsing", "TVDoc.OnCollapsed=TVDocCollapsed", "TVDoc.OnClick=TVDocClick",
    "TreeView1.OnDblClick=TVAppDblClick", "TreeView1.OnKeyDown=TVAppKeyDown", "TreeView1.OnMouseDown=TVAppMouseDown",
    "TreeView1.OnMouseMove=TVAppMouseMove",
    "TVIEFav.OnClick=TVIEFavClick", "SVIEFav.OnClick=SVIEFavClick", "ShellTreeView1.OnClick=ShellTreeView1Click",
    "SVIEHis.OnClick=SVIEHisClick", "SVIEHis.OnDblClick=SVIEHisDblClick",
    "LbMyLove.OnClick=LbMyLoveClick", "LbMyLove.OnDblClick=LbMyLoveDblClick", "LbMyLove.OnKeyDown=LbMyLoveKeyDown",
    "LbMyLove.OnMouseDown=LbMyLoveMouseDown", "LbMyLove.OnMouseMove=LbMyLoveMouseMove",
    "CbFavEdit.OnClick=CbFavEditClick", "BtnQXAddToFav.OnClick=BtnQXAddToFavClick",
    "BtnQXUpdateFav.OnClick=BtnQXUpdateFavClick", "CbQXOnTop.OnClick=CbQXOnTopClick",
    "MnQXAutoRun.OnClick=MnQXAutoRunClick", "CbQXRefresh.OnClick=CbQXRefreshClick",
    "SbCheckTime.OnChange=SbCheckTimeChange", "BtnQXAutoRunSet.OnClick=BtnQXAutoRunSetClick",
    "BtnQXDeleteAllDocs.OnClick=BtnQXDeleteAllDocsClick", "BtnHelp.OnClick=BtnHelpClick",
    "BtnAbout.OnClick=BtnAboutClick", "BtnQXPCStart.OnClick=BtnPCStartClick", "BtnQXStart.OnClick=BtnQXStartClick",
    "WebBrowser1.OnNavigateComplete2=WebBrowser1NavigateComplete2", "SbSearchText.OnClick=SbSearchTextClick",
    "EdtSearch.OnChange=EdtSearchChange", "EdtSearch.OnExit=EdtSearchExit", "EdtSearch.OnKeyDown=EdtSearchKeyDown",
    "BtnQXSearch.OnClick=BtnQXSearchClick", "LbSearchResult.OnKeyDown=LbSearchResultKeyDown",
    "LbSearchResult.OnMouseDown=LbSearchResultMouseDown", "LbAutoRun.OnDblClick=LbAutoRunDblClick",
    "LbAutoRun.OnKeyDown=LbAutoRunKeyDown", "CbAdvSet.OnClick=CbAdvSetClick",
    "SpeedButton2.OnClick=SpeedButton2Click", "Button1.OnClick=Button1Click", "BtnFilter.OnClick=BtnFilterClick",
    "BtnDocDisplay.OnClick=BtnDocDisplayClick",
    // The system page.
    "SpeedButton5.OnClick=SpeedButton5Click", "SpeedButton6.OnClick=SpeedButton6Click",
    "SpeedButton7.OnClick=SpeedButton7Click", "SpeedButton8.OnClick=SpeedButton8Click",
    "SpeedButton9.OnClick=SpeedButton9Click", "SpeedButton23.OnClick=SpeedButton23Click",
    "SpeedButton22.OnClick=SpeedButton22Click", "SpeedButton19.OnClick=SpeedButton19Click",
    "BtmManageTask.OnClick=BtmManageTaskClick", "SpeedButton17.OnClick=SpeedButton17Click",
    "SpeedButton14.OnClick=SpeedButton14Click", "SpeedButton11.OnClick=SpeedButton11Click",
    "SpeedButton16.OnClick=SpeedButton16Click", "SpeedButton1.OnClick=SpeedButton1Click",
    "BtnMoreSpecDir.OnClick=BtnMoreSpecDirClick",
    // Menus.
    "MnOpenLumvo.OnClick=MnOpenLumvoClick", "MnQXExit.OnClick=MnQXExitClick",
    "MnMyComputer.OnClick=MnMyComputerClick", "MnQXMyDoc.OnClick=MnQXMyDocClick", "MnMyDesk.OnClick=MnMyDeskClick",
    "MnQXControl.OnClick=MnQXControlClick", "MnQXRecycle.OnClick=MnQXRecycleClick",
    "MnQXTask.OnClick=BtmManageTaskClick", "PmDesktopPath.OnClick=PmDesktopPathClick",
    "Cookie1.OnClick=Cookie1Click", "pmFont.OnClick=pmFontClick", "N4.OnClick=N4Click", "N11.OnClick=N11Click",
    "lianj1.OnClick=lianj1Click", "N12.OnClick=N12Click", "N13.OnClick=N13Click", "N14.OnClick=N14Click",
    "N15.OnClick=N15Click", "N16.OnClick=N16Click", "N17.OnClick=N17Click", "N18.OnClick=N18Click",
    "Windows1.OnClick=Windows1Click", "N5.OnClick=N5Click", "N6.OnClick=N6Click", "N7.OnClick=N7Click",
    "N8.OnClick=N8Click", "N9.OnClick=N9Click", "PmDocTree.OnPopup=PmDocTreePopup",
    "MyMyLove.OnClick=MyMyLoveClick", "MnAddToRunList.OnClick=MnAddToRunListClick",
    "MnExpandAll.OnClick=MnExpandAllClick", "MnOpenDIr.OnClick=MnOpenDIrClick", "MnRefresh.OnClick=MnRefreshClick",
    "MnDeleteAllDocs.OnClick=BtnQXDeleteAllDocsClick", "MnDeleteSelected.OnClick=MnDeleteSelectedClick",
    "MnOpenMyFavDoc.OnClick=MnOpenMyFavDocClick", "MyDeleteFav.OnClick=MyDeleteFavClick",
    "MnQXAddToRun.OnClick=MnAddToRunListClick", "MnQXDeleteNotExistsDoc.OnClick=MnQXDeleteNotExistsDocClick",
    "MnNewToFav.OnClick=MnNewToFavClick", "MnUpdateFav.OnClick=MnUpdateFavClick",
    "MnShowFavEdit.OnClick=MnShowFavEditClick", "N35.OnClick=MyMyLoveClick", "N37.OnClick=N37Click",
    "N38.OnClick=N38Click", "MnOpenDirInAutoRUn.OnClick=MnOpenDirInAutoRUnClick",
    // Timers.
    "TimerFirstRun.OnTimer=TimerFirstRunTimer", "TimerCheckDocs.OnTimer=TimerCheckDocsTimer",
    "TimerCheckRadom.OnTimer=TimerCheckRadomTimer", "timerShow.OnTimer=timerShowTimer",
    "timerHide.OnTimer=timerHideTimer",
};

// Turns each row of the window's binding table into the same "component.event=handler" text as the
// expected list and compares the two sets both ways. After that it samples the components to see
// that the rows took effect, and finally sends an exception through one of the bound handlers.
TEST_F(MainWindowLayout, EveryBindingResolvesAndTheTableHoldsEveryBoundEvent) {
  // The table's rows are checked by the compiler; what is left is that each one found its
  // component, and that the table holds the window's bindings, no more and no fewer.
  for (const std::string& p : form->LayoutProblems) ADD_FAILURE() << p;
  std::set<std::string> table, expected(std::begin(kExpectedBindings), std::end(kExpectedBindings));
  for (const zl::Binding<TFrmMain>& b : mainlayout::Bindings()) {
    // A row whose component name is empty belongs to the form itself, so the form's name is put
    // in, which makes it match the "FrmMain." entries of the expected list.
    const std::string component = *b.Component ? b.Component : form->Name;
    // The handler is part of the text, so this refuses a row that is repeated exactly. A second
    // row with another handler for the same event passes here and is reported below as bound but
    // not expected.
    EXPECT_TRUE(table.insert(component + "." + b.Event + "=" + b.Handler).second)
        << "bound twice: " << component << "." << b.Event;
  }
  // Two loops are used instead of one comparison of the sets, so that each missing and each
  // surplus binding is named in its own message.
  for (const std::string& e : expected) { EXPECT_TRUE(table.count(e)) << "not bound: " << e; }
  for (const std::string& t : table) { EXPECT_TRUE(expected.count(t)) << "bound but not expected: " << t; }

  // The bindings were applied: the events are set on the components.
  EXPECT_TRUE(form->OnCreate && form->OnCloseQuery && form->OnShortCut && form->OnActivate);
  EXPECT_TRUE(form->TVDocs->OnDblClick && form->TVDocs->OnExpanded && form->TVPath->OnCollapsing);
  // TreeView1 has no handlers of its own but shares those of TVApp, so changing TVApp's handlers
  // changes this tree as well.
  EXPECT_TRUE(form->TreeView1->OnMouseMove);
  // Two samples of other sorts: a menu item that shares its handler with the button BtmManageTask,
  // and the opening event of a popup menu.
  EXPECT_TRUE(form->MnQXTask->OnClick && form->PmDocTree->OnPopup);
  EXPECT_TRUE(form->ApplicationEvents1->OnException);
  EXPECT_FALSE(form->ApplicationEvents2->OnException);
  // From here on come events that have no row in the table and must stay unset. For the menu items
  // this means that choosing them does nothing.
  EXPECT_FALSE(form->N19->OnClick || form->N3->OnClick || form->N10->OnClick || form->MnToday->OnClick);
  EXPECT_FALSE(form->Button2->OnClick);
  EXPECT_FALSE(form->CbQueryAutoRunDoc->OnClick || form->CbAutoRunDocs->OnClick);

  // An exception that reaches the application goes to the window's exception handler,
  // which drops it.
  zl::test::ExpectDrops dropped{"TFrmMain::ApplicationEvents1Exception"};
  std::runtime_error e("dropped");
  // The exception isn't thrown; its address goes straight to the application, the way one caught
  // at the top would arrive. The call must return normally, or the test fails.
  zl::App().HandleException(&e);
}

// What a person looks for on each page of the shown window: the title in the caption
// bar, the tab row's picture, and what dresses the page (its pictures, its faces, its
// texts). With ZL_SHOT_DIR set, each page is also written there (main_page<N>.bmp).
TEST_F(MainWindowLayout, EveryPageShowsTheCaptionTheTabRowAndWhatDressesIt) {
  // The pictures as start-up sets them.
  zltest::LoadTabPictures(*form);
  zl::Bitmap system, shown;
  LoadJpegResource(system, "ImgQXPCControl", "jpg");
  LoadJpegResource(shown, "ImgQXPCControl", "jpg");
  form->ImgQXPCControl->SetPicture(std::move(shown));
  ASSERT_FALSE(form->ToolButtonsBmp->Empty());
  ASSERT_FALSE(system.Empty());
  zltest::ShowAtLayoutSize(*form);  // no button under the mouse
  SetForegroundWindow(form->Handle());
  Pump();

  const char* dir = std::getenv("ZL_SHOT_DIR");
  for (int page = 0; page < form->TVControl->PageCount(); ++page) {
    SCOPED_TRACE(page);
    form->TVControl->SetActivePageIndex(page);
    if (page == 0) form->TVAllDocs->SetActivePageIndex(0);
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    for (int i = 0; i < 20; ++i) {
      Pump();
      Sleep(20);
    }
    const zltest::ScreenOfWindow shot(form->Handle());
    ASSERT_FALSE(shot.Empty());
    if (dir) shot.Save(std::string(dir) + "/main_page" + std::to_string(page) + ".bmp");

    // The caption bar carries its title.
    EXPECT_GT(shot.TitlePixels(form->Handle()), 40) << "caption bar without its title";
    // The tab row shows its picture, whichever page is active (BtnQXStart lies over its right).
    const auto tabs = shot.Shows(*form->ToolButtonsBmp, zltest::ClientCorner(form->TVControl),
                                 form->TVControl->TabRowHeight(), 1, form->BtnQXStart->Handle());
    EXPECT_TRUE(tabs.All()) << "TVControl's tab row: " << tabs.shown << " of " << tabs.looked;
    switch (page) {
      case 0:
        EXPECT_TRUE(shot.Shows(*form->MonitorBtnBmp, zltest::ClientCorner(form->TVAllDocs), form->TVAllDocs->TabRowHeight())
                        .All())
            << "TVAllDocs' tab row";
        break;
      case 1:
        EXPECT_GT(shot.DarkPixels(form->CbFavEdit), 30) << "the edit bar's box without its text";
        break;
      case 2:
        // The buttons lie over the picture without hiding it.
        EXPECT_TRUE(shot.Shows(system, zltest::ClientCorner(form->ImgQXPCControl)).All()) << "the system picture";
        break;
      case 3: {
        zl::SpeedButton* b = form->BtnHelp;
        const POINT at = zltest::ClientCorner(b);
        const POINT face{at.x + (b->Width() - b->Glyph().Width()) / 2, at.y + (b->Height() - b->Glyph().Height()) / 2};
        EXPECT_TRUE(shot.Shows(b->Glyph(), face, 0, 3).All()) << "BtnHelp's face";
        EXPECT_GT(shot.DarkPixels(form->CbQXOnTop), 30) << "CbQXOnTop without its text";
        break;
      }
      default:
        break;
    }
  }
  if (!dir) return;
  // For a person: the favourites page with its edit bar on.
  form->TVControl->SetActivePageIndex(1);
  form->PnlNewFav->Show();
  for (int i = 0; i < 20; ++i) {
    Pump();
    Sleep(20);
  }
  zltest::SaveScreenOfWindow(form->Handle(), std::string(dir) + "/main_page1_edit.bmp");
}

}  // namespace
