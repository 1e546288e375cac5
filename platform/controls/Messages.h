#pragma once
// Private window messages and timer ids: one band, one place.
#include <windows.h>

namespace zl {

enum : UINT {
  // The tray icon's callback message to the main window. It stays where the tray record
  // has always had it, below our band: drivers and stand-ins send it by its number.
  WM_ZL_TRAYICON = WM_USER + 1,
  WM_ZL_FIRST = WM_APP + 0x100,
  WM_ZL_RELEASE = WM_ZL_FIRST + 2,    // deferred destruction of a form
  WM_ZL_SHOWAGAIN = WM_ZL_FIRST + 3,  // from a second start of the program: show the main window
  WM_ZL_TEST = WM_ZL_FIRST + 0x80,    // WM_ZL_TEST.. : reserved for the test drivers
};

}  // namespace zl
