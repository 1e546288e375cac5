/*
 * Captures what the screen shows of a window, answers questions about the pixels and writes them
 * as a .bmp file. The constructor captures once and the queries read that copy, so later painting
 * does not show in it. DarkPixels and TitlePixels ask for the window's present position, so it
 * must not have moved since the capture. SaveShot first raises and repaints the control, then
 * captures it.
 */
#include "support/Screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zltest {

void PumpMessages() {
  MSG msg;
  for (int i = 0; i < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

ScreenOfWindow::ScreenOfWindow(HWND window) {
  // These metrics describe the primary monitor, so whatever lies on another one is cut away.
  RECT r, screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!GetWindowRect(window, &r)) return;
  IntersectRect(&r, &r, &screenRect);  // a maximised window's frame lies off the screen
  const int width = r.right - r.left, height = r.bottom - r.top;
  // A window wholly off the screen intersects to an empty rectangle and ends here.
  if (width <= 0 || height <= 0) return;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(mem, old);
  BITMAPINFOHEADER bi{sizeof bi, width, height, 1, 24, BI_RGB};
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> bits(static_cast<size_t>(stride) * height);
  const int rows = GetDIBits(mem, bmp, 0, height, bits.data(), reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  if (rows != height) return;
  // The members are set only after every step has succeeded, so a failure on the way leaves the
  // object Empty().
  rect_ = r;
  width_ = width;
  height_ = height;
  bits_ = std::move(bits);
}

COLORREF ScreenOfWindow::AtScreen(POINT p) const {
  const int x = p.x - rect_.left, y = p.y - rect_.top;
  if (Empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const int stride = (width_ * 3 + 3) & ~3;
  // Rows are stored bottom-up: with a height of 10, y = 0 is stored row 9. The bytes of a pixel
  // run blue, green, red, hence the reversed order below.
  const auto* px = reinterpret_cast<const unsigned char*>(bits_.data()) +
                   static_cast<size_t>(height_ - 1 - y) * stride + static_cast<size_t>(x) * 3;
  return RGB(px[2], px[1], px[0]);
}

ScreenOfWindow::Match ScreenOfWindow::Shows(const zl::Bitmap& picture, POINT at, int rows, int inset,
                                             HWND cover) const {
  Match m;
  if (picture.Empty()) return m;
  // Without a cover this stays all zeros, and PtInRect finds no point inside an empty rectangle.
  RECT covered{};
  if (cover) GetWindowRect(cover, &covered);
  const int height = rows > 0 ? std::min(rows, picture.Height()) : picture.Height();
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, picture.Handle());
  // A 20 by 10 picture with inset 1 is tested at x = 1, 6, 11, 16 and y = 1, 4, 7, so at 12
  // points.
  for (int y = inset; y < height - inset; y += 3)
    for (int x = inset; x < picture.Width() - inset; x += 5) {
      const POINT q{at.x + x, at.y + y};
      if (PtInRect(&covered, q)) continue;
      // Points outside the capture count as looked at but can't match, so a picture partly cut off
      // fails All().
      ++m.looked;
      m.shown += AtScreen(q) == GetPixel(mem, x, y) ? 1 : 0;
    }
  SelectObject(mem, old);
  DeleteDC(mem);
  return m;
}

int ScreenOfWindow::DarkPixels(zl::Control* c, int skipLeft) const {
  const POINT at = ClientCorner(c);
  int n = 0;
  for (int y = 0; y < c->Height(); ++y)
    for (int x = skipLeft; x < c->Width(); ++x) {
      const COLORREF p = AtScreen(POINT{at.x + x, at.y + y});
      // The limit is on the sum of the channels: grey 99 gives 297 and counts, grey 100 gives 300
      // and does not.
      n += p != CLR_INVALID && GetRValue(p) + GetGValue(p) + GetBValue(p) < 300 ? 1 : 0;
    }
  return n;
}

int ScreenOfWindow::TitlePixels(HWND window) const {
  RECT w;
  GetWindowRect(window, &w);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  // The bar's own colour is sampled 80 pixels from the right edge, halfway down the caption. The
  // title must not reach that point, or its colour would be taken for the bar's; the scan below
  // stops short of it.
  const COLORREF bar = AtScreen(POINT{w.right - 80, (w.top + client.y) / 2});
  int n = 0;
  for (int y = w.top + 4; y < client.y - 2; ++y)
    for (int x = client.x + 20; x < std::min<int>(client.x + 200, w.right - 80); ++x)
      n += AtScreen(POINT{x, y}) != bar ? 1 : 0;
  return n;
}

POINT ClientCorner(zl::Control* c) {
  POINT p{0, 0};
  ClientToScreen(c->Handle(), &p);
  return p;
}

bool ScreenOfWindow::Save(const std::string& path) const {
  if (Empty()) return false;
  BITMAPINFOHEADER bi{sizeof bi, width_, height_, 1, 24, BI_RGB};
  BITMAPFILEHEADER fh{0x4D42, static_cast<DWORD>(sizeof fh + sizeof bi + bits_.size()), 0, 0,
                      static_cast<DWORD>(sizeof fh + sizeof bi)};
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(&fh, sizeof fh, 1, out) == 1 && std::fwrite(&bi, sizeof bi, 1, out) == 1 &&
            std::fwrite(bits_.data(), 1, bits_.size(), out) == bits_.size();
  return std::fclose(out) == 0 && ok;
}

bool SaveScreenOfWindow(HWND window, const std::string& path) { return ScreenOfWindow(window).Save(path); }

bool SaveShot(zl::Control* c, const std::string& name) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  if (!dir || !*dir) return false;
  HWND w = c->Handle();
  // What is on the screen, once everything has painted: WM_PRINT leaves out the
  // children of our own windows.
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Twenty rounds with a 20 ms sleep give about 400 ms, so messages posted during painting are
  // handled too.
  for (int i = 0; i < 20; ++i) {
    PumpMessages();
    Sleep(20);
  }
  // The folder must exist already, as fopen does not create one.
  return SaveScreenOfWindow(w, std::string(dir) + "\\" + name + ".bmp");
}

}  // namespace zltest
