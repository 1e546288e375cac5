#include "dialogs/filterdoc.h"

#include "dialogs/DialogLayout.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListBox.h"

TFrmFilterDOC* FrmFilterDOC = nullptr;

namespace {

using K = zl::ControlKind;

#define MEMBER(m) ZL_MEMBER(TFrmFilterDOC, m)
constexpr zl::LayoutRow kControls[] = {
    {.Kind = K::ListBox, MEMBER(ListBox1), .X = 10, .Y = 32, .Width = 404, .Height = 281, .Color = RGB(255, 255, 255)},
    {.Kind = K::Button, MEMBER(BtnRefresh), .X = 420, .Y = 53, .Width = 75, .Height = 25, .Caption = "刷新"},
};
#undef MEMBER

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

}  // namespace

TFrmFilterDOC::TFrmFilterDOC(zl::Component* owner) : zl::Form(owner) {
  FrmFilterDOC = this;
  const dialogs::WindowSettings settings{.Name = "FrmFilterDOC", .Caption = "文档过滤", .Left = 307, .Top = 261,
                                 .Width = 506, .Height = 368, .Color = dialogs::PageColor};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout);
}

TFrmFilterDOC::~TFrmFilterDOC() {
  DoDestroy();
  BeginDestroy();
  if (FrmFilterDOC == this) FrmFilterDOC = nullptr;
}
