#pragma once
// The tooltips of a form: one tooltip window per form, with one tool for each control
// whose ShowHint() is true, showing its Hint. Tools follow the controls: a new window,
// a changed Hint or ShowHint updates them at once. A form gets its tooltips the first
// time one of its controls shows hints.
#include <windows.h>

#include <string>

#include "platform/controls/Component.h"

namespace zl {

class Control;
class Form;

class Tooltips : public Component {
 public:
  static Tooltips* Of(Form& form, bool create = true);
  ~Tooltips() override;
  HWND Handle() const { return hwnd_; }
  bool HasTool(Control* c) const;
  std::string ToolText(Control* c) const;
  void Update(Control* c);  // c's tool and those of the controls on it
  static void CancelHint();  // hides the tip being shown, in every form

 private:
  explicit Tooltips(Form& form);
  bool EnsureWindow();
  Form& form_;
  HWND hwnd_ = nullptr;
};

}  // namespace zl
