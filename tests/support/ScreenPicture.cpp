/*
 * Copies a window's rectangle from the screen into a bitmap, reads it back as 24-bit rows and
 * writes them to a file behind the two BMP headers.
 */
#include "support/ScreenPicture.h"

#include <cstdio>
#include <vector>

namespace zltest {

bool SaveScreenPicture(HWND window, const std::string& path) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  const int w = r.right - r.left, h = r.bottom - r.top;
  BITMAPINFOHEADER info{sizeof info, w, h, 1, 24, BI_RGB};
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<size_t>(stride) * h);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP shot = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ previous = SelectObject(mem, shot);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(mem, previous);
  const bool read = GetDIBits(mem, shot, 0, h, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == h;
  DeleteObject(shot);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  if (!read) return false;
  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info;
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(offset + pixels.size()), 0, 0, offset};
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1 &&
                       std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  // fclose comes first so that the file is closed even after a failed write; its own result
  // catches data that could not be flushed.
  return std::fclose(out) == 0 && written;
}

}  // namespace zltest
