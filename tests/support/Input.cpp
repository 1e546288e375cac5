#include "support/Input.h"

#include <vector>

namespace zltest {

POINT OnScreen(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return client;
}

POINT OnScreen(HWND hwnd, int x, int y) { return OnScreen(hwnd, POINT{x, y}); }

POINT MiddleOf(HWND hwnd, const RECT& client) {
  return OnScreen(hwnd, (client.left + client.right) / 2, (client.top + client.bottom) / 2);
}

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // The arrows, Home, End, Delete and the menu key are extended keys of a real keyboard.
  switch (vk) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END:
    case VK_PRIOR: case VK_NEXT: case VK_INSERT: case VK_DELETE: case VK_APPS:
      in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      break;
    default:
      break;
  }
  return in;
}

INPUT MouseInput(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  return in;
}

void ModKeys(unsigned mods, bool up, std::vector<INPUT>& out) {
  const WORD keys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  for (int i = 0; i < 3; ++i)
    if (mods & (1u << i)) out.push_back(KeyInput(keys[i], up));
}

// A mouse event at a screen point. Absolute coordinates are 0..65535 across the primary
// screen (the SendInput and MOUSEINPUT documentation); round to the pixel's middle so it
// maps back exactly.
INPUT MouseInputAt(DWORD flags, POINT screen) {
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  INPUT in = MouseInput(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  in.mi.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / cx);
  in.mi.dy = static_cast<LONG>((screen.y * 65536LL + 32768) / cy);
  return in;
}

void MoveMouse(POINT screen) {
  Send({MouseInputAt(0, screen)});
  // Let the move reach the window under it before a button goes down there.
  Settle();
}

}  // namespace

bool MovePointerTo(POINT screen) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    MoveMouse(screen);
    int still = 0;
    for (int round = 0; round < 20 && still < 5; ++round) {
      POINT now{};
      GetCursorPos(&now);
      if (now.x != screen.x || now.y != screen.y) break;
      ++still;
      Sleep(10);
    }
    if (still >= 5) return true;
  }
  return false;
}

// The buttons carry the point too: under Wine a press sent with no position of its own
// now and then lands where the pointer was before the move.
void Click(POINT screen, Button button, unsigned mods) {
  MovePointerTo(screen);
  std::vector<INPUT> in;
  ModKeys(mods, false, in);
  in.push_back(MouseInputAt(button == Button::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, screen));
  in.push_back(MouseInputAt(button == Button::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, screen));
  ModKeys(mods, true, in);
  Send(in);
}

void RightClick(POINT screen, unsigned mods) { Click(screen, Button::Right, mods); }

void DoubleClick(POINT screen) {
  MovePointerTo(screen);
  Send({MouseInputAt(MOUSEEVENTF_LEFTDOWN, screen), MouseInputAt(MOUSEEVENTF_LEFTUP, screen),
        MouseInputAt(MOUSEEVENTF_LEFTDOWN, screen), MouseInputAt(MOUSEEVENTF_LEFTUP, screen)});
}


void PressKey(WORD vk, unsigned mods) {
  std::vector<INPUT> in;
  ModKeys(mods, false, in);
  in.push_back(KeyInput(vk, false));
  in.push_back(KeyInput(vk, true));
  ModKeys(mods, true, in);
  Send(in);
}

void TypeAscii(const std::string& text) {
  for (char ch : text) {
    const SHORT scan = VkKeyScanA(ch);
    if (scan == -1) continue;
    unsigned mods = 0;
    if (scan & 0x100) mods |= kShift;
    if (scan & 0x200) mods |= kCtrl;
    if (scan & 0x400) mods |= kAlt;
    PressKey(static_cast<WORD>(scan & 0xFF), mods);
  }
}

namespace {

std::function<void()> g_pump;

void PumpOnce() {
  if (g_pump) {
    g_pump();
    return;
  }
  MSG msg;
  for (int i = 0; i < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace

PumpThrough::PumpThrough(std::function<void()> pumpOnce) : previous_(std::move(g_pump)) {
  g_pump = std::move(pumpOnce);
}

PumpThrough::~PumpThrough() { g_pump = std::move(previous_); }

void Settle() {
  // Input reaches this thread's queue through the server a moment after SendInput
  // returns: wait for a few quiet rounds in a row, not for the first empty queue.
  int quiet = 0;
  for (int round = 0; round < 200 && quiet < 5; ++round) {
    const bool had = GetQueueStatus(QS_ALLINPUT) != 0;
    PumpOnce();
    quiet = had ? 0 : quiet + 1;
    Sleep(10);
  }
}

bool PumpUntil(const std::function<bool()>& ready, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    PumpOnce();
    if (ready()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(10);
  }
}

bool BringToFrontForInput(HWND hwnd) {
  HWND top = GetAncestor(hwnd, GA_ROOT);
  if (!top) return false;
  SetForegroundWindow(top);
  SetActiveWindow(top);
  return PumpUntil([&] { return GetForegroundWindow() == top && GetActiveWindow() == top; }, 3000);
}

namespace {

struct FindMenu {
  DWORD thread;
  HWND found = nullptr;
};

BOOL CALLBACK FindMenuWindow(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<FindMenu*>(lp);
  char cls[16] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (std::string(cls) == "#32768" && IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == f->thread) {
    f->found = w;
    return FALSE;
  }
  return TRUE;
}

WhenMenuOpens* g_watch = nullptr;

}  // namespace

HWND OpenMenuWindow() {
  FindMenu f{GetCurrentThreadId()};
  EnumWindows(FindMenuWindow, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

HMENU OpenMenu() {
  HWND w = OpenMenuWindow();
  return w ? reinterpret_cast<HMENU>(SendMessageA(w, MN_GETHMENU, 0, 0)) : nullptr;
}

WhenMenuOpens::WhenMenuOpens(std::function<void(HMENU)> inside, DWORD timeoutMs)
    : inside_(std::move(inside)), deadline_(GetTickCount64() + timeoutMs) {
  g_watch = this;
  // A thread timer: the menu's own loop dispatches it too.
  timer_ = SetTimer(nullptr, 0, 30, Tick);
}

WhenMenuOpens::~WhenMenuOpens() {
  if (timer_) KillTimer(nullptr, timer_);
  if (g_watch == this) g_watch = nullptr;
}

namespace {
std::string g_menuPick;  // the item ClickMenuItem was last asked to click in the open menu
bool ClickOpenMenuItem(const std::string& text);
}  // namespace

void CALLBACK WhenMenuOpens::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  WhenMenuOpens* w = g_watch;
  if (!w || w->timer_ != id) {
    KillTimer(nullptr, id);
    return;
  }
  HMENU menu = OpenMenu();
  const ULONGLONG now = GetTickCount64();
  if (w->ran_) {
    // After `inside`: the menu closes by itself, or its pick went astray.
    if (!menu) {
      KillTimer(nullptr, id);
      w->timer_ = 0;
    } else if (now - w->ranAt_ >= 2000) {
      KillTimer(nullptr, id);
      w->timer_ = 0;
      EndMenu();
    } else if (!g_menuPick.empty() && now - w->clickedAt_ >= 500) {
      w->clickedAt_ = now;
      ClickOpenMenuItem(g_menuPick);
    }
    return;
  }
  if (!menu) {
    if (now >= w->deadline_) {
      w->expired_ = true;
      KillTimer(nullptr, id);
      w->timer_ = 0;
    }
    return;
  }
  w->ran_ = true;
  w->ranAt_ = w->clickedAt_ = now;
  g_menuPick.clear();
  w->inside_(menu);
}

std::string MenuItemText(HMENU menu, int pos) {
  char text[256] = {};
  GetMenuStringA(menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
  return text;
}

int MenuItemPos(HMENU menu, const std::string& text) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (MenuItemText(menu, i) == text) return i;
  return -1;
}

namespace {

bool ClickOpenMenuItem(const std::string& text) {
  HWND w = OpenMenuWindow();
  HMENU menu = OpenMenu();
  if (!w || !menu) return false;
  const int pos = MenuItemPos(menu, text);
  RECT r;
  if (pos < 0 || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(pos), &r)) return false;
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // Inside the menu's own loop: that loop reads the input, so nothing is pumped here.
  Send({MouseInputAt(0, p), MouseInputAt(MOUSEEVENTF_LEFTDOWN, p), MouseInputAt(MOUSEEVENTF_LEFTUP, p)});
  return true;
}

}  // namespace

bool ClickMenuItem(const std::string& text) {
  if (!ClickOpenMenuItem(text)) return false;
  g_menuPick = text;  // clicked again by the watch if the menu stays open
  return true;
}

}  // namespace zltest
