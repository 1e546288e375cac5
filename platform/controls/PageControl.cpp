/*
 * Keeps a set of child pages of which at most one is visible, and draws and hit-tests the row of
 * tabs above them. Pages are not stored in a list: they are found by walking the children, so
 * child order is tab order. Selection and page changes go through one realign, which corrects the
 * active index, shows that page and sizes them all, then a repaint. Clicks and arrow keys join
 * that path after the change handlers have had their say. Painting and hit testing share the same
 * tab rectangles.
 */
#include "platform/controls/PageControl.h"

#include <windowsx.h>

#include <utility>

#include "platform/controls/Graphics.h"

namespace zl {

namespace {
// Tab geometry as the system tab control has it: text padding of 6 by 3 pixels, a row
// starting 2 pixels in, and a selected tab standing 2 pixels out of the row.
constexpr int kPadX = 6, kPadY = 3, kRowInset = 2, kLift = 2;
}  // namespace

// The base class takes the new text first, because the page control measures captions again when
// it realigns.
void TabSheet::SetCaption(const std::string& s) {
  Panel::SetCaption(s);
  if (PageControl* p = PageControlOf()) p->PagesChanged();
}

PageControl* TabSheet::PageControlOf() const { return dynamic_cast<PageControl*>(Parent()); }

int TabSheet::PageIndex() const {
  PageControl* p = PageControlOf();
  if (!p) return -1;
  for (int i = 0; i < p->PageCount(); ++i)
    if (p->Pages(i) == this) return i;
  return -1;
}

int PageControl::PageCount() const {
  int n = 0;
  for (Control* c : Controls())
    if (dynamic_cast<TabSheet*>(c)) ++n;
  return n;
}

TabSheet* PageControl::Pages(int i) const {
  if (i < 0) return nullptr;
  // The index counts down on sheets only: with children sheet, button, sheet, Pages(1) gives the
  // third child.
  for (Control* c : Controls())
    if (auto* t = dynamic_cast<TabSheet*>(c))
      if (i-- == 0) return t;
  return nullptr;
}

void PageControl::SetActivePageIndex(int i) {
  if (i < 0 || i >= PageCount()) return;
  active_ = i;
  cleared_ = false;
  ShowActive();
}

void PageControl::ClearActivePage() {
  active_ = -1;
  cleared_ = true;
  ShowActive();
}

void PageControl::ShowActive() {
  Realign();
  Invalidate();
}

void PageControl::PagesChanged() { ShowActive(); }

void PageControl::SetTabWidths(std::vector<int> widths) {
  fixedWidths_ = std::move(widths);
  ShowActive();
}

// A caption 40 pixels wide gives a tab of 40 + 2 * 6 = 52; a listed width is used as it is,
// without padding.
std::vector<int> PageControl::TabWidths() const {
  std::vector<int> w;
  for (int i = 0; i < PageCount(); ++i)
    w.push_back(i < static_cast<int>(fixedWidths_.size())
                    ? fixedWidths_[i]
                    : TextExtent(const_cast<PageControl*>(this), Pages(i)->Caption()).cx + 2 * kPadX);
  return w;
}

int PageControl::RowStart() const { return fixedWidths_.empty() ? kRowInset : 0; }

int PageControl::TabRowHeight() const {
  return TextExtent(const_cast<PageControl*>(this), "0").cy + 2 * kPadY + kRowInset;
}

// With caption widths 50 and 60, tab 1 spans x = 52 to 112.
RECT PageControl::TabRect(int i) const {
  std::vector<int> w = TabWidths();
  if (i < 0 || i >= static_cast<int>(w.size())) return RECT{0, 0, 0, 0};
  int x = RowStart();
  for (int k = 0; k < i; ++k) x += w[k];
  return RECT{x, kRowInset, x + w[i], TabRowHeight()};
}

int PageControl::IndexOfTabAt(int x, int y) const {
  POINT pt{x, y};
  for (int i = 0; i < PageCount(); ++i) {
    RECT r = TabRect(i);
    // PtInRect leaves out the right and bottom edges, so an x shared by two tabs belongs to the
    // right-hand one.
    if (PtInRect(&r, pt)) return i;
  }
  return -1;
}

RECT PageControl::DisplayRect() const {
  RECT r = ClientRect();
  r.top = TabRowHeight();
  // Inside the 2-pixel frame, with the system tab control's 2-pixel margin.
  return RECT{r.left + 4, r.top + 2, r.right - 4, r.bottom - 4};
}

void PageControl::AlignChildren(RECT& r) {
  // Pages come and go through SetParent, which realigns us: keep the active one valid.
  int n = PageCount();
  // With three pages and the last active, losing one moves the index from 2 to 1. Losing all gives
  // -1, and the next page added becomes active unless the selection was cleared on purpose.
  if (active_ >= n) active_ = n - 1;
  if (active_ < 0 && n > 0 && !cleared_) active_ = 0;
  for (int k = 0; k < n; ++k) Pages(k)->SetVisible(k == active_);
  r = DisplayRect();
  // A control smaller than its row and margins would otherwise give the pages a negative size.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  for (int i = 0; i < PageCount(); ++i) Pages(i)->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  Control::AlignChildren(r);
}

void PageControl::UserSelect(int i) {
  // Clicks beside the tabs (-1), arrows past either end and the page already active stop here,
  // before OnChanging is asked.
  if (i < 0 || i >= PageCount() || i == active_) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return;
  SetActivePageIndex(i);
  if (OnChange) OnChange(this);
}

void PageControl::WndProc(Message& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN: {
      if (hwnd_ && GetFocus() != hwnd_) ::SetFocus(hwnd_);
      UserSelect(IndexOfTabAt(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
      break;
    }
    case WM_KEYDOWN:
      if (m.WParam == VK_LEFT || m.WParam == VK_RIGHT) {
        Control::WndProc(m);  // OnKeyDown first; it may swallow the key
        // The key is tested again because the handler may have changed it. With no active page,
        // Right chooses page 0 and Left does nothing.
        if (m.WParam == VK_LEFT) UserSelect(active_ - 1);
        else if (m.WParam == VK_RIGHT) UserSelect(active_ + 1);
        return;
      }
      break;
    case WM_GETDLGCODE:
      // Without this answer, a dialog's keyboard navigation would take the arrows to move the
      // focus.
      m.Result = DLGC_WANTARROWS;
      return;
  }
  Control::WndProc(m);
}

void PageControl::Paint(HDC dc) {
  RECT c = ClientRect();
  int rowH = TabRowHeight();
  RECT frame{c.left, rowH, c.right, c.bottom};
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  // The saved state brings back the clip region, font and colours at the end, including whatever
  // an OnDrawTab handler changed.
  int saved = SaveDC(dc);
  IntersectClipRect(dc, c.left, c.top, c.right, rowH);
  if (OwnerDraw) {
    // The active tab last, over its neighbours, as the system control draws it.
    for (int i = 0; i < PageCount(); ++i)
      if (i != active_ && OnDrawTab) OnDrawTab(this, i, TabRect(i), false, dc);
    if (active_ >= 0 && OnDrawTab) OnDrawTab(this, active_, TabRect(active_), true, dc);
  } else {
    HGDIOBJ old = SelectObject(dc, GetFontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Font().Color);
    auto draw = [&](int i, bool act) {
      RECT r = TabRect(i);
      // The active tab grows 2 pixels to each side and its top rises from 2 to 0; BF_MIDDLE then
      // fills it, covering the neighbours' edges beneath.
      if (act) InflateRect(&r, kLift, 0), r.top -= kLift, r.bottom += 1;
      RECT e = r;
      DrawEdge(dc, &e, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | (act ? BF_MIDDLE : 0));
      const std::string& s = Pages(i)->Caption();
      DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    for (int i = 0; i < PageCount(); ++i)
      if (i != active_) draw(i, false);
    if (active_ >= 0) draw(active_, true);
    SelectObject(dc, old);
  }
  RestoreDC(dc, saved);
}

}  // namespace zl
