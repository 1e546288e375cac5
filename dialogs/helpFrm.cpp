#include "dialogs/helpFrm.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/aboutus.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/WebBrowser.h"

TFrmHelp* FrmHelp = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

#define MEMBER(m) ZL_MEMBER(TFrmHelp, m)
constexpr LayoutRow kOwnRows[] = {
    {.Kind = K::Panel, MEMBER(Panel1), .Dock = Align::Client, .X = 10, .Y = 15, .Width = 932, .Height = 703,
     .Color = dialogs::PageColor},
    {.Kind = K::Panel, MEMBER(Panel2), .Parent = "Panel1", .Dock = Align::Bottom, .Y = 662, .Width = 932, .Height = 41,
     .Color = dialogs::PageColor},
    {.Kind = K::SpeedButton, MEMBER(BtnClose), .Parent = "Panel2", .X = 612, .Y = 3, .Width = 57, .Height = 26,
     .Flags = zl::lfFlat},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox1), .Parent = "Panel1", .Dock = Align::Client, .Width = 932, .Height = 662},
    {.Kind = K::WebBrowser, MEMBER(WebBrowser1), .Parent = "ScrollBox1", .Dock = Align::Client, .Width = 932,
     .Height = 662},
};
#undef MEMBER

constexpr auto kControls = dialogs::JoinRows(dialogs::VersionBorderRows, kOwnRows);
constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TFrmHelp, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TFrmHelp, event, handler)
constexpr zl::Binding<TFrmHelp> kBindings[] = {
    ON_FORM(OnCreate, FormCreate),
    ON_FORM(OnShow, FormShow),
    ON(BtnClose, OnClick, BtnCloseClick),
};
#undef ON
#undef ON_FORM

}  // namespace

TFrmHelp::TFrmHelp(zl::Component* owner) : VersionFramedForm(owner) {
  FrmHelp = this;
  const dialogs::WindowSettings settings{.Name = "FrmHelp", .Caption = "帮助", .Left = 59, .Top = 91, .Width = 964,
                                 .Height = 756, .Color = dialogs::PageColor, .Font = {"MS Sans Serif", 11}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
}

TFrmHelp::~TFrmHelp() {
  DoDestroy();
  BeginDestroy();
  if (FrmHelp == this) FrmHelp = nullptr;
}

void TFrmHelp::CreateParamsFor(CreateParams& p) {
  VersionFramedForm::CreateParamsFor(p);
  p.Style |= WS_MAXIMIZE;  // shown maximised
}

void TFrmHelp::FormCreate(zl::Component* Sender) {
  try {
    dialogs::LoadFace(BtnClose, "cancel");
    SetCaption(AboutCaption());
  } catch (...) {
    zl::DropFailure("TFrmHelp::FormCreate");
  }
}

void TFrmHelp::FormShow(zl::Component* Sender) {
  try {
    // Without a web host there is no help page: the browser stays where it is.
    if (WebBrowser1 && !HelpPageUrl.empty()) WebBrowser1->Navigate(HelpPageUrl);
  } catch (...) {
    zl::DropFailure("TFrmHelp::FormShow");
  }
}

void TFrmHelp::BtnCloseClick(zl::Component* Sender) { Close(); }
