#pragma once
// Makes one control accept files and folders dragged from the shell. The component
// takes the control's messages over (its WindowProc), registers the control's window
// with the shell, turns every WM_DROPFILES into one OnDropFiles event and passes every
// other message on. It follows the control's window through re-creation and lets go of
// the control when the control is freed.
#include <windows.h>
#include <shellapi.h>

#include <functional>

#include "platform/controls/Component.h"
#include "platform/controls/Control.h"
#include "platform/base/Persistent.h"
#include "platform/base/StringList.h"

// What one drop delivered.
class TDropFilesInfo : public zl::Persistent {
 public:
  zl::Control* DropControl = nullptr;  // the target at the moment of the drop (not owned)
  double DropTime = 0;                 // local time, days since 1899-12-30
  POINT DropPoint{0, 0};               // client coordinates of the window that got the drop
  zl::StringList Files;                // every dropped path, in the shell's order

  // Copies another drop's record (this object keeps its own list); anything else,
  // nullptr included, is refused with zl::ConvertError.
  void Assign(const zl::Persistent* source) override;
};

// Sender is the TDropFilesTarget. Info lives only for the call: copy what you keep.
using TDropFilesEvent = std::function<void(zl::Component* Sender, TDropFilesInfo& Info)>;

class TDropFilesTarget : public zl::Component {
 public:
  explicit TDropFilesTarget(zl::Component* owner);
  ~TDropFilesTarget() override;

  zl::Control* TargetControl() const { return targetControl_; }
  void SetTargetControl(zl::Control* value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  TDropFilesEvent OnDropFiles;

  void Notification(zl::Component* c, zl::Operation op) override;

  bool Hooked() const { return static_cast<bool>(savedWindowProc_); }
  HWND TargetHandle() const { return targetHandle_; }  // the window registered with the shell

 private:
  void HookTargetControl();
  void UnhookTargetControl();
  void TargetWindowProc(zl::Message& m);
  void DoDropFiles(HDROP drop);

  zl::Control* targetControl_ = nullptr;
  bool enabled_ = true;
  HWND targetHandle_ = nullptr;
  zl::WndMethod savedWindowProc_;  // empty: not hooked
};
