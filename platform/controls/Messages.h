#pragma once
// Private window messages and timer ids: one band, one place.
#include <windows.h>

namespace zl {

enum : UINT {
  WM_ZL_FIRST = WM_APP + 0x100,
  WM_ZL_TRAYICON = WM_ZL_FIRST + 1,   // the tray icon's callback message
  WM_ZL_RELEASE = WM_ZL_FIRST + 2,    // deferred destruction of a form
  WM_ZL_TEST = WM_ZL_FIRST + 0x80,    // WM_ZL_TEST.. : reserved for the test drivers
};

}  // namespace zl
