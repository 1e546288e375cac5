#include "dialogs/RightPopWin.h"

#include "dialogs/DialogLayout.h"
#include "platform/Image.h"

TFrmPopWin* FrmPopWin = nullptr;

namespace {

constexpr zl::LayoutRow kControls[] = {
    {.Kind = zl::ControlKind::Image, .Name = "Image1", .X = 8, .Y = 0, .Width = 256, .Height = 183},
};

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

}  // namespace

TFrmPopWin::TFrmPopWin(zl::Component* owner) : zl::Form(owner) {
  FrmPopWin = this;
  const dialogs::WindowSettings settings{.Name = "FrmPopWin", .Caption = "FrmPopWin", .Left = 192, .Top = 107, .Width = 274,
                                 .Height = 221};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, {}, {});
  dialogs::FindIn(*this, Image1, "Image1", LayoutProblems);
}

TFrmPopWin::~TFrmPopWin() {
  DoDestroy();
  BeginDestroy();
  if (FrmPopWin == this) FrmPopWin = nullptr;
}
