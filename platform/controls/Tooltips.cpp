/*
 * Gives each form one tooltip window and registers its controls there as tools. A hint change
 * arrives at HintChanged, which finds or creates the form's Tooltips and lets Update add, change
 * or remove the tool. Mouse messages come through RelayMouse, which passes them on so that the
 * tooltip control can time its display. Both handlers are installed during static initialisation.
 */
#include "platform/controls/Tooltips.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "platform/controls/CommonControls.h"
#include "platform/controls/Form.h"

namespace zl {

namespace {

std::vector<Tooltips*>& All() {
  static std::vector<Tooltips*> v;
  return v;
}

void HintChanged(Control* c) {
  Form* f = c->ParentForm();
  if (!f || f->Destroying()) return;
  // Nothing is created for a control whose hint is off, but an existing Tooltips is still told, so
  // that it can drop the tool.
  if (Tooltips* t = Tooltips::Of(*f, c->ShowHint())) t->Update(c);
}

// The v2 size: comctl32 before version 6 refuses the larger record. No TTF_SUBCLASS:
// the tooltip control would subclass every tool through SetWindowSubclass, whose
// procedure reads a window property for each message, which under Wine is a round trip
// to the server; we hand it the mouse messages ourselves (TTM_RELAYEVENT).
TTTOOLINFOA ToolFor(HWND owner, HWND control) {
  TTTOOLINFOA ti{};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  ti.uFlags = TTF_IDISHWND;
  ti.hwnd = owner;
  ti.uId = reinterpret_cast<UINT_PTR>(control);
  return ti;
}

void RelayMouse(Control* c, const Message& m) {
  if (!c->ShowHint()) return;
  Form* f = c->ParentForm();
  if (!f || f == c) return;
  for (Tooltips* t : All())
    if (t->Owner() == f && t->Handle()) {
      const DWORD pos = GetMessagePos();
      MSG msg{c->HandleIfAllocated(), m.Msg, m.WParam, m.LParam, static_cast<DWORD>(GetMessageTime()),
              POINT{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))}};
      SendMessageA(t->Handle(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
      return;
    }
}

struct Installer {
  Installer() {
    SetHintChangedHandler(HintChanged);
    SetMouseRelayHandler(RelayMouse);
  }
} g_installer;

}  // namespace

Tooltips::Tooltips(Form& form) : Component(&form), form_(form) { All().push_back(this); }

Tooltips::~Tooltips() {
  All().erase(std::remove(All().begin(), All().end(), this), All().end());
  // The form's window owns the tooltip window and takes it along when destroyed, so the handle may
  // be dead already.
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

Tooltips* Tooltips::Of(Form& form, bool create) {
  for (Component* c : form.Components())
    if (auto* t = dynamic_cast<Tooltips*>(c)) return t;
  if (!create) return nullptr;
  return new Tooltips(form);
}

bool Tooltips::EnsureWindow() {
  // For the same reason a stored handle is checked, and a new window made if the old one has gone.
  if (hwnd_ && IsWindow(hwnd_)) return true;
  HWND owner = form_.HandleIfAllocated();
  // Without a form window there is no owner yet, and the caller has to try again later.
  if (!owner) return false;
  EnsureCommonControls();
  hwnd_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleA(nullptr),
                          nullptr);
  return hwnd_ != nullptr;
}

bool Tooltips::HasTool(Control* c) const {
  if (!hwnd_ || !c->HandleAllocated()) return false;
  TTTOOLINFOA ti = ToolFor(form_.HandleIfAllocated(), c->HandleIfAllocated());
  return SendMessageA(hwnd_, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
}

std::string Tooltips::ToolText(Control* c) const {
  if (!HasTool(c)) return "";
  char buf[1024] = "";
  TTTOOLINFOA ti = ToolFor(form_.HandleIfAllocated(), c->HandleIfAllocated());
  ti.lpszText = buf;
  SendMessageA(hwnd_, TTM_GETTEXTA, sizeof(buf), reinterpret_cast<LPARAM>(&ti));
  return buf;
}

// Brings the tools of c and everything below it in line with their hints. The form itself gets no
// tool, but its children are still visited.
void Tooltips::Update(Control* c) {
  if (c->HandleAllocated() && c != &form_) {
    bool want = c->ShowHint();
    if (want && !EnsureWindow()) return;
    if (hwnd_) {
      bool has = HasTool(c);
      TTTOOLINFOA ti = ToolFor(form_.HandleIfAllocated(), c->HandleIfAllocated());
      std::string text = c->Hint();
      // The string outlives the SendMessage calls below, which is as long as the pointer is
      // needed.
      ti.lpszText = text.data();
      if (want && !has) SendMessageA(hwnd_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
      else if (want) SendMessageA(hwnd_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
      else if (has) SendMessageA(hwnd_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    }
  }
  for (Control* child : c->Controls()) Update(child);
}

void Tooltips::CancelHint() {
  // Hides a tip on display in any form; the tools stay registered.
  for (Tooltips* t : All())
    if (t->hwnd_) SendMessageA(t->hwnd_, TTM_POP, 0, 0);
}

}  // namespace zl
