/*
 * Turns .bmp and JPEG bytes into GDI bitmaps and finds resource bytes in the running program. Both
 * decoders fill a new DIB section and pass it to Bitmap::Assign only once it is complete, so a
 * failed load leaves the target's old picture in place. From then on the Bitmap owns the handle
 * and deletes it when it is replaced or destroyed.
 */
#include "platform/controls/Picture.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace zl {

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() { Assign(nullptr); }

// The source is left empty, so only one of the two destructors deletes the handle.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  // Moving a bitmap onto itself would otherwise delete its own picture.
  if (this != &other) {
    Assign(nullptr);
    handle_ = std::exchange(other.handle_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void Bitmap::Assign(HBITMAP h) {
  // Assigning the handle already held must not delete it; its size is just read again.
  if (handle_ && handle_ != h) DeleteObject(handle_);
  handle_ = h;
  // The size stays 0 by 0 for a null handle or one GDI cannot describe.
  width_ = height_ = 0;
  BITMAP info{};
  if (h && GetObjectA(h, sizeof info, &info)) {
    width_ = info.bmWidth;
    height_ = info.bmHeight;
  }
}

bool Bitmap::LoadFromMemory(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  BITMAPFILEHEADER file;
  BITMAPINFOHEADER head;
  if (!bytes || size < sizeof file + sizeof head) return false;
  // The headers are copied out because data may have any alignment.
  std::memcpy(&file, bytes, sizeof file);
  std::memcpy(&head, bytes + sizeof file, sizeof head);
  // 0x4D42 is "BM" read as a little-endian word.
  if (file.bfType != 0x4D42 || head.biSize < sizeof head || head.biSize > size) return false;
  // A negative height marks rows stored top-down. INT32_MIN has no positive 32-bit counterpart.
  if (head.biPlanes != 1 || head.biWidth <= 0 || head.biHeight == 0 ||
      head.biHeight == INT32_MIN)
    return false;
  // CreateDIBSection takes uncompressed bits only; that is all our resources hold.
  if (head.biCompression != BI_RGB && head.biCompression != BI_BITFIELDS) return false;
  const unsigned bpp = head.biBitCount;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (head.biCompression == BI_BITFIELDS && bpp != 16 && bpp != 32) return false;

  // A zero biClrUsed means a full palette up to 8 bits per pixel, so 16 entries at 4 bits, and no
  // palette above that.
  size_t colors = head.biClrUsed ? head.biClrUsed : (bpp <= 8 ? (size_t{1} << bpp) : 0);
  if (bpp <= 8 && colors > (size_t{1} << bpp)) return false;
  // The three colour masks follow a header of the basic size; larger headers hold them inside,
  // where biSize already counts them.
  const size_t masks = (head.biCompression == BI_BITFIELDS && head.biSize == sizeof head) ? 3 : 0;
  const size_t infoSize = head.biSize + (colors + masks) * sizeof(RGBQUAD);
  const uint64_t rows = head.biHeight < 0 ? -int64_t{head.biHeight} : head.biHeight;
  // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16
  // bytes.
  const uint64_t stride = ((uint64_t{static_cast<uint32_t>(head.biWidth)} * bpp + 31) / 32) * 4;
  const uint64_t bitsSize = stride * rows;
  // The offset is compared with size before the subtraction, which would wrap around if it were
  // larger.
  if (sizeof file + infoSize > size || file.bfOffBits < sizeof file + infoSize ||
      file.bfOffBits > size || bitsSize > size - file.bfOffBits)
    return false;

  // The header sits at offset 14 of the file; copy it to aligned memory for GDI.
  std::vector<uint32_t> info((infoSize + 3) / 4);
  std::memcpy(info.data(), bytes + sizeof file, infoSize);
  auto* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
  void* bits = nullptr;
  HBITMAP h = CreateDIBSection(nullptr, bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!h || !bits) {
    if (h) DeleteObject(h);
    return false;
  }
  // The section was made from the file's own header, so row order and padding match and one copy
  // is enough.
  std::memcpy(bits, bytes + file.bfOffBits, static_cast<size_t>(bitsSize));
  GdiFlush();
  Assign(h);
  return true;
}

namespace {

// libjpeg reports a fatal error through error_exit, which must not return. It jumps back
// to DecodeToDib; nothing with a destructor lives between the setjmp and the jump.
struct JpegErrorManager {
  // Must stay the first member: JpegErrorExit casts libjpeg's pointer to it back to the whole
  // struct.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

extern "C" void JpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// The default writes warnings to stderr; a GUI program has none.
extern "C" void JpegOutputMessage(j_common_ptr) {}

HBITMAP DecodeToDib(const unsigned char* data, unsigned long size) {
  jpeg_decompress_struct cinfo;
  JpegErrorManager err;
  // Volatile because it changes between setjmp and a possible longjmp; otherwise its value after
  // the jump would be indeterminate.
  HBITMAP volatile dib = nullptr;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = JpegErrorExit;
  err.pub.output_message = JpegOutputMessage;
  // Returns 0 when set and 1 when JpegErrorExit jumps back, so this branch is the cleanup for a
  // fatal decoding error.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    if (dib) DeleteObject(dib);
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, size);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_BGR;  // the byte order of a 24-bit DIB
  jpeg_start_decompress(&cinfo);

  const JDIMENSION width = cinfo.output_width, height = cinfo.output_height;
  // Three bytes a pixel, rounded up to a multiple of 4: a width of 5 gives 15, then 16.
  const uint64_t stride = (uint64_t{width} * 3 + 3) & ~uint64_t{3};
  if (cinfo.output_components != 3 || width == 0 || height == 0 || stride * height > 0x7FFFFFFF) {
    jpeg_destroy_decompress(&cinfo);
    return nullptr;
  }
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
  bmi.bmiHeader.biWidth = static_cast<LONG>(width);
  bmi.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dib = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib || !bits) {
    jpeg_destroy_decompress(&cinfo);
    if (dib) DeleteObject(dib);
    return nullptr;
  }
  auto* base = static_cast<unsigned char*>(bits);
  while (cinfo.output_scanline < height) {
    // jpeg_read_scanlines advances output_scanline, so the target row is worked out anew before
    // each call.
    JSAMPROW row = base + cinfo.output_scanline * stride;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  GdiFlush();
  return dib;
}

}  // namespace

bool DecodeJpeg(const void* data, size_t size, Bitmap& out) {
  // The upper limit also keeps the cast to unsigned long, 32 bits on Windows, from cutting the
  // size.
  if (!data || size == 0 || size > 0x7FFFFFFF) return false;
  HBITMAP dib = DecodeToDib(static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
  if (!dib) return false;
  out.Assign(dib);
  return true;
}

// Sets data and size only on success. The bytes lie in the loaded module itself: they are
// read-only and the caller does not free them.
bool FindResourceData(const std::string& name, const std::string& type, const void*& data,
                      size_t& size) {
  HMODULE self = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(self, name.c_str(), type.c_str());
  if (!found) return false;
  HGLOBAL loaded = LoadResource(self, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD length = SizeofResource(self, found);
  if (!bytes || length == 0) return false;
  data = bytes;
  size = length;
  return true;
}

}  // namespace zl
