// Pictures: a bitmap that owns its GDI handle, the JPEG decoder, and raw access to the
// program's own resources.
#pragma once
#include <windows.h>
#include <cstddef>
#include <string>

namespace zl {

class Bitmap {  // owns its HBITMAP
 public:
  Bitmap();
  ~Bitmap();
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  HBITMAP Handle() const { return handle_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return handle_ == nullptr; }

  // A whole .bmp file ("BM" header). On failure the bitmap is left as it was.
  bool LoadFromMemory(const void* data, size_t size);
  // Takes ownership of h (nullptr empties the bitmap).
  void Assign(HBITMAP h);

 private:
  HBITMAP handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Decodes a whole JFIF file at full size into a 24-bit top-down DIB section. A damaged or
// unsupported picture returns false and leaves out as it was.
bool DecodeJpeg(const void* data, size_t size, Bitmap& out);

// The bytes of resource name/type in the program's own module. Names and types match
// without regard to ASCII case, as FindResourceA does.
bool FindResourceData(const std::string& name, const std::string& type, const void*& data,
                      size_t& size);

}  // namespace zl
