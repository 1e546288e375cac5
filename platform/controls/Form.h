#pragma once
// A top-level window. The main form is owned by the application's hidden window, so it
// gets no taskbar button of its own (the hidden window carries the program's button);
// every other form by the form that owns it, or else by the main form, so that it stays
// above that one, in the topmost band too when that one stays on top.
//
// Show and BringToFront make the form the active window, in front, as a person's click
// on it would; activation puts the focus back on the control that had it, or on the
// first one that takes the focus.
#include <functional>

#include "platform/controls/Control.h"

namespace zl {

enum class FormStyle { Normal, StayOnTop };
enum class BorderStyle { Sizeable, Dialog, Single, None, ToolWindow };
enum class CloseAction { None, Hide, Free, Minimize };
enum ModalResultValue { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

using CloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;
using CloseEvent = std::function<void(Component* Sender, CloseAction& Action)>;
using ShortCutEvent = std::function<void(MSG& Msg, bool& Handled)>;
using MessageHandler = std::function<bool(Message& m)>;  // true: handled

class Form : public Control {
 public:
  explicit Form(Component* owner);
  ~Form() override;

  NotifyEvent OnCreate, OnShow, OnHide, OnDestroy, OnActivate, OnDeactivate;
  CloseQueryEvent OnCloseQuery;
  CloseEvent OnClose;
  ShortCutEvent OnShortCut;

  // Handlers of window messages the form answers itself (tray callback, system command…),
  // tried before the default handling.
  void AddMessageHandler(UINT msg, MessageHandler h);

  FormStyle GetFormStyle() const { return formStyle_; }
  void SetFormStyle(FormStyle s);
  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle b) { borderStyle_ = b; }
  bool Maximize = true, Minimize = true, SystemMenu = true;

  void SetClientSize(int w, int h);
  int ClientWidth() const;
  int ClientHeight() const;

  void Show();
  void Hide();
  void BringToFront();  // in front and active
  void Close();
  int ShowModal();
  int ModalResult = mrNone;
  bool Modal() const { return modal_; }

  Control* ActiveControl() const { return activeControl_; }

  // Runs OnCreate once, after the derived form has built its controls.
  void DoCreate();
  // Runs OnDestroy once; a derived form's destructor calls it first, while its
  // members still exist.
  void DoDestroy();

  // The key pre-check of the message loop: OnShortCut, then nothing else.
  bool IsShortCut(MSG& msg);

  void FocusChanged(Control* c);       // a control of this form got the focus
  void ControlDestroyed(Control* c);   // a control's window went away

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void WndProc(Message& m) override;
  void AfterCreateHandle() override;

 private:
  bool CloseQuery();
  HWND OwnerWindow();
  FormStyle formStyle_ = FormStyle::Normal;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  bool created_ = false, destroyed_ = false, modal_ = false;
  Control* activeControl_ = nullptr;
  std::vector<std::pair<UINT, MessageHandler>> handlers_;
};

}  // namespace zl
