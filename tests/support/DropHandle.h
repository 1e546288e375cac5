// A drop handle built as the shell builds one for WM_DROPFILES: a DROPFILES block of
// names in movable global memory, ANSI or (as the shell itself sends them) UTF-16. The
// receiver's DragFinish frees it.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace zltest {

HDROP MakeDropHandle(const std::vector<std::string>& paths, POINT pt = {0, 0});
HDROP MakeWideDropHandle(const std::vector<std::wstring>& paths, POINT pt = {0, 0});

}  // namespace zltest
