#include "dialogs/myfavtype.h"

#include "dialogs/DialogLayout.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"

int AutoRunDocType = 0;
TFrmMyFavType* FrmMyFavType = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

#define MEMBER(m) ZL_MEMBER(TFrmMyFavType, m)
constexpr LayoutRow kOwnRows[] = {
    {.Kind = K::RadioGroup, MEMBER(RgDocAutoRunType), .X = 16, .Y = 16, .Width = 249, .Height = 129,
     .Caption = "自动启动文档的类型", .Items = "上一次打开的文档\n『收藏』中的文档\n所有历史文档\n不自动启动", .Index = 0},
    {.Kind = K::CheckBox, MEMBER(CheckBox1), .X = 24, .Y = 160, .Width = 100, .Height = 17, .Caption = "下一次不显示"},
    {.Kind = K::Button, MEMBER(BtnNext), .X = 131, .Y = 156, .Width = 73, .Height = 25, .Picture = "BtnNext"},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton2), .X = 209, .Y = 156, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
};
#undef MEMBER

constexpr auto kControls = dialogs::JoinRows(dialogs::MainFrameRows, kOwnRows);
constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TFrmMyFavType, member, event, handler)
constexpr zl::Binding<TFrmMyFavType> kBindings[] = {
    ON(BtnNext, OnClick, BtnNextClick),
    ON(SpeedButton2, OnClick, SpeedButton2Click),
};
#undef ON

}  // namespace

TFrmMyFavType::TFrmMyFavType(zl::Component* owner) : MainFramedForm(owner) {
  FrmMyFavType = this;
  const dialogs::WindowSettings settings{.Name = "FrmMyFavType", .Caption = "请选择希望自动运行的类型", .Left = 242,
                                 .Top = 226, .Width = 432, .Height = 281, .Color = dialogs::PageColor};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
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
    zl::DropFailure("TFrmMyFavType::BtnNextClick");
  }
}

void TFrmMyFavType::SpeedButton2Click(zl::Component* Sender) { Close(); }
