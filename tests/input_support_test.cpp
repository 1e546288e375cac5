// The test desktop's input path itself: what SendInput gives reaches a plain window as a
// person's mouse and keys do, and a popup menu's item can be picked with the mouse. The
// input tests of the program's windows rely on each of these.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/Input.h"

namespace {

// A probe window records the context menu requests it gets and the item picked, so that the tests
// can compare them with the input they sent. The window procedure has no access to the fixture, so
// it reports through g_seen, which points at the running test's record between SetUp and TearDown.
// The menu runs its own modal loop inside that procedure, so a watcher must be in place before the
// input that opens it.
struct Seen {
  int contextMenus = 0;
  POINT contextAt{};
  UINT picked = 0;
  bool menuShown = false;
};
// Null outside a test's body: Proc then leaves WM_CONTEXTMENU to DefWindowProcA.
Seen* g_seen = nullptr;

LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CONTEXTMENU && g_seen) {
    ++g_seen->contextMenus;
    // The casts to short keep the sign: a keyboard request carries -1 in lp, whose halves of
    // 0xFFFF become -1 rather than 65535.
    g_seen->contextAt = POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    HMENU m = CreatePopupMenu();
    AppendMenuA(m, MF_STRING, 11, "甲");
    AppendMenuA(m, MF_STRING, 12, "删除所选(&D)");
    // A popup menu whose owner is not in the foreground may stay open when the user clicks
    // elsewhere.
    SetForegroundWindow(w);
    // With TPM_RETURNCMD the call blocks until the menu closes and returns the item's id, or 0
    // when it is dismissed.
    const UINT cmd = TrackPopupMenu(m, TPM_RETURNCMD | TPM_RIGHTBUTTON, g_seen->contextAt.x, g_seen->contextAt.y, 0, w, nullptr);
    g_seen->picked = cmd;
    DestroyMenu(m);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

class InputSupport : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZlInputProbe";
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    top = CreateWindowExA(0, "ZlInputProbe", "probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                          nullptr, wc.hInstance, nullptr);
    edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 24, top,
                           nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(zltest::BringToFrontForInput(top));
    // Set last, so that nothing from creation or activation is counted.
    g_seen = &seen;
  }
  void TearDown() override {
    g_seen = nullptr;
    // Takes the child edit with it.
    DestroyWindow(top);
  }
  HWND top = nullptr, edit = nullptr;
  Seen seen;
};

TEST_F(InputSupport, AClickFocusesAnEditAndKeysTypeIntoIt) {
  zltest::Click(zltest::OnScreen(edit, 5, 5));
  zltest::Settle();
  EXPECT_EQ(GetFocus(), edit);
  zltest::TypeAscii("Ab 1");
  zltest::Settle();
  char text[32] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "Ab 1");
}

TEST_F(InputSupport, ARightClickOpensTheContextMenuWhoseItemThePointerPicks) {
  zltest::WhenMenuOpens watch([&](HMENU menu) {
    seen.menuShown = zltest::MenuItemPos(menu, "删除所选(&D)") == 1;
    zltest::ClickMenuItem("删除所选(&D)");
  });
  // Clear of the edit, which spans x 10 to 210 and y 10 to 34 and would otherwise take the click.
  const POINT at = zltest::OnScreen(top, 300, 200);
  zltest::RightClick(at);
  // The watch's end also stops the wait, since a dismissed menu leaves picked at 0.
  ASSERT_TRUE(zltest::PumpUntil([&] { return seen.picked != 0 || watch.Ended(); }));
  zltest::Settle();
  EXPECT_EQ(seen.contextMenus, 1);
  EXPECT_EQ(seen.contextAt.x, at.x);
  EXPECT_EQ(seen.contextAt.y, at.y);
  EXPECT_TRUE(watch.Ran());
  EXPECT_TRUE(seen.menuShown);
  EXPECT_EQ(seen.picked, 12u);
}

TEST_F(InputSupport, ShiftF10AndTheMenuKeyAskForTheContextMenuFromTheKeyboard) {
  SetFocus(top);
  for (const auto& [vk, mods] : {std::pair<WORD, unsigned>{VK_F10, zltest::kShift}, {VK_APPS, zltest::kNoMods}}) {
    SCOPED_TRACE(vk);
    // Assigned in place, so g_seen stays valid and each key counts from zero.
    seen = Seen{};
    zltest::WhenMenuOpens watch([](HMENU) { zltest::PressKey(VK_ESCAPE); });
    zltest::PressKey(vk, mods);
    zltest::PumpUntil([&] { return watch.Ended() && seen.contextMenus > 0; }, 3000);
    zltest::Settle();
    EXPECT_EQ(seen.contextMenus, 1);
    EXPECT_EQ(seen.contextAt.x, -1);  // from the keyboard: the control places the menu
    EXPECT_TRUE(watch.Ran());
  }
}

}  // namespace
