/*
 * Shows a bitmap it takes over from the caller, painting either a solid colour or whatever lies
 * behind the control before drawing it.
 */
#include "platform/controls/Image.h"

namespace zl {

void Image::SetPicture(Bitmap&& b) {
  picture_ = std::move(b);
  Invalidate();
}

void Image::SetFit(BitmapFit f) {
  fit_ = f;
  Invalidate();
}

void Image::SetTransparent(bool t) {
  transparent_ = t;
  Invalidate();
}

void Image::Paint(HDC dc) {
  RECT r = ClientRect();
  if (transparent_) PaintBehind(this, dc);
  else FillRect(dc, &r, GetSolidBrush(Color()));
  DrawBitmap(dc, picture_, r, fit_);
}

}  // namespace zl
