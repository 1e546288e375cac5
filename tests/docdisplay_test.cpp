// The display-name window and the windows without behaviour, made through the main
// window's methods on real windows under Wine: the display-name window listing
// DisplayList (again at every showing, nothing stored on closing), the auto-open type's
// answer, the filter window shown modally, the two picture windows, and the method that
// selects the fifth and sixth nodes of the all-documents tree.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/MinWebPage.h"
#include "dialogs/RightPopWin.h"
#include "dialogs/docdisplay.h"
#include "dialogs/filterdoc.h"
#include "dialogs/myfavtype.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/TreeView.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshot.h"

namespace {

using zltest::PumpMessages;

std::vector<std::string> ItemsOf(const zl::ListBox& b) {
  std::vector<std::string> v;
  for (int i = 0; i < b.Items().Count(); ++i) v.push_back(b.Items()[i]);
  return v;
}

struct SecondaryWindows : testing::Test {
  zltest::MainWindowHarness main;
  void TearDown() override { DisplayList.clear(); }
};

TEST_F(SecondaryWindows, TheDisplayNameWindowListsThePathsOfTheListAtEveryShowing) {
  DisplayList = {{"工作", "C:\\工作\\嘰"}, {"Home page", "https://example.org/"}, {"", "D:\\x.txt"}};
  main.form->BtnDocDisplayClick(main.form->BtnDocDisplay);
  TFromDocDisplay* w = FromDocDisplay;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->LayoutProblems.empty()) << w->LayoutProblems.front();
  EXPECT_EQ(w->Owner(), main.form);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Caption(), "显示名称映射");
  EXPECT_TRUE(w->LbDocDisplay->MultiSelect());
  std::vector<std::string> paths = {"C:\\工作\\嘰", "https://example.org/", "D:\\x.txt"};
  EXPECT_EQ(ItemsOf(*w->LbDocDisplay), paths);
  EXPECT_EQ(w->ListBox1->Items().Count(), 0);
  EXPECT_FALSE(w->BtnConfirm->Glyph().Empty());
  EXPECT_FALSE(w->BtnCancel->Glyph().Empty());
  zltest::SaveShot(w, "docdisplay");

  // Closing stores nothing; the next showing lists the list as it is then.
  w->BtnConfirm->Click();
  EXPECT_FALSE(w->Visible());
  EXPECT_EQ(DisplayList.size(), 3u);
  DisplayList.clear();
  main.form->BtnDocDisplayClick(main.form->BtnDocDisplay);
  EXPECT_EQ(FromDocDisplay, w);
  EXPECT_EQ(w->LbDocDisplay->Items().Count(), 0);  // an empty list shows two empty lists
  EXPECT_EQ(w->ListBox1->Items().Count(), 0);
  DisplayList = {{"a", "C:\\a"}};
  w->BtnCancel->Click();
  main.form->BtnDocDisplayClick(main.form->BtnDocDisplay);
  EXPECT_EQ(ItemsOf(*w->LbDocDisplay), std::vector<std::string>{"C:\\a"});
}

TEST_F(SecondaryWindows, TheAutoOpenTypeAnswersByTheChosenItem) {
  TFrmMyFavType w(nullptr);
  EXPECT_TRUE(w.LayoutProblems.empty()) << w.LayoutProblems.front();
  EXPECT_EQ(w.RgDocAutoRunType->ItemIndex(), 0);
  ASSERT_EQ(w.RgDocAutoRunType->Items().size(), 4u);
  EXPECT_EQ(w.RgDocAutoRunType->Items()[3], "不自动启动");
  EXPECT_FALSE(w.BtnNext->Glyph().Empty());
  EXPECT_FALSE(w.SpeedButton2->Glyph().Empty());
  w.Show();
  zltest::SaveShot(&w, "myfavtype");
  struct Case {
    int item, answer;
  } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
  for (const Case& c : cases) {
    AutoRunDocType = 99;
    w.Show();
    w.RgDocAutoRunType->SetItemIndex(c.item);
    w.BtnNext->Click();
    EXPECT_EQ(AutoRunDocType, c.answer) << c.item;
    EXPECT_FALSE(w.Visible()) << c.item;
  }
  AutoRunDocType = 5;
  w.Show();
  w.SpeedButton2->Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(AutoRunDocType, 5);
  AutoRunDocType = 0;
}

TEST_F(SecondaryWindows, TheFilterWindowIsShownModally) {
  // The window is made here so that a close can wait for it in its queue; the button
  // then finds it and shows it modally until that close arrives.
  auto* filter = new TFrmFilterDOC(main.form);
  EXPECT_TRUE(filter->LayoutProblems.empty()) << filter->LayoutProblems.front();
  EXPECT_EQ(filter->Caption(), "文档过滤");
  EXPECT_EQ(filter->BtnRefresh->Caption(), "刷新");
  main.form->Show();
  PostMessageA(filter->Handle(), WM_CLOSE, 0, 0);
  main.form->BtnFilterClick(main.form->BtnFilter);
  EXPECT_EQ(FrmFilterDOC, filter);
  EXPECT_EQ(filter->ModalResult, zl::mrCancel);
  EXPECT_FALSE(filter->Visible());
  EXPECT_TRUE(IsWindowEnabled(main.form->Handle()));  // the main window is usable again
}

TEST_F(SecondaryWindows, ThePictureWindowsAreMadeOnceAndShown) {
  main.form->Button8Click(nullptr);
  main.form->Button9Click(nullptr);
  ASSERT_NE(FrmPopWin, nullptr);
  ASSERT_NE(FrmMinWebPage, nullptr);
  TFrmPopWin* pop = FrmPopWin;
  EXPECT_TRUE(pop->LayoutProblems.empty());
  EXPECT_TRUE(FrmMinWebPage->LayoutProblems.empty());
  EXPECT_TRUE(pop->Visible());
  EXPECT_TRUE(FrmMinWebPage->Visible());
  EXPECT_EQ(pop->Caption(), "FrmPopWin");
  EXPECT_EQ(FrmMinWebPage->Caption(), "FrmMinWebPage");
  // Each picture carries its picture, of its own size.
  struct Shown { zl::Image* image; int width, height; } const shown[] = {
      {pop->Image1, 256, 183}, {FrmMinWebPage->Image1, 572, 508}};
  for (const Shown& s : shown) {
    ASSERT_NE(s.image, nullptr);
    EXPECT_EQ(s.image->Picture().Width(), s.width);
    EXPECT_EQ(s.image->Picture().Height(), s.height);
  }
  PumpMessages();
  zltest::SaveShot(pop, "pop_win");
  zltest::SaveShot(FrmMinWebPage, "min_web_page");
  pop->Close();
  main.form->Button8Click(nullptr);
  EXPECT_EQ(FrmPopWin, pop);
  EXPECT_TRUE(pop->Visible());
}

TEST_F(SecondaryWindows, Button10SelectsTheFifthAndSixthNodesOverAllLevels) {
  zl::TreeView& tv = *main.form->TVDocs;
  // Pre-order: 0 a, 1 a1, 2 a2, 3 a2x, 4 b, 5 b1, 6 c.
  zl::TreeNode* a = tv.Items().AddChild(nullptr, "a");
  tv.Items().AddChild(a, "a1");
  zl::TreeNode* a2 = tv.Items().AddChild(a, "a2");
  tv.Items().AddChild(a2, "a2x");
  zl::TreeNode* b = tv.Items().AddChild(nullptr, "b");
  tv.Items().AddChild(b, "b1");
  tv.Select(a);  // the selection before: replaced
  main.form->Button10Click(nullptr);
  ASSERT_EQ(tv.SelectionCount(), 2);
  EXPECT_EQ(tv.Selections(0)->Text(), "b");
  EXPECT_EQ(tv.Selections(1)->Text(), "b1");
  EXPECT_FALSE(a->Selected());

  // With fewer than six nodes nothing changes.
  tv.Items().Clear();
  zl::TreeNode* only = tv.Items().AddChild(nullptr, "only");
  for (int i = 0; i < 4; ++i) tv.Items().AddChild(only, "n" + std::to_string(i));
  tv.Select(only);
  main.form->Button10Click(nullptr);
  ASSERT_EQ(tv.SelectionCount(), 1);
  EXPECT_EQ(tv.Selections(0), only);
}

}  // namespace
