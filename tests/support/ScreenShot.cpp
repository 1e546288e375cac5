/*
 * Runs the thread's waiting messages, and saves a window's part of the screen by copying it into a
 * bitmap, reading that into memory as 32-bit pixels and writing them behind the BMP headers.
 */
#include "support/ScreenShot.h"

#include <cstdio>
#include <vector>

namespace zltest {

void PumpMessages() {
  MSG msg;
  for (int i = 0; i < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

bool SaveScreenOfWindow(HWND window, const std::string& path) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return false;
  BITMAPINFOHEADER bi{sizeof bi, w, h, 1, 32, BI_RGB};
  // Four bytes per pixel make each row a multiple of 4 already, so the rows need no padding.
  std::vector<DWORD> px(static_cast<size_t>(w) * h);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // The bitmap must be out of the device context before GetDIBits reads it.
  SelectObject(mem, old);
  const int rows = GetDIBits(mem, bmp, 0, h, px.data(), reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  // GetDIBits returns the number of rows it copied; a partial picture is not saved.
  if (rows != h) return false;
  BITMAPFILEHEADER fh{0x4D42, static_cast<DWORD>(sizeof fh + sizeof bi + px.size() * 4), 0, 0,
                      static_cast<DWORD>(sizeof fh + sizeof bi)};
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(&fh, sizeof fh, 1, out) == 1 && std::fwrite(&bi, sizeof bi, 1, out) == 1 &&
            std::fwrite(px.data(), 4, px.size(), out) == px.size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace zltest
