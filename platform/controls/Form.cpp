#include "platform/controls/Form.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Messages.h"

namespace zl {

Form::Form(Component* owner) : Control(owner) {
  Control::SetVisible(false);
  SetColor(GetSysColor(COLOR_BTNFACE));
  FontSpec f;
  SetFont(f);
}

Form::~Form() {
  // Does nothing if a derived destructor has already run it, since destroyed_ is then set.
  DoDestroy();
  BeginDestroy();
}

void Form::AddMessageHandler(UINT msg, MessageHandler h) { handlers_.emplace_back(msg, std::move(h)); }

namespace {

// The first control in creation order, depth first, that takes the focus and stops on
// Tab: where the focus goes in a form that is activated with none of its own.
Control* FirstTabStop(Control* c) {
  for (Control* child : c->Controls()) {
    if (!child->CanFocus()) continue;
    if (HWND h = child->HandleIfAllocated(); h && (GetWindowLongA(h, GWL_STYLE) & WS_TABSTOP)) return child;
    if (Control* inner = FirstTabStop(child)) return inner;
  }
  return nullptr;
}

}  // namespace

HWND Form::OwnerWindow() {
  for (Component* o = Owner(); o; o = o->Owner())
    if (auto* f = dynamic_cast<Form*>(o)) return f->Handle();
  Form* main = App().MainForm();
  if (main && main != this && main->HandleAllocated()) return main->HandleIfAllocated();
  return App().Handle();
}

void Form::CreateParamsFor(CreateParams& p) {
  p.ClassName.clear();
  p.ParentWnd = OwnerWindow();
  p.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  switch (borderStyle_) {
    case BorderStyle::Sizeable: p.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case BorderStyle::Dialog: p.Style |= WS_CAPTION | WS_DLGFRAME; p.ExStyle |= WS_EX_DLGMODALFRAME; break;
    case BorderStyle::Single: p.Style |= WS_CAPTION | WS_BORDER; break;
    case BorderStyle::ToolWindow: p.Style |= WS_CAPTION | WS_THICKFRAME; p.ExStyle |= WS_EX_TOOLWINDOW; break;
    case BorderStyle::None: p.Style |= WS_POPUP; break;
  }
  if (SystemMenu && borderStyle_ != BorderStyle::None) {
    p.Style |= WS_SYSMENU;
    if (borderStyle_ == BorderStyle::Sizeable || borderStyle_ == BorderStyle::Single) {
      if (Minimize) p.Style |= WS_MINIMIZEBOX;
      if (Maximize) p.Style |= WS_MAXIMIZEBOX;
    }
  }
  if (formStyle_ == FormStyle::StayOnTop) p.ExStyle |= WS_EX_TOPMOST;
}

void Form::AfterCreateHandle() {
  // The caption shows the program's icon, as the owner window's class does. Set on the
  // form alone: a class icon on every control's window upsets Wine's X driver.
  static HICON icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  if (icon) SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void Form::SetFormStyle(FormStyle s) {
  if (s == formStyle_) return;
  formStyle_ = s;
  // Without a window yet, the stored style is enough: CreateParamsFor reads it at creation.
  if (HWND h = HandleIfAllocated())
    SetWindowPos(h, s == FormStyle::StayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetClientSize(int w, int h) {
  HWND wnd = Handle();
  RECT wr, cr;
  GetWindowRect(wnd, &wr);
  GetClientRect(wnd, &cr);
  // The frame's thickness is the window size less the client size. With a window 416 wide and a
  // client area of 400, asking for 300 sets a width of 316.
  SetBounds(Left(), Top(), w + (wr.right - wr.left) - cr.right, h + (wr.bottom - wr.top) - cr.bottom);
}

int Form::ClientWidth() const { return ClientRect().right; }
int Form::ClientHeight() const { return ClientRect().bottom; }

void Form::Show() {
  Handle();
  Control::SetVisible(true);
  BringToFront();
}

void Form::BringToFront() {
  HWND h = HandleIfAllocated();
  if (!h) return;
  // Without SWP_NOACTIVATE: the form becomes the active window (SetWindowPos); an owned
  // form lands above its owner, in the topmost band when the owner is there.
  SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(h);
}

void Form::Hide() { Control::SetVisible(false); }

bool Form::CloseQuery() {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void Form::Close() {
  if (modal_) {
    // Only ends the wait: ShowModal sees the result, then asks CloseQuery and OnClose itself, so
    // they aren't run twice.
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(this, action);
  if (action == CloseAction::None) return;
  if (App().MainForm() == this) {
    App().Terminate();
  } else if (action == CloseAction::Hide) {
    Hide();
  } else if (action == CloseAction::Minimize) {
    ShowWindow(Handle(), SW_MINIMIZE);
  } else {
    Hide();
    // Posted rather than deleted here, because Close can be running inside this form's own WndProc
    // on WM_CLOSE.
    PostMessageA(App().Handle(), WM_ZL_RELEASE, 0, reinterpret_cast<LPARAM>(this));
  }
}

int Form::ShowModal() {
  // Disable the other windows of the program while the dialog runs, as a modal
  // dialog box does (the Win32 DialogBox documentation).
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), [](HWND h, LPARAM l) -> BOOL {
    auto* v = reinterpret_cast<std::vector<HWND>*>(l);
    // Windows already disabled are left out, so a dialog opened from another dialog doesn't enable
    // the outer one's disabled windows when it ends.
    if (IsWindowVisible(h) && IsWindowEnabled(h)) v->push_back(h);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&disabled));
  HWND self = Handle();
  disabled.erase(std::remove(disabled.begin(), disabled.end(), self), disabled.end());
  for (HWND h : disabled) EnableWindow(h, FALSE);
  ModalResult = mrNone;
  modal_ = true;
  Show();
  SetForegroundWindow(self);
  while (!App().Terminated()) {
    App().HandleMessage();
    if (ModalResult != mrNone) {
      if (CloseQuery()) {
        CloseAction a = CloseAction::Hide;
        if (OnClose) OnClose(this, a);
        if (a != CloseAction::None) break;
      }
      // The close was refused, so the result is cleared; otherwise the next message would ask
      // again.
      ModalResult = mrNone;
    }
  }
  // Enabled before the dialog hides, so that Windows can activate one of them instead of another
  // program's window. Some may have been destroyed during the loop, hence the IsWindow test.
  for (HWND h : disabled)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  modal_ = false;
  Hide();
  int r = ModalResult;
  return r;
}

void Form::DoCreate() {
  if (created_) return;
  // Set before the event runs, so a nested call can't fire it again.
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void Form::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) {
    // An exception leaving a destructor would end the program, and this runs from one.
    try {
      OnDestroy(this);
    } catch (...) {
      HandleCallbackException();
    }
  }
}

bool Form::IsShortCut(MSG& msg) {
  bool handled = false;
  if (OnShortCut) OnShortCut(msg, handled);
  return handled;
}

void Form::FocusChanged(Control* c) {
  if (c == activeControl_ || c == this) return;
  // Lists a control and its parents, innermost first, stopping short of the form. Moving from an
  // edit to a button in the same panel gives two chains that share the panel, so the edit exits,
  // the button enters and the panel hears nothing.
  auto chain = [this](Control* x) {
    std::vector<Control*> v;
    for (; x && x != this; x = x->Parent()) v.push_back(x);
    return v;
  };
  std::vector<Control*> oldChain = chain(activeControl_), newChain = chain(c);
  activeControl_ = c;
  for (Control* x : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), x) != newChain.end()) break;
    x->DoExit();
  }
  // Walked backwards so that containers are entered before the controls inside them.
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end()) (*it)->DoEnter();
}

void Form::ControlDestroyed(Control* c) {
  // Climbs from the active control, so losing a container's window also clears an active control
  // nested in it.
  for (Control* x = activeControl_; x; x = x->Parent())
    if (x == c) {
      activeControl_ = nullptr;
      break;
    }
}

void Form::WndProc(Message& m) {
  for (auto& [msg, h] : handlers_)
    if (msg == m.Msg && h && h(m)) return;
  switch (m.Msg) {
    case WM_CLOSE:
      Close();
      return;
    case WM_SHOWWINDOW:
      DefaultHandler(m);
      if (m.WParam) {
        if (OnShow) OnShow(this);
      } else if (OnHide) {
        OnHide(this);
      }
      return;
    case WM_ACTIVATE:
      DefaultHandler(m);
      if (LOWORD(m.WParam) != WA_INACTIVE) {
        if (!HIWORD(m.WParam)) {
          Control* c = activeControl_ && activeControl_->HandleAllocated() && activeControl_->CanFocus()
                           ? activeControl_
                           : FirstTabStop(this);
          if (c) ::SetFocus(c->HandleIfAllocated());
        }
        if (OnActivate) OnActivate(this);
      } else if (OnDeactivate) {
        OnDeactivate(this);
      }
      return;
    case WM_SETFOCUS:
      DefaultHandler(m);
      return;
  }
  Control::WndProc(m);
}

}  // namespace zl
