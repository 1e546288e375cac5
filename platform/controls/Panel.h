#pragma once
// A plain container painting its colour, with an optional one-pixel bevel and a caption.
#include "platform/controls/Control.h"

namespace zl {

enum class Bevel { None, Raised, Lowered };
enum class TextAlign { Left, Center, Right };

class Panel : public Control {
 public:
  explicit Panel(Component* owner) : Control(owner) {}
  Bevel BevelOuter() const { return bevel_; }
  void SetBevelOuter(Bevel b);
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign a);
  void SetCaption(const std::string& s) override;

 protected:
  void Paint(HDC dc) override;
  void AlignChildren(RECT& r) override;

 private:
  Bevel bevel_ = Bevel::None;
  TextAlign alignment_ = TextAlign::Center;
};

}  // namespace zl
