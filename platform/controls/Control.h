#pragma once
// The base of every window of the program. A Control owns its window; the window finds
// its Control again through a window property. Every message goes through the
// replaceable WindowProc (so a component can take a control's messages over), then the
// virtual WndProc, which cracks the few messages we care about into events and passes
// the rest to the window's original procedure. Notifications a child sends its parent
// (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM, WM_CTLCOLOR*, scroll messages) are reflected to
// that child first; only when it declines does the parent handle them.
#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Component.h"

namespace zl {

constexpr COLORREF clDefault = 0xFF000000;  // "take the parent's" / "the system's"

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class MouseButton { Left, Right, Middle };

// Shift state as in key and mouse events: bit set of these.
enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using ShiftState = unsigned;
ShiftState KeyShiftState();                 // from GetKeyState, now
ShiftState MouseShiftState(WPARAM wParam);  // from a mouse message's key flags

struct FontSpec {
  std::string Name = "宋体";
  int Height = 13;  // character height in pixels (negative LOGFONT height)
  int Charset = GB2312_CHARSET;
  COLORREF Color = RGB(0, 0, 0);
  bool Bold = false;
  bool Underline = false;
  bool operator==(const FontSpec&) const = default;
};
HFONT GetFontHandle(const FontSpec& f);  // cached for the run; never free the result
HBRUSH GetSolidBrush(COLORREF c);         // cached for the run; never free the result

struct Message {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result = 0;
};
using WndMethod = std::function<void(Message&)>;

using NotifyEvent = std::function<void(Component* Sender)>;
using KeyEvent = std::function<void(Component* Sender, WORD& Key, ShiftState Shift)>;
using MouseEvent = std::function<void(Component* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using MouseMoveEvent = std::function<void(Component* Sender, ShiftState Shift, int X, int Y)>;

class PopupMenu;
class Form;

class Control : public Component {
 public:
  explicit Control(Component* owner);
  ~Control() override;

  static Control* FromHandle(HWND h);  // nullptr for windows that are not ours

  // Parent and children (children are the controls placed on this one).
  Control* Parent() const { return parent_; }
  void SetParent(Control* p);
  const std::vector<Control*>& Controls() const { return controls_; }
  Form* ParentForm() const;

  // Bounds, relative to the parent's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int l, int t, int w, int h);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }
  virtual RECT ClientRect() const;  // in client coordinates of this control
  Align GetAlign() const { return align_; }
  void SetAlign(Align a);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;  // visible, and every parent too
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);

  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(const std::string& s);
  std::string& Hint() { return hint_; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h);
  bool ShowHint() const;  // its own setting, or its parent's when ParentShowHint
  void SetShowHint(bool v);
  bool ParentShowHint = true;

  const FontSpec& Font() const;  // its own, or the parent's when ParentFont
  void SetFont(const FontSpec& f);
  bool ParentFont() const { return parentFont_; }
  COLORREF Color() const;  // its own, or the parent's when ParentColor / clDefault
  void SetColor(COLORREF c);
  bool ParentColor = false;

  PopupMenu* Popup = nullptr;  // the control's context menu

  NotifyEvent OnClick, OnDblClick, OnEnter, OnExit, OnResize;
  KeyEvent OnKeyDown;
  MouseEvent OnMouseDown, OnMouseUp;
  MouseMoveEvent OnMouseMove;

  // The window.
  HWND Handle();                     // creates it (and the parents') when needed
  HWND HandleIfAllocated() const { return hwnd_; }
  bool HandleAllocated() const { return hwnd_ != nullptr; }
  void HandleNeeded() { Handle(); }
  void DestroyHandle();
  void RecreateWnd();
  LRESULT Perform(UINT msg, WPARAM w = 0, LPARAM l = 0);

  WndMethod WindowProc;                // every message passes here first; default: WndProc
  virtual void WndProc(Message& m);
  void DefaultHandler(Message& m);     // the window's original procedure

  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  void Invalidate();
  void Update();
  void BringToFront();
  POINT ScreenToClient(POINT p);
  POINT ClientToScreen(POINT p);

  // Lays out the docked children (top, bottom, left, right, then the filling one).
  void Realign();

 protected:
  struct CreateParams {
    std::string ClassName;  // empty: our own plain window class
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD ExStyle = 0;
    HWND ParentWnd = nullptr;
    HMENU Id = nullptr;
  };
  virtual void CreateParamsFor(CreateParams& p);
  virtual void CreateWnd();
  virtual void AfterCreateHandle() {}  // push the control's state into its new window
  virtual void BeforeDestroyHandle() {}  // read back state that lives in the window
  // A notification this control sent its parent, handed back to it. Return true when
  // handled (m.Result is then the answer).
  virtual bool HandleNotify(Message& m) { return false; }
  // WM_CTLCOLOR* for this control: the brush to paint with (and text colours set).
  virtual HBRUSH CtlColor(HDC dc);
  virtual void PaintBackground(HDC dc);  // our own windows: fill with Color()
  virtual void Paint(HDC dc) {}           // our own windows: WM_PAINT
  // Where the context menu asked for from the keyboard (Shift+F10, the menu key) opens,
  // on the screen: the control's top-left corner.
  virtual POINT KeyboardMenuPoint() { return ClientToScreen(POINT{0, 0}); }
  // A focus change inside the form: the form calls these on the controls left and entered.
  virtual void DoEnter() { if (OnEnter) OnEnter(this); }
  virtual void DoExit() { if (OnExit) OnExit(this); }
  friend class Form;
  virtual void AlignChildren(RECT& r);

  void ApplyFont();
  void UpdateBoundsFromWindow();
  bool HasOwnClass() const { return ownClass_; }
  void FireClick() { if (OnClick) OnClick(this); }

  HWND hwnd_ = nullptr;
  WNDPROC oldProc_ = nullptr;

 private:
  friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND h, bool ownClass);
  void Detach();
  // The messages WndProc handles itself; true when done, false to pass the message
  // on to the window's own procedure.
  bool WMEraseBkgnd(Message& m);
  bool WMPrintClient(Message& m);
  bool WMPaint(Message& m);
  bool WMSize(Message& m);
  bool WMMove(Message& m);
  bool WMKeyDown(Message& m);  // and WM_SYSKEYDOWN
  bool WMSetFocus(Message& m);
  bool WMContextMenu(Message& m);
  bool WMMouse(Message& m);    // buttons and moves: the window's own handling, then the events
  void DispatchMouse(Message& m);
  bool ReflectToChild(Message& m);
  void UpdateChildVisibility();

  Control* parent_ = nullptr;
  std::vector<Control*> controls_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Align align_ = Align::None;
  bool visible_ = true, enabled_ = true;
  std::string caption_, hint_;
  bool showHint_ = false, ownShowHint_ = false;
  FontSpec font_;
  bool parentFont_ = true;
  COLORREF color_ = clDefault;
  bool ownClass_ = false;
  bool inRealign_ = false;
  bool settingBounds_ = false;
};

// How a popup menu answers whether a key message is one of its items' shortcuts; the
// menu code installs it. The message loop asks the focused control's menus, then its
// parents', then the form, before the control sees the key.
using PopupShortCutFn = bool (*)(PopupMenu* menu, MSG& msg);
void SetPopupShortCutHandler(PopupShortCutFn fn);
bool IsMenuKey(Control* c, MSG& msg);
// How a control's context menu (Popup) is shown on WM_CONTEXTMENU, at a screen point;
// the menu code installs it.
using PopupShowFn = void (*)(PopupMenu* menu, Control* c, POINT screen);
void SetPopupShowHandler(PopupShowFn fn);

// Told when a control's window has been made and when its Hint or ShowHint changes;
// the form's tooltips install it to keep their tools in step.
using HintChangedFn = void (*)(Control* c);
void SetHintChangedHandler(HintChangedFn fn);
// Told of every mouse message that reaches one of our controls, before the control
// sees it; the form's tooltips install it to pass the messages on to their window.
using MouseRelayFn = void (*)(Control* c, const Message& m);
void SetMouseRelayHandler(MouseRelayFn fn);

// Our own plain window class (a panel-like container painting its Color()).
const char* PlainWindowClass();

// Catches whatever a handler throws, at the boundary of a window procedure or a
// callback, and hands it to the application's exception event (dropped when there is
// none, or when the event throws in its turn).
void HandleCallbackException();
// Who hears about it (the application object sets this): the exception, or nullptr
// for one that is not a std::exception.
void SetCallbackExceptionHandler(std::function<void(const std::exception*)> h);

}  // namespace zl
