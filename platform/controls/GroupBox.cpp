/*
 * Draws an etched frame with its caption set into the top edge, and keeps docked children inside
 * it.
 */
#include "platform/controls/GroupBox.h"

#include "platform/controls/Graphics.h"

namespace zl {

void GroupBox::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  Invalidate();
}

int GroupBox::CaptionHeight() const {
  return TextExtent(const_cast<GroupBox*>(this), "0").cy;
}

void GroupBox::AlignChildren(RECT& r) {
  // Room for the caption line on top, and for the two-pixel frame all round.
  r.top += CaptionHeight();
  // With a 16-pixel caption, an area of (0, 0, 200, 100) becomes (2, 18, 198, 98).
  InflateRect(&r, -2, -2);
  Control::AlignChildren(r);
}

void GroupBox::Paint(HDC dc) {
  RECT r = ClientRect();
  int th = CaptionHeight();
  // The top edge runs through the middle of the caption line.
  RECT frame{r.left, r.top + th / 2, r.right, r.bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (Caption().empty()) return;
  HGDIOBJ old = SelectObject(dc, GetFontHandle(Font()));
  // The opaque text background blanks the frame behind the caption.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Color());
  SetTextColor(dc, Font().Color);
  RECT t{8, 0, r.right - 8, th};
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &t, DT_SINGLELINE | DT_LEFT | DT_TOP);
  SelectObject(dc, old);
}

}  // namespace zl
