#pragma once
// Pictures of windows for a person to look at, and running the queued messages so a
// window has painted before it is captured.
#include <windows.h>

#include <string>

#include "platform/controls/Control.h"

namespace zltest {

// Handles the messages waiting in this thread's queue (at most 500, so a message that
// keeps posting itself can't hold a test).
void PumpMessages();

// What the screen shows of the window (its frame included, cut to the screen), as a
// 24-bit .bmp file; false when it can't be captured or written.
bool SaveScreenOfWindow(HWND window, const std::string& path);

// With ZL_SHOT_DIR set: brings `c` to the front, lets it paint, and writes it to
// $ZL_SHOT_DIR/<name>.bmp. Does nothing otherwise. Returns whether a file was written.
bool SaveShot(zl::Control* c, const std::string& name);

}  // namespace zltest
