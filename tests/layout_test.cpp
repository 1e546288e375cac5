// Forms built from layout tables under Wine: every row becomes its control on its
// parent, docked and dressed as the row says, and is kept in the member it names; menus
// and timers too; typed event bindings set the events of those members.
#include <windows.h>
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Tooltips.h"
#include "platform/controls/TreeView.h"
#include "support/WindowCapture.h"

using namespace zl;
using zltest::TestForm;

namespace {

// kPage and kFrame differ only in having green and blue swapped (250, 254 against 254, 250), so a
// colour check that mixed the two up would fail.
constexpr COLORREF kPage = RGB(245, 250, 254);
constexpr COLORREF kFrame = RGB(245, 254, 250);
// The number goes through unchanged as the font height: Song(16) on the TVControl row is read back
// as Font().Height 16.
constexpr LayoutFont Song(int px) { return LayoutFont{"宋体", px}; }

// A form like the main window, with the members some of its rows name and the handlers
// its bindings call.
struct MainForm : TestForm {
  MainForm();
  // Looks a component up by its name and casts it to T. A missing name and a wrong type both
  // record a failure carrying the name, and both return null, since EXPECT does not stop the test.
  // Asking for plain Control serves where the exact kind does not matter.
  template <class T>
  T* Get(const char* name) {
    auto* c = dynamic_cast<T*>(FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Filled once by BuildForm in the constructor. The tests look at it first, because what they
  // check afterwards rests on a complete build.
  std::vector<std::string> problems;

  // The null initialisers run before the constructor body, so what BuildForm stores here during
  // that body is not overwritten. A member that is still null afterwards was not filled by any
  // row.
  Edit* EdtSearch = nullptr;
  SpeedButton* BtnQXSearch = nullptr;
  PageControl* TVControl = nullptr;
  ScrollBar* SbCheckTime = nullptr;
  MenuItem* MnShowFavEdit = nullptr;
  Timer* TimerFirstRun = nullptr;
  TreeView* Tree = nullptr;   // made by the form itself
  Button* Missing = nullptr;  // nothing builds it

  // The handlers all append to this one string, so a single comparison at the end checks which of
  // them ran, in what order and with what values.
  std::string log;
  void FormCreate(Component*) { log += "create "; }
  void BtnQXSearchClick(Component*) { log += "search "; }
  // Adds one letter per tab drawn, so a paint of four tabs with the last one active reads "tttA".
  void TVControlDrawTab(Control*, int, const RECT&, bool active, HDC) { log += active ? "A" : "t"; }
  // Clearing key through the reference is how the handler answers; the typed binding test checks
  // that the caller sees the 0.
  void EdtSearchKeyDown(Component*, WORD& key, ShiftState) { log += "key "; key = 0; }
  void TimerFirstRunTimer(Component*) { log += "tick "; }
  // Logs the state found when the handler runs. With mfAutoCheck on its row, "fav+ " after the
  // first click shows that the item was toggled before the handler was called.
  void MnShowFavEditClick(Component* s) { log += static_cast<MenuItem*>(s)->Checked ? "fav+ " : "fav- "; }
  void SbCheckTimeChange(Component* s) { log += std::to_string(static_cast<ScrollBar*>(s)->Position()) + " "; }
  void TreeExpanding(Component*, TreeNode*, bool& allow) { log += "expanding "; allow = false; }
  // Takes no allow argument, unlike TreeExpanding, and so has to be bound through
  // ZL_BIND_NO_ANSWER.
  void TreeExpanded(Component*, TreeNode*) { log += "expanded "; }
};

// Gives a row both its name and the member to fill. That is why rows written with MEMBER can still
// be found by FindComponent and named as a Parent.
#define MEMBER(m) ZL_MEMBER(MainForm, m)
// A row without a Parent becomes a popup menu; a row with one becomes an item under that menu or
// item. Parents stand before their children. PmDocTree ends up with five direct items, because
// MnMyComputer goes under MnSub. Designated initialisers must follow the order in which the fields
// are declared, so a new field in a row has to go in its proper place.
const MenuRow kMenus[] = {
  {.Name = "PmDocTree"},
  {.Name = "MnExpandAll", .Parent = "PmDocTree", .Caption = "展开全部(&E)"},
  {.Name = "MnOpenDIr", .Parent = "PmDocTree", .Caption = "打开所在的文件夹", .Visible = false},
  {.Name = "N1", .Parent = "PmDocTree", .Caption = "-"},
  {.Name = "MnDeleteSelected", .Parent = "PmDocTree", .Caption = "删除所选(&D)", .ShortCut = "Del"},
  {.Name = "MnSub", .Parent = "PmDocTree", .Caption = "系统常用"},
  {.Name = "MnMyComputer", .Parent = "MnSub", .Caption = "我的电脑", .Hint = "所在路径:"},
  {.Name = "PmMyFav"},
  {MEMBER(MnShowFavEdit), .Parent = "PmMyFav", .Caption = "显示收藏夹编辑栏", .Flags = mfAutoCheck},
};

// Parents come before the rows that name them. Docking does not simply follow row order: PnlTop
// comes after both side images, yet it spans the full 899 and they start below it at 13. A row
// without a Font or Color takes its parent's, so a change to TVControl's font also reaches the
// sheets that set none.
const LayoutRow kControls[] = {
  {.Kind = ControlKind::Image, .Name = "ImgLeft", .Dock = Align::Left, .Width = 10, .Picture = "ImgLeft"},
  {.Kind = ControlKind::Image, .Name = "ImgRight", .Dock = Align::Right, .Width = 3, .Picture = "ImgRight"},
  {.Kind = ControlKind::Panel, .Name = "PnlTop", .Dock = Align::Top, .Height = 13, .Color = kFrame},
  {.Kind = ControlKind::Image, .Name = "Image3", .Parent = "PnlTop", .Dock = Align::Left, .Width = 14, .Picture = "Image3"},
  {.Kind = ControlKind::Image, .Name = "ImgCenter", .Parent = "PnlTop", .Dock = Align::Client, .Picture = "ImgCenter"},
  {.Kind = ControlKind::Image, .Name = "ImgTopRight", .Parent = "PnlTop", .Dock = Align::Right, .Width = 11, .Picture = "ImgTopRight"},
  {.Kind = ControlKind::ScrollBox, .Name = "ScrollBox1", .Dock = Align::Client},
  {.Kind = ControlKind::Panel, .Name = "PnlHint", .Parent = "ScrollBox1", .Dock = Align::Bottom, .Height = 19,
   .Font = Song(13), .Color = kPage},
  {.Kind = ControlKind::ScrollBox, .Name = "SbCenter", .Parent = "ScrollBox1", .Dock = Align::Client},
  {.Kind = ControlKind::ScrollBox, .Name = "SbSearchText", .Parent = "SbCenter", .Dock = Align::Top, .Height = 23},
  {.Kind = ControlKind::Shape, .Name = "ShapeSearch", .Parent = "SbSearchText", .X = 9, .Width = 312, .Height = 23,
   .Color = RGB(51, 102, 153)},
  {.Kind = ControlKind::Edit, MEMBER(EdtSearch), .Parent = "SbSearchText", .X = 12, .Y = 2, .Width = 234, .Height = 19,
   .Hint = "请输入你要查找的关键字", .Font = Song(15), .Flags = lfNoBorder},
  {.Kind = ControlKind::Panel, .Name = "Panel3", .Parent = "SbSearchText", .Dock = Align::Right, .Width = 88, .Color = kPage},
  {.Kind = ControlKind::SpeedButton, MEMBER(BtnQXSearch), .Parent = "Panel3", .X = 4, .Y = -1, .Width = 67,
   .Height = 24, .Picture = "BtnQXSearch", .Flags = lfFlat},
  {.Kind = ControlKind::ProgressBar, .Name = "ProgressBar1", .Parent = "SbCenter", .Dock = Align::Bottom, .Height = 11},
  {.Kind = ControlKind::ScrollBox, .Name = "ScrollBox3", .Parent = "SbCenter", .Dock = Align::Client},
  {.Kind = ControlKind::PageControl, MEMBER(TVControl), .Parent = "ScrollBox3", .Dock = Align::Client,
   .Font = Song(16), .Flags = lfShowHint | lfOwnerDraw, .Index = 3},
  {.Kind = ControlKind::TabSheet, .Name = "TabSheet1", .Parent = "TVControl", .Caption = "全部   "},
  {.Kind = ControlKind::TabSheet, .Name = "TabSheet5", .Parent = "TVControl", .Caption = "收藏   "},
  {.Kind = ControlKind::TabSheet, .Name = "TabSheet4", .Parent = "TVControl", .Caption = "系统   "},
  {.Kind = ControlKind::TabSheet, .Name = "TabSheet6", .Parent = "TVControl", .Caption = "设置  ", .Font = Song(15)},
  {.Kind = ControlKind::CheckBox, .Name = "CbQXOnTop", .Parent = "TabSheet6", .X = 17, .Y = 7, .Width = 127,
   .Height = 17, .Caption = "窗体总在最上方", .Font = Song(13)},
  {.Kind = ControlKind::Label, .Name = "LbQXCheckTime", .Parent = "TabSheet6", .X = 65, .Y = 40, .Caption = "每15秒刷新一次"},
  {.Kind = ControlKind::ScrollBar, MEMBER(SbCheckTime), .Parent = "TabSheet6", .X = 6, .Y = 46, .Width = 163,
   .Height = 17, .Min = 10, .Max = 100, .Position = 15},
  {.Kind = ControlKind::RadioGroup, .Name = "RgAutorOpenType", .Parent = "TabSheet6", .X = 5, .Y = 150, .Width = 190,
   .Height = 80, .Caption = "启动后自动打开", .Visible = false, .Items = "上一次所有文档\n收藏中的文档\n所有历史文档",
   .Index = 0},
  {.Kind = ControlKind::Memo, .Name = "MmNote", .Parent = "TabSheet1", .Dock = Align::Client, .Caption = "Memo1",
   .PopupMenu = "PmMyFav"},
  {.Kind = ControlKind::Button, .Name = "BtnQXStart", .Parent = "ScrollBox3", .X = 409, .Y = 1, .Width = 79,
   .Height = 24, .Picture = "BtnQXStart"},
};

// The second row leaves Enabled out and is expected to run, so a timer that must start stopped has
// to say so, as the first does.
const TimerRow kTimers[] = {
  {MEMBER(TimerFirstRun), .Interval = 1500, .Enabled = false},
  {.Name = "TimerCheckRadom", .Interval = 120000},
};
#undef MEMBER

// The client area of 899 by 619 is the base of every rectangle in the docking test. SbCenter and
// ScrollBox1 above it name no colour, so the kPage that the test finds on SbCenter comes from the
// form's colour set here.
MainForm::MainForm() : TestForm(899, 619) {
  Name = "FrmMain";
  SetColor(kPage);
  // Faults come back as texts instead of stopping the build, so they are kept for the tests to
  // examine.
  problems = BuildForm(*this, FormLayout{kMenus, kControls, kTimers});
  // The tree has the form as owner but gets no parent. It shows that an event can be bound to a
  // member that no table row has filled.
  Tree = new TreeView(this);
}

// Compares edges, not sizes, in the coordinates of the parent: ShapeSearch at X 9 with width 312
// has its right edge at 321. Each edge is a separate EXPECT, so one run shows all the wrong ones.
void ExpectBounds(Control* c, int l, int t, int r, int b) {
  RECT x = c->BoundsRect();
  EXPECT_EQ(x.left, l) << c->Name;
  EXPECT_EQ(x.top, t) << c->Name;
  EXPECT_EQ(x.right, r) << c->Name;
  EXPECT_EQ(x.bottom, b) << c->Name;
}

}  // namespace

TEST(Layout, EveryRowBecomesItsControlDockedAndDressed) {
  MainForm f;
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
  // Docking, outermost first: sides, top strip, then the filling box and what is in it.
  ExpectBounds(f.Get<Image>("ImgLeft"), 0, 13, 10, 619);
  // The right image is 3 wide, so it starts at 899 - 3 = 896. Its top is 13, under the strip.
  ExpectBounds(f.Get<Image>("ImgRight"), 896, 13, 899, 619);
  ExpectBounds(f.Get<Panel>("PnlTop"), 0, 0, 899, 13);
  ExpectBounds(f.Get<Image>("ImgTopRight"), 888, 0, 899, 13);
  // ImgCenter's row stands before ImgTopRight's, yet it stops at 899 - 11 = 888: the filling
  // control gets what is left after all its docked siblings.
  ExpectBounds(f.Get<Image>("ImgCenter"), 14, 0, 888, 13);
  ExpectBounds(f.Get<ScrollBox>("ScrollBox1"), 10, 13, 896, 619);
  // ScrollBox1 is 896 - 10 = 886 wide and 619 - 13 = 606 high, and its children count from its own
  // corner. The hint panel takes the lowest 19, which leaves 587 for SbCenter.
  ExpectBounds(f.Get<Panel>("PnlHint"), 0, 606 - 19, 886, 606);
  ExpectBounds(f.Get<Panel>("Panel3"), 886 - 88, 0, 886, 23);
  ExpectBounds(f.Get<Shape>("ShapeSearch"), 9, 0, 321, 23);
  ExpectBounds(f.Get<Control>("ProgressBar1"), 0, 587 - 11, 886, 587);
  // SbCenter's 587 loses 11 to the progress bar and 23 to the search strip, so ScrollBox3, and the
  // page control filling it, are 553 high.
  ExpectBounds(f.Get<PageControl>("TVControl"), 0, 0, 886, 587 - 11 - 23);
  EXPECT_EQ(f.Get<Control>("BtnQXSearch")->Parent(), f.Get<Control>("Panel3"));
  // The later sibling lies above: the start button over the page control's tab row.
  EXPECT_EQ(GetWindow(f.Get<Control>("BtnQXStart")->Handle(), GW_HWNDNEXT), f.Get<Control>("TVControl")->Handle());
  // Pictures from the resources, unscaled.
  EXPECT_EQ(f.Get<Image>("ImgLeft")->Picture().Width(), 10);
  // The picture keeps its own 2048 although the control showing it is only 888 - 14 = 874 wide.
  EXPECT_EQ(f.Get<Image>("ImgCenter")->Picture().Width(), 2048);
  EXPECT_FALSE(f.Get<SpeedButton>("BtnQXSearch")->Glyph().Empty());
  EXPECT_TRUE(f.Get<SpeedButton>("BtnQXSearch")->Flat());
  // Fonts: their own, or the parent's.
  EXPECT_EQ(f.Get<Control>("TVControl")->Font().Height, 16);
  // TabSheet1 names no font and so has TVControl's 16. TabSheet6 sets 15, which its label takes
  // over, while the check box on the same sheet sets its own 13.
  EXPECT_EQ(f.Get<Control>("TabSheet1")->Font().Height, 16);
  EXPECT_EQ(f.Get<Control>("TabSheet6")->Font().Height, 15);
  EXPECT_EQ(f.Get<Control>("LbQXCheckTime")->Font().Height, 15);
  EXPECT_EQ(f.Get<Control>("CbQXOnTop")->Font().Height, 13);
  EXPECT_EQ(f.Get<Control>("PnlTop")->Color(), kFrame);
  EXPECT_EQ(f.Get<Control>("SbCenter")->Color(), kPage);
  // For a shape the row's Color goes to the outline; the fill stays white.
  EXPECT_EQ(f.Get<Shape>("ShapeSearch")->PenColor(), RGB(51, 102, 153));
  EXPECT_EQ(f.Get<Shape>("ShapeSearch")->BrushColor(), RGB(255, 255, 255));
  // Kind-specific fields.
  auto* pages = f.Get<PageControl>("TVControl");
  EXPECT_TRUE(pages->OwnerDraw);
  EXPECT_EQ(pages->PageCount(), 4);
  // The page control's row comes before its sheets, so Index 3 names a page that does not exist
  // yet when that row is read. It must still hold once all four sheets are there.
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  EXPECT_EQ(f.Get<ScrollBar>("SbCheckTime")->Position(), 15);
  EXPECT_EQ(f.Get<ScrollBar>("SbCheckTime")->Min(), 10);
  // The row gives no page size, and 0 is what it must come to.
  EXPECT_EQ(f.Get<ScrollBar>("SbCheckTime")->PageSize(), 0);
  auto* rg = f.Get<RadioGroup>("RgAutorOpenType");
  // Items is one string split at the line breaks: two breaks make three entries.
  EXPECT_EQ(rg->Items().size(), 3u);
  EXPECT_EQ(rg->ItemIndex(), 0);
  EXPECT_FALSE(rg->Visible());
  EXPECT_FALSE(f.Get<Edit>("EdtSearch")->Border());
  // A Memo row is built as an Edit, and its Caption becomes the text.
  EXPECT_EQ(f.Get<Edit>("MmNote")->Text(), "Memo1");
  EXPECT_EQ(f.Get<Control>("MmNote")->Popup, f.Get<PopupMenu>("PmMyFav"));
  EXPECT_FALSE(f.Get<CheckBox>("CbQXOnTop")->Checked());
  // Menus in order, with their settings; timers.
  MenuItem* root = f.Get<PopupMenu>("PmDocTree")->Items();
  // ASSERT, because the lines below index into the items and would be meaningless with a wrong
  // count.
  ASSERT_EQ(root->Count(), 5);
  EXPECT_EQ(root->Items(0)->Name, "MnExpandAll");
  EXPECT_FALSE(root->Items(1)->Visible);
  EXPECT_TRUE(root->Items(2)->IsLine());
  // The row's text "Del" has been turned into the virtual key code.
  EXPECT_EQ(root->Items(3)->ShortCutKey, VK_DELETE);
  EXPECT_EQ(f.Get<MenuItem>("MnMyComputer")->Parent(), f.Get<MenuItem>("MnSub"));
  EXPECT_EQ(f.Get<MenuItem>("MnMyComputer")->Hint, "所在路径:");
  EXPECT_TRUE(f.Get<MenuItem>("MnShowFavEdit")->AutoCheck);
  EXPECT_EQ(f.Get<Timer>("TimerFirstRun")->Interval(), 1500u);
  EXPECT_FALSE(f.Get<Timer>("TimerFirstRun")->Enabled());
  EXPECT_TRUE(f.Get<Timer>("TimerCheckRadom")->Enabled());
  // Tooltips only under the page control.
  Tooltips* tips = Tooltips::Of(f, false);
  ASSERT_NE(tips, nullptr);
  // EdtSearch has a Hint but stands outside TVControl, whose row carries lfShowHint. CbQXOnTop has
  // no hint text of its own and is registered all the same, so the flag reaching down from a
  // parent decides, not the text.
  EXPECT_FALSE(tips->HasTool(f.Get<Control>("EdtSearch")));
  EXPECT_TRUE(tips->HasTool(f.Get<Control>("CbQXOnTop")));
  // Resizing: the fillers follow, placed controls keep their places.
  f.SetClientSize(1000, 700);
  // 13 is the two side images together, 10 + 3; the scroll boxes between the form and the page
  // control take no width.
  EXPECT_EQ(pages->Width(), 1000 - 13);
  EXPECT_EQ(f.Get<Control>("BtnQXStart")->Left(), 409);
  EXPECT_EQ(f.Get<Control>("SbCheckTime")->Left(), 6);
}

// A bad row must not stop the rows after it. The expected list is compared whole, so the wording
// and the order count too: menu faults first, then control faults in row order.
TEST(Layout, FaultsInTheTablesAreReportedAndTheRestIsBuilt) {
  const MenuRow menus[] = {
    {.Name = "Pm"},
    {.Name = "Orphan", .Parent = "NoSuchMenu", .Caption = "x"},
    {.Name = "BadKey", .Parent = "Pm", .Caption = "y", .ShortCut = "Ctrl+"},
  };
  const LayoutRow rows[] = {
    {.Kind = ControlKind::Panel, .Name = "P"},
    {.Kind = ControlKind::Panel, .Name = "P"},
    {.Kind = ControlKind::Label, .Name = "L", .Parent = "Nowhere"},
    {.Kind = ControlKind::Image, .Name = "I", .Parent = "P", .Picture = "NoSuchPicture"},
    {.Kind = ControlKind::Edit, .Name = "E", .Parent = "P", .PopupMenu = "NoMenu"},
    {.Kind = ControlKind::ShellListView, .Name = "S"},
    {.Kind = ControlKind::Label, .Name = "Ok", .Parent = "P", .Caption = "好"},
  };
  TestForm f;
  auto problems = BuildForm(f, FormLayout{menus, rows, {}});
  std::vector<std::string> want{
    "\"Orphan\": no menu or item \"NoSuchMenu\"", "\"BadKey\": no shortcut \"Ctrl+\"", "\"P\": name used twice",
    "\"L\": no parent \"Nowhere\"", "\"I\": no picture \"NoSuchPicture\"", "\"E\": no popup menu \"NoMenu\"",
    "\"S\": no maker for its kind",
  };
  EXPECT_EQ(problems, want);
  EXPECT_NE(f.FindComponent("Ok"), nullptr);
  // A fault in a detail, such as an unknown picture, costs only that detail and the control is
  // still made. An unknown parent leaves nowhere to put the control, so "L" is not made at all.
  EXPECT_NE(f.FindComponent("I"), nullptr);
  EXPECT_EQ(f.FindComponent("L"), nullptr);
}

TEST(Layout, KindsMadeElsewhereComeFromTheirFactory) {
  // Stands in for a control that the layout code does not make itself. The multi field records
  // that the factory saw the flags of its row.
  struct StandIn : Panel {
    using Panel::Panel;
    bool multi = false;
  };
  // The factory only creates the object and reads what is special to its kind. It sets no name,
  // dock, hint or colour; the checks below find those applied by BuildForm.
  RegisterControlKind(ControlKind::ListBox, [](Component* owner, const LayoutRow& r) {
    auto* s = new StandIn(owner);
    s->multi = r.Flags & lfMultiSelect;
    return s;
  });
  const LayoutRow rows[] = {
    {.Kind = ControlKind::ListBox, .Name = "LbMyLove", .Dock = Align::Client, .Hint = "鼠标右键有更多功能",
     .Color = kPage, .Flags = lfMultiSelect},
  };
  TestForm f;
  EXPECT_TRUE(BuildForm(f, FormLayout{{}, rows, {}}).empty());
  // The cast succeeds only for the object from the factory above, so it also proves that the
  // registered maker was used.
  auto* s = dynamic_cast<StandIn*>(f.FindComponent("LbMyLove"));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->multi);
  EXPECT_EQ(s->Hint(), "鼠标右键有更多功能");
  // The factory sets no width; 400 comes from Dock = Align::Client filling the form.
  EXPECT_EQ(s->Width(), 400);  // the common fields are the builder's
  EXPECT_EQ(s->Color(), kPage);
}

namespace {

// A form that keeps what its tables build in its members.
struct Kept : TestForm {
  PopupMenu* Pm = nullptr;
  MenuItem* Item = nullptr;
  Panel* P = nullptr;
  Image* I = nullptr;
  Label* Wrong = nullptr;  // its row builds a panel
  Label* Lost = nullptr;   // its row has no parent to go on
  Timer* T = nullptr;
};

#define MEMBER(m) ZL_MEMBER(Kept, m)
const MenuRow kKeptMenus[] = {
  {MEMBER(Pm)},
  {MEMBER(Item), .Parent = "Pm", .Caption = "x"},
};
// Wrong and Lost fail in different ways: the first builds a panel that a Label member cannot hold,
// the second builds nothing.
const LayoutRow kKeptControls[] = {
  {.Kind = ControlKind::Panel, MEMBER(P)},
  {.Kind = ControlKind::Image, MEMBER(I), .Parent = "P"},
  {.Kind = ControlKind::Panel, MEMBER(Wrong)},
  {.Kind = ControlKind::Label, MEMBER(Lost), .Parent = "Nowhere"},
};
const TimerRow kKeptTimers[] = {
  {MEMBER(T), .Interval = 500},
};
#undef MEMBER
// One layout serves two builds in the next test, first onto a Kept and then onto a plain TestForm
// without these members.
const FormLayout kKept{kKeptMenus, kKeptControls, kKeptTimers};

}  // namespace

TEST(Layout, RowsKeepWhatTheyBuildInTheMembersTheyName) {
  Kept f;
  std::vector<std::string> want{"\"Wrong\": its member holds another kind", "\"Lost\": no parent \"Nowhere\""};
  EXPECT_EQ(BuildForm(f, kKept), want);
  EXPECT_EQ(f.Pm, f.FindComponent("Pm"));
  ASSERT_NE(f.Item, nullptr);
  // An item directly under a popup menu has the menu's root item as parent, not the menu object
  // itself.
  EXPECT_EQ(f.Item->Parent(), f.Pm->Items());
  ASSERT_NE(f.P, nullptr);
  ASSERT_NE(f.I, nullptr);
  EXPECT_EQ(f.I->Parent(), f.P);
  EXPECT_EQ(f.P->Name, "P");  // the name still finds it
  EXPECT_EQ(f.FindComponent("P"), f.P);
  ASSERT_NE(f.T, nullptr);
  EXPECT_EQ(f.T->Interval(), 500u);
  // A row whose member holds another kind is built all the same; its member stays empty.
  EXPECT_EQ(f.Wrong, nullptr);
  EXPECT_NE(dynamic_cast<Panel*>(f.FindComponent("Wrong")), nullptr);
  EXPECT_EQ(f.Lost, nullptr);

  // Tables built onto a form that lacks their members.
  TestForm other;
  // Every row reports its missing member except Lost, which fails earlier for want of a parent and
  // so gives only that one message.
  std::vector<std::string> lacking{
    "\"Pm\": the form has no such member", "\"Item\": the form has no such member",
    "\"P\": the form has no such member",  "\"I\": the form has no such member",
    "\"Wrong\": the form has no such member", "\"Lost\": no parent \"Nowhere\"",
    "\"T\": the form has no such member",
  };
  EXPECT_EQ(BuildForm(other, kKept), lacking);
  // As with a member of the wrong kind, the control is built and can be found by name; only the
  // storing is left out.
  EXPECT_NE(other.FindComponent("I"), nullptr);
}

namespace {

#define ON(member, event, handler) ZL_BIND(MainForm, member, event, handler)
// Rows go through member pointers, not names, so Tree works here although no table builds it. Each
// entry is checked against the event's signature when compiling.
const Binding<MainForm> kTypedBindings[] = {
  ZL_BIND_FORM(MainForm, OnCreate, FormCreate),
  ON(BtnQXSearch, OnClick, BtnQXSearchClick),
  ON(TVControl, OnDrawTab, TVControlDrawTab),
  ON(EdtSearch, OnKeyDown, EdtSearchKeyDown),
  ON(TimerFirstRun, OnTimer, TimerFirstRunTimer),
  ON(MnShowFavEdit, OnClick, MnShowFavEditClick),
  ON(SbCheckTime, OnChange, SbCheckTimeChange),
  ON(Tree, OnExpanding, TreeExpanding),
  ZL_BIND_NO_ANSWER(MainForm, Tree, OnExpanded, TreeExpanded),
};
#undef ON

// Bindings that do not compile: a handler whose arguments are not the event's, an event
// of another kind, a handler that leaves an answer unsaid without saying so (and saying so
// where there is no answer to leave).
static_assert(Bindable<MainForm, &MainForm::BtnQXSearch, &Control::OnClick, &MainForm::BtnQXSearchClick>);
static_assert(!Bindable<MainForm, &MainForm::BtnQXSearch, &Control::OnClick, &MainForm::EdtSearchKeyDown>);
static_assert(!Bindable<MainForm, &MainForm::TVControl, &PageControl::OnDrawTab, &MainForm::BtnQXSearchClick>);
// The handler fits OnDrawTab; what rules this out is that a Timer has no such event.
static_assert(!Bindable<MainForm, &MainForm::TimerFirstRun, &PageControl::OnDrawTab, &MainForm::TVControlDrawTab>);
// TreeExpanded lacks the bool& of the event, so a plain binding is refused and the table has to
// use ZL_BIND_NO_ANSWER.
static_assert(!Bindable<MainForm, &MainForm::Tree, &TreeView::OnExpanded, &MainForm::TreeExpanded>);
// The reverse case: TreeExpanding does take the bool&, so wrapping it in NoAnswer is refused.
static_assert(!Bindable<MainForm, &MainForm::Tree, &TreeView::OnExpanding, NoAnswer<&MainForm::TreeExpanding>{}>);

}  // namespace

TEST(Layout, TypedBindingsSetTheEventsOfTheMembers) {
  MainForm f;
  ASSERT_TRUE(f.problems.empty()) << f.problems.front();
  // Binding comes after the build, so setting the scroll bar to 15 while building leaves nothing
  // in the log.
  EXPECT_TRUE(BindEvents(f, kTypedBindings).empty());
  f.OnCreate(&f);
  f.BtnQXSearch->Click();
  f.TimerFirstRun->Fire();
  f.MnShowFavEdit->Click();
  // A change made by code raises OnChange too, and the handler already reads the new value, hence
  // "20 " in the log.
  f.SbCheckTime->SetPosition(20);
  WORD key = VK_RETURN;
  // The sender may be null here because the handler does not look at it.
  f.EdtSearch->OnKeyDown(nullptr, key, 0);
  EXPECT_EQ(key, 0);
  bool allow = true;
  f.Tree->OnExpanding(f.Tree, nullptr, allow);
  EXPECT_FALSE(allow);
  // Set back to true, since OnExpanding has just made it false and the next check would prove
  // nothing.
  allow = true;
  f.Tree->OnExpanded(f.Tree, nullptr, allow);
  EXPECT_TRUE(allow);  // nobody answers after the fact
  // Capturing paints the page control, which draws its tabs through the bound handler. It has to
  // come last for "tttA" to end the log.
  zltest::Capture paint(f.TVControl);
  EXPECT_EQ(f.log, "create search tick fav+ 20 key expanding expanded tttA");

  // A member that holds nothing is reported; the other rows still bind.
  MainForm g;
  const Binding<MainForm> missing[] = {
    ZL_BIND(MainForm, Missing, OnClick, BtnQXSearchClick),
    ZL_BIND(MainForm, BtnQXSearch, OnClick, BtnQXSearchClick),
  };
  // The report reads member, event, handler and then the reason, so the faulty row can be found in
  // its table.
  std::vector<std::string> want{"Missing.OnClick = BtnQXSearchClick: not built"};
  EXPECT_EQ(BindEvents(g, missing), want);
  // The good row comes after the bad one, so this click shows that binding went on past the fault.
  g.BtnQXSearch->Click();
  EXPECT_EQ(g.log, "search ");
}
