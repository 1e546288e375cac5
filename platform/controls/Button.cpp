/*
 * Wraps the system's BUTTON window, which paints itself until a glyph is set and is painted by
 * DrawFace from then on. Clicks and draw requests reach the parent window first and come back here
 * through HandleNotify.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Graphics.h"

namespace zl {

void Button::CreateParamsFor(CreateParams& p) {
  p.ClassName = "BUTTON";
  p.Style |= WS_TABSTOP | (glyph_.Empty() ? BS_PUSHBUTTON : BS_OWNERDRAW);
}

void Button::SetGlyph(Bitmap&& b) {
  // Read before the move: only gaining or losing a glyph needs a new window, while swapping one
  // picture for another just repaints.
  bool hadFace = !glyph_.Empty();
  glyph_ = std::move(b);
  if (hadFace != !glyph_.Empty()) RecreateWnd();  // the button style follows the face
  else Invalidate();
}

bool Button::HandleNotify(Message& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    FireClick();
    return true;
  }
  if (m.Msg == WM_DRAWITEM) {
    DrawFace(*reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam));
    m.Result = TRUE;
    return true;
  }
  return false;
}

void Button::DrawFace(const DRAWITEMSTRUCT& d) {
  RECT r = d.rcItem;
  bool down = d.itemState & ODS_SELECTED;
  FillRect(d.hDC, &r, GetSolidBrush(Color()));
  RECT g = r;
  if (down) OffsetRect(&g, 1, 1);
  DrawBitmap(d.hDC, glyph_, g, BitmapFit::Center);
  RECT e = r;
  DrawEdge(d.hDC, &e, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  if (d.itemState & ODS_FOCUS) {
    RECT f = r;
    InflateRect(&f, -3, -3);
    DrawFocusRect(d.hDC, &f);
  }
}

}  // namespace zl
