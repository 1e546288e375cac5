/*
 * Runs the message loop and owns the forms, through one process-wide object and a hidden window
 * that stands behind the taskbar button. Messages are taken one at a time: a key press is first
 * offered to the menus around the control it is meant for, and whatever they leave goes on to the
 * window procedures. Exceptions caught in callbacks end in HandleException, which the constructor
 * registers as the handler. Terminate only posts WM_QUIT; terminated_ is set when that message is
 * taken, and Run stops then.
 */
#include "platform/controls/Application.h"

#include <algorithm>

#include "platform/base/DropFailure.h"
#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/controls/Messages.h"
#include "platform/controls/Seams.h"

namespace zl {

namespace {

// An exception must not unwind through the system code that calls this procedure, so it is
// reported here and the message answers 0.
LRESULT CALLBACK AppWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  try {
    switch (msg) {
      case WM_CLOSE:
        if (Form* f = App().MainForm()) f->Close();
        return 0;
      case WM_ZL_RELEASE:
        // LPARAM is the form itself; the sender must not use it once this message has been
        // handled.
        delete reinterpret_cast<Form*>(l);
        return 0;
      case WM_QUERYENDSESSION:
        return TRUE;
      case WM_SYSCOMMAND:
        // The taskbar button's restore and minimise act on the main form.
        if (Form* f = App().MainForm(); f && f->HandleAllocated()) {
          // Windows uses the low four bits of the command internally, so they are masked off
          // before the comparison.
          UINT cmd = static_cast<UINT>(w & 0xFFF0);
          if (cmd == SC_RESTORE || cmd == SC_MINIMIZE)
            return SendMessageA(f->HandleIfAllocated(), WM_SYSCOMMAND, w, l);
        }
        break;
    }
  } catch (...) {
    HandleCallbackException();
    return 0;
  }
  return DefWindowProcA(h, msg, w, l);
}

}  // namespace

Application& App() {
  static Application* app = new Application();  // lives to the end of the process
  return *app;
}

Application::Application() {
  SetCallbackExceptionHandler([this](const std::exception* e) { HandleException(e); });
}

Application::~Application() {
  DestroyForms();
  if (hwnd_) DestroyWindow(hwnd_);
}

void Application::Initialize() { Handle(); }

void Application::SetTitle(const std::string& t) {
  title_ = t;
  SetApplicationTitle(t);
  if (hwnd_) SetWindowTextA(hwnd_, t.c_str());
}

HWND Application::Handle() {
  if (!hwnd_) {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.lpfnWndProc = AppWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
    wc.lpszClassName = "ZlApplication";
    RegisterClassExA(&wc);
    // A zero-sized popup in the middle of the screen: it is never seen, only its
    // taskbar button is.
    hwnd_ = CreateWindowExA(0, "ZlApplication", title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                            nullptr, nullptr, wc.hInstance, nullptr);
  }
  return hwnd_;
}

void Application::AddForm(Form* f) {
  // Set before DoCreate, so that code run while the form is created already finds it through
  // MainForm().
  if (!mainForm_) mainForm_ = f;
  f->DoCreate();
  // The launchers and message boxes are owned by the main window.
  if (f == mainForm_) SetMainWindowHandle(f->Handle());
}

void Application::Run() {
  if (mainForm_ && ShowMainForm) {
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    mainForm_->Show();
  }
  while (!terminated_) HandleMessage();
}

bool Application::ProcessMessage(MSG& msg) {
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;  // kept: whoever loops next sees it
    return true;
  }
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    Control* c = nullptr;
    // The key may be aimed at a window that has no control of its own; the nearest ancestor with
    // one is asked instead.
    for (HWND h = msg.hwnd; h && !c; h = GetParent(h)) c = Control::FromHandle(h);
    bool handled = false;
    try {
      handled = c && IsMenuKey(c, msg);
    } catch (...) {
      HandleCallbackException();
      // A menu command that failed still used up the key, so it is not dispatched as well.
      handled = true;
    }
    if (handled) return true;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

bool Application::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg)) {
    // Once WM_QUIT has been taken no further message need come, and waiting could block for good.
    if (terminated_) return false;
    WaitMessage();
  }
  return true;
}

void Application::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
  }
}

void Application::Terminate() { PostQuitMessage(0); }

void Application::HandleException(const std::exception* e) {
  if (OnException) {
    OnException(this, e);
    return;
  }
  OutputDebugStringA(e ? e->what() : "unknown exception");
  DropFailure("Application::HandleException");
}

void Application::DestroyForms() {
  // Forms are owned components of the application: free them last-created first.
  while (!Components().empty()) {
    Component* c = Components().back();
    // The destructor takes the component out of the list, which is what ends the loop.
    delete c;
  }
  mainForm_ = nullptr;
}

}  // namespace zl
