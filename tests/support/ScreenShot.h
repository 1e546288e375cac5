#pragma once
// Test helpers for windows on show: running the queued messages, and saving what the
// screen shows of a window as a .bmp file for a person to look at.
#include <windows.h>

#include <string>

namespace zltest {

// Handles the messages waiting in this thread's queue (at most 500, so a message that
// keeps posting itself can't hold a test).
void PumpMessages();

// The window's rectangle of the screen, as a 32-bit .bmp file; false when it can't be
// written.
bool SaveScreenOfWindow(HWND window, const std::string& path);

}  // namespace zltest
