// The document opener through the recording launcher: what each path or special title
// launches, what it records in the recent list, and the list entry opener.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "documents/DocOpener.h"
#include "foundations/ShellHelpers.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "support/Fakes.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 300, 300); }
  ~TestForm() override { DoDestroy(); }
};

int g_desktops = 0;
void CountDesktop() { ++g_desktops; }

std::string WindowsDirectory() {
  char b[MAX_PATH];
  UINT n = GetSystemWindowsDirectoryA(b, sizeof b);
  std::string d(b, n);
  if (d.back() != '\\') d += '\\';
  return d;
}

// The recent list and its box, fresh for each test, with the launch and dialog seams
// recorded.
class Opener : public testing::Test {
 protected:
  void SetUp() override {
    RenewList(RecentList);
    RecentBox = new ListBox(&form_);
    RecentBox->SetParent(&form_);
    form_.Handle();
    previousDesktop_ = SetShowDesktopAction(CountDesktop);
    g_desktops = 0;
    char tmp[MAX_PATH];
    GetTempPathA(sizeof tmp, tmp);
    folder_ = std::string(tmp) + "zl_opener_folder";
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  void TearDown() override {
    SetShowDesktopAction(previousDesktop_);
    ResetDocumentLists();
    RecentBox = nullptr;
  }
  void Remember(const std::string& path, const std::string& name) {
    RecentList->Insert(0, path + "*|*" + name);
    RecentBox->Items().Insert(0, name);
  }
  void ExpectPaired() {
    ASSERT_EQ(RecentBox->Items().Count(), RecentList->Count());
    for (int k = 0; k < RecentList->Count(); ++k) {
      const std::string& line = (*RecentList)[k];
      EXPECT_EQ(RecentBox->Items()[k], line.substr(line.find("*|*") + 3)) << k;
    }
  }

  TestForm form_{nullptr};
  test::RecordingLauncher launcher_;
  test::ScriptedDialogs dialogs_;
  ShowDesktopAction previousDesktop_ = nullptr;
  std::string folder_;
};

}  // namespace

TEST_F(Opener, PathsOpenByTheirKindAndAreRecorded) {
  struct Case {
    std::string path, title;
    const char* verb;  // nullptr: nothing launched
    bool recorded;
  };
  const Case cases[] = {
    {"", "any", nullptr, false},
    {"HTTP://Example.com/A", "page", "open", true},         // scheme case ignored, kept as is
    {"x https://h/", "page", "open", true},                 // anywhere in the path
    {"res://ieframe.dll/navcancl.htm", "res", nullptr, true},
    {folder_, "folder", "open", true},
    {"C:\\My.Docs", "dotted", "open", true},                // an extension: no existence test
    {"\\\\server\\share", "unc", "open", true},             // no ":": opened as it is
    {"C:\\Desk\\App.lnk", "link", "", true},                // default verb
    {"C:\\Desk\\App.LNK", "LINK", "open", true},
    {"C:\\x.\x87\x5C", "trail", "open", true},              // 嘰's trail byte is no "\": ".嘰" is the extension
    {"C:\\x", "性能和维护", nullptr, false},                  // no special place: a missing folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " / " + c.title);
    launcher_.calls.clear();
    const int before = RecentList->Count();
    OpenDocAndAddRecent(c.path, c.title);
    if (c.verb) {
      ASSERT_EQ(launcher_.calls.size(), 1u);
      const ShellCall& s = launcher_.calls[0];
      EXPECT_EQ(s.api, "ShellExecuteA");
      EXPECT_EQ(s.verb, c.verb);
      EXPECT_EQ(s.file, c.path);
      EXPECT_EQ(s.show, SW_SHOWNORMAL);
    } else {
      EXPECT_TRUE(launcher_.calls.empty());
    }
    if (c.recorded) {
      ASSERT_EQ(RecentList->Count(), before + 1);
      EXPECT_EQ((*RecentList)[0], c.path + "*|*" + c.title);
    } else {
      EXPECT_EQ(RecentList->Count(), before);
    }
    ExpectPaired();
  }
  // The missing folder was reported with its path, and nothing else was.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "ShowMessage");
  EXPECT_EQ(dialogs_.shown[0].text, "本机已不存在此路径:C:\\x");
}

TEST_F(Opener, SpecialPlacesHaveTheirOwnActionsAndAreNotRecorded) {
  const std::string system = GetSystemDir() + "\\";
  OpenDocAndAddRecent("C:\\ignored", "我的电脑");
  OpenDocAndAddRecent("C:\\ignored", "桌面");
  OpenDocAndAddRecent("C:\\ignored", "网上邻居");
  OpenDocAndAddRecent("C:\\ignored", "控制面板");
  EXPECT_EQ(RecentList->Count(), 0);
  EXPECT_EQ(RecentBox->Items().Count(), 0);
  EXPECT_EQ(g_desktops, 1);
  ASSERT_EQ(launcher_.calls.size(), 3u);

  const ShellCall& computer = launcher_.calls[0];
  EXPECT_EQ(computer.api, "ShellExecuteA");
  EXPECT_EQ(computer.owner, App().Handle());
  EXPECT_EQ(computer.verb, "open");
  EXPECT_EQ(computer.file, WindowsDirectory() + "explorer.exe");  // never a bare name
  EXPECT_EQ(computer.params, "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  EXPECT_EQ(computer.show, SW_SHOW);

  const ShellCall& network = launcher_.calls[1];
  EXPECT_EQ(network.api, "ShellExecuteExA");
  EXPECT_EQ(network.owner, nullptr);
  EXPECT_EQ(network.csidl, CSIDL_NETWORK);

  const ShellCall& panel = launcher_.calls[2];
  EXPECT_EQ(panel.api, "WinExec");
  EXPECT_EQ(panel.file, "\"" + system + "rundll32.exe\"   shell32.dll,Control_RunDLL");
  EXPECT_EQ(panel.show, SW_RESTORE);

  // The titles are compared exactly: "性能和维护" and a padded title open by the path.
  OpenDocAndAddRecent("http://h/", "我的电脑 ");
  OpenDocAndAddRecent("http://g/", "性能和维护");
  EXPECT_EQ(launcher_.calls.size(), 5u);
  EXPECT_EQ(RecentList->Count(), 2);
}

TEST_F(Opener, APathTheRecentListHoldsIsOpenedButNotRecordedAgain) {
  Remember("http://dup/", "old name");
  Remember("C:\\Other", "other");
  OpenDocAndAddRecent("http://dup/", "new name");
  EXPECT_EQ(launcher_.calls.size(), 1u);
  EXPECT_EQ(RecentList->Lines(), (std::vector<std::string>{"C:\\Other*|*other", "http://dup/*|*old name"}));
  ExpectPaired();

  // A title with line breaks is recorded on one line, and found again the next time.
  OpenDocAndAddRecent("http://a/\r\nb", "t\r\nx");
  OpenDocAndAddRecent("http://a/\r\nb", "t\r\nx");
  ASSERT_EQ(RecentList->Count(), 3);
  EXPECT_EQ((*RecentList)[0], "http://a/  b*|*t  x");
  EXPECT_EQ(RecentBox->Items()[0], "t  x");
  EXPECT_EQ(launcher_.calls.size(), 3u);
}

TEST_F(Opener, OpenSelectedListEntryOpensTheFocusedLine) {
  auto* box = new ListBox(&form_);
  box->SetMultiSelect(true);
  box->SetParent(&form_);
  StringList list;
  auto add = [&](const std::string& line) {
    list.Add(line);
    box->Items().Add(ListLineCaption(line));
  };
  add("file:///C:/A/B.txt*|*B.txt");
  add("a*|*b*2*3");
  add("no separator here");
  add("http://h/*|*page");

  OpenSelectedListEntry(&list, box);  // focus on item 0, nothing selected: still opened
  OpenSelectedListEntry(nullptr, box);
  box->SetItemIndex(1);
  OpenSelectedListEntry(&list, box);
  box->SetSelected(3, true);
  box->SetItemIndex(2);  // 3 selected, the focus on 2 (a line without "*|*")
  OpenSelectedListEntry(&list, box);

  ASSERT_EQ(launcher_.calls.size(), 2u);
  EXPECT_EQ(launcher_.calls[0].file, "C:\\A\\B.txt");
  EXPECT_EQ(launcher_.calls[1].file, "a");
  EXPECT_EQ(RecentList->Lines(), (std::vector<std::string>{"a*|*b*2*3", "C:\\A\\B.txt*|*B.txt"}));
  ExpectPaired();

  // An empty box has no focused item.
  box->Items().Clear();
  OpenSelectedListEntry(&list, box);
  EXPECT_EQ(launcher_.calls.size(), 2u);
}
