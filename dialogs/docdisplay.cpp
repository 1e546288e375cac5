/*
 * Shows the paths of the global DisplayList in a window built from constant tables. FormShow
 * copies them into LbDocDisplay on each show, so the list must be filled before the window
 * appears, and later changes to it show up only the next time. The buttons merely close the window
 * and leave DisplayList as it is.
 */
#include "dialogs/docdisplay.h"

#include "dialogs/DialogLayout.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"

// Shared with the code that fills it; this window only reads the Path of each entry.
std::vector<TDocDisplay> DisplayList;
TFromDocDisplay* FromDocDisplay = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;
using dialogs::PageColor;

#define MEMBER(m) ZL_MEMBER(TFromDocDisplay, m)
// The sizes fit together: 32 + 247 + 41 = 320 high, and across the middle 12 + 380 + 250 + 12 =
// 654 wide. Each list box is 4 narrower and 17 lower than its group box, which leaves room for the
// frame and caption.
constexpr LayoutRow kControls[] = {
    {.Kind = K::Panel, MEMBER(Panel3), .Dock = Align::Top, .Width = 654, .Height = 32, .Color = PageColor},
    {.Kind = K::Label, MEMBER(Label1), .Parent = "Panel3", .X = 20, .Y = 10, .Caption = "请配置下列路径希望显示的名称",
     .Font = {"宋体", 15, GB2312_CHARSET, RGB(255, 0, 0)}},
    {.Kind = K::Panel, MEMBER(Panel1), .Dock = Align::Bottom, .Y = 279, .Width = 654, .Height = 41, .Color = PageColor},
    {.Kind = K::SpeedButton, MEMBER(BtnConfirm), .Parent = "Panel1", .X = 439, .Y = 8, .Width = 57, .Height = 25,
     .Picture = "confirm", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnCancel), .Parent = "Panel1", .X = 499, .Y = 7, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
    {.Kind = K::Panel, MEMBER(Panel2), .Dock = Align::Client, .Y = 32, .Width = 654, .Height = 247, .Color = PageColor},
    {.Kind = K::Panel, MEMBER(Panel4), .Parent = "Panel2", .Dock = Align::Left, .Width = 12, .Height = 247},
    {.Kind = K::Panel, MEMBER(Panel5), .Parent = "Panel2", .Dock = Align::Right, .Width = 12, .Height = 247},
    {.Kind = K::GroupBox, MEMBER(GroupBox2), .Parent = "Panel2", .Dock = Align::Right, .Width = 250, .Height = 247,
     .Caption = "对应显示列表"},
    {.Kind = K::ListBox, MEMBER(ListBox1), .Parent = "GroupBox2", .Dock = Align::Client, .Width = 246, .Height = 230,
     .Color = RGB(255, 255, 255)},
    {.Kind = K::GroupBox, MEMBER(GroupBox1), .Parent = "Panel2", .Dock = Align::Client, .Width = 380, .Height = 247,
     .Caption = "路径列表"},
    {.Kind = K::ListBox, MEMBER(LbDocDisplay), .Parent = "GroupBox1", .Dock = Align::Client, .Width = 376,
     .Height = 230, .Color = RGB(255, 255, 255), .Flags = zl::lfMultiSelect},
};
#undef MEMBER

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TFromDocDisplay, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TFromDocDisplay, event, handler)
constexpr zl::Binding<TFromDocDisplay> kBindings[] = {
    ON_FORM(OnShow, FormShow),
    ON(BtnConfirm, OnClick, BtnConfirmClick),
    ON(BtnCancel, OnClick, BtnCancelClick),
};
#undef ON
#undef ON_FORM

}  // namespace

TFromDocDisplay::TFromDocDisplay(zl::Component* owner) : zl::Form(owner) {
  FromDocDisplay = this;
  const dialogs::WindowSettings settings{.Name = "FromDocDisplay", .Caption = "显示名称映射", .Left = 141, .Top = 184,
                                 .Width = 662, .Height = 347, .Color = PageColor, .Font = {"MS Sans Serif", 11}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
}

TFromDocDisplay::~TFromDocDisplay() {
  DoDestroy();
  BeginDestroy();
  // Another instance may have replaced this one in the global, and its pointer must survive.
  if (FromDocDisplay == this) FromDocDisplay = nullptr;
}

void TFromDocDisplay::FormShow(zl::Component* Sender) {
  // A failure halfway leaves the paths added so far in the list and does not spread to the code
  // showing the window.
  try {
    // The list shows the paths the display names belong to, one item per entry.
    LbDocDisplay->Items().Clear();
    // Paths are not compared, so two entries with the same path give two items.
    for (const TDocDisplay& d : DisplayList) LbDocDisplay->Items().Add(d.Path);
  } catch (...) {
    zl::DropFailure("TFromDocDisplay::FormShow");
  }
}

void TFromDocDisplay::BtnConfirmClick(zl::Component* Sender) { Close(); }
void TFromDocDisplay::BtnCancelClick(zl::Component* Sender) { Close(); }
