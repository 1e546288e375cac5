#pragma once
// A check box. A user's click toggles the tick and fires OnClick; setting Checked from
// code fires OnClick too, but only when the tick really changes.
#include "platform/controls/Control.h"

namespace zl {

class CheckBox : public Control {
 public:
  explicit CheckBox(Component* owner) : Control(owner) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool c);

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  bool HandleNotify(Message& m) override;

 private:
  bool checked_ = false;
};

}  // namespace zl
