#pragma once
// Painting helpers shared by the controls that draw themselves.
#include <windows.h>

#include <string>

namespace zl {

class Bitmap;
class Control;

// Paints what lies behind `c` into `dc` (in c's client coordinates): the parent's
// background and picture, then the siblings beneath c that overlap it. A transparent
// control calls it first, so it looks as if it had no background of its own.
void PaintBehind(Control* c, HDC dc);

enum class BitmapFit { Unscaled, Center, Stretch, Tile };
// Draws `b` into the rectangle r. With a key colour (not CLR_INVALID) pixels of that
// colour are left undrawn.
void DrawBitmap(HDC dc, const Bitmap& b, const RECT& r, BitmapFit fit, COLORREF key = CLR_INVALID);
// The colour of the bitmap's bottom-left pixel: the transparent colour of a button face.
COLORREF BottomLeftPixel(const Bitmap& b);

// Size of a text in the control's font.
SIZE TextExtent(Control* c, const std::string& s);

}  // namespace zl
