#pragma once
// Test helpers for real windows: a form of a known client size, and a picture of what
// a control paints (through WM_PRINT, so nothing depends on the screen).
#include <windows.h>

#include <vector>

#include "platform/controls/Form.h"

namespace zltest {

struct TestForm : zl::Form {
  explicit TestForm(int w = 400, int h = 300) : Form(nullptr) {
    SetBounds(10, 10, w + 50, h + 50);
    Handle();
    SetClientSize(w, h);
  }
  ~TestForm() override { DoDestroy(); }
};

class Capture {
 public:
  explicit Capture(zl::Control* c);  // the control with its children
  COLORREF At(int x, int y) const;
  int Width() const { return w_; }
  int Height() const { return h_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<DWORD> px_;
};

// A bitmap of w x h filled with `fill`, with an optional rectangle of `spot`.
HBITMAP SolidBitmap(int w, int h, COLORREF fill, RECT spotRect = {0, 0, 0, 0}, COLORREF spot = 0);

}  // namespace zltest
