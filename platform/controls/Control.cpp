#include "platform/controls/Control.h"

#include <windowsx.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/base/DropFailure.h"
#include "platform/controls/Form.h"

namespace zl {

namespace {

// Which of our controls a window is. Kept here rather than in a window property: under
// Wine every GetPropA is a round trip to the server, and the window procedure looks the
// control up for every message. All our windows live on the one UI thread.
std::unordered_map<HWND, Control*>& Attached() {
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}

Control* AttachedControl(HWND h) {
  auto& m = Attached();
  auto it = m.find(h);
  return it == m.end() ? nullptr : it->second;
}

std::function<void(const std::exception*)> g_exceptionHandler;

// Optional hooks, filled by the setters below. Each use tests for null first, so controls work
// with none installed.
PopupShortCutFn g_popupShortCut = nullptr;
PopupShowFn g_popupShow = nullptr;
HintChangedFn g_hintChanged = nullptr;
MouseRelayFn g_mouseRelay = nullptr;

}  // namespace

void SetPopupShortCutHandler(PopupShortCutFn fn) { g_popupShortCut = fn; }
void SetPopupShowHandler(PopupShowFn fn) { g_popupShow = fn; }
void SetHintChangedHandler(HintChangedFn fn) { g_hintChanged = fn; }
void SetMouseRelayHandler(MouseRelayFn fn) { g_mouseRelay = fn; }

// Offers the key to the popup menu of the control, then to those of its parents going outwards,
// and last to the form's shortcuts; the first to take it wins. The control must not be null.
bool IsMenuKey(Control* c, MSG& msg) {
  for (Control* p = c; p; p = p->Parent())
    if (p->Popup && g_popupShortCut && g_popupShortCut(p->Popup, msg)) return true;
  if (Form* f = c->ParentForm()) return f->IsShortCut(msg);
  return false;
}

void SetCallbackExceptionHandler(std::function<void(const std::exception*)> h) {
  g_exceptionHandler = std::move(h);
}

namespace {

// Hands the failure being handled to the exception event; with none to take it, or
// when the event fails in turn, it goes no further.
void ReportCallbackException(const std::exception* e) {
  if (!g_exceptionHandler) {
    zl::DropFailure("HandleCallbackException");
    return;
  }
  try {
    g_exceptionHandler(e);
  } catch (...) {
    zl::DropFailure("HandleCallbackException");
  }
}

}  // namespace

// Call this only from inside a catch block: the bare throw raises the current exception again to
// sort it by type, and with none in flight it would end the process. Anything not derived from
// std::exception is reported as null.
void HandleCallbackException() {
  try {
    throw;
  } catch (const std::exception& e) {
    ReportCallbackException(&e);
  } catch (...) {
    ReportCallbackException(nullptr);
  }
}

ShiftState KeyShiftState() {
  ShiftState s = 0;
  // A negative value means the high bit is set, that is, the key is down. GetKeyState goes by the
  // messages taken so far, so it matches the message being handled.
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

ShiftState MouseShiftState(WPARAM w) {
  ShiftState s = 0;
  if (w & MK_SHIFT) s |= ssShift;
  if (w & MK_CONTROL) s |= ssCtrl;
  if (w & MK_LBUTTON) s |= ssLeft;
  if (w & MK_RBUTTON) s |= ssRight;
  if (w & MK_MBUTTON) s |= ssMiddle;
  // The flags of a mouse message have no bit for Alt, so it is read from the keyboard state.
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}

HFONT GetFontHandle(const FontSpec& f) {
  static std::map<std::tuple<std::string, int, int, bool, bool>, HFONT> cache;
  auto key = std::make_tuple(f.Name, f.Height, f.Charset, f.Bold, f.Underline);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  LOGFONTA lf{};
  lf.lfHeight = -f.Height;
  lf.lfWeight = f.Bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = f.Underline;
  lf.lfCharSet = static_cast<BYTE>(f.Charset);
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, f.Name.c_str(), LF_FACESIZE);
  HFONT h = CreateFontIndirectA(&lf);
  cache[key] = h;
  return h;
}

// Shared and cached like the fonts. Windows goes on using a brush after CtlColor has returned it,
// so a caller must not delete it.
HBRUSH GetSolidBrush(COLORREF c) {
  static std::map<COLORREF, HBRUSH> cache;
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  HBRUSH b = CreateSolidBrush(c);
  cache[c] = b;
  return b;
}

LRESULT CALLBACK ControlWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  Control* c = AttachedControl(h);
  if (!c) {
    // A window of our own class brings its control in the creation parameters, and WM_NCCREATE is
    // where the two are joined. Messages that come earlier have no control yet and get the default
    // handling. Windows of system classes are attached by CreateWnd instead.
    if (msg == WM_NCCREATE) {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(l);
      c = static_cast<Control*>(cs->lpCreateParams);
      if (c) c->Attach(h, true);
    }
    if (!c) return DefWindowProcA(h, msg, w, l);
  }
  Message m{msg, w, l, 0};
  try {
    if (g_mouseRelay && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) g_mouseRelay(c, m);
    if (c->WindowProc) c->WindowProc(m);
    else c->WndProc(m);
  } catch (...) {
    // The exception stops here because it must not unwind through the system code that called us;
    // the result set so far is returned.
    HandleCallbackException();
  }
  // This is the last message a window gets, so the link is cut only after the control has handled
  // it.
  if (msg == WM_NCDESTROY) c->Detach();
  return m.Result;
}

const char* PlainWindowClass() {
  static const char* name = [] {
    WNDCLASSEXA wc{sizeof(wc)};
    // Without this style Windows sends no double-click messages to the window, and OnDblClick
    // would not fire.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ControlWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "ZlWindow";
    RegisterClassExA(&wc);
    return "ZlWindow";
  }();
  return name;
}

Control::Control(Component* owner) : Component(owner) {
  // The default just forwards to WndProc. Code that replaces it sees the messages first and must
  // call the previous function to keep the normal handling.
  WindowProc = [this](Message& m) { WndProc(m); };
}

Control::~Control() {
  // Runs while the child list and the window still exist, since the components freed here may be
  // children of this control. Children that belong to another owner are left for the loop below.
  BeginDestroy();
  while (!controls_.empty()) {
    Control* c = controls_.back();
    if (c->Destroying()) {  // already on its way out (its owner frees it)
      // Takes the child out of controls_, so the loop moves on without deleting it a second time.
      c->SetParent(nullptr);
      continue;
    }
    delete c;
    if (!controls_.empty() && controls_.back() == c) controls_.pop_back();
  }
  // Comes before leaving the parent, because Detach finds the form by walking up the parents.
  DestroyHandle();
  if (parent_) SetParent(nullptr);
}

Control* Control::FromHandle(HWND h) {
  return h ? AttachedControl(h) : nullptr;
}

void Control::SetParent(Control* p) {
  if (p == parent_) return;
  if (parent_) {
    auto& v = parent_->controls_;
    for (auto it = v.begin(); it != v.end(); ++it)
      if (*it == this) { v.erase(it); break; }
    // The old window hangs under the old parent's window, so it goes, and a new one is made under
    // the new parent. This must happen while parent_ is still set: Detach needs it to reach the
    // form.
    if (hwnd_) DestroyHandle();
    Control* old = parent_;
    parent_ = nullptr;
    if (!old->Destroying()) old->Realign();
  }
  parent_ = p;
  if (p) {
    p->controls_.push_back(this);
    // If the new parent has no window yet, ours is made later, when the parent's CreateWnd goes
    // through its children.
    if (p->HandleAllocated()) CreateWnd();
    p->Realign();
  }
}

// The search starts at the control itself, so a form returns itself. Without a form above it the
// result is null.
Form* Control::ParentForm() const {
  const Control* c = this;
  while (c) {
    if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    c = c->parent_;
  }
  return nullptr;
}

RECT Control::ClientRect() const {
  // Without a window the outer size stands in for the client area, so children can be aligned
  // early; CreateWnd aligns them again with the real one.
  RECT r{0, 0, width_, height_};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r;
}

void Control::SetBounds(int l, int t, int w, int h) {
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  bool changed = l != left_ || t != top_ || w != width_ || h != height_;
  left_ = l; top_ = t; width_ = w; height_ = h;
  if (!changed) return;
  if (hwnd_ && !settingBounds_) {
    // SetWindowPos sends the size and move messages before it returns. The flag keeps their
    // handlers from reading the bounds back over the values just stored.
    settingBounds_ = true;
    SetWindowPos(hwnd_, nullptr, l, t, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    settingBounds_ = false;
  }
  // With a window, the size message does this.
  if (!hwnd_) Realign();
  // An aligned control that changes size moves its siblings too. While the parent is laying out,
  // this call comes from the layout itself and must not start another.
  if (parent_ && align_ != Align::None && !parent_->inRealign_) parent_->Realign();
}

void Control::SetAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->Realign();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
  // Hidden controls take no room in the layout, so showing or hiding an aligned one shifts its
  // siblings.
  if (parent_ && align_ != Align::None) parent_->Realign();
}

// Goes by the visible flags of the control and its parents, not by windows, so it also answers
// before any window exists.
bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool e) {
  enabled_ = e;
  if (hwnd_) EnableWindow(hwnd_, e);
}

void Control::SetCaption(const std::string& s) {
  caption_ = s;
  if (hwnd_) SetWindowTextA(hwnd_, s.c_str());
}

void Control::SetHint(const std::string& h) {
  hint_ = h;
  if (g_hintChanged) g_hintChanged(this);
}

bool Control::ShowHint() const {
  if (ParentShowHint && parent_) return parent_->ShowHint();
  return showHint_;
}

void Control::SetShowHint(bool v) {
  showHint_ = v;
  // A value of its own ends following the parent.
  ParentShowHint = false;
  if (g_hintChanged) g_hintChanged(this);
}

const FontSpec& Control::Font() const {
  if (parentFont_ && parent_) return parent_->Font();
  return font_;
}

void Control::SetFont(const FontSpec& f) {
  font_ = f;
  parentFont_ = false;
  ApplyFont();
}

// Goes down only through children that follow their parent's font. One with its own font is left
// alone, and so is everything beneath it.
void Control::ApplyFont() {
  if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFontHandle(Font())), TRUE);
  for (Control* c : controls_)
    if (c->parentFont_) c->ApplyFont();
}

COLORREF Control::Color() const {
  // clDefault means that no colour was chosen, so the parent is asked even when ParentColor is
  // off. With no parent left, the system's button face colour is used.
  if ((ParentColor || color_ == clDefault) && parent_) return parent_->Color();
  if (color_ == clDefault) return GetSysColor(COLOR_BTNFACE);
  return color_;
}

void Control::SetColor(COLORREF c) {
  color_ = c;
  ParentColor = false;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

HWND Control::Handle() {
  if (!hwnd_) {
    if (parent_) parent_->Handle();
    // Creating the parent's window creates those of its children as well, so ours may exist by
    // now.
    if (!hwnd_) CreateWnd();
  }
  return hwnd_;
}

void Control::CreateParamsFor(CreateParams& p) {}

void Control::CreateWnd() {
  if (hwnd_) return;
  CreateParams p;
  if (parent_) p.ParentWnd = parent_->Handle();
  if (hwnd_) return;  // creating the parent created us too
  CreateParamsFor(p);
  if (visible_) p.Style |= WS_VISIBLE;
  if (!enabled_) p.Style |= WS_DISABLED;
  bool own = p.ClassName.empty();
  // The window is made without a name and gets its text by WM_SETTEXT below. As a
  // window name the text is not taken as it stands: one that begins with 0xFF is a
  // resource number to Wine (the ordinal form of dialog templates), which keeps only its
  // first bytes, and Wine carries the name in a string with a 16-bit length, so a text of
  // 32 K characters or more arrives cut or empty. The notes and stored names and paths
  // are the user's text, whatever their first byte and length.
  HWND h = CreateWindowExA(p.ExStyle, own ? PlainWindowClass() : p.ClassName.c_str(), "", p.Style, left_, top_,
                           width_, height_, p.ParentWnd, p.Id, GetModuleHandleA(nullptr), own ? this : nullptr);
  if (!h) return;
  if (!own) Attach(h, false);
  if (parent_ && (p.Style & WS_CHILD)) {
    // A new child window goes to the bottom of its siblings; ours lie in creation order,
    // the later one above: just beneath the next sibling that has a window, else on top.
    HWND above = HWND_TOP;
    auto& v = parent_->controls_;
    for (auto it = std::find(v.begin(), v.end(), this); it != v.end(); ++it)
      if (*it != this && (*it)->hwnd_) {
        above = (*it)->hwnd_;
        break;
      }
    SetWindowPos(h, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // After the font: an edit lays its lines out again for a new font, which costs more
  // than the text itself.
  ApplyFont();
  if (!caption_.empty()) SetWindowTextA(h, caption_.c_str());
  AfterCreateHandle();
  if (g_hintChanged) g_hintChanged(this);
  for (Control* c : controls_)
    if (!c->hwnd_) c->CreateWnd();
  Realign();
}

// Joins window and control in both directions: hwnd_ leads to the window and the map leads back.
// oldProc_ is what DefaultHandler calls for messages we do not take.
void Control::Attach(HWND h, bool ownClass) {
  hwnd_ = h;
  ownClass_ = ownClass;
  Attached()[h] = this;
  if (ownClass) {
    oldProc_ = DefWindowProcA;
  } else {
    // Putting our procedure in returns the previous one, which is kept so that the system control
    // goes on behaving as itself.
    oldProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)));
  }
}

void Control::Detach() {
  if (!hwnd_) return;
  if (!ownClass_ && oldProc_) SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
  // Windows may give the same handle value to a later window, which must not be taken for this
  // control.
  Attached().erase(hwnd_);
  hwnd_ = nullptr;
  // Called after hwnd_ is cleared, so the form sees a control without a window.
  if (Form* f = ParentForm()) f->ControlDestroyed(this);
}

void Control::DestroyHandle() {
  if (!hwnd_) return;
  // Children go first, so that BeforeDestroyHandle runs for each while its window still exists.
  // Destroying only our window would take theirs along without that call.
  for (Control* c : controls_) c->DestroyHandle();
  BeforeDestroyHandle();
  HWND h = hwnd_;
  DestroyWindow(h);
  if (hwnd_ == h) Detach();  // a window of another thread, or already gone
}

// For changes to a style that is fixed at creation. Without a window there is nothing to do, since
// CreateWnd will read the new state anyway. The children's windows are destroyed and made again
// too.
void Control::RecreateWnd() {
  if (!hwnd_) return;
  DestroyHandle();
  CreateWnd();
}

// Sends a message along the control's usual path without going through Windows, so it works before
// there is a window. Exceptions reach the caller instead of the exception event.
LRESULT Control::Perform(UINT msg, WPARAM w, LPARAM l) {
  Message m{msg, w, l, 0};
  if (WindowProc) WindowProc(m);
  else WndProc(m);
  return m.Result;
}

void Control::DefaultHandler(Message& m) {
  if (!hwnd_) return;
  m.Result = oldProc_ ? CallWindowProcA(oldProc_, hwnd_, m.Msg, m.WParam, m.LParam)
                      : DefWindowProcA(hwnd_, m.Msg, m.WParam, m.LParam);
}

// Windows sends these messages to the parent; this passes them to the child that caused them. For
// menu commands and the window's own scroll bars LPARAM is zero, so no child is found and the
// message stays here.
bool Control::ReflectToChild(Message& m) {
  HWND child = nullptr;
  switch (m.Msg) {
    case WM_COMMAND:
      child = reinterpret_cast<HWND>(m.LParam);
      break;
    case WM_NOTIFY:
      child = reinterpret_cast<NMHDR*>(m.LParam)->hwndFrom;
      break;
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      // For a menu, hwndItem holds a menu handle rather than a window.
      if (d->CtlType != ODT_MENU) child = d->hwndItem;
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      child = reinterpret_cast<HWND>(m.LParam);
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR: {
      Control* c = FromHandle(reinterpret_cast<HWND>(m.LParam));
      if (!c) return false;
      HBRUSH b = c->CtlColor(reinterpret_cast<HDC>(m.WParam));
      // Without a brush from the child, the default colours apply.
      if (!b) return false;
      m.Result = reinterpret_cast<LRESULT>(b);
      return true;
    }
    default:
      return false;
  }
  Control* c = FromHandle(child);
  if (!c || c == this) return false;
  return c->HandleNotify(m);
}

HBRUSH Control::CtlColor(HDC dc) {
  SetTextColor(dc, Font().Color);
  SetBkColor(dc, Color());
  // The two calls above colour the text and the cells behind it; the brush fills the rest of the
  // control.
  return GetSolidBrush(Color());
}

void Control::PaintBackground(HDC dc) {
  RECT r;
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, GetSolidBrush(Color()));
}

void Control::DispatchMouse(Message& m) {
  // The coordinates are signed: while the mouse is captured it can be left of or above the client
  // area, which gives negative values.
  int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
  ShiftState s = MouseShiftState(m.WParam);
  switch (m.Msg) {
    case WM_LBUTTONDOWN: if (OnMouseDown) OnMouseDown(this, MouseButton::Left, s, x, y); break;
    case WM_RBUTTONDOWN: if (OnMouseDown) OnMouseDown(this, MouseButton::Right, s, x, y); break;
    case WM_MBUTTONDOWN: if (OnMouseDown) OnMouseDown(this, MouseButton::Middle, s, x, y); break;
    // Windows sends this in place of the second button-down message, so OnMouseDown fires here as
    // well, marked with ssDouble, and before OnDblClick.
    case WM_LBUTTONDBLCLK:
      if (OnMouseDown) OnMouseDown(this, MouseButton::Left, s | ssDouble, x, y);
      if (OnDblClick) OnDblClick(this);
      break;
    case WM_RBUTTONDBLCLK: if (OnMouseDown) OnMouseDown(this, MouseButton::Right, s | ssDouble, x, y); break;
    case WM_LBUTTONUP: if (OnMouseUp) OnMouseUp(this, MouseButton::Left, s, x, y); break;
    case WM_RBUTTONUP: if (OnMouseUp) OnMouseUp(this, MouseButton::Right, s, x, y); break;
    case WM_MOUSEMOVE: if (OnMouseMove) OnMouseMove(this, s, x, y); break;
  }
}

// One line per message, each to the method that handles it; a method that returns
// false leaves the message to the window's own procedure.
void Control::WndProc(Message& m) {
  bool done = false;
  switch (m.Msg) {
    case WM_COMMAND:           done = ReflectToChild(m); break;
    case WM_NOTIFY:            done = ReflectToChild(m); break;
    case WM_DRAWITEM:          done = ReflectToChild(m); break;
    case WM_HSCROLL:           done = ReflectToChild(m); break;
    case WM_VSCROLL:           done = ReflectToChild(m); break;
    case WM_CTLCOLORSTATIC:    done = ReflectToChild(m); break;
    case WM_CTLCOLOREDIT:      done = ReflectToChild(m); break;
    case WM_CTLCOLORLISTBOX:   done = ReflectToChild(m); break;
    case WM_CTLCOLORBTN:       done = ReflectToChild(m); break;
    case WM_CTLCOLORSCROLLBAR: done = ReflectToChild(m); break;
    case WM_ERASEBKGND:        done = WMEraseBkgnd(m); break;
    case WM_PRINTCLIENT:       done = WMPrintClient(m); break;
    case WM_PAINT:             done = WMPaint(m); break;
    case WM_SIZE:              done = WMSize(m); break;
    case WM_MOVE:              done = WMMove(m); break;
    case WM_KEYDOWN:           done = WMKeyDown(m); break;
    case WM_SYSKEYDOWN:        done = WMKeyDown(m); break;
    case WM_SETFOCUS:          done = WMSetFocus(m); break;
    case WM_CONTEXTMENU:       done = WMContextMenu(m); break;
    case WM_LBUTTONDOWN:       done = WMMouse(m); break;
    case WM_RBUTTONDOWN:       done = WMMouse(m); break;
    case WM_MBUTTONDOWN:       done = WMMouse(m); break;
    case WM_LBUTTONDBLCLK:     done = WMMouse(m); break;
    case WM_RBUTTONDBLCLK:     done = WMMouse(m); break;
    case WM_LBUTTONUP:         done = WMMouse(m); break;
    case WM_RBUTTONUP:         done = WMMouse(m); break;
    case WM_MOUSEMOVE:         done = WMMouse(m); break;
  }
  if (!done) DefaultHandler(m);
}

bool Control::WMEraseBkgnd(Message& m) {
  // System controls paint themselves, so for them this message, like the two paint messages below,
  // goes to their own procedure.
  if (!ownClass_) return false;
  PaintBackground(reinterpret_cast<HDC>(m.WParam));
  // A nonzero result tells Windows that the background is done.
  m.Result = 1;
  return true;
}

// WM_PRINT and transparent children ask for our picture.
bool Control::WMPrintClient(Message& m) {
  if (!ownClass_) return false;
  Paint(reinterpret_cast<HDC>(m.WParam));
  return true;
}

bool Control::WMPaint(Message& m) {
  if (!ownClass_) return false;
  PAINTSTRUCT ps;
  // BeginPaint also marks the damaged area as painted; without it Windows would keep sending
  // WM_PAINT.
  HDC dc = BeginPaint(hwnd_, &ps);
  Paint(dc);
  EndPaint(hwnd_, &ps);
  return true;
}

// The window's own procedure runs first. The bounds are then read back only if the change came
// from outside SetBounds, for example from the user dragging the border, and the children are laid
// out before OnResize sees them.
bool Control::WMSize(Message& m) {
  DefaultHandler(m);
  if (!settingBounds_) UpdateBoundsFromWindow();
  Realign();
  if (OnResize) OnResize(this);
  return true;
}

bool Control::WMMove(Message& m) {
  DefaultHandler(m);
  if (!settingBounds_) UpdateBoundsFromWindow();
  return true;
}

// OnKeyDown may change the key, or swallow it by making it 0.
bool Control::WMKeyDown(Message& m) {
  WORD key = static_cast<WORD>(m.WParam);
  if (OnKeyDown) OnKeyDown(this, key, KeyShiftState());
  if (key == 0) return true;
  // Written back so that the window's own procedure acts on the key the handler chose.
  m.WParam = key;
  return false;
}

bool Control::WMSetFocus(Message& m) {
  DefaultHandler(m);
  if (Form* f = ParentForm()) f->FocusChanged(this);
  return true;
}

bool Control::WMContextMenu(Message& m) {
  if (!Popup || !g_popupShow) return false;
  POINT pt{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  if (pt.x == -1 && pt.y == -1) pt = KeyboardMenuPoint();  // from the keyboard
  g_popupShow(Popup, this, pt);
  return true;
}

bool Control::WMMouse(Message& m) {
  DefaultHandler(m);
  // The default handling may run code that destroys this window, such as a click handler; the
  // mouse events are skipped then.
  if (hwnd_) DispatchMouse(m);
  return true;
}

void Control::UpdateBoundsFromWindow() {
  if (!hwnd_) return;
  RECT r;
  GetWindowRect(hwnd_, &r);
  HWND parentWnd = GetParent(hwnd_);
  // GetWindowRect gives screen coordinates, but a child's position is relative to its parent's
  // client area: with that area starting at (100, 50), a child at (110, 70) is stored as 10, 20.
  // The style is tested because GetParent returns the owner for a popup window, whose position
  // stays in screen coordinates.
  if (parentWnd && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, parentWnd, reinterpret_cast<POINT*>(&r), 2);
  left_ = r.left; top_ = r.top; width_ = r.right - r.left; height_ = r.bottom - r.top;
}

// Each placed child takes its strip off r, and the next gets what is left. In a 200 by 100 area, a
// Top child 20 high gets the full width, a Left child 50 wide then gets 50 by 80 at (0, 20), and a
// Client child gets the remaining 150 by 80 at (50, 20).
void Control::AlignChildren(RECT& r) {
  auto place = [&](Control* c, Align which) {
    switch (which) {
      case Align::Top:
        c->SetBounds(r.left, r.top, r.right - r.left, c->height_);
        r.top += c->height_;
        break;
      case Align::Bottom:
        c->SetBounds(r.left, r.bottom - c->height_, r.right - r.left, c->height_);
        r.bottom -= c->height_;
        break;
      case Align::Left:
        c->SetBounds(r.left, r.top, c->width_, r.bottom - r.top);
        r.left += c->width_;
        break;
      case Align::Right:
        c->SetBounds(r.right - c->width_, r.top, c->width_, r.bottom - r.top);
        r.right -= c->width_;
        break;
      case Align::Client:
        // r is not reduced here, so several Client children cover the same area.
        c->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        break;
      case Align::None:
        break;
    }
  };
  // Top and Bottom come first and so span the full width, with Left and Right fitting between
  // them. Within one kind, the order of controls_ decides who lies nearer the edge.
  for (Align a : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client})
    for (Control* c : controls_)
      if (c->align_ == a && c->visible_) place(c, a);
}

void Control::Realign() {
  // Moving a child can lead back here, and the flag stops that from starting a second layout
  // inside the first. A control being destroyed leaves its children where they are.
  if (inRealign_ || Destroying()) return;
  inRealign_ = true;
  RECT r = ClientRect();
  AlignChildren(r);
  inRealign_ = false;
}

void Control::SetFocus() {
  // Handle makes the window if there is none yet.
  if (HWND h = Handle()) ::SetFocus(h);
}

bool Control::Focused() const { return hwnd_ && GetFocus() == hwnd_; }

bool Control::CanFocus() const { return Showing() && enabled_; }

void Control::Invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Control::Update() {
  if (hwnd_) UpdateWindow(hwnd_);
}

// Changes only the order of the windows, not that of controls_, so a window made again later
// returns to its place in creation order.
void Control::BringToFront() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The conversion needs a window, so Handle creates one if necessary; the same holds for
// ClientToScreen.
POINT Control::ScreenToClient(POINT p) {
  ::ScreenToClient(Handle(), &p);
  return p;
}

POINT Control::ClientToScreen(POINT p) {
  ::ClientToScreen(Handle(), &p);
  return p;
}

}  // namespace zl
