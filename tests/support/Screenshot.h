#pragma once
// Pictures of windows for a person to look at, and running the queued messages so a
// window has painted before it is captured.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Picture.h"

namespace zltest {

// Handles the messages waiting in this thread's queue (at most 500, so a message that
// keeps posting itself can't hold a test).
void PumpMessages();

// What the screen shows of a window, its frame included, cut to the screen: the pixels a
// person would see, children of every kind painted in.
class ScreenOfWindow {
 public:
  explicit ScreenOfWindow(HWND window);
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A pixel at a point of the screen; CLR_INVALID outside what was captured.
  COLORREF AtScreen(POINT p) const;

  // Whether a picture shows with its corner at the screen point `at`: of its points on a
  // grid (every 5 by 3 pixels, `inset` pixels inside its edges, its first `rows` rows
  // only when rows > 0), those the screen shows in their colour, out of those looked at
  // (the ones under `cover`, a window lying above the picture, are not).
  struct Match {
    size_t shown = 0, looked = 0;
    bool All() const { return looked > 0 && shown == looked; }
  };
  Match Shows(const zl::Bitmap& picture, POINT at, int rows = 0, int inset = 1, HWND cover = nullptr) const;
  // Pixels darker than mid-grey, as text draws them, in a control's client area (right of
  // its first `skipLeft` pixels, which may hold a box or a circle).
  int DarkPixels(zl::Control* c, int skipLeft = 0) const;
  // Pixels of the window's caption bar, right of its icon, unlike the bar's own colour:
  // its title.
  int TitlePixels(HWND window) const;
  // As a 24-bit .bmp file; false when there is nothing or it can't be written.
  bool Save(const std::string& path) const;

 private:
  RECT rect_{};
  int width_ = 0, height_ = 0;
  std::vector<char> bits_;  // bottom-up rows of 24-bit pixels, each padded to 4 bytes
};

// The screen point of a control's client corner.
POINT ClientCorner(zl::Control* c);

// ScreenOfWindow(window).Save(path).
bool SaveScreenOfWindow(HWND window, const std::string& path);

// With ZL_SHOT_DIR set: brings `c` to the front, lets it paint, and writes it to
// $ZL_SHOT_DIR/<name>.bmp. Does nothing otherwise. Returns whether a file was written.
bool SaveShot(zl::Control* c, const std::string& name);

}  // namespace zltest
