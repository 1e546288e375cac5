#pragma once
// A one-line edit box. OnChange follows every change of the text, typed or set.
#include "platform/controls/Control.h"

namespace zl {

class Edit : public Control {
 public:
  explicit Edit(Component* owner);
  std::string Text() const;  // the window's text while it has one
  void SetText(const std::string& s);
  bool Border() const { return border_; }
  void SetBorder(bool b);   // no border of its own when off
  bool Flat() const { return flat_; }
  void SetFlat(bool f);     // a plain one-line border instead of the sunken edge
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  NotifyEvent OnChange;

 protected:
  void CreateParamsFor(CreateParams& p) override;
  bool HandleNotify(Message& m) override;
  void BeforeDestroyHandle() override;

 private:
  bool border_ = true, flat_ = false, readOnly_ = false;
  bool quiet_ = false;  // the window is being torn down: its text changes are not news
};

}  // namespace zl
