/*
 * Gives self-drawn controls their background, bitmap and text measuring. Transparency is imitated
 * by having the parent and the lower siblings paint themselves into the caller's DC, shifted to
 * line up. The helpers put back the DC state and objects they change, so calls can nest.
 */
#include "platform/controls/Graphics.h"

#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace zl {

void PaintBehind(Control* c, HDC dc) {
  Control* parent = c->Parent();
  HWND self = c->HandleIfAllocated();
  // Without both windows there is nobody to ask, so the control's plain colour stands in.
  if (!parent || !parent->HandleAllocated() || !self) {
    RECT r = c->ClientRect();
    FillRect(dc, &r, GetSolidBrush(c->Color()));
    return;
  }
  HWND pw = parent->HandleIfAllocated();
  // Becomes our client origin in the parent's coordinates. For a child at (10, 20) the shift is
  // (-10, -20), so the parent's pixel (10, 20) lands on our (0, 0).
  POINT org{0, 0};
  MapWindowPoints(self, pw, &org, 1);
  // Offsets, not origins: a control printed beneath us may itself be transparent and
  // paint what lies behind it into this same DC, so the offsets must add up.
  int saved = SaveDC(dc);
  // The parent paints with its client origin at our (-org).
  OffsetViewportOrgEx(dc, -org.x, -org.y, nullptr);
  // Background first, then content, as the second would otherwise be wiped.
  SendMessageA(pw, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SendMessageA(pw, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  RestoreDC(dc, saved);
  // Siblings beneath us, bottom-most first. GW_HWNDNEXT walks down the z-order.
  RECT mine;
  GetWindowRect(self, &mine);
  HWND below[64];
  int n = 0;
  for (HWND h = GetWindow(self, GW_HWNDNEXT); h && n < 64; h = GetWindow(h, GW_HWNDNEXT)) {
    RECT r, x;
    // Tests the sibling's own style bit, which doesn't depend on whether the parent is showing.
    if (!(GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE)) continue;
    GetWindowRect(h, &r);
    if (IntersectRect(&x, &r, &mine)) below[n++] = h;
  }
  // Collected from the nearest downwards, so drawn in reverse to let upper siblings cover lower
  // ones.
  for (int i = n - 1; i >= 0; --i) {
    RECT r;
    GetWindowRect(below[i], &r);
    int s = SaveDC(dc);
    OffsetViewportOrgEx(dc, r.left - mine.left, r.top - mine.top, nullptr);
    SendMessageA(below[i], WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_ERASEBKGND | PRF_CLIENT | PRF_NONCLIENT);
    RestoreDC(dc, s);
  }
}

COLORREF BottomLeftPixel(const Bitmap& b) {
  // DrawBitmap takes this same value as "no key colour".
  if (b.Empty()) return CLR_INVALID;
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, b.Handle());
  COLORREF c = GetPixel(mem, 0, b.Height() - 1);
  // The bitmap must leave the DC before it can be selected into another.
  SelectObject(mem, old);
  DeleteDC(mem);
  return c;
}

void DrawBitmap(HDC dc, const Bitmap& b, const RECT& r, BitmapFit fit, COLORREF key) {
  if (b.Empty()) return;
  int w = b.Width(), h = b.Height();
  int rw = r.right - r.left, rh = r.bottom - r.top;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, b.Handle());
  auto blit = [&](int x, int y, int dw, int dh, int sw, int sh) {
    if (key != CLR_INVALID)
      TransparentBlt(dc, x, y, dw, dh, mem, 0, 0, sw, sh, key);
    else if (dw == sw && dh == sh)
      BitBlt(dc, x, y, dw, dh, mem, 0, 0, SRCCOPY);
    else
      StretchBlt(dc, x, y, dw, dh, mem, 0, 0, sw, sh, SRCCOPY);
  };
  int saved = SaveDC(dc);
  // Clipping lets the cases below overshoot. Centring a bitmap 140 wide in a rectangle 100 wide
  // starts at -20, and 20 pixels are cut from each side; tiles at the far edges are cut likewise.
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  switch (fit) {
    case BitmapFit::Unscaled:
      blit(r.left, r.top, w, h, w, h);
      break;
    case BitmapFit::Center:
      blit(r.left + (rw - w) / 2, r.top + (rh - h) / 2, w, h, w, h);
      break;
    case BitmapFit::Stretch:
      // Drops surplus pixels instead of blending them, so shrinking brings in no new colours.
      SetStretchBltMode(dc, COLORONCOLOR);
      blit(r.left, r.top, rw, rh, w, h);
      break;
    case BitmapFit::Tile:
      for (int y = r.top; y < r.bottom; y += h)
        for (int x = r.left; x < r.right; x += w) blit(x, y, w, h, w, h);
      break;
  }
  RestoreDC(dc, saved);
  SelectObject(mem, old);
  DeleteDC(mem);
}

SIZE TextExtent(Control* c, const std::string& s) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetFontHandle(c->Font()));
  SIZE sz{0, 0};
  GetTextExtentPoint32A(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  // An empty string measures zero high, so the font's line height is used instead.
  if (s.empty()) {
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    sz.cy = tm.tmHeight;
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return sz;
}

}  // namespace zl
