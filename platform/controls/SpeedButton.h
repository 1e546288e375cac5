#pragma once
// A picture button without caption: its face (Glyph) carries the label. Flat buttons
// show their parent through, and a frame only while the mouse is over them. It never
// takes the focus. A click (press and release over it) fires OnClick.
#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace zl {

class SpeedButton : public Control {
 public:
  explicit SpeedButton(Component* owner) : Control(owner) {}
  const Bitmap& Glyph() const { return glyph_; }
  void SetGlyph(Bitmap&& b);
  bool Flat() const { return flat_; }
  void SetFlat(bool f);
  bool Hot() const { return hot_; }          // the mouse is over it
  bool Pressed() const { return pressed_; }  // held down by the mouse
  void Click() { FireClick(); }

 protected:
  void WndProc(Message& m) override;
  void PaintBackground(HDC dc) override {}
  void Paint(HDC dc) override;

 private:
  Bitmap glyph_;
  COLORREF key_ = CLR_INVALID;
  bool flat_ = false, hot_ = false, pressed_ = false;
};

}  // namespace zl
