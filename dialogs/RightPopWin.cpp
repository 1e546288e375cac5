#include "dialogs/RightPopWin.h"

#include "dialogs/DialogLayout.h"
#include "platform/controls/Image.h"

TFrmPopWin* FrmPopWin = nullptr;

namespace {

#define MEMBER(m) ZL_MEMBER(TFrmPopWin, m)
constexpr zl::LayoutRow kControls[] = {
    {.Kind = zl::ControlKind::Image, MEMBER(Image1), .X = 8, .Y = 0, .Width = 256, .Height = 183,
     .Picture = "PopWinImage1"},
};
#undef MEMBER

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

}  // namespace

TFrmPopWin::TFrmPopWin(zl::Component* owner) : zl::Form(owner) {
  FrmPopWin = this;
  const dialogs::WindowSettings settings{.Name = "FrmPopWin", .Caption = "FrmPopWin", .Left = 192, .Top = 107, .Width = 274,
                                 .Height = 221};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout);
}

TFrmPopWin::~TFrmPopWin() {
  DoDestroy();
  BeginDestroy();
  // A newer instance may have taken the pointer over, so only the current holder clears it.
  if (FrmPopWin == this) FrmPopWin = nullptr;
}
