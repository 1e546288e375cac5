/*
 * Turns a tree of MenuItems into a Windows popup menu and leads picked commands and shortcut keys
 * back to Click. An item takes a command number at construction and stays in a shared map until
 * its destructor; Append writes that number into the menu. One hidden window owns the popups,
 * receives WM_COMMAND and looks the number up, so an item deleted in the meantime is not found and
 * nothing runs. Shortcuts bypass the Windows menu: IsShortCut searches the items themselves.
 */
#include "platform/controls/Menus.h"

#include <cstring>
#include <map>

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"

namespace zl {

namespace {

std::map<UINT, MenuItem*>& Commands() {
  static std::map<UINT, MenuItem*> m;
  return m;
}

UINT NewCommand(MenuItem* item) {
  static UINT next = 0x100;
  // 0xFF00 tries cover 0x100 to 0xFFFF once each; a larger number would not fit the low word of
  // WM_COMMAND. The counter runs on round the range, so a freed number usually comes back late. 0
  // means all are taken.
  for (int tries = 0; tries < 0xFF00; ++tries) {
    UINT id = next;
    next = next >= 0xFFFF ? 0x100 : next + 1;
    if (!Commands().count(id)) {
      Commands()[id] = item;
      return id;
    }
  }
  return 0;
}

LRESULT CALLBACK MenuWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND && HIWORD(w) == 0) {
    auto it = Commands().find(LOWORD(w));
    if (it != Commands().end()) {
      // An exception must not leave a window procedure, since its caller is Windows.
      try {
        it->second->Click();
      } catch (...) {
        HandleCallbackException();
      }
    }
    return 0;
  }
  return DefWindowProcA(h, msg, w, l);
}

// The owner of every popup menu: it receives the posted command of the picked item.
HWND MenuWindow() {
  static HWND wnd = [] {
    WNDCLASSEXA wc{sizeof(wc)};
    wc.lpfnWndProc = MenuWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZlMenuWindow";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "ZlMenuWindow", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  }();
  return wnd;
}

bool ShortCutHandler(PopupMenu* menu, MSG& msg) { return menu && menu->IsShortCut(msg); }

void ShowContextMenu(PopupMenu* menu, Control* c, POINT pt) {
  menu->PopupComponent = c;
  menu->Popup(pt.x, pt.y);
}

struct KeyName { const char* text; WORD vk; };
const KeyName kKeys[] = {
  {"BkSp", VK_BACK}, {"Tab", VK_TAB}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE},
  {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT}, {"End", VK_END}, {"Home", VK_HOME}, {"Left", VK_LEFT},
  {"Up", VK_UP}, {"Right", VK_RIGHT}, {"Down", VK_DOWN}, {"Ins", VK_INSERT}, {"Del", VK_DELETE},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && _strnicmp(a.data(), b.data(), a.size()) == 0;  // ASCII key names
}

void Append(HMENU m, MenuItem* item);

HMENU BuildSub(MenuItem* parent) {
  HMENU m = CreatePopupMenu();
  for (int i = 0; i < parent->Count(); ++i) Append(m, parent->Items(i));
  return m;
}

void Append(HMENU m, MenuItem* item) {
  if (!item->Visible) return;
  if (item->IsLine()) {
    AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
    return;
  }
  std::string text = item->Caption;
  if (item->ShortCutKey) text += "\t" + ShortCutToText(item->ShortCutKey);
  UINT flags = MF_STRING | (item->Checked ? MF_CHECKED : 0) | (item->Enabled ? 0 : MF_GRAYED);
  // An item with sub-items opens them and carries no command, so picking it does not run its
  // Click. The submenu then belongs to m and is destroyed with it.
  if (item->Count() > 0)
    AppendMenuA(m, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(BuildSub(item)), text.c_str());
  else
    AppendMenuA(m, flags, item->Command(), text.c_str());
}

MenuItem* FindShortCut(MenuItem* item, ShortCut sc) {
  // A disabled item shuts off its whole branch. The search is depth first, so the first match in
  // menu order wins.
  if (!item->Enabled) return nullptr;
  for (int i = 0; i < item->Count(); ++i) {
    MenuItem* c = item->Items(i);
    if (!c->Enabled) continue;
    if (c->ShortCutKey == sc && !c->IsLine()) return c;
    if (MenuItem* f = FindShortCut(c, sc)) return f;
  }
  return nullptr;
}

}  // namespace

ShortCut TextToShortCut(std::string_view t) {
  ShortCut mods = 0;
  for (;;) {
    size_t plus = t.find('+');
    // A plus at the very end is no separator: "Ctrl+" goes on whole to the key names, matches none
    // and gives 0.
    if (plus == std::string_view::npos || plus + 1 >= t.size()) break;
    std::string_view m = t.substr(0, plus);
    if (EqualNoCase(m, "Ctrl")) mods |= scCtrl;
    else if (EqualNoCase(m, "Shift")) mods |= scShift;
    else if (EqualNoCase(m, "Alt")) mods |= scAlt;
    else return 0;
    t.remove_prefix(plus + 1);
  }
  if (t.size() == 1) {
    char c = t[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<ShortCut>(mods | c);
    return 0;
  }
  // Ctrl+Shift+F5 arrives here as F5 with mods 0x6000; n is 5, VK_F1 + 4 is 0x74, and the result
  // is 0x6074. No name in kKeys starts with F, so returning 0 hides none of them.
  if ((t[0] == 'F' || t[0] == 'f') && t.size() <= 3) {
    int n = 0;
    for (char c : t.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 24) return static_cast<ShortCut>(mods | (VK_F1 + n - 1));
    return 0;
  }
  for (const KeyName& k : kKeys)
    if (EqualNoCase(t, k.text)) return static_cast<ShortCut>(mods | k.vk);
  return 0;
}

std::string ShortCutToText(ShortCut s) {
  WORD vk = s & 0xFF;
  std::string name;
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) name = std::string(1, static_cast<char>(vk));
  else if (vk >= VK_F1 && vk <= VK_F24) name = "F" + std::to_string(vk - VK_F1 + 1);
  else
    for (const KeyName& k : kKeys)
      if (k.vk == vk) name = k.text;
  if (name.empty()) return "";
  std::string mods;
  // The order is fixed, so Ctrl+Shift+A comes back as Shift+Ctrl+A; both parse to the same value.
  if (s & scShift) mods += "Shift+";
  if (s & scCtrl) mods += "Ctrl+";
  if (s & scAlt) mods += "Alt+";
  return mods + name;
}

MenuItem::MenuItem(Component* owner) : Component(owner) { command_ = NewCommand(this); }

MenuItem::~MenuItem() {
  BeginDestroy();  // frees the sub-items this item owns
  while (!items_.empty()) delete items_.back();  // and those it only holds
  // Leaving the parent shortens its items_, which is what ends the delete loops in Clear and in
  // the parent's own destructor.
  if (parent_) parent_->Remove(this);
  Commands().erase(command_);
}

MenuItem* MenuItem::Items(int i) const {
  return i >= 0 && i < Count() ? items_[static_cast<size_t>(i)] : nullptr;
}

int MenuItem::IndexOf(const MenuItem* item) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)] == item) return i;
  return -1;
}

void MenuItem::Add(MenuItem* item) { Insert(Count(), item); }

void MenuItem::Insert(int index, MenuItem* item) {
  if (!item || item == this) return;
  for (MenuItem* p = this; p; p = p->parent_)
    if (p == item) return;  // an item cannot hold its own parent
  if (item->parent_) item->parent_->Remove(item);
  // Clamping has to follow the Remove, which may have shortened this very list: moving the first
  // of three items to index 3 leaves two, so 3 becomes 2, the end.
  if (index < 0) index = 0;
  if (index > Count()) index = Count();
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void MenuItem::Delete(int index) {
  if (MenuItem* item = Items(index)) {
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
  }
}

void MenuItem::Remove(MenuItem* item) { Delete(IndexOf(item)); }

void MenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

MenuItem* MenuItem::Find(std::string_view name) const {
  if (Name.size() == name.size() && _strnicmp(Name.c_str(), name.data(), name.size()) == 0)
    return const_cast<MenuItem*>(this);
  for (MenuItem* c : items_)
    if (MenuItem* f = c->Find(name)) return f;
  return nullptr;
}

void MenuItem::Click() {
  // Tested here as well because a posted command can arrive after the item was disabled.
  if (!Enabled) return;
  if (AutoCheck) Checked = !Checked;
  if (OnClick) OnClick(this);
}

PopupMenu::PopupMenu(Component* owner) : Component(owner), root_(new MenuItem(this)) {
  SetPopupShortCutHandler(ShortCutHandler);
  SetPopupShowHandler(ShowContextMenu);
}

PopupMenu::~PopupMenu() {
  BeginDestroy();
  if (menu_) DestroyMenu(menu_);
}

HMENU PopupMenu::Handle() {
  // A handle returned earlier is dead after this, so callers must ask again rather than keep one.
  if (menu_) DestroyMenu(menu_);  // its submenus go with it
  menu_ = BuildSub(root_);
  return menu_;
}

void PopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  HMENU m = Handle();
  HWND owner = nullptr;
  if (auto* f = dynamic_cast<Form*>(Owner())) owner = f->Handle();
  if (!owner) owner = App().Handle();
  SetForegroundWindow(owner);
  // MenuWindow, not owner, gets the command, so MenuWindowProc handles picks whichever form was
  // brought forward.
  TrackPopupMenu(m, Alignment | Animation | TPM_RIGHTBUTTON, x, y, 0, MenuWindow(), nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
}

bool PopupMenu::IsShortCut(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  WORD vk = static_cast<WORD>(msg.wParam);
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return false;
  ShiftState s = KeyShiftState();
  // Packed in the layout TextToShortCut uses, so one comparison tests key and modifiers: Ctrl+X is
  // 0x58 | 0x4000 = 0x4058. OnPopup is not run first, so items are matched as they stand.
  ShortCut sc = static_cast<ShortCut>(vk | (s & ssShift ? scShift : 0) | (s & ssCtrl ? scCtrl : 0) |
                                      (s & ssAlt ? scAlt : 0));
  MenuItem* item = FindShortCut(root_, sc);
  if (!item) return false;
  item->Click();
  return true;
}

}  // namespace zl
