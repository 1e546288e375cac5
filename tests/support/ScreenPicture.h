#pragma once
// A picture of a window as the screen shows it, frame included, written as a 24-bit
// .bmp file for a person to look at. The window must be shown and on top.
#include <windows.h>

#include <string>

namespace zltest {

bool SaveScreenPicture(HWND window, const std::string& path);

}  // namespace zltest
