#include "foundations/DropFilesTarget.h"

#include <oleauto.h>
#include <shellapi.h>

#include <vector>

namespace {

double NowAsDateTime() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  double t = 0;
  SystemTimeToVariantTime(&st, &t);  // whole seconds; the drop time needs no more
  return t;
}

}  // namespace

void TDropFilesInfo::Assign(const zl::Persistent* source) {
  if (auto* other = dynamic_cast<const TDropFilesInfo*>(source)) {
    DropControl = other->DropControl;
    DropTime = other->DropTime;
    DropPoint = other->DropPoint;
    Files.Lines() = other->Files.Lines();
    return;
  }
  zl::Persistent::Assign(source);
}

TDropFilesTarget::TDropFilesTarget(zl::Component* owner) : zl::Component(owner) {}

TDropFilesTarget::~TDropFilesTarget() { SetTargetControl(nullptr); }

void TDropFilesTarget::SetTargetControl(zl::Control* value) {
  if (value == targetControl_) return;
  UnhookTargetControl();
  if (targetControl_) targetControl_->RemoveFreeNotification(this);
  targetControl_ = value;
  if (value) value->FreeNotification(this);
  HookTargetControl();
}

void TDropFilesTarget::SetEnabled(bool value) {
  if (value == enabled_) return;
  UnhookTargetControl();
  enabled_ = value;
  HookTargetControl();
}

void TDropFilesTarget::Notification(zl::Component* c, zl::Operation op) {
  zl::Component::Notification(c, op);
  if (op == zl::Operation::Remove && c == targetControl_) SetTargetControl(nullptr);
}

void TDropFilesTarget::HookTargetControl() {
  if (Destroying() || Designing()) return;
  if (!targetControl_ || !enabled_) return;
  if (targetControl_->Destroying() || targetControl_->Designing()) return;
  savedWindowProc_ = targetControl_->WindowProc;
  targetControl_->WindowProc = [this](zl::Message& m) { TargetWindowProc(m); };
  targetControl_->HandleNeeded();
  targetHandle_ = targetControl_->HandleIfAllocated();
  if (targetHandle_) DragAcceptFiles(targetHandle_, TRUE);
}

void TDropFilesTarget::UnhookTargetControl() {
  if (targetHandle_) {
    DragAcceptFiles(targetHandle_, FALSE);  // a window that is gone: no effect
    targetHandle_ = nullptr;
  }
  if (!savedWindowProc_) return;
  if (targetControl_) targetControl_->WindowProc = std::move(savedWindowProc_);
  savedWindowProc_ = nullptr;
}

void TDropFilesTarget::TargetWindowProc(zl::Message& m) {
  if (m.Msg == WM_DROPFILES) {
    // The drop handle is ours to release, whatever the handler does; the message
    // stops here and never reaches the control.
    auto drop = reinterpret_cast<HDROP>(m.WParam);
    m.Result = 0;
    try {
      if (OnDropFiles) DoDropFiles(drop);
    } catch (...) {
      DragFinish(drop);
      throw;
    }
    DragFinish(drop);
    return;
  }
  if (m.Msg == WM_DESTROY && targetHandle_) DragAcceptFiles(targetHandle_, FALSE);
  // A copy: the control's handler may unhook us (and so drop the saved one) meanwhile.
  zl::WndMethod saved = savedWindowProc_;
  if (saved) saved(m);
  if (!savedWindowProc_ || !targetControl_) return;  // let go of while handling it
  // Stock controls are taken over only after their creation, so WM_CREATE is not
  // seen there: the old window's last message clears the handle instead, and the
  // first message of the new window registers it, even at the same handle value.
  if (m.Msg == WM_CREATE || m.Msg == WM_NCDESTROY) targetHandle_ = nullptr;
  HWND h = targetControl_->HandleIfAllocated();
  if (m.Msg != WM_NCDESTROY && h && h != targetHandle_) {
    targetHandle_ = h;
    DragAcceptFiles(h, TRUE);
  }
}

void TDropFilesTarget::DoDropFiles(HDROP drop) {
  TDropFilesInfo info;
  info.DropTime = NowAsDateTime();
  info.DropControl = targetControl_;
  DragQueryPoint(drop, &info.DropPoint);
  UINT n = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < n; ++i) {
    UINT len = DragQueryFileA(drop, i, nullptr, 0);
    std::vector<char> buf(static_cast<size_t>(len) + 1, '\0');
    DragQueryFileA(drop, i, buf.data(), len + 1);
    info.Files.Add(std::string(buf.data()));
  }
  OnDropFiles(this, info);
}
