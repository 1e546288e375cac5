#include "support/Screenshot.h"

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

bool SaveScreenOfWindow(HWND window, const std::string& path) {
  RECT r, screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!GetWindowRect(window, &r)) return false;
  IntersectRect(&r, &r, &screenRect);  // a maximised window's frame lies off the screen
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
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
  if (rows != height) return false;
  BITMAPFILEHEADER fh{0x4D42, static_cast<DWORD>(sizeof fh + sizeof bi + bits.size()), 0, 0,
                      static_cast<DWORD>(sizeof fh + sizeof bi)};
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(&fh, sizeof fh, 1, out) == 1 && std::fwrite(&bi, sizeof bi, 1, out) == 1 &&
            std::fwrite(bits.data(), 1, bits.size(), out) == bits.size();
  return std::fclose(out) == 0 && ok;
}

bool SaveShot(zl::Control* c, const std::string& name) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  if (!dir || !*dir) return false;
  HWND w = c->Handle();
  // What is on the screen, once everything has painted: WM_PRINT leaves out the
  // children of our own windows.
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (int i = 0; i < 20; ++i) {
    PumpMessages();
    Sleep(20);
  }
  return SaveScreenOfWindow(w, std::string(dir) + "\\" + name + ".bmp");
}

}  // namespace zltest
