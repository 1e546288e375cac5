#include "platform/controls/Edit.h"

#include "platform/controls/Memo.h"

namespace zl {

Edit::Edit(Component* owner) : Control(owner) { SetColor(GetSysColor(COLOR_WINDOW)); }

void Edit::CreateParamsFor(CreateParams& p) {
  p.ClassName = "EDIT";
  p.Style |= WS_TABSTOP | ES_AUTOHSCROLL;
  if (readOnly_) p.Style |= ES_READONLY;
  if (border_) {
    if (flat_) p.Style |= WS_BORDER;
    else p.ExStyle |= WS_EX_CLIENTEDGE;
  }
}

std::string Edit::Text() const {
  HWND h = HandleIfAllocated();
  if (!h) return Caption();
  // The length leaves out the closing null: for "abc" n is 3, four bytes are offered, and the
  // count copied trims the string back to 3.
  int n = GetWindowTextLengthA(h);
  std::string s(static_cast<size_t>(n) + 1, '\0');
  n = GetWindowTextA(h, s.data(), n + 1);
  s.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return s;
}

void Edit::SetText(const std::string& s) {
  SetCaption(s);
  modified_ = true;  // WM_SETTEXT clears the window's own flag
}

bool Edit::Modified() const {
  HWND h = HandleIfAllocated();
  return modified_ || (h && SendMessageA(h, EM_GETMODIFY, 0, 0));
}

void Edit::SetModified(bool m) {
  modified_ = m;
  if (HWND h = HandleIfAllocated()) SendMessageA(h, EM_SETMODIFY, m, 0);
}

// A new window gets the control's text, which is no change of it.
void Edit::CreateWnd() {
  quiet_ = true;
  try {
    Control::CreateWnd();
  } catch (...) {
    quiet_ = false;
    throw;
  }
  quiet_ = false;
}

void Edit::SetBorder(bool b) {
  if (b == border_) return;
  border_ = b;
  RecreateWnd();
}

void Edit::SetFlat(bool f) {
  if (f == flat_) return;
  flat_ = f;
  RecreateWnd();
}

void Edit::SetReadOnly(bool r) {
  readOnly_ = r;
  if (HWND h = HandleIfAllocated()) SendMessageA(h, EM_SETREADONLY, r, 0);
}

bool Edit::HandleNotify(Message& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == EN_CHANGE) {
    // Still reported as handled while quiet_ holds the event back.
    if (!quiet_ && OnChange) OnChange(this);
    return true;
  }
  return false;
}

void Edit::BeforeDestroyHandle() {
  if (SendMessageA(HandleIfAllocated(), EM_GETMODIFY, 0, 0)) modified_ = true;
  quiet_ = true;
  Control::SetCaption(Text());  // keep the text for the next window
  quiet_ = false;
}

void Memo::CreateParamsFor(CreateParams& p) {
  Edit::CreateParamsFor(p);
  p.Style &= ~ES_AUTOHSCROLL;
  p.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> v;
  std::string t = Text();
  size_t start = 0;
  // "a\r\n\r\nb\r\n" gives "a", "" and "b": an empty line inside counts, a final line break adds
  // none.
  while (start < t.size()) {
    size_t nl = t.find('\n', start);  // '\n' is never a trail byte in code page 936
    size_t end = nl == std::string::npos ? t.size() : nl;
    size_t stop = end > start && t[end - 1] == '\r' ? end - 1 : end;
    v.push_back(t.substr(start, stop - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return v;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string t;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) t += "\r\n";
    t += lines[i];
  }
  SetText(t);
}

}  // namespace zl
