#pragma once
// The main window as data: its controls, popup menus and timers in creation order, each
// kept in its member of TFrmMain, the events each one raises and the handler it calls.
#include <span>

#include "platform/controls/Layout.h"

class TFrmMain;

namespace mainlayout {

inline constexpr COLORREF PageColor = RGB(245, 250, 254);
inline constexpr COLORREF SearchFrameColor = RGB(51, 102, 153);

// Outer bounds of the window as laid out (the client area is 899 x 619).
inline constexpr int FormLeft = 64, FormTop = 86, FormWidth = 907, FormHeight = 653;
inline constexpr int FormClientWidth = 899, FormClientHeight = 619;

const zl::FormLayout& Layout();
std::span<const zl::Binding<TFrmMain>> Bindings();

}  // namespace mainlayout
