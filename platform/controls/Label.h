#pragma once
// A text on its parent. With AutoSize (the default) it takes the size of its caption;
// a transparent label shows what lies behind it.
#include "platform/controls/Control.h"
#include "platform/controls/Panel.h"

namespace zl {

class Label : public Control {
 public:
  explicit Label(Component* owner) : Control(owner) {}
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign a);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  void SetCaption(const std::string& s) override;
  void AdjustSize();  // to the caption in the current font (when AutoSize)

 protected:
  void PaintBackground(HDC dc) override;
  void Paint(HDC dc) override;

 private:
  TextAlign alignment_ = TextAlign::Left;
  bool transparent_ = false;
  bool autoSize_ = true;
};

}  // namespace zl
