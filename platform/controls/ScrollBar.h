#pragma once
// A scroll bar control. Position stays within Min..Max (less the page). OnChange fires
// whenever Position changes, by the user's scrolling or by code; never when it stays.
#include "platform/controls/Control.h"

namespace zl {

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Component* owner) : Control(owner) {}
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return pos_; }
  int PageSize() const { return page_; }
  void SetMin(int v) { SetParams(pos_, v, max_); }
  void SetMax(int v) { SetParams(pos_, min_, v); }
  void SetPosition(int v) { SetParams(v, min_, max_); }
  void SetPageSize(int v);
  // A range whose Max is below Min is taken as the empty range at Min.
  void SetParams(int position, int min, int max);
  int SmallChange = 1;  // one arrow click
  int LargeChange = 1;  // one click into the track
  NotifyEvent OnChange;

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  bool HandleNotify(Message& m) override;

 private:
  int Clamp(int v) const;
  void Push();
  bool vertical_ = false;
  int min_ = 0, max_ = 100, pos_ = 0, page_ = 0;
};

}  // namespace zl
