/*
 * Copies by double dispatch: the base Assign asks the source's AssignTo to do it, whose base
 * version throws.
 */
#include "platform/base/Persistent.h"

namespace zl {

void Persistent::Assign(const Persistent* source) {
  if (!source) throw ConvertError("cannot assign nothing to an object");
  source->AssignTo(this);
}

void Persistent::AssignTo(Persistent* dest) const {
  throw ConvertError("cannot assign an object of another kind");
}

}  // namespace zl
