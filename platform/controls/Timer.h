#pragma once
// A timer component. It runs only while enabled, with a non-zero interval and a
// handler: a timer without OnTimer does nothing at all.
#include <windows.h>

#include "platform/controls/Control.h"

namespace zl {

class Timer : public Component {
 public:
  explicit Timer(Component* owner);
  ~Timer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  void SetOnTimer(NotifyEvent e);
  const NotifyEvent& OnTimer() const { return onTimer_; }
  bool Running() const { return id_ != 0; }
  void Fire();  // what a tick does: calls OnTimer (tests call it directly)

 private:
  void Update();
  bool enabled_ = true;
  unsigned interval_ = 1000;
  NotifyEvent onTimer_;
  UINT_PTR id_ = 0;
};

}  // namespace zl
