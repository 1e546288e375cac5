/*
 * Shares the application's single exception event among the live components: the first one created
 * saves the existing handler and installs Dispatch, and the last one destroyed puts the saved
 * handler back.
 */
#include "platform/controls/ApplicationEvents.h"

#include <algorithm>
#include <vector>

namespace zl {
namespace {

std::vector<ApplicationEvents*>& Live() {
  static std::vector<ApplicationEvents*> live;
  return live;
}
ExceptionEvent savedHandler;  // the application's own, while ours is installed

void Dispatch(Component* sender, const std::exception* e) {
  // Copy: a handler may free one of the components.
  std::vector<ApplicationEvents*> now = Live();
  for (ApplicationEvents* a : now) {
    // Looked up again in the live list before it is touched, since an earlier handler may have
    // freed it.
    if (std::find(Live().begin(), Live().end(), a) != Live().end() && a->OnException) a->OnException(sender, e);
  }
}

}  // namespace

ApplicationEvents::ApplicationEvents(Component* owner) : Component(owner) {
  if (Live().empty()) {
    savedHandler = std::move(App().OnException);
    App().OnException = Dispatch;
  }
  Live().push_back(this);
}

ApplicationEvents::~ApplicationEvents() {
  BeginDestroy();
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (live.empty()) {
    App().OnException = std::move(savedHandler);
    savedHandler = nullptr;
  }
}

}  // namespace zl
