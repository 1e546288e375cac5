#pragma once
// The application object: title, the hidden window that carries the taskbar button and
// owns every form, the main form, the message loop and its exception event.
#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Component.h"

namespace zl {

class Form;

using ExceptionEvent = std::function<void(Component* Sender, const std::exception* E)>;

class Application : public Component {
 public:
  Application();
  ~Application() override;

  void Initialize();
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t);
  HWND Handle();  // the hidden owner window

  template <class F>
  F* CreateForm() {
    F* f = new F(this);
    AddForm(f);
    return f;
  }
  void AddForm(Form* f);  // the first one added becomes the main form
  Form* MainForm() const { return mainForm_; }
  bool ShowMainForm = true;

  void Run();               // until Terminate (or WM_QUIT)
  void ProcessMessages();   // handle what is queued now, then return
  bool HandleMessage();     // one message, waiting for it when none is queued
  void Terminate();
  bool Terminated() const { return terminated_; }

  ExceptionEvent OnException;
  // Hands `e` to OnException; with no handler assigned the failure is dropped.
  void HandleException(const std::exception* e);

  // Frees every form (last created first) while the application still exists.
  void DestroyForms();

 private:
  bool ProcessMessage(MSG& msg);
  std::string title_;
  HWND hwnd_ = nullptr;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
};

Application& App();  // the one application object of the process

}  // namespace zl
