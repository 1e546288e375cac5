#include "dialogs/docdisplay.h"

#include "dialogs/DialogLayout.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

std::vector<TDocDisplay> DisplayList;
TFromDocDisplay* FromDocDisplay = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;
using dialogs::PageColor;

constexpr LayoutRow kControls[] = {
    {.Kind = K::Panel, .Name = "Panel3", .Dock = Align::Top, .Width = 654, .Height = 32, .Color = PageColor},
    {.Kind = K::Label, .Name = "Label1", .Parent = "Panel3", .X = 20, .Y = 10, .Caption = "请配置下列路径希望显示的名称",
     .Font = {"宋体", 15, GB2312_CHARSET, RGB(255, 0, 0)}},
    {.Kind = K::Panel, .Name = "Panel1", .Dock = Align::Bottom, .Y = 279, .Width = 654, .Height = 41, .Color = PageColor},
    {.Kind = K::SpeedButton, .Name = "BtnConfirm", .Parent = "Panel1", .X = 439, .Y = 8, .Width = 57, .Height = 25,
     .Picture = "confirm", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnCancel", .Parent = "Panel1", .X = 499, .Y = 7, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
    {.Kind = K::Panel, .Name = "Panel2", .Dock = Align::Client, .Y = 32, .Width = 654, .Height = 247, .Color = PageColor},
    {.Kind = K::Panel, .Name = "Panel4", .Parent = "Panel2", .Dock = Align::Left, .Width = 12, .Height = 247},
    {.Kind = K::Panel, .Name = "Panel5", .Parent = "Panel2", .Dock = Align::Right, .Width = 12, .Height = 247},
    {.Kind = K::GroupBox, .Name = "GroupBox2", .Parent = "Panel2", .Dock = Align::Right, .Width = 250, .Height = 247,
     .Caption = "对应显示列表"},
    {.Kind = K::ListBox, .Name = "ListBox1", .Parent = "GroupBox2", .Dock = Align::Client, .Width = 246, .Height = 230,
     .Color = RGB(255, 255, 255)},
    {.Kind = K::GroupBox, .Name = "GroupBox1", .Parent = "Panel2", .Dock = Align::Client, .Width = 380, .Height = 247,
     .Caption = "路径列表"},
    {.Kind = K::ListBox, .Name = "LbDocDisplay", .Parent = "GroupBox1", .Dock = Align::Client, .Width = 376,
     .Height = 230, .Color = RGB(255, 255, 255), .Flags = zl::lfMultiSelect},
};

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

constexpr zl::BindingRow kBindings[] = {
    {"FromDocDisplay", "OnShow", "FormShow"},
    {"BtnConfirm", "OnClick", "BtnConfirmClick"},
    {"BtnCancel", "OnClick", "BtnCancelClick"},
};

zl::HandlerTable Handlers(TFromDocDisplay& f) {
#define H(name) {#name, std::any(zl::Method(&f, &TFromDocDisplay::name))}
  return {H(FormShow), H(BtnConfirmClick), H(BtnCancelClick)};
#undef H
}

}  // namespace

TFromDocDisplay::TFromDocDisplay(zl::Component* owner) : zl::Form(owner) {
  FromDocDisplay = this;
  const dialogs::WindowSettings settings{.Name = "FromDocDisplay", .Caption = "显示名称映射", .Left = 141, .Top = 184,
                                 .Width = 662, .Height = 347, .Color = PageColor, .Font = {"MS Sans Serif", 11}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings, Handlers(*this));
  using dialogs::FindIn;
#define FIND(m) FindIn(*this, m, #m, LayoutProblems)
  FIND(Panel3); FIND(Label1); FIND(Panel1); FIND(BtnConfirm); FIND(BtnCancel); FIND(Panel2);
  FIND(Panel4); FIND(Panel5); FIND(GroupBox2); FIND(ListBox1); FIND(GroupBox1); FIND(LbDocDisplay);
#undef FIND
}

TFromDocDisplay::~TFromDocDisplay() {
  DoDestroy();
  BeginDestroy();
  if (FromDocDisplay == this) FromDocDisplay = nullptr;
}

void TFromDocDisplay::FormShow(zl::Component* Sender) {
  try {
    // The list shows the paths the display names belong to, one item per entry.
    LbDocDisplay->Items().Clear();
    for (const TDocDisplay& d : DisplayList) LbDocDisplay->Items().Add(d.Path);
  } catch (...) {
  }
}

void TFromDocDisplay::BtnConfirmClick(zl::Component* Sender) { Close(); }
void TFromDocDisplay::BtnCancelClick(zl::Component* Sender) { Close(); }
