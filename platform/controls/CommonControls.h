#pragma once
// Registers the common-control window classes we use, once per process.
#include <windows.h>

namespace zl {
void EnsureCommonControls();
}
