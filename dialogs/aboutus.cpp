#include "dialogs/aboutus.h"

#include <algorithm>

#include "dialogs/DialogLayout.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"

TFrmVersion* FrmVersion = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

constexpr zl::LayoutFont kHeiti21Underlined{.Name = "黑体", .Height = 21, .Underline = true};

#define MEMBER(m) ZL_MEMBER(TFrmVersion, m)
constexpr LayoutRow kOwnRows[] = {
    // The picture is decoded when the window is created.
    {.Kind = K::Image, MEMBER(Image1), .Dock = Align::Client, .X = 10, .Y = 15, .Width = 356, .Height = 228,
     .Flags = zl::lfTransparent},
    // The version beside the picture's version line.
    {.Kind = K::Label, MEMBER(Label2), .X = 160, .Y = 63, .Caption = "2.3", .Font = {"Book Antiqua", 25}},
    // A line under the picture's home-page line.
    {.Kind = K::Label, MEMBER(Label1), .X = 129, .Y = 130, .Width = 155, .Height = 21,
     .Caption = "_____________________", .Font = kHeiti21Underlined, .Flags = zl::lfTransparent},
    {.Kind = K::SpeedButton, MEMBER(BtnClose), .X = 252, .Y = 205, .Width = 57, .Height = 26, .Flags = zl::lfFlat},
};
#undef MEMBER

constexpr auto kControls = dialogs::JoinRows(dialogs::VersionBorderRows, kOwnRows);
constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TFrmVersion, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TFrmVersion, event, handler)
constexpr zl::Binding<TFrmVersion> kBindings[] = {
    ON_FORM(OnCreate, FormCreate),
    ON(Label1, OnMouseDown, Label1MouseDown),
    ON(Image1, OnMouseDown, Image1MouseDown),
    ON(BtnClose, OnClick, BtnCloseClick),
};
#undef ON
#undef ON_FORM

void OpenHomePage() {
  try {
    // Without a web host there is no home page to open.
    if (!HomePageUrl.empty()) OpenUrl(HomePageUrl);
  } catch (...) {
    zl::DropFailure("OpenHomePage");
  }
}

}  // namespace

std::string AboutCaption() { return MsgAbout + " " + ProductName; }

TFrmVersion::TFrmVersion(zl::Component* owner) : VersionFramedForm(owner) {
  FrmVersion = this;
  const dialogs::WindowSettings settings{.Name = "FrmVersion", .Caption = "关于", .Left = 270, .Top = 229, .Width = 388,
                                 .Height = 281, .Color = dialogs::PageColor, .Font = {"黑体", 21}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
  if (Label1) {
    // 155 x 21, but never lower than a line of its font: where the system has no 黑体
    // the font put in its place can be taller, and the underscores would be cut off.
    const int lineHeight = Label1->Height();  // sized to its caption by the layout
    Label1->SetAutoSize(false);
    Label1->SetBounds(129, 130, 155, std::max(21, lineHeight));
  }
}

TFrmVersion::~TFrmVersion() {
  DoDestroy();
  BeginDestroy();
  if (FrmVersion == this) FrmVersion = nullptr;
}

void TFrmVersion::FormCreate(zl::Component* Sender) {
  try {
    zl::Bitmap picture;
    LoadJpegResource(picture, "helpdoc", "jpg");
    if (!picture.Empty()) Image1->SetPicture(std::move(picture));
    dialogs::LoadFace(BtnClose, "cancel");
    SetCaption(AboutCaption());
  } catch (...) {
    zl::DropFailure("TFrmVersion::FormCreate");
  }
}

void TFrmVersion::Label1MouseDown(zl::Component*, zl::MouseButton, zl::ShiftState, int, int) { OpenHomePage(); }
void TFrmVersion::Image1MouseDown(zl::Component*, zl::MouseButton, zl::ShiftState, int, int) { OpenHomePage(); }

void TFrmVersion::BtnCloseClick(zl::Component* Sender) { Close(); }

void ShowAboutBox() {
  try {
    if (!FrmVersion) {
      auto* f = new TFrmVersion(&zl::App());
      f->DoCreate();
    }
    FrmVersion->Show();
  } catch (...) {
    zl::DropFailure("ShowAboutBox");
  }
}
