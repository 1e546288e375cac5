#include "support/Screenshot.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zltest {

bool SaveShot(zl::Control* c, const std::string& name) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  if (!dir || !*dir) return false;
  HWND w = c->Handle();
  // What is on the screen, once everything has painted: WM_PRINT leaves out the
  // children of our own windows.
  SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (int i = 0; i < 20; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(20);
  }
  RECT r, screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  GetWindowRect(w, &r);
  IntersectRect(&r, &r, &screenRect);  // a maximised window's frame lies off the screen
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(mem, old);
  BITMAPINFOHEADER bi{};
  bi.biSize = sizeof(bi);
  bi.biWidth = width;
  bi.biHeight = height;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> bits(static_cast<size_t>(stride) * height);
  GetDIBits(mem, bmp, 0, height, bits.data(), reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(bi);
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(bits.size());
  std::FILE* f = std::fopen((std::string(dir) + "\\" + name + ".bmp").c_str(), "wb");
  if (!f) return false;
  std::fwrite(&fh, sizeof(fh), 1, f);
  std::fwrite(&bi, sizeof(bi), 1, f);
  std::fwrite(bits.data(), 1, bits.size(), f);
  std::fclose(f);
  return true;
}

}  // namespace zltest
