#pragma once
// A rectangle with a one-pixel outline in the pen colour, filled with the brush colour.
#include "platform/controls/Control.h"

namespace zl {

class Shape : public Control {
 public:
  explicit Shape(Component* owner) : Control(owner) {}
  COLORREF PenColor() const { return pen_; }
  void SetPenColor(COLORREF c);
  COLORREF BrushColor() const { return brush_; }
  void SetBrushColor(COLORREF c);

 protected:
  void PaintBackground(HDC dc) override {}
  void Paint(HDC dc) override;

 private:
  COLORREF pen_ = RGB(0, 0, 0);
  COLORREF brush_ = RGB(255, 255, 255);
};

}  // namespace zl
