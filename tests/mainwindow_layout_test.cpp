// The main window as built from its tables, created for real in the test process:
// every control with its parent and kind, the docked rectangles at the layout size and
// after a resize, hidden controls, tooltips, fonts and colours, pages, menus, timers,
// the image list, and the event bindings against the handlers.
//
// With ZL_SHOT_DIR set, the window is also shown and one screenshot per page of
// TVControl is written there (main_page<N>.bmp) for a person to look at.
#include <windows.h>
#include <gtest/gtest.h>

#include "support/Drops.h"
#include "support/Screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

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

void Pump() {
  MSG msg;
  for (int i = 0; i < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool IsKind(zl::Component* c, ControlKind k) {
  switch (k) {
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
  return false;
}

// A control's rectangle in the form's client coordinates, from its real window.
RECT OnForm(TFrmMain& f, zl::Control* c) {
  RECT r;
  GetWindowRect(c->Handle(), &r);
  MapWindowPoints(HWND_DESKTOP, f.Handle(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Text(const RECT& r) {
  char b[64];
  std::snprintf(b, sizeof b, "{%ld,%ld,%ld,%ld}", r.left, r.top, r.right, r.bottom);
  return b;
}


class MainWindowLayout : public testing::Test {
 protected:
  void SetUp() override { form = new TFrmMain(nullptr); }
  void TearDown() override { delete form; }

  template <class T = zl::Control>
  T* Get(const char* name) {
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  TFrmMain* form = nullptr;
};

TEST_F(MainWindowLayout, BuildsEveryRowAsItsKindOnItsParentWithNothingMissing) {
  EXPECT_EQ(FrmMain, form);
  for (const std::string& p : form->LayoutProblems) ADD_FAILURE() << p;

  for (const zl::LayoutRow& r : mainlayout::Layout().Controls) {
    zl::Component* c = form->FindComponent(r.Name);
    ASSERT_NE(c, nullptr) << r.Name;
    EXPECT_TRUE(IsKind(c, r.Kind)) << r.Name;
    auto* ctl = dynamic_cast<zl::Control*>(c);
    ASSERT_NE(ctl, nullptr) << r.Name;
    zl::Control* parent = ctl->Parent();
    ASSERT_NE(parent, nullptr) << r.Name;
    EXPECT_EQ(parent->Name, *r.Parent ? r.Parent : "FrmMain") << r.Name;
    // A page shows when it is the active one.
    if (r.Kind != ControlKind::TabSheet) { EXPECT_EQ(ctl->Visible(), r.Visible) << r.Name; }
  }
  // The members name what the tables built.
  EXPECT_EQ(form->TVDocs, form->FindComponent("TVDocs"));
  EXPECT_EQ(form->MnQXExit, form->FindComponent("MnQXExit"));
  EXPECT_EQ(form->timerHide, form->FindComponent("timerHide"));
  EXPECT_EQ(form->ImageList1, form->FindComponent("ImageList1"));
  EXPECT_EQ(static_cast<zl::Component*>(form->ApplicationEvents2), form->FindComponent("ApplicationEvents2"));
}

TEST_F(MainWindowLayout, WindowFrameCaptionColourAndFont) {
  EXPECT_EQ(form->Caption(), "ZorLumvo");
  EXPECT_EQ(form->Left(), 64);
  EXPECT_EQ(form->Top(), 86);
  EXPECT_EQ(form->Width(), 907);
  EXPECT_EQ(form->Height(), 653);
  EXPECT_EQ(form->GetBorderStyle(), zl::BorderStyle::Sizeable);
  EXPECT_EQ(form->GetFormStyle(), zl::FormStyle::Normal);
  EXPECT_TRUE(form->Maximize && form->Minimize && form->SystemMenu);
  LONG style = GetWindowLongA(form->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);

  const COLORREF page = RGB(245, 250, 254), frame = RGB(245, 254, 250);
  struct ColorCase { const char* name; COLORREF color; } colors[] = {
      {"FrmMain", page}, {"PnlTop", frame}, {"PnlBottom", frame}, {"PnlHint", page}, {"Panel3", page},
      {"TVDocs", page}, {"TVApp", page}, {"TVPath", page}, {"TVDoc", page}, {"LbMyLove", page},
      {"LbAutoRun", page}, {"PnlNewFav", page}, {"Panel2", page}, {"SbNote", page},
  };
  for (auto& k : colors) {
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
  form->SetClientSize(899, 619);
  ASSERT_EQ(form->ClientWidth(), 899);
  ASSERT_EQ(form->ClientHeight(), 619);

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
      RECT pc = c->Parent()->ClientRect();
      // A group box leaves room for its frame and caption; the rest fill the whole client area.
      if (dynamic_cast<zl::GroupBox*>(c->Parent())) {
        EXPECT_GT(c->Width(), pc.right - 10) << name;
        EXPECT_GT(c->Height(), pc.bottom - 25) << name;
      } else {
        EXPECT_EQ(Text(c->BoundsRect()), Text(pc)) << name << (resized ? " (resized)" : "");
      }
    }
  };
  check(false);
  // The text in the search bar keeps its place, the right panel goes with the right edge.
  form->SetClientSize(700, 500);
  check(true);
}

TEST_F(MainWindowLayout, HiddenAndNeverShownControlsAreHidden) {
  const char* hidden[] = {
      "LbSearchResult", "ListBox1", "LbAutoRun", "SbNote", "ScrollBox8", "SbRelate", "Memo6", "Button1",
      "Panel1", "PnlNewFav", "ScrollBox4", "SpeedButton2", "SpeedButton3", "SpeedButton4", "BtnFilter",
      "BtnDocDisplay", "RgAutorOpenType",
  };
  for (const char* name : hidden)
    if (zl::Control* c = Get(name)) { EXPECT_FALSE(c->Visible()) << name; }
  for (const char* name : {"ProgressBar1", "TVControl", "BtnQXStart", "PnlHint", "SbSearchText", "LbMyLove"})
    if (zl::Control* c = Get(name)) { EXPECT_TRUE(c->Visible()) << name; }

  // Hidden docked controls take no room: the page area reaches down to the progress bar.
  form->Handle();
  form->SetClientSize(899, 619);
  EXPECT_EQ(Get("ScrollBox3")->Height(), 543);
  EXPECT_EQ(Get("ScrollBox3")->Width(), 886);
}

// The position of a window among its siblings, 0 for the topmost.
int ZIndex(zl::Control* c) {
  int i = 0;
  for (HWND w = GetWindow(c->Handle(), GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT), ++i)
    if (w == c->Handle()) return i;
  return -1;
}

TEST_F(MainWindowLayout, WhereSiblingsOverlapTheLaterOneLiesAbove) {
  form->Handle();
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

TEST_F(MainWindowLayout, PagesInTabOrderWithTheirCaptionsAndTheLayoutsOpenPage) {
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
    ASSERT_EQ(pc->PageCount(), static_cast<int>(k.pages.size())) << k.control;
    for (int i = 0; i < pc->PageCount(); ++i) {
      EXPECT_EQ(pc->Pages(i)->Name, k.pages[i].first) << k.control << " " << i;
      EXPECT_EQ(pc->Pages(i)->Caption(), k.pages[i].second) << k.control << " " << i;
    }
    EXPECT_EQ(pc->ActivePageIndex(), k.active) << k.control;
  }
  // The trees' settings.
  for (const char* name : {"TVDocs", "TVApp", "TVPath", "TVDoc"}) {
    auto* t = Get<zl::TreeView>(name);
    if (!t) continue;
    EXPECT_TRUE(t->MultiSelect()) << name;
    EXPECT_TRUE(t->ReadOnly()) << name;
    EXPECT_FALSE(t->HideSelection()) << name;
    EXPECT_EQ(t->Indent(), 19) << name;
    EXPECT_EQ(t->Images(), form->ImageList1->Handle()) << name;
    EXPECT_EQ(t->Popup, form->PmDocTree) << name;
  }
  EXPECT_TRUE(Get<zl::ListBox>("LbMyLove")->MultiSelect());
  EXPECT_TRUE(Get<zl::ListBox>("LbAutoRun")->MultiSelect());
  EXPECT_EQ(Get("LbMyLove")->Popup, form->PmMyFav);
  EXPECT_EQ(Get("LbAutoRun")->Popup, form->PmAutoRunList);
  EXPECT_EQ(form->TVIEFav->ListView(), form->SVIEFav);
  EXPECT_EQ(form->ShellTreeView1->ListView(), form->SVIEHis);

  // The settings page starts unticked, with the interval at 15 of 10..100.
  for (const char* name : {"CbQXOnTop", "MnQXAutoRun", "CbQXRefresh", "CbQueryAutoRunDoc", "CbAutoRunDocs", "CbFavEdit"})
    if (auto* c = Get<zl::CheckBox>(name)) { EXPECT_FALSE(c->Checked()) << name; }
  auto* sb = Get<zl::ScrollBar>("SbCheckTime");
  EXPECT_EQ(sb->Min(), 10);
  EXPECT_EQ(sb->Max(), 100);
  EXPECT_EQ(sb->Position(), 15);
  EXPECT_EQ(Get("LbQXCheckTime")->Caption(), "每15秒刷新一次");
  auto* rg = Get<zl::RadioGroup>("RgAutorOpenType");
  ASSERT_EQ(rg->Items().size(), 3u);
  EXPECT_EQ(rg->Items()[2], "所有历史文档");
  EXPECT_EQ(rg->ItemIndex(), 0);

  ASSERT_NE(form->ImageList1, nullptr);
  EXPECT_EQ(form->ImageList1->Count(), 11);
  EXPECT_EQ(form->ImageList1->Width(), 16);
  EXPECT_EQ(form->ImageList1->Height(), 16);
}

TEST_F(MainWindowLayout, MenusHoldTheirItemsWithCaptionsAndVisibility) {
  // Every row of the menu table, in order under its parent.
  std::map<std::string, int> nextIndex;
  for (const zl::MenuRow& r : mainlayout::Layout().Menus) {
    if (!*r.Parent) {
      EXPECT_NE(Get<zl::PopupMenu>(r.Name), nullptr);
      continue;
    }
    auto* item = Get<zl::MenuItem>(r.Name);
    if (!item) continue;
    EXPECT_EQ(item->Caption, r.Caption) << r.Name;
    EXPECT_EQ(item->Visible, r.Visible) << r.Name;
    zl::MenuItem* parent = item->Parent();
    ASSERT_NE(parent, nullptr) << r.Name;
    if (auto* pm = dynamic_cast<zl::PopupMenu*>(form->FindComponent(r.Parent))) EXPECT_EQ(parent, pm->Items()) << r.Name;
    else EXPECT_EQ(parent->Name, r.Parent) << r.Name;
    EXPECT_EQ(parent->IndexOf(item), nextIndex[r.Parent]++) << r.Name;
  }

  // What the user sees of the tray menu.
  std::vector<std::string> shown;
  zl::MenuItem* tray = form->popMenu->Items();
  for (int i = 0; i < tray->Count(); ++i)
    if (tray->Items(i)->Visible) shown.push_back(tray->Items(i)->Caption);
  EXPECT_EQ(shown, (std::vector<std::string>{"打开Lumvo(&S)", "-", "系统常用", "最近使用", "我的收藏", "-", "退出(&E)"}));
  EXPECT_EQ(form->popMenu->Animation, static_cast<UINT>(TPM_VERNEGANIMATION));
  EXPECT_FALSE(form->PmAutoRun->Visible);
  EXPECT_EQ(form->PmRecentList->Items()->Count(), 0);
  EXPECT_EQ(form->MnSystemUse->Count(), 8);
  EXPECT_EQ(form->N2->Count(), 15);
  EXPECT_EQ(form->N1->Count(), 7);
  EXPECT_EQ(form->PmDocTree->Items()->Count(), 7);
  EXPECT_EQ(form->PmMyFav->Items()->Count(), 7);
  EXPECT_EQ(form->PmAutoRunList->Items()->Count(), 4);
  EXPECT_TRUE(form->MnShowFavEdit->AutoCheck);
  EXPECT_FALSE(form->MnShowFavEdit->Checked);
  EXPECT_FALSE(form->MnExpandAll->Checked);
  EXPECT_EQ(form->MnQXAddToRun->Caption, "加入到『启动』");
  EXPECT_EQ(form->MnDeleteAllDocs->Caption, "删除所有(&D)");
}

TEST_F(MainWindowLayout, TimersHaveTheirIntervalsAndOnlyTheReloadTimerRuns) {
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
    EXPECT_EQ(t->Running(), k.enabled && k.handler) << k.name;
  }
}

// The events the window binds, as the window's description lists them: component, event,
// handler.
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

TEST_F(MainWindowLayout, EveryBindingResolvesAndTheTableHoldsEveryBoundEvent) {
  // The table's rows are checked by the compiler; what is left is that each one found its
  // component, and that the table holds the window's bindings, no more and no fewer.
  for (const std::string& p : form->LayoutProblems) ADD_FAILURE() << p;
  std::set<std::string> table, expected(std::begin(kExpectedBindings), std::end(kExpectedBindings));
  for (const zl::Binding<TFrmMain>& b : mainlayout::Bindings()) {
    const std::string component = *b.Component ? b.Component : form->Name;
    EXPECT_TRUE(table.insert(component + "." + b.Event + "=" + b.Handler).second)
        << "bound twice: " << component << "." << b.Event;
  }
  for (const std::string& e : expected) { EXPECT_TRUE(table.count(e)) << "not bound: " << e; }
  for (const std::string& t : table) { EXPECT_TRUE(expected.count(t)) << "bound but not expected: " << t; }

  // The bindings were applied: the events are set on the components.
  EXPECT_TRUE(form->OnCreate && form->OnCloseQuery && form->OnShortCut && form->OnActivate);
  EXPECT_TRUE(form->TVDocs->OnDblClick && form->TVDocs->OnExpanded && form->TVPath->OnCollapsing);
  EXPECT_TRUE(form->TreeView1->OnMouseMove);
  EXPECT_TRUE(form->MnQXTask->OnClick && form->PmDocTree->OnPopup);
  EXPECT_TRUE(form->ApplicationEvents1->OnException);
  EXPECT_FALSE(form->ApplicationEvents2->OnException);
  EXPECT_FALSE(form->N19->OnClick || form->N3->OnClick || form->N10->OnClick || form->MnToday->OnClick);
  EXPECT_FALSE(form->Button2->OnClick);
  EXPECT_FALSE(form->CbQueryAutoRunDoc->OnClick || form->CbAutoRunDocs->OnClick);

  // An exception that reaches the application goes to the window's exception handler,
  // which drops it.
  zl::test::ExpectDrops dropped{"TFrmMain::ApplicationEvents1Exception"};
  std::runtime_error e("dropped");
  zl::App().HandleException(&e);
}

TEST_F(MainWindowLayout, ScreenshotsPerPageWhenAsked) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "ZL_SHOT_DIR not set";
  // The system page's picture, as start-up will set it, to see the buttons over its labels.
  const void* data = nullptr;
  size_t size = 0;
  zl::Bitmap picture;
  if (zl::FindResourceData("ImgQXPCControl", "jpg", data, size) && zl::DecodeJpeg(data, size, picture))
    form->ImgQXPCControl->SetPicture(std::move(picture));
  form->SetBounds(20, 20, 907, 653);
  form->Show();
  form->SetClientSize(899, 619);
  Pump();
  for (int page = 0; page < form->TVControl->PageCount(); ++page) {
    form->TVControl->SetActivePageIndex(page);
    if (page == 0) form->TVAllDocs->SetActivePageIndex(0);
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (int i = 0; i < 20; ++i) {
      Pump();
      Sleep(20);
    }
    zltest::SaveScreenOfWindow(form->Handle(), std::string(dir) + "/main_page" + std::to_string(page) + ".bmp");
  }
  // The favourites page with its edit bar on.
  form->TVControl->SetActivePageIndex(1);
  form->PnlNewFav->Show();
  for (int i = 0; i < 20; ++i) {
    Pump();
    Sleep(20);
  }
  zltest::SaveScreenOfWindow(form->Handle(), std::string(dir) + "/main_page1_edit.bmp");
}

}  // namespace
