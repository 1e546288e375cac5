#pragma once
// Pictures of windows for a person to look at: with ZL_SHOT_DIR set, a test writes the
// window it built there as a 24-bit .bmp file.
#include <string>

#include "platform/Control.h"

namespace zltest {

// Writes what the screen shows of `c` (with its frame and children) to $ZL_SHOT_DIR/<name>.bmp; does
// nothing when ZL_SHOT_DIR is not set. Returns whether a file was written.
bool SaveShot(zl::Control* c, const std::string& name);

}  // namespace zltest
