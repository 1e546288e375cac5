#pragma once
// A bar between docked controls: dragging it resizes the control docked just before
// it on the same side (the one whose edge it touches), never below MinSize, and never
// so far that the filling control would shrink below MinSize.
#include "platform/controls/Control.h"

namespace zl {

class Splitter : public Control {
 public:
  explicit Splitter(Component* owner) : Control(owner) {}
  int MinSize = 30;
  Control* Target() const;  // the control the splitter resizes (nullptr: none)

 protected:
  void WndProc(Message& m) override;

 private:
  bool Horizontal() const;  // docked top or bottom: drags up and down
  int dragStart_ = 0, sizeStart_ = 0, maxSize_ = 0;
  Control* target_ = nullptr;
};

}  // namespace zl
