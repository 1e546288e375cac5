#pragma once
// A push button. With a face picture (Glyph) it is drawn by us: the face centred on the
// button, one pixel down and right while pressed; otherwise the system draws its caption.
#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace zl {

class Button : public Control {
 public:
  explicit Button(Component* owner) : Control(owner) {}
  const Bitmap& Glyph() const { return glyph_; }
  void SetGlyph(Bitmap&& b);
  void Click() { FireClick(); }

 protected:
  void CreateParamsFor(CreateParams& p) override;
  bool HandleNotify(Message& m) override;

 private:
  void DrawFace(const DRAWITEMSTRUCT& d);
  Bitmap glyph_;
};

}  // namespace zl
