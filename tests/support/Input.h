// Input as a person gives it: SendInput on the test desktop, so a click or a key takes
// the whole path a real one takes (the X server's desktop, hit testing, capture, focus,
// the control's own handling, the message loop's pre-translation). A test that calls a
// handler or posts a message skips exactly the parts that break.
//
// Every function waits only by polling with a bound; nothing asserts on time.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace zltest {

// The screen point of a point of `hwnd`'s client area.
POINT OnScreen(HWND hwnd, POINT client);
POINT OnScreen(HWND hwnd, int x, int y);
// The screen point at the middle of a rectangle of `hwnd`'s client area.
POINT MiddleOf(HWND hwnd, const RECT& client);

// Modifier keys held around a click or a key press.
enum Mods : unsigned { kNoMods = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// Moves the pointer to `screen` and waits until the desktop reports it there for a few
// rounds in a row, moving it again when it is not (under Wine the X server's report of
// an earlier position can arrive after the move and put the pointer back); whether it
// got there. Before a click that must land on one exact pixel.
bool MovePointerTo(POINT screen);
enum class Button { Left, Right };
// Moves the pointer to `screen`, then presses and releases the button there.
void Click(POINT screen, Button button = Button::Left, unsigned mods = kNoMods);
void RightClick(POINT screen, unsigned mods = kNoMods);
void DoubleClick(POINT screen);

// Presses and releases a virtual key, with modifiers held around it.
void PressKey(WORD vk, unsigned mods = kNoMods);
// Types printable ASCII text key by key (letters, digits, blank, and what VkKeyScanA maps).
void TypeAscii(const std::string& text);

// Runs this thread's message loop until the input sent so far has reached its windows and
// been handled: until the thread's queue holds no input for a few rounds in a row
// (bounded, about 2 s at most).
void Settle();

// Runs this thread's message loop until `ready` holds or `timeoutMs` passed; whether it held.
bool PumpUntil(const std::function<bool()>& ready, DWORD timeoutMs = 5000);

// While one lives, Settle, PumpUntil and MovePointerTo hand each round of this thread's
// messages to `pumpOnce` (a program's own loop, which pre-translates keys for menus and
// shortcuts) instead of a bare PeekMessage / DispatchMessage loop. They nest.
class PumpThrough {
 public:
  explicit PumpThrough(std::function<void()> pumpOnce);
  ~PumpThrough();
  PumpThrough(const PumpThrough&) = delete;
  PumpThrough& operator=(const PumpThrough&) = delete;

 private:
  std::function<void()> previous_;
};

// Makes `hwnd`'s top-level window the foreground window with the keyboard focus, as a
// person's click on its caption would, and waits until the desktop says so.
bool BringToFrontForInput(HWND hwnd);

// The popup menu of this thread that is open now (its menu window, class "#32768"), or
// null. TrackPopupMenu runs its own loop: call this from inside it (see WhenMenuOpens).
HWND OpenMenuWindow();
HMENU OpenMenu();  // the menu that window shows (MN_GETHMENU), or null

// Runs `inside` once from within the next popup menu loop this thread enters, as soon as
// its menu window is on screen; `inside` may read the menu and give input to it (a click
// on an item through ClickMenuItem, Escape to close it). The watch ends, without running
// `inside`, after `timeoutMs`. Keep the object alive while the menu may open.
// A menu loop never returns while its menu is open, so a pick that went astray would
// hold the test for good: the watch clicks the item again while the menu stays open, and
// closes the menu (EndMenu) when it is still open after two seconds.
class WhenMenuOpens {
 public:
  explicit WhenMenuOpens(std::function<void(HMENU)> inside, DWORD timeoutMs = 5000);
  ~WhenMenuOpens();
  WhenMenuOpens(const WhenMenuOpens&) = delete;
  WhenMenuOpens& operator=(const WhenMenuOpens&) = delete;

  bool Ran() const { return ran_; }
  bool Ended() const { return ran_ || expired_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
  std::function<void(HMENU)> inside_;
  UINT_PTR timer_ = 0;
  ULONGLONG deadline_ = 0, ranAt_ = 0, clickedAt_ = 0;
  bool ran_ = false, expired_ = false;
};

// The caption of a menu item, by position, code page 936.
std::string MenuItemText(HMENU menu, int pos);
// The position of the item captioned `text`, or -1.
int MenuItemPos(HMENU menu, const std::string& text);
// Items the program hides are left out of the Windows menu: an item is on show exactly
// when MenuItemPos finds it.
// Clicks the item captioned `text` in the open menu with the mouse, as a person picks it;
// false when the open menu has no such item.
bool ClickMenuItem(const std::string& text);

}  // namespace zltest
