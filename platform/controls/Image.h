#pragma once
// A picture on the form: unscaled at the top left (the default), centred, stretched to
// the control or tiled over it. A transparent image leaves what lies behind it visible
// where the picture does not cover the control.
#include "platform/controls/Control.h"
#include "platform/controls/Graphics.h"
#include "platform/controls/Picture.h"

namespace zl {

class Image : public Control {
 public:
  explicit Image(Component* owner) : Control(owner) {}
  const Bitmap& Picture() const { return picture_; }
  void SetPicture(Bitmap&& b);
  BitmapFit Fit() const { return fit_; }
  void SetFit(BitmapFit f);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);

 protected:
  void PaintBackground(HDC dc) override {}
  void Paint(HDC dc) override;

 private:
  Bitmap picture_;
  BitmapFit fit_ = BitmapFit::Unscaled;
  bool transparent_ = false;
};

}  // namespace zl
