/*
 * Draws an optional bevel and a one-line caption over the client area, and keeps aligned children
 * off the bevel.
 */
#include "platform/controls/Panel.h"

namespace zl {

void Panel::SetBevelOuter(Bevel b) {
  bevel_ = b;
  // The bevel takes a pixel from each side of the room for children, so switching it on or off
  // moves them.
  Realign();
  Invalidate();
}

void Panel::SetAlignment(TextAlign a) {
  alignment_ = a;
  Invalidate();
}

void Panel::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  Invalidate();
}

void Panel::AlignChildren(RECT& r) {
  if (bevel_ != Bevel::None) InflateRect(&r, -1, -1);  // the bevel is not room for children
  Control::AlignChildren(r);
}

void Panel::Paint(HDC dc) {
  RECT r = ClientRect();
  // BF_ADJUST shrinks r to the inside of the bevel, and the caption is then placed in what is
  // left.
  if (bevel_ != Bevel::None) DrawEdge(dc, &r, bevel_ == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (Caption().empty()) return;
  HGDIOBJ old = SelectObject(dc, GetFontHandle(Font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Font().Color);
  UINT fmt = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
             (alignment_ == TextAlign::Left ? DT_LEFT : alignment_ == TextAlign::Right ? DT_RIGHT : DT_CENTER);
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, fmt);
  SelectObject(dc, old);
}

}  // namespace zl
