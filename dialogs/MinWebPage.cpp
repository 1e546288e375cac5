#include "dialogs/MinWebPage.h"

#include "dialogs/DialogLayout.h"
#include "platform/controls/Image.h"

TFrmMinWebPage* FrmMinWebPage = nullptr;

namespace {

#define MEMBER(m) ZL_MEMBER(TFrmMinWebPage, m)
constexpr zl::LayoutRow kControls[] = {
    {.Kind = zl::ControlKind::Image, MEMBER(Image1), .X = -8, .Y = 0, .Width = 572, .Height = 508,
     .Picture = "MinWebImage1"},
};
#undef MEMBER

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

}  // namespace

TFrmMinWebPage::TFrmMinWebPage(zl::Component* owner) : zl::Form(owner) {
  FrmMinWebPage = this;
  const dialogs::WindowSettings settings{.Name = "FrmMinWebPage", .Caption = "FrmMinWebPage", .Left = 177, .Top = 49, .Width = 634,
                                 .Height = 548};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout);
}

TFrmMinWebPage::~TFrmMinWebPage() {
  DoDestroy();
  BeginDestroy();
  // The global stays set when a newer instance has taken it over.
  if (FrmMinWebPage == this) FrmMinWebPage = nullptr;
}
