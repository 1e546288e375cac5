#pragma once
// A captioned frame around other controls. Docked children stay inside the frame and
// below the caption.
#include "platform/controls/Control.h"

namespace zl {

class GroupBox : public Control {
 public:
  explicit GroupBox(Component* owner) : Control(owner) {}
  void SetCaption(const std::string& s) override;

 protected:
  void Paint(HDC dc) override;
  void AlignChildren(RECT& r) override;
  int CaptionHeight() const;
};

}  // namespace zl
