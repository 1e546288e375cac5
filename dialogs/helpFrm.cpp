#include "dialogs/helpFrm.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/aboutus.h"
#include "foundations/Texts.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ScrollBox.h"
#include "platform/SpeedButton.h"
#include "platform/WebBrowser.h"

TFrmHelp* FrmHelp = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

constexpr LayoutRow kOwnRows[] = {
    {.Kind = K::Panel, .Name = "Panel1", .Dock = Align::Client, .X = 10, .Y = 15, .Width = 932, .Height = 703,
     .Color = dialogs::PageColor},
    {.Kind = K::Panel, .Name = "Panel2", .Parent = "Panel1", .Dock = Align::Bottom, .Y = 662, .Width = 932, .Height = 41,
     .Color = dialogs::PageColor},
    {.Kind = K::SpeedButton, .Name = "BtnClose", .Parent = "Panel2", .X = 612, .Y = 3, .Width = 57, .Height = 26,
     .Flags = zl::lfFlat},
    {.Kind = K::ScrollBox, .Name = "ScrollBox1", .Parent = "Panel1", .Dock = Align::Client, .Width = 932, .Height = 662},
    {.Kind = K::WebBrowser, .Name = "WebBrowser1", .Parent = "ScrollBox1", .Dock = Align::Client, .Width = 932,
     .Height = 662},
};

constexpr auto kControls = dialogs::JoinRows(dialogs::VersionBorderRows, kOwnRows);
constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

constexpr zl::BindingRow kBindings[] = {
    {"FrmHelp", "OnCreate", "FormCreate"},
    {"FrmHelp", "OnShow", "FormShow"},
    {"BtnClose", "OnClick", "BtnCloseClick"},
};

zl::HandlerTable Handlers(TFrmHelp& f) {
#define H(name) {#name, std::any(zl::Method(&f, &TFrmHelp::name))}
  return {H(FormCreate), H(FormShow), H(BtnCloseClick)};
#undef H
}

}  // namespace

TFrmHelp::TFrmHelp(zl::Component* owner) : VersionFramedForm(owner) {
  FrmHelp = this;
  const dialogs::WindowSettings settings{.Name = "FrmHelp", .Caption = "帮助", .Left = 59, .Top = 91, .Width = 964,
                                 .Height = 756, .Color = dialogs::PageColor, .Font = {"MS Sans Serif", 11}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings, Handlers(*this));
  using dialogs::FindIn;
  FindBorders(LayoutProblems);
#define FIND(m) FindIn(*this, m, #m, LayoutProblems)
  FIND(Panel1); FIND(Panel2); FIND(BtnClose); FIND(ScrollBox1); FIND(WebBrowser1);
#undef FIND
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
  }
}

void TFrmHelp::FormShow(zl::Component* Sender) {
  try {
    // Without a web host there is no help page: the browser stays where it is.
    if (WebBrowser1 && !HelpPageUrl.empty()) WebBrowser1->Navigate(HelpPageUrl);
  } catch (...) {
  }
}

void TFrmHelp::BtnCloseClick(zl::Component* Sender) { Close(); }
