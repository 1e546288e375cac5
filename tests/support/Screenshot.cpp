#include "support/Screenshot.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/WindowCapture.h"

namespace zltest {

bool SaveShot(zl::Control* c, const std::string& name) {
  const char* dir = std::getenv("ZL_SHOT_DIR");
  if (!dir || !*dir) return false;
  Capture shot(c);
  const int w = shot.Width(), h = shot.Height();
  const int stride = (w * 3 + 3) & ~3;
  std::vector<unsigned char> pixels(static_cast<size_t>(stride) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      COLORREF p = shot.At(x, y);
      unsigned char* d = &pixels[static_cast<size_t>(h - 1 - y) * stride + x * 3];  // bottom-up
      d[0] = GetBValue(p);
      d[1] = GetGValue(p);
      d[2] = GetRValue(p);
    }
  BITMAPINFOHEADER bi{};
  bi.biSize = sizeof(bi);
  bi.biWidth = w;
  bi.biHeight = h;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  bi.biSizeImage = static_cast<DWORD>(pixels.size());
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(bi);
  fh.bfSize = fh.bfOffBits + bi.biSizeImage;
  std::FILE* f = std::fopen((std::string(dir) + "\\" + name + ".bmp").c_str(), "wb");
  if (!f) return false;
  std::fwrite(&fh, sizeof(fh), 1, f);
  std::fwrite(&bi, sizeof(bi), 1, f);
  std::fwrite(pixels.data(), 1, pixels.size(), f);
  std::fclose(f);
  return true;
}

}  // namespace zltest
