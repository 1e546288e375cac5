#include "dialogs/frmRunSet.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/ModalShow.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"

TFrmAutoRunSet* FrmAutoRunSet = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

constexpr WORD kEnter = 13, kEscape = 27;

#define MEMBER(m) ZL_MEMBER(TFrmAutoRunSet, m)
constexpr LayoutRow kOwnRows[] = {
    {.Kind = K::RadioGroup, MEMBER(RGRunSet), .X = 16, .Y = 16, .Width = 305, .Height = 129, .Caption = "启动的类型",
     .Items = "最近打开的文档\n我的收藏夹\n不启动任何文档", .Index = 2},
    // The faces come from the resources when the dialog is created.
    {.Kind = K::SpeedButton, MEMBER(BtnConfirm), .X = 192, .Y = 154, .Width = 60, .Height = 27, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnClose), .X = 253, .Y = 153, .Width = 55, .Height = 27, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton2), .X = 72, .Y = 160, .Width = 75, .Height = 25, .Caption = "自定义",
     .Visible = false},
};
#undef MEMBER

constexpr auto kControls = dialogs::JoinRows(dialogs::MainFrameRows, kOwnRows);
constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TFrmAutoRunSet, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TFrmAutoRunSet, event, handler)
constexpr zl::Binding<TFrmAutoRunSet> kBindings[] = {
    ON_FORM(OnCreate, FormCreate),
    ON_FORM(OnShortCut, FormShortCut),
    ON(BtnConfirm, OnClick, BtnConfirmClick),
    ON(BtnClose, OnClick, BtnCloseClick),
};
#undef ON
#undef ON_FORM

}  // namespace

TFrmAutoRunSet::TFrmAutoRunSet(zl::Component* owner) : MainFramedForm(owner) {
  FrmAutoRunSet = this;
  const dialogs::WindowSettings settings{.Name = "FrmAutoRunSet", .Caption = "自动启动选择", .Left = 478, .Top = 221,
                                         .Width = 347, .Height = 230, .Color = dialogs::PageColor,
                                         .Font = {.Name = "MS Sans Serif", .Height = 11, .Charset = DEFAULT_CHARSET}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
}

TFrmAutoRunSet::~TFrmAutoRunSet() {
  DoDestroy();
  if (FrmAutoRunSet == this) FrmAutoRunSet = nullptr;
}

void TFrmAutoRunSet::FormCreate(zl::Component* Sender) {
  RunType = RunNothing;
  dialogs::LoadFace(BtnConfirm, "confirm");
  dialogs::LoadFace(BtnClose, "BtnClose");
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

int ChooseAutoRunType(zl::Component* owner) {
  try {
    if (!FrmAutoRunSet) {
      auto* dialog = new TFrmAutoRunSet(owner);
      dialog->DoCreate();
    }
    // An answer of an earlier showing must not come back when this one is closed
    // without a button.
    FrmAutoRunSet->RunType = TFrmAutoRunSet::RunNothing;
    ShowDialogModal(*FrmAutoRunSet);
    return FrmAutoRunSet ? FrmAutoRunSet->RunType : TFrmAutoRunSet::RunNothing;
  } catch (...) {
    zl::DropFailure("ChooseAutoRunType");
    return TFrmAutoRunSet::RunNothing;
  }
}
