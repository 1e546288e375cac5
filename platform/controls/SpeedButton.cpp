/*
 * Turns mouse messages into the hot and pressed states and paints the face from them. Each change
 * invalidates the control, and Paint picks offset and edge from the flags. A press takes the mouse
 * capture, so the release arrives even outside the button, and only a release inside fires the
 * click.
 */
#include "platform/controls/SpeedButton.h"

#include <windowsx.h>

#include "platform/controls/Graphics.h"

namespace zl {

void SpeedButton::SetGlyph(Bitmap&& b) {
  glyph_ = std::move(b);
  // A face's bottom-left pixel gives its transparent colour, as for button glyphs.
  key_ = BottomLeftPixel(glyph_);
  Invalidate();
}

void SpeedButton::SetFlat(bool f) {
  flat_ = f;
  Invalidate();
}

void SpeedButton::WndProc(Message& m) {
  switch (m.Msg) {
    case WM_MOUSEMOVE:
      if (!hot_) {
        hot_ = true;
        // WM_MOUSELEAVE comes only on request and once per request, so each entry asks again.
        TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, hwnd_, 0};
        TrackMouseEvent(&t);
        Invalidate();
      }
      break;
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (Enabled()) {
        pressed_ = true;
        SetCapture(hwnd_);
        Invalidate();
      }
      break;
    case WM_LBUTTONUP: {
      bool was = pressed_;
      // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED, which would
      // otherwise see a press being broken off.
      pressed_ = false;
      if (GetCapture() == hwnd_) ReleaseCapture();
      Invalidate();
      Control::WndProc(m);
      RECT r = ClientRect();
      POINT pt{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
      if (was && PtInRect(&r, pt)) FireClick();
      return;
    }
    case WM_CAPTURECHANGED:
      if (pressed_) {
        pressed_ = false;
        Invalidate();
      }
      break;
  }
  Control::WndProc(m);
}

void SpeedButton::Paint(HDC dc) {
  RECT r = ClientRect();
  if (flat_) PaintBehind(this, dc);
  else FillRect(dc, &r, GetSolidBrush(Color()));
  if (!glyph_.Empty()) {
    int off = pressed_ ? 1 : 0;
    RECT g{r.left + off, r.top + off, r.right + off, r.bottom + off};
    DrawBitmap(dc, glyph_, g, BitmapFit::Center, key_);
  }
  RECT e = r;
  if (pressed_) DrawEdge(dc, &e, flat_ ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
  else if (!flat_) DrawEdge(dc, &e, EDGE_RAISED, BF_RECT);
  else if (hot_) DrawEdge(dc, &e, BDR_RAISEDINNER, BF_RECT);
}

}  // namespace zl
