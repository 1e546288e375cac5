#pragma once
// A progress bar. StepIt adds Step to Position; past Max it starts over from Min, as the
// progress control's own step does.
#include "platform/controls/Control.h"

namespace zl {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Component* owner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return pos_; }
  int Step() const { return step_; }
  void SetRange(int min, int max);  // a Max below Min is taken as Min
  void SetMin(int v) { SetRange(v, max_); }
  void SetMax(int v) { SetRange(min_, v); }
  void SetPosition(int v);
  void SetStep(int v);
  void StepIt();

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;

 private:
  void Push();
  int min_ = 0, max_ = 100, pos_ = 0, step_ = 10;
};

}  // namespace zl
