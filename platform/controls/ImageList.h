#pragma once
// A list of small images of one size with a transparency mask, as tree views use.
#include <windows.h>
#include <commctrl.h>

#include "platform/controls/Component.h"

namespace zl {

class Bitmap;

class ImageList : public Component {
 public:
  // Room for Initial images at first, Grow more each time the list is full.
  explicit ImageList(Component* owner, int width = 16, int height = 16, int initial = 4, int grow = 4);
  ~ImageList() override;
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const;
  HIMAGELIST Handle() const { return list_; }
  // Every Width-wide slice of the strip becomes one image; pixels of the mask colour
  // become transparent. The strip itself is left as it is. Returns the index of the
  // first image added, or -1.
  int Add(const Bitmap& strip, COLORREF mask);
  int AddIcon(HICON icon);  // a copy of the icon; -1 on failure
  void Clear();

 private:
  int width_, height_;
  HIMAGELIST list_ = nullptr;
};

}  // namespace zl
