#include "platform/controls/ImageList.h"

#include "platform/controls/CommonControls.h"
#include "platform/controls/Picture.h"

namespace zl {

ImageList::ImageList(Component* owner, int width, int height, int initial, int grow)
    : Component(owner), width_(width), height_(height) {
  EnsureCommonControls();
  list_ = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, initial, grow);
}

ImageList::~ImageList() {
  if (list_) ImageList_Destroy(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_) : 0; }

int ImageList::Add(const Bitmap& strip, COLORREF mask) {
  if (!list_ || strip.Empty() || strip.Width() < width_) return -1;
  // ImageList_AddMasked blackens the masked pixels of the bitmap it is given: give it a copy.
  auto copy = static_cast<HBITMAP>(CopyImage(strip.Handle(), IMAGE_BITMAP, 0, 0, 0));
  if (!copy) return -1;
  // The strip's width decides how many images are added: 64 pixels in a list 16 wide make four.
  int first = ImageList_AddMasked(list_, copy, mask);
  DeleteObject(copy);
  return first;
}

int ImageList::AddIcon(HICON icon) {
  if (!list_ || !icon) return -1;
  return ImageList_AddIcon(list_, icon);
}

void ImageList::Clear() {
  if (list_) ImageList_Remove(list_, -1);
}

}  // namespace zl
