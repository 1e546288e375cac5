#include "platform/controls/ScrollBar.h"

#include <algorithm>

namespace zl {

void ScrollBar::CreateParamsFor(CreateParams& p) {
  p.ClassName = "SCROLLBAR";
  // A tab stop: a click gives the bar the focus, and then its keys (the arrows, Page Up
  // and Down, Home, End) scroll it.
  p.Style |= WS_TABSTOP | (vertical_ ? SBS_VERT : SBS_HORZ);
}

void ScrollBar::AfterCreateHandle() { Push(); }

void ScrollBar::SetVertical(bool v) {
  if (v == vertical_) return;
  vertical_ = v;
  // The direction is a window style chosen in CreateParamsFor, so a new window is needed.
  RecreateWnd();
}

int ScrollBar::Clamp(int v) const {
  // The last position still shows a full page: with Max 100 and page 10 it is 91.
  int top = max_ - std::max(page_ - 1, 0);
  return std::clamp(v, min_, std::max(top, min_));
}

void ScrollBar::SetPageSize(int v) {
  page_ = std::clamp(v, 0, max_ - min_ + 1);
  // A larger page can lower the last position, so the current one is limited again.
  SetParams(pos_, min_, max_);
  Push();
}

void ScrollBar::SetParams(int position, int min, int max) {
  if (max < min) max = min;
  min_ = min;
  max_ = max;
  if (page_ > max_ - min_ + 1) page_ = max_ - min_ + 1;
  int old = pos_;
  pos_ = Clamp(position);
  Push();
  if (pos_ != old && OnChange) OnChange(this);
}

void ScrollBar::Push() {
  if (!hwnd_) return;
  SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
  si.nMin = min_;
  si.nMax = max_;
  si.nPage = static_cast<UINT>(page_);
  si.nPos = pos_;
  SetScrollInfo(hwnd_, SB_CTL, &si, TRUE);
}

bool ScrollBar::HandleNotify(Message& m) {
  if (m.Msg != WM_HSCROLL && m.Msg != WM_VSCROLL) return false;
  int p = pos_;
  switch (LOWORD(m.WParam)) {
    case SB_LINELEFT: p -= SmallChange; break;
    case SB_LINERIGHT: p += SmallChange; break;
    case SB_PAGELEFT: p -= LargeChange; break;
    case SB_PAGERIGHT: p += LargeChange; break;
    case SB_LEFT: p = min_; break;
    case SB_RIGHT: p = max_; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 16-bit position of the message is too small for big ranges; ask the bar.
      SCROLLINFO si{sizeof(si), SIF_TRACKPOS};
      p = GetScrollInfo(hwnd_, SB_CTL, &si) ? si.nTrackPos : static_cast<short>(HIWORD(m.WParam));
      break;
    }
    // Other codes, such as the end of scrolling, count as handled but move nothing.
    default: return true;
  }
  SetPosition(p);
  return true;
}

}  // namespace zl
