// The two tab rows of the main window are pictures with the labels drawn in: a person
// clicks the label the picture shows, anywhere on it, and that tab opens. Real clicks
// (SendInput) on the shown window, whatever the desktop's stand-in for the 16-pixel
// font measures.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Picture.h"
#include "platform/base/StringList.h"
#include "support/MainWindowHarness.h"
#include "support/Fakes.h"
#include "support/FakeShellWindows.h"
#include "support/Input.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

// Where each label lies in the committed pictures, read off them: from the first column
// of its icon to the last column of its text, in the picture's own pixels (the picture
// is drawn from the page control's corner). Its text runs from row 8 to row 19.
struct Label {
  int tab;
  const char* text;
  int first, last;
};
constexpr Label kMainRow[] = {  // "toolbuttons"
    {0, "导航", 13, 54}, {1, "收藏", 81, 122}, {2, "系统", 149, 190},
    {3, "配置", 213, 254}, {4, "常用", 281, 322}, {5, "笔记", 343, 380},
};
constexpr Label kInnerRow[] = {  // "monitorbtn"
    {0, "全部", 3, 40}, {1, "软件", 47, 84}, {2, "文件夹", 95, 148},
    {3, "网页", 165, 206}, {4, "网页收藏", 225, 290}, {5, "网页历史", 313, 378},
};
constexpr int kLabelMiddleRow = 14;

class TabRows : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    SetAppDir(dir.Path());
    ResetDocumentLists();
    // The refresh option off: no timer tick polls behind the test's back.
    zltest::WriteFileBytes(dir.File(SettingsFileName), "[default]\r\nCbRefresh=0\r\n");
    form = new TFrmMain(nullptr);
    RecentBox = new zl::ListBox(form);
    RenewList(RecentList);
    RenewList(RunList);
    form->LoadSettings();
    zltest::LoadTabPictures(*form);
    zltest::ShowAtLayoutSize(*form);
    form->TVControl->SetActivePageIndex(0);
    form->TVAllDocs->SetActivePageIndex(0);
    ASSERT_TRUE(zltest::BringToFrontForInput(form->Handle()));
    zltest::Settle();
  }
  void TearDown() override {
    delete form;
    RecentBox = nullptr;
    ResetDocumentLists();
    SetAppDir("");
  }

  // Clicks the picture's point (x, row) of `pc` with another tab active before; the tab
  // that is active afterwards.
  int ClickFromAnotherTab(zl::PageControl* pc, int tab, int x) {
    pc->SetActivePageIndex(tab == 0 ? 1 : 0);
    if (pc == form->TVAllDocs) form->TVControl->SetActivePageIndex(0);
    zltest::Settle();
    const POINT at = zltest::OnScreen(pc->Handle(), x, kLabelMiddleRow);
    EXPECT_TRUE(zltest::MovePointerTo(at));
    zltest::Click(at);
    zltest::Settle();
    return pc->ActivePageIndex();
  }

  zltest::TempDir dir;
  TFrmMain* form = nullptr;
  zl::test::RecordingLauncher launches;
  zl::test::FakeShellWindows shellWindows;
};

TEST_F(TabRows, AClickAnywhereOnALabelOpensItsTab) {
  struct Row {
    const char* name;
    zl::PageControl* pc;
    const Label* labels;
  } rows[] = {{"TVControl", form->TVControl, kMainRow}, {"TVAllDocs", form->TVAllDocs, kInnerRow}};
  for (const Row& row : rows) {
    for (int i = 0; i < 6; ++i) {
      const Label& l = row.labels[i];
      for (int x : {l.first, (l.first + l.last) / 2, l.last}) {
        SCOPED_TRACE(std::string(row.name) + " " + l.text + " at x " + std::to_string(x));
        EXPECT_EQ(ClickFromAnotherTab(row.pc, l.tab, x), l.tab);
      }
    }
  }

  // For a person to look at: both rows as the screen shows them.
  if (const char* shots = std::getenv("ZL_SHOT_DIR")) {
    form->TVControl->SetActivePageIndex(0);
    form->TVAllDocs->SetActivePageIndex(2);
    zltest::Settle();
    zltest::SaveScreenOfWindow(form->Handle(), std::string(shots) + "\\tab_rows.bmp");
  }
}

}  // namespace
