#include "dialogs/autorunDoc.h"

#include <windows.h>

#include "dialogs/DialogLayout.h"
#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "mainwindow/MainForm.h"
#include "platform/CheckBox.h"
#include "platform/Label.h"
#include "platform/LayoutKinds.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"

TFrmAutorunDoc* FrmAutorunDoc = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutFont;
using zl::LayoutRow;

constexpr COLORREF kPageColor = RGB(245, 250, 254);
constexpr LayoutFont kRedFont{"宋体", 12, GB2312_CHARSET, RGB(255, 0, 0)};

constexpr LayoutRow kControls[] = {
    {.Kind = K::Panel, .Name = "Panel3", .Dock = Align::Top, .Width = 415, .Height = 33, .Color = kPageColor},
    // Label1 (word-wrapped) is made by the form itself; see WrappedLabel.
    {.Kind = K::Panel, .Name = "Panel1", .Dock = Align::Bottom, .Y = 211, .Width = 415, .Height = 46, .Color = kPageColor},
    {.Kind = K::CheckBox, .Name = "CbNotQuery", .Parent = "Panel1", .X = 54, .Y = 7, .Width = 119, .Height = 17,
     .Caption = "不再跳出此提示框"},
    {.Kind = K::CheckBox, .Name = "CbSelectAll", .Parent = "Panel1", .X = 184, .Y = 7, .Width = 69, .Height = 17,
     .Caption = "选择所有"},
    {.Kind = K::SpeedButton, .Name = "BtnConfirm", .Parent = "Panel1", .X = 264, .Y = 0, .Width = 57, .Height = 25,
     .Picture = "confirm", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton2", .Parent = "Panel1", .X = 322, .Y = 0, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
    {.Kind = K::Label, .Name = "Label3", .Parent = "Panel1", .X = 8, .Y = 28, .Caption = "可以在『设置』中重新设置启动时跳出此提示框。",
     .Font = kRedFont},
    {.Kind = K::Panel, .Name = "Panel2", .Dock = Align::Client, .Y = 33, .Width = 415, .Height = 178, .Color = kPageColor},
    {.Kind = K::Panel, .Name = "Panel4", .Parent = "Panel2", .Dock = Align::Left, .Width = 5, .Height = 178},
    {.Kind = K::Panel, .Name = "Panel5", .Parent = "Panel2", .Dock = Align::Right, .X = 410, .Width = 5, .Height = 178},
    {.Kind = K::ListBox, .Name = "LbSelectDoc", .Parent = "Panel2", .Dock = Align::Client, .X = 5, .Width = 405, .Height = 178,
     .Color = RGB(255, 255, 255), .Flags = zl::lfMultiSelect},
};

constexpr int kItemHeight = 12;  // of LbSelectDoc, whatever its font's

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

// The instruction above the list, broken into lines at the label's width.
constexpr LayoutRow kLabel1{.Kind = K::Label, .Name = "Label1", .Parent = "Panel3", .X = 10, .Y = 5, .Width = 366, .Height = 24,
                            .Caption = "请选择一个或多个(按下『Ctrl』或『Shift』，鼠标选择)你希望打开的历史文档，"
                                       "单击按钮『确定』，软件将自动打开这些文档。 "};

constexpr zl::BindingRow kBindings[] = {
    {"FrmAutorunDoc", "OnShow", "FormShow"},
    {"BtnConfirm", "OnClick", "BtnConfirmClick"},
    {"SpeedButton2", "OnClick", "SpeedButton2Click"},
    {"LbSelectDoc", "OnDblClick", "LbSelectDocDblClick"},
    {"LbSelectDoc", "OnClick", "LbSelectDocClick"},
    {"CbSelectAll", "OnClick", "CbSelectAllClick"},
    {"CbNotQuery", "OnClick", "CbNotQueryClick"},
};

// A label of fixed width whose text wraps there.
class WrappedLabel final : public zl::Label {
 public:
  explicit WrappedLabel(zl::Component* owner) : zl::Label(owner) { SetAutoSize(false); }

  // At least as high as its wrapped lines, so the last one is not cut off where the
  // font's lines are taller than the layout reckoned.
  void FitHeight() {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, zl::GetFontHandle(Font()));
    RECT r{0, 0, Width(), 0};
    DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (r.bottom > Height()) SetBounds(Left(), Top(), Width(), r.bottom);
  }

 protected:
  void Paint(HDC dc) override {
    RECT r = ClientRect();
    HGDIOBJ old = SelectObject(dc, zl::GetFontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color);
    DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
  }
};

}  // namespace

TFrmAutorunDoc::TFrmAutorunDoc(zl::Component* owner) : zl::Form(owner) {
  Name = "FrmAutorunDoc";
  FrmAutorunDoc = this;
  SetCaption("文档自动启动");
  SetBounds(218, 216, 423, 284);
  SetBorderStyle(zl::BorderStyle::Sizeable);
  SystemMenu = Minimize = Maximize = true;
  SetColor(kPageColor);
  SetFont(zl::FontSpec{.Name = "宋体", .Height = 12, .Charset = GB2312_CHARSET});
  SetShowHint(false);

  zl::RegisterLayoutKinds();
  LayoutProblems = zl::BuildForm(*this, Layout());
  if (auto* panel = dynamic_cast<zl::Control*>(FindComponent(kLabel1.Parent))) {
    auto* label = new WrappedLabel(this);
    label->Name = kLabel1.Name;
    label->SetBounds(kLabel1.X, kLabel1.Y, kLabel1.Width, kLabel1.Height);
    label->SetCaption(kLabel1.Caption);
    label->SetParent(panel);
    label->FitHeight();
  }
#define FIND(m) dialogs::FindIn(*this, m, #m, LayoutProblems)
  FIND(Panel3); FIND(Label1); FIND(Panel2); FIND(Panel4); FIND(Panel5); FIND(LbSelectDoc); FIND(Panel1);
  FIND(CbNotQuery); FIND(CbSelectAll); FIND(BtnConfirm); FIND(SpeedButton2); FIND(Label3);
#undef FIND
  if (LbSelectDoc) LbSelectDoc->SetItemHeight(kItemHeight);
  for (std::string& p : zl::BindEvents(*this, Bindings(), Handlers())) LayoutProblems.push_back(std::move(p));
}

TFrmAutorunDoc::~TFrmAutorunDoc() {
  DoDestroy();
  if (FrmAutorunDoc == this) FrmAutorunDoc = nullptr;
}

const zl::FormLayout& TFrmAutorunDoc::Layout() { return kLayout; }
std::span<const zl::BindingRow> TFrmAutorunDoc::Bindings() { return kBindings; }

zl::HandlerTable TFrmAutorunDoc::Handlers() {
#define H(name) {#name, std::any(zl::Method(this, &TFrmAutorunDoc::name))}
  return zl::HandlerTable{H(FormShow),          H(BtnConfirmClick),  H(SpeedButton2Click), H(LbSelectDocDblClick),
                          H(CbSelectAllClick), H(LbSelectDocClick), H(CbNotQueryClick)};
#undef H
}

void TFrmAutorunDoc::StoreSelection(bool Clear) {
  try {
    if (!LbSelectDoc) return;
    // Entries the history gained while the dialog was open are not listed, and not touched.
    const int n = LbSelectDoc->Items().Count();
    for (int i = 0; i < n && i < static_cast<int>(Docs.size()); ++i)
      Docs[static_cast<size_t>(i)].Selected = !Clear && LbSelectDoc->Selected(i);
  } catch (...) {
  }
}

void TFrmAutorunDoc::FormShow(zl::Component* Sender) {
  try {
    if (!LbSelectDoc) return;
    LbSelectDoc->Items().Clear();
    for (const TMyDoc& doc : Docs) {
      const int i = LbSelectDoc->Items().Add(doc.Name);
      if (doc.Selected) LbSelectDoc->SetSelected(i, true);
    }
  } catch (...) {
  }
}

void TFrmAutorunDoc::BtnConfirmClick(zl::Component* Sender) {
  StoreSelection(false);
  Close();
}

void TFrmAutorunDoc::SpeedButton2Click(zl::Component* Sender) {
  StoreSelection(true);
  Close();
}

void TFrmAutorunDoc::LbSelectDocDblClick(zl::Component* Sender) {
  try {
    if (!LbSelectDoc) return;
    const int i = LbSelectDoc->ItemIndex();
    if (i < 0 || i >= LbSelectDoc->Items().Count() || i >= static_cast<int>(Docs.size())) return;
    OpenLocation(Docs[static_cast<size_t>(i)].Path, false);
  } catch (...) {
  }
}

void TFrmAutorunDoc::CbSelectAllClick(zl::Component* Sender) {
  if (!CbSelectAll || !LbSelectDoc) return;
  const bool all = CbSelectAll->Checked();
  for (int i = 0; i < LbSelectDoc->Items().Count(); ++i) LbSelectDoc->SetSelected(i, all);
}

void TFrmAutorunDoc::LbSelectDocClick(zl::Component* Sender) {
  if (CbSelectAll) CbSelectAll->SetChecked(false);
}

// "不再跳出此提示框" is the other side of the main window's "自动启动文档时询问": ticking
// one means the other is off.
void TFrmAutorunDoc::CbNotQueryClick(zl::Component* Sender) {
  if (CbNotQuery && FrmMain && FrmMain->CbQueryAutoRunDoc) FrmMain->CbQueryAutoRunDoc->SetChecked(!CbNotQuery->Checked());
}
