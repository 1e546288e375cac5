// Popup menus under Wine: the Windows menu built from the items, items made and freed
// at run time, shortcuts answered by the message loop, and a real popup driven with
// keys from inside the menu's own loop.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/controls/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Menus.h"
#include "support/WindowCapture.h"

using namespace zl;
using zltest::TestForm;

namespace {

MenuItem* AddItem(Component* owner, MenuItem* parent, const char* name, const char* caption) {
  auto* m = new MenuItem(owner);
  m->Name = name;
  m->Caption = caption;
  parent->Add(m);
  return m;
}

std::string MenuText(HMENU m, int pos) {
  char buf[256] = "";
  GetMenuStringA(m, pos, buf, sizeof buf, MF_BYPOSITION);
  return buf;
}

// Keys the popup's own loop will read, posted from a timer that fires inside it.
std::vector<WORD> g_keys;
void CALLBACK PressKeys(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  for (WORD k : g_keys) {
    PostMessageA(GetFocus() ? GetFocus() : GetActiveWindow(), WM_KEYDOWN, k, 0);
    PostMessageA(GetFocus() ? GetFocus() : GetActiveWindow(), WM_KEYUP, k, 0xC0000000);
  }
}

void PopupWithKeys(PopupMenu& m, std::vector<WORD> keys) {
  g_keys = std::move(keys);
  SetTimer(nullptr, 0, 50, PressKeys);
  m.Popup(100, 100);
}

struct FormWithEdit : TestForm {  // shown, with an edit to send keys and menus to
  FormWithEdit() {
    edit = new Edit(this);
    edit->SetBounds(5, 5, 100, 20);
    edit->SetParent(this);
    Show();
  }
  Edit* edit;
};

struct KeyDown {  // holds a modifier down for GetKeyState, for the shortcut tests
  explicit KeyDown(BYTE vk) : vk_(vk) { Set(0x80); }
  ~KeyDown() { Set(0); }
  void Set(BYTE v) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[vk_] = v;
    SetKeyboardState(keys);
  }
  BYTE vk_;
};

}  // namespace

TEST(Menus, ShortCutTextsBothWays) {
  struct Case { const char* text; ShortCut sc; const char* back; } cases[] = {
    {"Ctrl+X", static_cast<ShortCut>(scCtrl | 'X'), "Ctrl+X"}, {"Del", VK_DELETE, "Del"},
    {"F5", VK_F5, "F5"},   {"shift+del", static_cast<ShortCut>(scShift | VK_DELETE), "Shift+Del"},
    {"Alt+F4", static_cast<ShortCut>(scAlt | VK_F4), "Alt+F4"}, {"Ctrl+Shift+a", static_cast<ShortCut>(scCtrl | scShift | 'A'), "Shift+Ctrl+A"},
    {"Enter", VK_RETURN, "Enter"}, {"", 0, ""}, {"Ctrl+", 0, ""}, {"Hyper+X", 0, ""}, {"F99", 0, ""}, {"删除", 0, ""},
  };
  for (auto& k : cases) {
    EXPECT_EQ(TextToShortCut(k.text), k.sc) << k.text;
    EXPECT_EQ(ShortCutToText(k.sc), k.back) << k.text;
  }
}

TEST(Menus, TheWindowsMenuFollowsTheItemsAfterOnPopup) {
  TestForm f;
  PopupMenu pm(&f);
  MenuItem* root = pm.Items();
  AddItem(&f, root, "MnOpenLumvo", "打开Lumvo(&S)");
  AddItem(&f, root, "N25", "-");
  MenuItem* hidden = AddItem(&f, root, "MnQXWeb", "网页");
  hidden->Visible = false;
  MenuItem* sub = AddItem(&f, root, "MnSystemUse", "系统常用");
  AddItem(&f, sub, "MnMyComputer", "我的电脑");
  MenuItem* del = AddItem(&f, root, "MnDeleteSelected", "删除所选(&D)");
  del->ShortCutKey = VK_DELETE;
  MenuItem* check = AddItem(&f, root, "MnShowFavEdit", "显示收藏夹编辑栏");
  check->Checked = true;
  HMENU m = pm.Handle();
  ASSERT_EQ(GetMenuItemCount(m), 5);
  EXPECT_EQ(MenuText(m, 0), "打开Lumvo(&S)");
  EXPECT_TRUE(GetMenuState(m, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(MenuText(m, 2), "系统常用");
  HMENU s = GetSubMenu(m, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(MenuText(s, 0), "我的电脑");
  EXPECT_EQ(MenuText(m, 3), "删除所选(&D)\tDel");
  EXPECT_TRUE(GetMenuState(m, 4, MF_BYPOSITION) & MF_CHECKED);
  // OnPopup may change the items; the menu shown is built after it.
  pm.OnPopup = [&](Component* sender) {
    EXPECT_EQ(sender, &pm);
    hidden->Visible = true;
    del->Visible = false;
  };
  PopupWithKeys(pm, {VK_ESCAPE, VK_ESCAPE});
  m = pm.Handle();
  EXPECT_EQ(GetMenuItemCount(m), 5);
  EXPECT_EQ(MenuText(m, 2), "网页");
  EXPECT_EQ(f.FindComponent("MnMyComputer"), sub->Find("MnMyComputer"));
  EXPECT_EQ(root->Find("mnmycomputer"), sub->Items(0));
  EXPECT_EQ(root->Find("nothing"), nullptr);
}

TEST(Menus, APickedItemRunsFromTheQueueAfterTheTrayOrder) {
  TestForm f;
  f.Show();
  PopupMenu pm(&f);
  std::string log;
  pm.OnPopup = [&](Component*) { log += "popup "; };
  MenuItem* a = AddItem(&f, pm.Items(), "A", "第一");
  MenuItem* b = AddItem(&f, pm.Items(), "B", "第二");
  a->OnClick = [&](Component*) { log += "A "; };
  b->AutoCheck = true;
  b->OnClick = [&](Component* s) {
    EXPECT_EQ(s, b);
    log += b->Checked ? "B+ " : "B- ";
  };
  PopupWithKeys(pm, {VK_DOWN, VK_DOWN, VK_RETURN});
  // The command is posted: nothing has run yet, and the form was sent its null message.
  EXPECT_EQ(log, "popup ");
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, f.Handle(), WM_NULL, WM_NULL, PM_NOREMOVE));
  App().ProcessMessages();
  EXPECT_EQ(log, "popup B+ ");
  EXPECT_TRUE(b->Checked);
  // A command whose item is freed before it arrives is dropped.
  PopupWithKeys(pm, {VK_DOWN, VK_RETURN});
  delete a;
  App().ProcessMessages();
  EXPECT_EQ(log, "popup B+ popup ");
}

TEST(Menus, ItemsMadeAtRunTimeInsertedAtTheTopAndFreedByClear) {
  TestForm f;
  PopupMenu pm(&f);
  MenuItem* recent = AddItem(&f, pm.Items(), "PmRecent", "最近使用");
  struct Watch : Component {
    using Component::Component;
    int gone = 0;
    void Notification(Component*, Operation op) override { gone += op == Operation::Remove; }
  } watch(nullptr);
  for (int i = 0; i < 3; ++i) {
    auto* m = new MenuItem(recent);  // owned by its submenu
    m->Caption = "（&" + std::to_string(i + 1) + "） doc";
    m->Tag = i;
    m->FreeNotification(&watch);
    recent->Insert(0, m);
  }
  ASSERT_EQ(recent->Count(), 3);
  EXPECT_EQ(recent->Items(0)->Tag, 2);  // the one made last is first
  EXPECT_EQ(recent->Items(2)->Tag, 0);
  EXPECT_EQ(MenuText(GetSubMenu(pm.Handle(), 0), 0), "（&3） doc");
  // Delete takes an item out without freeing it; Clear frees the rest.
  MenuItem* taken = recent->Items(1);
  recent->Delete(1);
  EXPECT_EQ(recent->Count(), 2);
  EXPECT_EQ(taken->Parent(), nullptr);
  recent->Delete(99);  // out of range: nothing
  recent->Clear();
  EXPECT_EQ(recent->Count(), 0);
  EXPECT_EQ(watch.gone, 2);
  delete taken;
  EXPECT_EQ(watch.gone, 3);
  // An emptied submenu shows as a plain item, still there.
  EXPECT_EQ(GetSubMenu(pm.Handle(), 0), nullptr);
  EXPECT_EQ(MenuText(pm.Handle(), 0), "最近使用");
  // An item cannot be put under itself.
  recent->Add(recent);
  AddItem(&f, recent, "child", "x");
  recent->Items(0)->Add(recent);
  EXPECT_EQ(recent->Parent(), pm.Items());
}

TEST(Menus, ShortCutsOfAControlsMenuAnswerBeforeTheControl) {
  FormWithEdit f;
  Edit* e = f.edit;
  PopupMenu pm(&f);
  e->Popup = &pm;
  std::string log;
  MenuItem* del = AddItem(&f, pm.Items(), "Del", "删除所选(&D)");
  del->ShortCutKey = VK_DELETE;
  del->Visible = false;  // hidden items keep their shortcuts
  del->OnClick = [&](Component*) { log += "del "; };
  MenuItem* cut = AddItem(&f, pm.Items(), "Cut", "剪切");
  cut->ShortCutKey = static_cast<ShortCut>(scCtrl | 'X');
  cut->OnClick = [&](Component*) { log += "cut "; };
  MenuItem* off = AddItem(&f, pm.Items(), "Off", "停用");
  off->ShortCutKey = VK_F2;
  off->Enabled = false;
  off->OnClick = [&](Component*) { log += "off "; };
  e->OnKeyDown = [&](Component*, WORD& k, ShiftState) { log += "key" + std::to_string(k) + " "; };
  auto press = [&](WORD vk) {
    PostMessageA(e->Handle(), WM_KEYDOWN, vk, 0);
    App().ProcessMessages();
  };
  press(VK_DELETE);
  press('X');
  {
    KeyDown ctrl(VK_CONTROL);
    press('X');
  }
  press(VK_F2);
  EXPECT_EQ(log, "del key88 cut key113 ");
}

TEST(Menus, AContextMenuPopsUpForTheControlThatHasIt) {
  FormWithEdit f;
  Edit* e = f.edit;
  PopupMenu pm(&f);
  AddItem(&f, pm.Items(), "A", "打开");
  int popups = 0;
  pm.OnPopup = [&](Component*) { ++popups; };
  e->Popup = &pm;
  g_keys = {VK_ESCAPE, VK_ESCAPE};
  SetTimer(nullptr, 0, 50, PressKeys);
  SendMessageA(e->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(e->Handle()), MAKELPARAM(-1, -1));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(pm.PopupComponent, e);
  // Without a menu the message goes on to the system: no popup of ours.
  e->Popup = nullptr;
  SendMessageA(e->Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(e->Handle()), MAKELPARAM(10, 10));
  EXPECT_EQ(popups, 1);
}
