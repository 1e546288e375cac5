/*
 * The static initialiser runs on the first call only; later calls do nothing, even if registration
 * failed.
 */
#include "platform/controls/CommonControls.h"

#include <commctrl.h>

namespace zl {

void EnsureCommonControls() {
  static bool done = [] {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&icc) != FALSE;
  }();
  (void)done;
}

}  // namespace zl
