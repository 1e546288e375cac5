#pragma once
// A borderless container. The program's scroll boxes never scroll (their children are
// docked or placed inside), so this one has no scroll bars at all.
#include "platform/controls/Control.h"

namespace zl {

class ScrollBox : public Control {
 public:
  explicit ScrollBox(Component* owner) : Control(owner) {}
};

}  // namespace zl
