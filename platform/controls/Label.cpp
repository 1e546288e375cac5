/*
 * Draws a caption and, with auto-size on, fits the control to it. Setting the caption or the
 * auto-size switch leads to AdjustSize, which measures the text with the font and tab expansion
 * that Paint uses, so what is drawn fits the measured size.
 */
#include "platform/controls/Label.h"

#include "platform/controls/Graphics.h"

namespace zl {

void Label::SetAlignment(TextAlign a) {
  alignment_ = a;
  Invalidate();
}

void Label::SetTransparent(bool t) {
  transparent_ = t;
  Invalidate();
}

void Label::SetAutoSize(bool a) {
  autoSize_ = a;
  AdjustSize();
}

void Label::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  AdjustSize();
  Invalidate();
}

void Label::AdjustSize() {
  // A docked label keeps the bounds it has, whatever its caption.
  if (!autoSize_ || GetAlign() != Align::None) return;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetFontHandle(Font()));
  RECT r{0, 0, 0, 0};
  // An empty caption still takes one line's height, as a label does.
  std::string s = Caption().empty() ? std::string(" ") : Caption();
  DrawTextA(dc, s.c_str(), static_cast<int>(s.size()), &r, DT_CALCRECT | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The blank was measured for its height only; the width stays, so an emptied label does not
  // shrink to one space.
  if (Caption().empty()) r.right = Width();
  SetBounds(Left(), Top(), r.right, r.bottom);
}

void Label::PaintBackground(HDC dc) {
  if (transparent_) PaintBehind(this, dc);
  else Control::PaintBackground(dc);
}

void Label::Paint(HDC dc) {
  RECT r = ClientRect();
  HGDIOBJ old = SelectObject(dc, GetFontHandle(Font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Enabled() ? Font().Color : GetSysColor(COLOR_GRAYTEXT));
  UINT fmt = DT_EXPANDTABS | (alignment_ == TextAlign::Left ? DT_LEFT : alignment_ == TextAlign::Right ? DT_RIGHT : DT_CENTER);
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &r, fmt);
  SelectObject(dc, old);
}

}  // namespace zl
