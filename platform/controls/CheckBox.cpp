/*
 * Keeps the tick in checked_ and copies it to the system's check box, so the state survives
 * without a window.
 */
#include "platform/controls/CheckBox.h"

namespace zl {

void CheckBox::CreateParamsFor(CreateParams& p) {
  p.ClassName = "BUTTON";
  p.Style |= WS_TABSTOP | BS_CHECKBOX;  // not BS_AUTOCHECKBOX: the tick is ours to set
}

void CheckBox::AfterCreateHandle() { SendMessageA(hwnd_, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

void CheckBox::SetChecked(bool c) {
  if (c == checked_) return;
  // Stored before OnClick fires, so a handler reads the new state and setting the same value again
  // ends at once.
  checked_ = c;
  if (hwnd_) SendMessageA(hwnd_, BM_SETCHECK, c ? BST_CHECKED : BST_UNCHECKED, 0);
  FireClick();
}

bool CheckBox::HandleNotify(Message& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    SetChecked(!checked_);
    return true;
  }
  return false;
}

}  // namespace zl
