/*
 * Runs all timers through one hidden message-only window and a map from timer id to object. Every
 * setter that changes something ends in Update, which stops the running timer and starts a new one
 * if the conditions hold, so the interval begins again.
 */
#include "platform/controls/Timer.h"

#include <map>

namespace zl {

namespace {

std::map<UINT_PTR, Timer*>& Timers() {
  static std::map<UINT_PTR, Timer*> m;
  return m;
}

LRESULT CALLBACK TimerWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_TIMER) {
    auto it = Timers().find(w);
    if (it != Timers().end()) {
      try {
        it->second->Fire();
      } catch (...) {
        // An exception must not unwind through the system's call into this window procedure.
        HandleCallbackException();
      }
    }
    return 0;
  }
  return DefWindowProcA(h, msg, w, l);
}

HWND TimerWindow() {
  static HWND wnd = [] {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.lpfnWndProc = TimerWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZlTimerWindow";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "ZlTimerWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }();
  return wnd;
}

UINT_PTR g_nextId = 1;

}  // namespace

Timer::Timer(Component* owner) : Component(owner) {}

Timer::~Timer() {
  enabled_ = false;
  Update();
}

void Timer::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Update();
}

void Timer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Update();
}

void Timer::SetOnTimer(NotifyEvent e) {
  onTimer_ = std::move(e);
  Update();
}

void Timer::Update() {
  if (id_) {
    KillTimer(TimerWindow(), id_);
    Timers().erase(id_);
    id_ = 0;
  }
  if (enabled_ && interval_ != 0 && onTimer_ && !Destroying()) {
    // Ids are not reused: KillTimer leaves a WM_TIMER already queued, and its old id then finds no
    // entry.
    UINT_PTR id = g_nextId++;
    if (SetTimer(TimerWindow(), id, interval_, nullptr)) {
      id_ = id;
      Timers()[id] = this;
    }
  }
}

void Timer::Fire() {
  if (onTimer_) onTimer_(this);
}

}  // namespace zl
