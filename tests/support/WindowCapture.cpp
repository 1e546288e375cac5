/*
 * Lets a control paint itself into a memory bitmap and keeps a copy of the pixels for lookup; also
 * builds plain filled bitmaps.
 */
#include "support/WindowCapture.h"

namespace zltest {

Capture::Capture(zl::Control* c) {
  HWND h = c->Handle();
  // The whole window is measured, so At(0, 0) is the corner of the frame, not of the client area.
  RECT r;
  GetWindowRect(h, &r);
  w_ = r.right - r.left;
  h_ = r.bottom - r.top;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w_;
  // A negative height stores the rows top-down, which lets At use y * w_ + x directly.
  bi.bmiHeader.biHeight = -h_;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT all{0, 0, w_, h_};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT | PRF_CHILDREN);
  // GDI may still hold drawing calls back; they must be finished before the bits are read
  // directly.
  GdiFlush();
  // Copied now because DeleteObject frees the memory behind bits.
  px_.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + w_ * h_);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

COLORREF Capture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return CLR_INVALID;
  DWORD p = px_[static_cast<size_t>(y) * w_ + x];
  // The pixel holds red in the high byte, a COLORREF in the low one: 0x00FF0000 becomes RGB(255,
  // 0, 0).
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

HBITMAP SolidBitmap(int w, int h, COLORREF fill, RECT spotRect, COLORREF spot) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  // Made from the screen's context, as a new memory context would give a monochrome bitmap.
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  RECT r{0, 0, w, h};
  HBRUSH b = CreateSolidBrush(fill);
  FillRect(mem, &r, b);
  DeleteObject(b);
  if (!IsRectEmpty(&spotRect)) {
    HBRUSH s = CreateSolidBrush(spot);
    FillRect(mem, &spotRect, s);
    DeleteObject(s);
  }
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  // The caller owns the bitmap and has to delete it.
  return bmp;
}

}  // namespace zltest
