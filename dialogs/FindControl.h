#pragma once
// Points a form's member at the control of that name that its tables built, and notes the
// name among the form's layout problems when there is none of that kind.
#include <string>
#include <vector>

#include "platform/Form.h"

template <class T>
void FindControl(zl::Form& form, std::vector<std::string>& problems, T*& member, const char* name) {
  member = dynamic_cast<T*>(form.FindComponent(name));
  if (!member) problems.push_back(std::string("\"") + name + "\": not built");
}
