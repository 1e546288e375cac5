/*
 * Resizes a docked neighbour while the bar is dragged. The press picks the target and records the
 * start position, start size and upper limit; each move works out the size afresh from those, so
 * rounding or clamping does not add up. Losing the capture ends the drag just as releasing the
 * button does.
 */
#include "platform/controls/Splitter.h"

#include <windowsx.h>

#include <algorithm>

namespace zl {

bool Splitter::Horizontal() const { return GetAlign() == Align::Top || GetAlign() == Align::Bottom; }

Control* Splitter::Target() const {
  Control* p = Parent();
  if (!p) return nullptr;
  RECT me = BoundsRect();
  for (Control* c : p->Controls()) {
    // A candidate must be visible and docked to the same side; of those, the first whose edge
    // meets the bar exactly is taken.
    if (c == this || !c->Visible() || c->GetAlign() != GetAlign()) continue;
    RECT r = c->BoundsRect();
    bool touches = false;
    switch (GetAlign()) {
      case Align::Left: touches = r.right == me.left; break;
      case Align::Right: touches = r.left == me.right; break;
      case Align::Top: touches = r.bottom == me.top; break;
      case Align::Bottom: touches = r.top == me.bottom; break;
      default: break;
    }
    if (touches) return c;
  }
  return nullptr;
}

void Splitter::WndProc(Message& m) {
  switch (m.Msg) {
    case WM_SETCURSOR:
      SetCursor(LoadCursorA(nullptr, Horizontal() ? IDC_SIZENS : IDC_SIZEWE));
      m.Result = TRUE;
      return;
    case WM_LBUTTONDOWN: {
      target_ = Target();
      if (target_) {
        POINT pt{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        ::ClientToScreen(hwnd_, &pt);
        // Kept in screen coordinates, since the bar itself may move as the target is resized, and
        // client coordinates would shift with it.
        dragStart_ = Horizontal() ? pt.y : pt.x;
        sizeStart_ = Horizontal() ? target_->Height() : target_->Width();
        // Room left: what the filling sibling (or the free space) can give up.
        int free = 0;
        Control* p = Parent();
        RECT pr = p->ClientRect();
        RECT me = BoundsRect();
        bool hasClient = false;
        for (Control* c : p->Controls())
          if (c->Visible() && c->GetAlign() == Align::Client) {
            free = Horizontal() ? c->Height() : c->Width();
            hasClient = true;
          }
        if (!hasClient) {
          switch (GetAlign()) {
            case Align::Left: free = pr.right - me.right; break;
            case Align::Right: free = me.left - pr.left; break;
            case Align::Top: free = pr.bottom - me.bottom; break;
            default: free = me.top - pr.top; break;
          }
        }
        // With a start size of 200, 300 free and MinSize 30 the limit is 470. The outer max keeps
        // it from falling below MinSize, as std::clamp needs ordered bounds.
        maxSize_ = std::max(sizeStart_ + free - MinSize, MinSize);
        SetCapture(hwnd_);
      }
      break;
    }
    case WM_MOUSEMOVE:
      if (target_ && GetCapture() == hwnd_) {
        POINT pt{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        ::ClientToScreen(hwnd_, &pt);
        int delta = (Horizontal() ? pt.y : pt.x) - dragStart_;
        // At the right or bottom the target grows when the mouse moves left or up.
        if (GetAlign() == Align::Right || GetAlign() == Align::Bottom) delta = -delta;
        int size = std::clamp(sizeStart_ + delta, MinSize, maxSize_);
        if (Horizontal()) target_->SetHeight(size);
        else target_->SetWidth(size);
      }
      break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // ReleaseCapture sends WM_CAPTURECHANGED back here; the capture is gone by then, so it is
      // not released again.
      if (target_ && GetCapture() == hwnd_) ReleaseCapture();
      target_ = nullptr;
      break;
  }
  Control::WndProc(m);
}

}  // namespace zl
