#include "dialogs/frmRunSet.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/ModalShow.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"

TFrmAutoRunSet* FrmAutoRunSet = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

constexpr COLORREF kPageColor = RGB(245, 250, 254);
constexpr COLORREF kFrameColor = RGB(245, 254, 250);
constexpr WORD kEnter = 13, kEscape = 27;

constexpr LayoutRow kControls[] = {
    // Border strips, as on the main window.
    {.Kind = K::Image, .Name = "ImgLeft", .Dock = Align::Left, .Width = 10, .Height = 203, .Picture = "ImgLeft"},
    {.Kind = K::Image, .Name = "ImgRight", .Dock = Align::Right, .X = 336, .Width = 3, .Height = 203, .Picture = "ImgRight"},
    {.Kind = K::Panel, .Name = "PnlTop", .Dock = Align::Top, .Width = 339, .Height = 13, .Color = kFrameColor},
    {.Kind = K::Image, .Name = "Image3", .Parent = "PnlTop", .Dock = Align::Left, .Width = 14, .Height = 13, .Picture = "Image3"},
    {.Kind = K::Image, .Name = "ImgCenter", .Parent = "PnlTop", .Dock = Align::Client, .X = 14, .Width = 314, .Height = 13,
     .Picture = "ImgCenter"},
    {.Kind = K::Image, .Name = "ImgTopRight", .Parent = "PnlTop", .Dock = Align::Right, .X = 328, .Width = 11, .Height = 13,
     .Picture = "ImgTopRight"},
    {.Kind = K::Panel, .Name = "PnlBottom", .Dock = Align::Bottom, .Y = 193, .Width = 339, .Height = 10, .Color = kFrameColor},
    {.Kind = K::Image, .Name = "Image6", .Parent = "PnlBottom", .Dock = Align::Left, .Width = 14, .Height = 10, .Picture = "Image6"},
    {.Kind = K::Image, .Name = "Image4", .Parent = "PnlBottom", .Dock = Align::Client, .X = 14, .Width = 314, .Height = 10,
     .Picture = "Image4"},
    {.Kind = K::Image, .Name = "Image5", .Parent = "PnlBottom", .Dock = Align::Right, .X = 328, .Width = 11, .Height = 10,
     .Picture = "Image5"},

    {.Kind = K::RadioGroup, .Name = "RGRunSet", .X = 16, .Y = 16, .Width = 305, .Height = 129, .Caption = "启动的类型",
     .Items = "最近打开的文档\n我的收藏夹\n不启动任何文档", .Index = 2},
    // The faces come from the resources when the dialog is created.
    {.Kind = K::SpeedButton, .Name = "BtnConfirm", .X = 192, .Y = 154, .Width = 60, .Height = 27, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnClose", .X = 253, .Y = 153, .Width = 55, .Height = 27, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton2", .X = 72, .Y = 160, .Width = 75, .Height = 25, .Caption = "自定义",
     .Visible = false},
};

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

constexpr zl::BindingRow kBindings[] = {
    {"FrmAutoRunSet", "OnCreate", "FormCreate"},
    {"FrmAutoRunSet", "OnShortCut", "FormShortCut"},
    {"BtnConfirm", "OnClick", "BtnConfirmClick"},
    {"BtnClose", "OnClick", "BtnCloseClick"},
};

void LoadFace(zl::SpeedButton* button, const char* resName) {
  if (!button) return;
  zl::Bitmap face;
  LoadBitmapResource(face, resName, "bmp");
  if (!face.Empty()) button->SetGlyph(std::move(face));
}

}  // namespace

TFrmAutoRunSet::TFrmAutoRunSet(zl::Component* owner) : zl::Form(owner) {
  Name = "FrmAutoRunSet";
  FrmAutoRunSet = this;
  SetCaption("自动启动选择");
  SetBounds(478, 221, 347, 230);
  SetBorderStyle(zl::BorderStyle::Sizeable);
  SystemMenu = Minimize = Maximize = true;
  SetColor(kPageColor);
  SetFont(zl::FontSpec{.Name = "MS Sans Serif", .Height = 11, .Charset = DEFAULT_CHARSET});
  SetShowHint(false);

  LayoutProblems = zl::BuildForm(*this, Layout());
#define FIND(m) dialogs::FindIn(*this, m, #m, LayoutProblems)
  FIND(ImgLeft); FIND(ImgRight); FIND(PnlTop); FIND(Image3); FIND(ImgCenter); FIND(ImgTopRight);
  FIND(PnlBottom); FIND(Image6); FIND(Image4); FIND(Image5); FIND(RGRunSet); FIND(BtnConfirm);
  FIND(BtnClose); FIND(SpeedButton2);
#undef FIND
  for (std::string& p : zl::BindEvents(*this, Bindings(), Handlers())) LayoutProblems.push_back(std::move(p));
}

TFrmAutoRunSet::~TFrmAutoRunSet() {
  DoDestroy();
  if (FrmAutoRunSet == this) FrmAutoRunSet = nullptr;
}

const zl::FormLayout& TFrmAutoRunSet::Layout() { return kLayout; }
std::span<const zl::BindingRow> TFrmAutoRunSet::Bindings() { return kBindings; }

zl::HandlerTable TFrmAutoRunSet::Handlers() {
#define H(name) {#name, std::any(zl::Method(this, &TFrmAutoRunSet::name))}
  return zl::HandlerTable{H(FormCreate), H(BtnConfirmClick), H(BtnCloseClick), H(FormShortCut)};
#undef H
}

void TFrmAutoRunSet::FormCreate(zl::Component* Sender) {
  RunType = RunNothing;
  LoadFace(BtnConfirm, "confirm");
  LoadFace(BtnClose, "BtnClose");
  SetCaption(RunSetCaption);
  if (RGRunSet) {
    RGRunSet->SetCaption(RunTypeCaption);
    // Setting the items keeps the chosen one.
    const int chosen = RGRunSet->ItemIndex();
    RGRunSet->SetItems({RunTypeRecentText, RunTypeFavText, RunTypeNoneText});
    RGRunSet->SetItemIndex(chosen);
  }
}

void TFrmAutoRunSet::BtnConfirmClick(zl::Component* Sender) {
  RunType = RGRunSet ? RGRunSet->ItemIndex() : RunNothing;
  Close();
}

void TFrmAutoRunSet::BtnCloseClick(zl::Component* Sender) {
  RunType = RunNothing;
  Close();
}

void TFrmAutoRunSet::FormShortCut(MSG& Msg, bool& Handled) {
  if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN) return;
  if (Msg.wParam == kEnter) {
    BtnConfirmClick(BtnConfirm);
    Handled = true;
  } else if (Msg.wParam == kEscape) {
    BtnCloseClick(BtnClose);
    Handled = true;
  }
}

int ChooseAutoRunType() {
  try {
    if (!FrmAutoRunSet) {
      auto* dialog = new TFrmAutoRunSet(FrmMain);
      dialog->DoCreate();
    }
    // An answer of an earlier showing must not come back when this one is closed
    // without a button.
    FrmAutoRunSet->RunType = TFrmAutoRunSet::RunNothing;
    ShowDialogModal(*FrmAutoRunSet);
    return FrmAutoRunSet ? FrmAutoRunSet->RunType : TFrmAutoRunSet::RunNothing;
  } catch (...) {
    return TFrmAutoRunSet::RunNothing;
  }
}
