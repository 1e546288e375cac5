/*
 * Offers the entries of Docs in a multi-select list and stores the choice in their Selected
 * fields. FormShow fills the list in the order of Docs, so an item's index is also its entry's
 * index; storing and opening both rely on that. The two buttons go through StoreSelection before
 * closing, one to keep the selection and one to clear it. The layout and the handlers come from
 * constant tables, except Label1, which the constructor makes by hand because its text has to
 * wrap.
 */
#include "dialogs/autorunDoc.h"

#include <windows.h>

#include "dialogs/DialogLayout.h"
#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"

TFrmAutorunDoc* FrmAutorunDoc = nullptr;

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutFont;
using zl::LayoutRow;

constexpr COLORREF kPageColor = RGB(245, 250, 254);
constexpr LayoutFont kRedFont{"宋体", 12, GB2312_CHARSET, RGB(255, 0, 0)};

#define MEMBER(m) ZL_MEMBER(TFrmAutorunDoc, m)
// The docked rows add up to the client area: 33 + 178 + 46 = 257 high, and across the middle 5 +
// 405 + 5 = 415 wide. Change one size and its neighbours must follow.
constexpr LayoutRow kControls[] = {
    {.Kind = K::Panel, MEMBER(Panel3), .Dock = Align::Top, .Width = 415, .Height = 33, .Color = kPageColor},
    // Label1 (word-wrapped) is made by the form itself; see WrappedLabel.
    {.Kind = K::Panel, MEMBER(Panel1), .Dock = Align::Bottom, .Y = 211, .Width = 415, .Height = 46, .Color = kPageColor},
    {.Kind = K::CheckBox, MEMBER(CbNotQuery), .Parent = "Panel1", .X = 54, .Y = 7, .Width = 119, .Height = 17,
     .Caption = "不再跳出此提示框"},
    {.Kind = K::CheckBox, MEMBER(CbSelectAll), .Parent = "Panel1", .X = 184, .Y = 7, .Width = 69, .Height = 17,
     .Caption = "选择所有"},
    {.Kind = K::SpeedButton, MEMBER(BtnConfirm), .Parent = "Panel1", .X = 264, .Y = 0, .Width = 57, .Height = 25,
     .Picture = "confirm", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton2), .Parent = "Panel1", .X = 322, .Y = 0, .Width = 58, .Height = 26,
     .Picture = "cancel", .Flags = zl::lfFlat},
    {.Kind = K::Label, MEMBER(Label3), .Parent = "Panel1", .X = 8, .Y = 28, .Caption = "可以在『设置』中重新设置启动时跳出此提示框。",
     .Font = kRedFont},
    {.Kind = K::Panel, MEMBER(Panel2), .Dock = Align::Client, .Y = 33, .Width = 415, .Height = 178, .Color = kPageColor},
    {.Kind = K::Panel, MEMBER(Panel4), .Parent = "Panel2", .Dock = Align::Left, .Width = 5, .Height = 178},
    {.Kind = K::Panel, MEMBER(Panel5), .Parent = "Panel2", .Dock = Align::Right, .X = 410, .Width = 5, .Height = 178},
    {.Kind = K::ListBox, MEMBER(LbSelectDoc), .Parent = "Panel2", .Dock = Align::Client, .X = 5, .Width = 405, .Height = 178,
     .Color = RGB(255, 255, 255), .Flags = zl::lfMultiSelect},
};
#undef MEMBER

constexpr int kItemHeight = 12;  // of LbSelectDoc, whatever its font's

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

// The instruction above the list, broken into lines at the label's width.
constexpr LayoutRow kLabel1{.Kind = K::Label, .Name = "Label1", .Parent = "Panel3", .X = 10, .Y = 5, .Width = 366, .Height = 24,
                            .Caption = "请选择一个或多个(按下『Ctrl』或『Shift』，鼠标选择)你希望打开的历史文档，"
                                       "单击按钮『确定』，软件将自动打开这些文档。 "};

#define ON(member, event, handler) ZL_BIND(TFrmAutorunDoc, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TFrmAutorunDoc, event, handler)
constexpr zl::Binding<TFrmAutorunDoc> kBindings[] = {
    ON_FORM(OnShow, FormShow),
    ON(BtnConfirm, OnClick, BtnConfirmClick),
    ON(SpeedButton2, OnClick, SpeedButton2Click),
    ON(LbSelectDoc, OnDblClick, LbSelectDocDblClick),
    ON(LbSelectDoc, OnClick, LbSelectDocClick),
    ON(CbSelectAll, OnClick, CbSelectAllClick),
    ON(CbNotQuery, OnClick, CbNotQueryClick),
};
#undef ON
#undef ON_FORM

// A label of fixed width whose text wraps there.
class WrappedLabel final : public zl::Label {
 public:
  // With automatic sizing off, the width given by SetBounds stays, and that is the width the text
  // wraps at.
  explicit WrappedLabel(zl::Component* owner) : zl::Label(owner) { SetAutoSize(false); }

  // At least as high as its wrapped lines, so the last one is not cut off where the
  // font's lines are taller than the layout reckoned.
  void FitHeight() {
    // Measuring needs a device context but no window of the label's own, so the screen's serves.
    // The label's font must be selected into it, or the lines would be measured in another font.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, zl::GetFontHandle(Font()));
    RECT r{0, 0, Width(), 0};
    // DT_CALCRECT draws nothing: with DT_WORDBREAK it keeps the width and moves r.bottom down to
    // the end of the last line.
    DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The label only grows. Two lines of 14 give a bottom of 28, so a height of 24 becomes 28; two
    // lines of 12 fit and change nothing.
    if (r.bottom > Height()) SetBounds(Left(), Top(), Width(), r.bottom);
  }

 protected:
  void Paint(HDC dc) override {
    RECT r = ClientRect();
    HGDIOBJ old = SelectObject(dc, zl::GetFontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color);
    // The wrapping flags match those in FitHeight, so the lines break where they were measured.
    DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
  }
};

}  // namespace

TFrmAutorunDoc::TFrmAutorunDoc(zl::Component* owner) : zl::Form(owner) {
  FrmAutorunDoc = this;
  const dialogs::WindowSettings settings{.Name = "FrmAutorunDoc", .Caption = "文档自动启动", .Left = 218, .Top = 216,
                                         .Width = 423, .Height = 284, .Color = kPageColor,
                                         .Font = {.Name = "宋体", .Height = 12, .Charset = GB2312_CHARSET}};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
  // The parent is looked up by name, so this has to follow BuildWindow, which creates the panel.
  if (auto* panel = dynamic_cast<zl::Control*>(FindComponent(kLabel1.Parent))) {
    auto* label = new WrappedLabel(this);
    label->Name = kLabel1.Name;
    label->SetBounds(kLabel1.X, kLabel1.Y, kLabel1.Width, kLabel1.Height);
    label->SetCaption(kLabel1.Caption);
    label->SetParent(panel);
    // Comes after the bounds and the caption, since it measures that text at that width.
    label->FitHeight();
    Label1 = label;
  } else {
    // Label1 stays null in this case, and the problem is recorded with those of the tables.
    LayoutProblems.push_back(std::string("\"Label1\": no parent \"") + kLabel1.Parent + "\"");
  }
  if (LbSelectDoc) LbSelectDoc->SetItemHeight(kItemHeight);
}

TFrmAutorunDoc::~TFrmAutorunDoc() {
  DoDestroy();
  if (FrmAutorunDoc == this) FrmAutorunDoc = nullptr;
}

void TFrmAutorunDoc::StoreSelection(bool Clear) {
  try {
    if (!LbSelectDoc) return;
    // Entries the history gained while the dialog was open are not listed, and not touched.
    const int n = LbSelectDoc->Items().Count();
    // The second bound matters if Docs has become shorter than the list: with 4 items and 3
    // entries the loop ends after index 2.
    for (int i = 0; i < n && i < static_cast<int>(Docs.size()); ++i)
      Docs[static_cast<size_t>(i)].Selected = !Clear && LbSelectDoc->Selected(i);
  } catch (...) {
    zl::DropFailure("TFrmAutorunDoc::StoreSelection");
  }
}

void TFrmAutorunDoc::FormShow(zl::Component* Sender) {
  try {
    if (!LbSelectDoc) return;
    // The form is kept between uses, so without this each show would add the documents again below
    // the old ones.
    LbSelectDoc->Items().Clear();
    for (const TMyDoc& doc : Docs) {
      const int i = LbSelectDoc->Items().Add(doc.Name);
      // Brings back the selection stored by an earlier confirmation.
      if (doc.Selected) LbSelectDoc->SetSelected(i, true);
    }
  } catch (...) {
    zl::DropFailure("TFrmAutorunDoc::FormShow");
  }
}

void TFrmAutorunDoc::BtnConfirmClick(zl::Component* Sender) {
  // StoreSelection catches its own exceptions, so the window closes even if storing fails.
  StoreSelection(false);
  Close();
}

void TFrmAutorunDoc::SpeedButton2Click(zl::Component* Sender) {
  // This is no undo: the listed entries end up unselected, even those that were selected when the
  // window opened.
  StoreSelection(true);
  Close();
}

void TFrmAutorunDoc::LbSelectDocDblClick(zl::Component* Sender) {
  try {
    if (!LbSelectDoc) return;
    const int i = LbSelectDoc->ItemIndex();
    // The index is negative when there is no current item. The check against Docs keeps the access
    // below in range if entries have gone since the list was filled.
    if (i < 0 || i >= LbSelectDoc->Items().Count() || i >= static_cast<int>(Docs.size())) return;
    OpenLocation(Docs[static_cast<size_t>(i)].Path, false);
  } catch (...) {
    zl::DropFailure("TFrmAutorunDoc::LbSelectDocDblClick");
  }
}

void TFrmAutorunDoc::CbSelectAllClick(zl::Component* Sender) {
  if (!CbSelectAll || !LbSelectDoc) return;
  // Unticking deselects every item; it does not bring back the selection from before the tick.
  const bool all = CbSelectAll->Checked();
  for (int i = 0; i < LbSelectDoc->Items().Count(); ++i) LbSelectDoc->SetSelected(i, all);
}

void TFrmAutorunDoc::LbSelectDocClick(zl::Component* Sender) {
  // A click in the list makes the selection the user's own, so the box no longer describes it.
  if (CbSelectAll) CbSelectAll->SetChecked(false);
}

void TFrmAutorunDoc::CbNotQueryClick(zl::Component* Sender) {
  // Calling an empty std::function throws, so the callback is tested first; without one the change
  // has no further effect.
  if (CbNotQuery && OnNotQueryChange) OnNotQueryChange(CbNotQuery->Checked());
}
