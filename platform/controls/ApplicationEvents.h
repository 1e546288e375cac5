#pragma once
// A form's view of the application's events. While at least one of these components
// exists, the application's exception event goes to every one whose OnException is set
// (and is dropped when none is); without any, the application keeps its own handling.
#include "platform/controls/Application.h"

namespace zl {

class ApplicationEvents : public Component {
 public:
  explicit ApplicationEvents(Component* owner);
  ~ApplicationEvents() override;

  ExceptionEvent OnException;
};

}  // namespace zl
