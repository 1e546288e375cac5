// The report list view on a real window under Wine: columns and their shared widths,
// rows kept in caption order wherever they are added, what the window shows against
// what the object holds (before and after the window exists), selection, and a mouse
// click reaching OnClick with the clicked row selected.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/ListView.h"
#include "support/WindowCapture.h"

using zl::ListView;

namespace {

void Pump() {
  MSG msg;
  for (int i = 0; i < 200 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// What the window shows: row i, column j.
std::string WindowText(ListView& lv, int i, int j) {
  char buf[256] = {};
  LVITEMA it{};
  it.iSubItem = j;
  it.pszText = buf;
  it.cchTextMax = sizeof(buf);
  SendMessageA(lv.Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
  return buf;
}

std::vector<std::string> Captions(const ListView& lv) {
  std::vector<std::string> v;
  for (int i = 0; i < lv.Count(); ++i) v.push_back(lv.Caption(i));
  return v;
}

struct ListViewTest : testing::Test {
  zltest::TestForm form{600, 300};
  ListView* lv = new ListView(&form);
  void SetUp() override {
    lv->SetBounds(0, 0, 600, 300);
    lv->SetParent(&form);
  }
};

TEST_F(ListViewTest, SortedRowsFollowTheCaptionOrderWhereverTheyAreAdded) {
  lv->SetSorted(true);
  lv->AddColumn("名称");
  lv->AddColumn("所在路径");
  struct Case {
    const char* caption;
    const char* path;
  } rows[] = {{"b", "c:\\b.exe"}, {"B", "c:\\B.exe"}, {"a", "c:\\a.exe"}, {"中文", "c:\\z.exe"}, {"a", "second a"}};
  for (const Case& r : rows) lv->AddItem(r.caption, {r.path});
  ASSERT_EQ(lv->Count(), 5);
  // The locale's order: letters before Chinese, lower case before upper case of one
  // letter, equal captions in the order they came.
  std::vector<std::string> expected = {"a", "a", "b", "B", "中文"};
  EXPECT_EQ(Captions(*lv), expected);
  EXPECT_EQ(lv->SubItem(0, 0), "c:\\a.exe");
  EXPECT_EQ(lv->SubItem(1, 0), "second a");
  EXPECT_EQ(lv->SubItem(4, 0), "c:\\z.exe");
  EXPECT_EQ(lv->SubItem(4, 1), "");  // no such sub-item
  for (int i = 0; i < lv->Count(); ++i) {
    EXPECT_EQ(WindowText(*lv, i, 0), lv->Caption(i)) << i;
    EXPECT_EQ(WindowText(*lv, i, 1), lv->SubItem(i, 0)) << i;
  }
  EXPECT_EQ(SendMessageA(lv->Handle(), LVM_GETITEMCOUNT, 0, 0), 5);
}

TEST_F(ListViewTest, RowsAddedBeforeTheWindowAppearInIt) {
  zltest::TestForm other{300, 200};
  auto* v = new ListView(&other);
  v->AddColumn("A");
  v->AddColumn("B");
  v->AddItem("x", {"1"});
  v->AddItem("y", {"2"});
  v->SetItemIndex(1);
  EXPECT_FALSE(v->HandleAllocated());
  v->SetBounds(0, 0, 300, 200);
  v->SetParent(&other);
  v->Handle();
  EXPECT_EQ(SendMessageA(v->Handle(), LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(WindowText(*v, 1, 0), "y");
  EXPECT_EQ(WindowText(*v, 1, 1), "2");
  EXPECT_EQ(v->ItemIndex(), 1);
  // And a re-created window keeps the rows and the selection.
  v->RecreateWnd();
  EXPECT_EQ(SendMessageA(v->Handle(), LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(v->ItemIndex(), 1);
}

TEST_F(ListViewTest, SelectionDeleteAndClear) {
  lv->AddColumn("A");
  for (const char* s : {"one", "two", "three"}) lv->AddItem(s);
  EXPECT_EQ(lv->ItemIndex(), -1);
  lv->SetItemIndex(2);
  EXPECT_EQ(lv->ItemIndex(), 2);
  lv->SetItemIndex(-1);
  EXPECT_EQ(lv->ItemIndex(), -1);
  lv->Delete(0);
  EXPECT_EQ(lv->Count(), 2);
  EXPECT_EQ(WindowText(*lv, 0, 0), "two");
  EXPECT_THROW(lv->Caption(2), std::out_of_range);
  EXPECT_THROW(lv->SetItemIndex(5), std::out_of_range);
  lv->Clear();
  EXPECT_EQ(lv->Count(), 0);
  EXPECT_EQ(SendMessageA(lv->Handle(), LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, SharedColumnsSplitTheWidthWithinTheirMaximum) {
  zltest::TestForm other{1000, 200};
  auto* v = new ListView(&other);
  v->SetBorder(false);  // so the client width is the control's width
  v->AddColumn("A", 0, 210);
  v->AddColumn("B", 0, 550);
  v->SetParent(&other);
  struct Case {
    int width, first, second;
  } cases[] = {
      {300, 150, 150},  // both within their maximum: half each
      {600, 210, 390},  // the first at its maximum leaves the rest to the second
      {900, 210, 550},  // both at their maximum
  };
  for (const Case& c : cases) {
    v->SetBounds(0, 0, c.width, 200);
    Pump();
    EXPECT_EQ(v->ColumnWidth(0), c.first) << c.width;
    EXPECT_EQ(v->ColumnWidth(1), c.second) << c.width;
  }
  v->SetColumnCaption(1, "路径");
  char buf[64] = {};
  LVCOLUMNA col{};
  col.mask = LVCF_TEXT;
  col.pszText = buf;
  col.cchTextMax = sizeof(buf);
  SendMessageA(v->Handle(), LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
  EXPECT_STREQ(buf, "路径");
  EXPECT_EQ(v->ColumnCaption(1), "路径");
}

TEST_F(ListViewTest, AClickOnARowSelectsItAndFiresOnClick) {
  lv->AddColumn("A", 200);
  lv->SetRowSelect(true);
  for (const char* s : {"one", "two", "three"}) lv->AddItem(s);
  int clicks = 0, selectedAtClick = -2;
  lv->OnClick = [&](zl::Component*) {
    ++clicks;
    selectedAtClick = lv->ItemIndex();
  };
  form.Show();
  Pump();
  RECT item{LVIR_BOUNDS};
  ASSERT_TRUE(SendMessageA(lv->Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
  LPARAM at = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
  // The list view waits for the button to come up before it reports the click.
  PostMessageA(lv->Handle(), WM_LBUTTONUP, 0, at);
  SendMessageA(lv->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selectedAtClick, 1);
}

}  // namespace
