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
  // Whether the text changed since SetModified(false): typed, pasted or cut in the
  // window (its EM_GETMODIFY flag), or given by SetText. A new window for the control
  // keeps the answer.
  bool Modified() const;
  void SetModified(bool m);
  NotifyEvent OnChange;

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void CreateWnd() override;
  bool HandleNotify(Message& m) override;
  void BeforeDestroyHandle() override;

 private:
  bool border_ = true, flat_ = false, readOnly_ = false;
  bool modified_ = false;  // set by code, or carried over from a window that went
  bool quiet_ = false;  // the window is being made or torn down: its text changes are not news
};

}  // namespace zl
