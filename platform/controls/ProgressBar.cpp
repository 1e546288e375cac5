/*
 * Keeps range, position and step in its own fields and copies them to the Windows control. Setters
 * work before the window exists: Push then does nothing, and AfterCreateHandle sends the stored
 * values.
 */
#include "platform/controls/ProgressBar.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/controls/CommonControls.h"

namespace zl {

ProgressBar::ProgressBar(Component* owner) : Control(owner) { EnsureCommonControls(); }

void ProgressBar::CreateParamsFor(CreateParams& p) { p.ClassName = PROGRESS_CLASSA; }

void ProgressBar::AfterCreateHandle() { Push(); }

void ProgressBar::Push() {
  if (!hwnd_) return;
  // The range goes first, because the control limits a position to the range it has.
  SendMessageA(hwnd_, PBM_SETRANGE32, min_, max_);
  SendMessageA(hwnd_, PBM_SETSTEP, step_, 0);
  SendMessageA(hwnd_, PBM_SETPOS, pos_, 0);
}

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  pos_ = std::clamp(pos_, min_, max_);
  Push();
}

void ProgressBar::SetPosition(int v) {
  pos_ = std::clamp(v, min_, max_);
  Push();
}

void ProgressBar::SetStep(int v) {
  step_ = v;
  Push();
}

void ProgressBar::StepIt() {
  // Added in 64 bits so it cannot overflow. In 0..100, 95 + 10 = 105 wraps to 5, and 3 - 10 = -7
  // wraps to 93; exactly 100 stays.
  long long p = static_cast<long long>(pos_) + step_;
  long long span = static_cast<long long>(max_) - min_;
  if (p > max_) p = span > 0 ? min_ + (p - min_) % span : min_;
  if (p < min_) p = span > 0 ? max_ - (max_ - p) % span : min_;
  pos_ = static_cast<int>(p);
  Push();
}

}  // namespace zl
