#include "dialogs/myfavtype.h"

#include "dialogs/DialogLayout.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"

int AutoRunDocType = 0;
TFrmMyFavType* FrmMyFavType = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;
using dialogs::FrameColor;

constexpr LayoutRow kControls[] = {
    // Border strips, as on the main window.
    {.Kind = K::Image, .Name = "ImgLeft", .Dock = Align::Left, .Width = 10, .Height = 254, .Picture = "ImgLeft"},
    {.Kind = K::Image, .Name = "ImgRight", .Dock = Align::Right, .Width = 3, .Height = 254, .Picture = "ImgRight"},
    {.Kind = K::Panel, .Name = "PnlTop", .Dock = Align::Top, .Width = 424, .Height = 13, .Color = FrameColor},
    {.Kind = K::Image, .Name = "Image3", .Parent = "PnlTop", .Dock = Align::Left, .Width = 14, .Height = 13,
     .Picture = "Image3"},
    {.Kind = K::Image, .Name = "ImgTopRight", .Parent = "PnlTop", .Dock = Align::Right, .Width = 11, .Height = 13,
     .Picture = "ImgTopRight"},
    {.Kind = K::Image, .Name = "ImgCenter", .Parent = "PnlTop", .Dock = Align::Client, .Width = 386, .Height = 13,
     .Picture = "ImgCenter"},
    {.Kind = K::Panel, .Name = "PnlBottom", .Dock = Align::Bottom, .Width = 424, .Height = 10, .Color = FrameColor},
    {.Kind = K::Image, .Name = "Image6", .Parent = "PnlBottom", .Dock = Align::Left, .Width = 14, .Height = 10,
     .Picture = "Image6"},
    {.Kind = K::Image, .Name = "Image5", .Parent = "PnlBottom", .Dock = Align::Right, .Width = 11, .Height = 10,
     .Picture = "Image5"},
    {.Kind = K::Image, .Name = "Image4", .Parent = "PnlBottom", .Dock = Align::Client, .Width = 386, .Height = 10,
     .Picture = "Image4"},

    {.Kind = K::RadioGroup, .Name = "RgDocAutoRunType", .X = 16, .Y = 16, .Width = 249, .Height = 129,
     .Caption = "自动启动文档的类型", .Items = "上一次打开的文档\n『收藏』中的文档\n所有历史文档\n不自动启动", .Index = 0},
    {.Kind = K::CheckBox, .Name = "CheckBox1", .X = 24, .Y = 160, .Width = 100, .Height = 17, .Caption = "下一次不显示"},
    {.Kind = K::Button, .Name = "BtnNext", .X = 131, .Y = 156, .Width = 73, .Height = 25, .Picture = "BtnNext"},
    {.Kind = K::SpeedButton, .Name = "SpeedButton2", .X = 209, .Y = 156, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
};

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

constexpr zl::BindingRow kBindings[] = {
    {"BtnNext", "OnClick", "BtnNextClick"},
    {"SpeedButton2", "OnClick", "SpeedButton2Click"},
};

zl::HandlerTable Handlers(TFrmMyFavType& f) {
#define H(name) {#name, std::any(zl::Method(&f, &TFrmMyFavType::name))}
  return {H(BtnNextClick), H(SpeedButton2Click)};
#undef H
}

}  // namespace

TFrmMyFavType::TFrmMyFavType(zl::Component* owner) : zl::Form(owner) {
  FrmMyFavType = this;
  const dialogs::WindowSettings settings{.Name = "FrmMyFavType", .Caption = "请选择希望自动运行的类型", .Left = 242,
                                 .Top = 226, .Width = 432, .Height = 281, .Color = dialogs::PageColor};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings, Handlers(*this));
  using dialogs::FindIn;
#define FIND(m) FindIn(*this, m, #m, LayoutProblems)
  FIND(ImgLeft); FIND(ImgRight); FIND(PnlTop); FIND(Image3); FIND(ImgCenter); FIND(ImgTopRight);
  FIND(PnlBottom); FIND(Image6); FIND(Image4); FIND(Image5); FIND(RgDocAutoRunType); FIND(CheckBox1);
  FIND(BtnNext); FIND(SpeedButton2);
#undef FIND
}

TFrmMyFavType::~TFrmMyFavType() {
  DoDestroy();
  BeginDestroy();
  if (FrmMyFavType == this) FrmMyFavType = nullptr;
}

void TFrmMyFavType::BtnNextClick(zl::Component* Sender) {
  int i = RgDocAutoRunType ? RgDocAutoRunType->ItemIndex() : -1;
  AutoRunDocType = i >= 0 && i <= 2 ? i + 1 : 0;
  try {
    Close();
  } catch (...) {
  }
}

void TFrmMyFavType::SpeedButton2Click(zl::Component* Sender) { Close(); }
