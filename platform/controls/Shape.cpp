/*
 * Each setter stores a colour and invalidates, and Paint later draws from the stored colours.
 */
#include "platform/controls/Shape.h"

namespace zl {

void Shape::SetPenColor(COLORREF c) {
  pen_ = c;
  Invalidate();
}

void Shape::SetBrushColor(COLORREF c) {
  brush_ = c;
  Invalidate();
}

void Shape::Paint(HDC dc) {
  RECT r = ClientRect();
  FillRect(dc, &r, GetSolidBrush(brush_));
  HPEN pen = CreatePen(PS_SOLID, 1, pen_);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // The pen must leave the DC before DeleteObject, which fails on a selected pen.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace zl
