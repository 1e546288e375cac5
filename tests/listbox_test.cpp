// The list box under Wine: items and selection with and without a window, across a
// re-created window, focus versus selection in a multiple-selection box, clicks, the
// items' height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/ListBox.h"

using namespace zl;

namespace {

// DoDestroy runs in the body of this destructor, before the Form part of the object is torn down.
struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 300, 300); }
  ~TestForm() override { DoDestroy(); }
};

// The box gets the form as owner but no parent, so it has no window yet. Each test calls SetParent
// at the moment it wants one, which lets it set things up before or after.
ListBox* NewBox(Form& f, bool multi) {
  auto* b = new ListBox(&f);
  b->SetBounds(0, 0, 200, 200);
  b->SetMultiSelect(multi);
  return b;
}

// What the window itself holds.
std::vector<std::string> WindowTexts(ListBox& b) {
  std::vector<std::string> r;
  // Asks the window by message instead of going through Items(), so a difference between the two
  // lists shows up.
  int n = static_cast<int>(SendMessageA(b.Handle(), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    // LB_GETTEXT is not told the size of the buffer, so test items must stay under 256 bytes,
    // including the closing zero.
    char buf[256] = {};
    SendMessageA(b.Handle(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(buf));
    r.push_back(buf);
  }
  return r;
}

std::vector<std::string> Texts(const ListBox& b) {
  std::vector<std::string> r;
  for (int i = 0; i < b.Items().Count(); ++i) r.push_back(b.Items()[i]);
  return r;
}

std::vector<int> SelectedIndexes(const ListBox& b) {
  std::vector<int> r;
  for (int i = 0; i < b.Items().Count(); ++i)
    if (b.Selected(i)) r.push_back(i);
  return r;
}

// Sends press and release at a point 5 pixels in and halfway down the item. The keys go in both
// messages, MK_LBUTTON only in the press, since the button is up again at the release. SendMessage
// returns after the box has handled each one, so the result can be checked at once.
void Click(ListBox& b, int item, WPARAM keys) {
  RECT r = b.ItemRect(item);
  LPARAM at = MAKELPARAM(r.left + 5, (r.top + r.bottom) / 2);
  SendMessageA(b.Handle(), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  SendMessageA(b.Handle(), WM_LBUTTONUP, keys, at);
}

}  // namespace

TEST(ListBox, ItemsAndSelectionSurviveWithoutAWindowAndAcrossRecreation) {
  // The same edits, once on a box without a window and once on one with a window.
  for (bool windowFirst : {false, true}) {
    SCOPED_TRACE(windowFirst ? "with window" : "without window");
    TestForm f(nullptr);
    auto* b = NewBox(f, true);
    // Asking for the form's handle after setting the parent brings the windows into being; the
    // ASSERT on HandleAllocated further down relies on it.
    if (windowFirst) b->SetParent(&f), f.Handle();
    b->Items().Add("甲");
    b->Items().Add("b");
    b->Items().AddObject("c", &f);
    b->Items().Insert(0, "癮 first");
    // The list is now "癮 first", "甲", "b", "c", so index 2 is "b". Its removal moves "c" and its
    // object from 3 back to 2.
    b->Items().Delete(2);  // "b"
    b->SetSelected(0, true);
    b->SetSelected(2, true);
    // In a multiple-selection box this moves the focus only: item 1 has the focus while the
    // selection stays at 0 and 2.
    b->SetItemIndex(1);
    EXPECT_EQ(Texts(*b), (std::vector<std::string>{"癮 first", "甲", "c"}));
    EXPECT_EQ(b->Items().Objects(2), &f);
    EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{0, 2}));
    EXPECT_EQ(b->ItemIndex(), 1);
    EXPECT_EQ(b->SelCount(), 2);

    // Here the window comes late and must take over the items, selection and focus set without it.
    if (!windowFirst) b->SetParent(&f), f.Handle();
    ASSERT_TRUE(b->HandleAllocated());
    EXPECT_EQ(WindowTexts(*b), Texts(*b));
    EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{0, 2}));
    EXPECT_EQ(b->ItemIndex(), 1);

    b->RecreateWnd();
    EXPECT_EQ(WindowTexts(*b), (std::vector<std::string>{"癮 first", "甲", "c"}));
    EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{0, 2}));
    EXPECT_EQ(b->ItemIndex(), 1);
    EXPECT_EQ(b->Items().Objects(2), &f);

    // Replacing an item's text keeps its place, data and selection.
    b->Items().Set(2, "c2");
    EXPECT_EQ(WindowTexts(*b), (std::vector<std::string>{"癮 first", "甲", "c2"}));
    EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{0, 2}));
    EXPECT_EQ(b->Items().Objects(2), &f);
  }
}

// Follows one selected item: "b" at 1 moves to 2 when "new" goes in before it, and deleting it
// leaves -1 rather than selecting a neighbour.
TEST(ListBox, SingleSelectionFollowsItsItemAndGoesWithIt) {
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "with window" : "without window");
    TestForm f(nullptr);
    auto* b = NewBox(f, false);
    if (window) b->SetParent(&f), f.Handle();
    EXPECT_EQ(b->ItemIndex(), -1);
    // Adding items must not select one by itself; the index stays -1 until it is set.
    for (const char* s : {"a", "b", "c"}) b->Items().Add(s);
    EXPECT_EQ(b->ItemIndex(), -1);
    EXPECT_EQ(b->SelCount(), 0);
    b->SetItemIndex(1);
    EXPECT_TRUE(b->Selected(1));
    EXPECT_EQ(b->SelCount(), 1);
    b->Items().Insert(0, "new");
    EXPECT_EQ(b->ItemIndex(), 2);
    EXPECT_EQ(b->Items()[b->ItemIndex()], "b");
    b->Items().Delete(2);
    EXPECT_EQ(b->ItemIndex(), -1);
    b->SetItemIndex(99);  // out of range: none
    EXPECT_EQ(b->ItemIndex(), -1);
    b->Items().Clear();
    EXPECT_EQ(b->Items().Count(), 0);
    if (window) {
      EXPECT_EQ(SendMessageA(b->Handle(), LB_GETCOUNT, 0, 0), 0);
    }
  }
}

// An item put above the focused one, with or without a window, and in a window that
// shows with many items above the view: focus and selection stay on their items, the view
// where it was.
TEST(ListBox, InsertionAboveTheFocusKeepsFocusAndSelectionOnTheirItems) {
  struct Case {
    const char* name;
    bool window;
    int items, focus, insertAt, top;
  };
  const Case cases[] = {
      {"no window", false, 4, 2, 0, 0},
      {"window, focus near the top", true, 4, 2, 0, 0},
      {"window, insertion at the focus", true, 4, 2, 2, 0},
      {"window, focus below the view", true, 60, 40, 0, 0},
      {"window, scrolled", true, 60, 40, 0, 30},
      {"window, insertion below the focus", true, 4, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestForm f(nullptr);
    auto* b = NewBox(f, true);
    if (c.window) b->SetParent(&f), f.Show();
    for (int i = 0; i < c.items; ++i) b->Items().Add("item " + std::to_string(i));
    b->SetSelected(c.focus, true);  // a click's selection, the focus with it
    b->SetItemIndex(c.focus);
    b->SetTopIndex(c.top);
    const int top = b->TopIndex();
    b->Items().Insert(c.insertAt, "new");
    const int moved = c.focus + (c.insertAt <= c.focus ? 1 : 0);
    EXPECT_EQ(b->ItemIndex(), moved);
    EXPECT_EQ(b->Items()[b->ItemIndex()], "item " + std::to_string(c.focus));
    EXPECT_EQ(SelectedIndexes(*b), std::vector<int>{moved});
    if (c.window) {
      EXPECT_EQ(b->TopIndex(), top);
    }
  }
}

// Replacing every item at once: the window holds exactly the new items, nothing is
// selected or focused, a shown box is drawn again and a hidden one stays hidden.
TEST(ListBox, AssignReplacesEveryItem) {
  enum Window { kNone, kShown, kHidden };
  for (Window window : {kNone, kShown, kHidden}) {
    SCOPED_TRACE(window);
    TestForm f(nullptr);
    auto* b = NewBox(f, false);
    if (window != kNone) b->SetParent(&f), f.Show();
    if (window == kHidden) b->Hide();
    for (const char* s : {"a", "b", "c"}) b->Items().Add(s);
    b->SetItemIndex(2);
    std::vector<std::string> many;
    for (int i = 0; i < 5000; ++i) many.push_back(std::to_string(i) + " 项");
    b->Items().Assign(many);
    EXPECT_EQ(Texts(*b), many);
    EXPECT_EQ(b->ItemIndex(), -1);
    EXPECT_EQ(b->TopIndex(), 0);
    if (window != kNone) {
      EXPECT_EQ(WindowTexts(*b), many);
      EXPECT_EQ(IsWindowVisible(b->Handle()) != FALSE, window == kShown);
      RECT dirty;
      if (window == kShown) {
        EXPECT_TRUE(GetUpdateRect(b->Handle(), &dirty, FALSE));
      }
    }
    b->Items().Assign({});
    EXPECT_EQ(b->Items().Count(), 0);
    if (window != kNone) {
      EXPECT_EQ(SendMessageA(b->Handle(), LB_GETCOUNT, 0, 0), 0);
    }
  }
}

TEST(ListBox, MultiSelectFocusIsNotSelectionAndClicksExtendIt) {
  TestForm f(nullptr);
  auto* b = NewBox(f, true);
  b->SetParent(&f);
  f.Show();
  int clicks = 0, dbl = 0;
  b->OnClick = [&](Component*) { ++clicks; };
  b->OnDblClick = [&](Component*) { ++dbl; };
  EXPECT_EQ(b->ItemIndex(), -1);  // empty
  for (const char* s : {"0", "1", "2", "3", "4"}) b->Items().Add(s);

  b->SetSelected(1, true);
  b->SetSelected(3, true);
  b->SetItemIndex(4);
  EXPECT_EQ(b->ItemIndex(), 4);
  EXPECT_FALSE(b->Selected(4));
  EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{1, 3}));
  EXPECT_EQ(clicks, 0);  // changes by code are no clicks

  // The cases build on each other and must stay in this order. From {1, 3}, Ctrl on 2 gives {1, 2,
  // 3} and Ctrl on 1 leaves {2, 3}. Item 1, though just deselected, is the anchor, so Shift on 4
  // selects 1 to 4.
  struct Case { int item; WPARAM keys; std::vector<int> selected; };
  const Case cases[] = {
    {2, MK_CONTROL, {1, 2, 3}},  // Ctrl adds
    {1, MK_CONTROL, {2, 3}},     // and takes away
    {4, MK_SHIFT, {1, 2, 3, 4}}, // Shift: from the last clicked item
    {0, 0, {0}},                 // a plain click: that item only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    int before = clicks;
    Click(*b, c.item, c.keys);
    EXPECT_EQ(SelectedIndexes(*b), c.selected);
    EXPECT_EQ(b->ItemIndex(), c.item);
    EXPECT_EQ(b->SelCount(), static_cast<int>(c.selected.size()));
    // Asks for at least one more click, not an exact number.
    EXPECT_GT(clicks, before);
  }

  RECT r = b->ItemRect(3);
  // The double-click message is sent directly, so the test does not depend on the timing of two
  // presses.
  SendMessageA(b->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.left + 5, r.top + 2));
  SendMessageA(b->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(r.left + 5, r.top + 2));
  EXPECT_EQ(dbl, 1);

  // Deleting a selected item removes its selection with it; the rest keep theirs.
  b->ClearSelection();
  b->SetSelected(1, true);
  b->SetSelected(3, true);
  // With 1 and 3 selected, deleting 1 moves item "3" down to index 2, where it must still be
  // selected.
  b->Items().Delete(1);
  EXPECT_EQ(SelectedIndexes(*b), (std::vector<int>{2}));
  EXPECT_EQ(b->Items()[2], "3");
}

TEST(ListBox, ItemAtPos) {
  TestForm f(nullptr);
  auto* b = NewBox(f, false);
  b->SetParent(&f);
  for (const char* s : {"a", "b", "c"}) b->Items().Add(s);
  RECT r1 = b->ItemRect(1), r2 = b->ItemRect(2);
  EXPECT_EQ(b->ItemAtPos(POINT{r1.left + 3, (r1.top + r1.bottom) / 2}), 1);
  POINT below{3, r2.bottom + 5};
  EXPECT_EQ(b->ItemAtPos(below), -1);
  // With false as second argument a point below the last item gives the count, 3, instead of -1.
  EXPECT_EQ(b->ItemAtPos(below, false), 3);
  b->Items().Clear();
  EXPECT_EQ(b->ItemAtPos(POINT{3, 3}), -1);
}

TEST(ListBox, AnItemHeightSetBeforeTheWindowHoldsThroughAFontChange) {
  TestForm f(nullptr);
  ListBox* b = NewBox(f, false);
  b->SetItemHeight(21);
  for (const char* t : {"a", "b", "c"}) b->Items().Add(t);
  b->SetParent(&f);
  // Measures the distance between two item tops anew on each call, so it shows what is laid out,
  // not what was stored.
  auto spacing = [&] { return b->ItemRect(1).top - b->ItemRect(0).top; };
  EXPECT_EQ(spacing(), 21);
  // A font of 30 is taller than the 21 set before, so a box that took its item height from the
  // font would be caught here.
  b->SetFont(FontSpec{.Name = "宋体", .Height = 30, .Charset = GB2312_CHARSET});
  EXPECT_EQ(spacing(), 21);
  EXPECT_EQ(b->ItemHeight(), 21);
  b->SetItemHeight(12);
  EXPECT_EQ(spacing(), 12);
}

// With one item in the list, 0 is the only index that names an item. The last check reads the
// window itself, to show that none of the refused calls reached it.
TEST(ListBox, BadIndexesThrowAndChangeNothing) {
  TestForm f(nullptr);
  auto* b = NewBox(f, true);
  b->SetParent(&f);
  b->Items().Add("a");
  EXPECT_THROW(b->Items().Delete(1), std::out_of_range);
  EXPECT_THROW(b->Items().Insert(2, "x"), std::out_of_range);
  EXPECT_THROW(b->Items()[-1], std::out_of_range);
  EXPECT_THROW(b->Selected(5), std::out_of_range);
  EXPECT_EQ(WindowTexts(*b), (std::vector<std::string>{"a"}));
}
