#pragma once
// The tabs of the two tab-row pictures, in pixels from the picture's left edge, in page
// order. The pictures carry the labels, so each page control takes its tabs from here
// rather than from its captions in whatever font the desktop has; resources/
// make_pictures.py reads these same lines to draw the pictures.
//
// The widths are the captions' in 16-pixel 宋体 (16 a character, 8 a blank, 6 of padding
// on each side).
namespace tabstrips {

inline constexpr int kToolButtonsTabs[] = {68, 68, 68, 60, 76, 44};  // TVControl
inline constexpr int kMonitorBtnTabs[] = {44, 44, 68, 60, 84, 92};   // TVAllDocs

}  // namespace tabstrips
