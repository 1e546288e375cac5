// Filing into the history and the four document trees, one location after another as
// polls and the settings load hand them over; and a second pass over the same windows,
// which must file nothing again.
#include <gtest/gtest.h>

#include <windows.h>

#include "documents/AppParams.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "mainwindow/FilingTrees.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"

namespace {

// "text[image#doc]{children}" for each top-level node, joined by " | ".
std::string Dump(const zl::TreeNode* n) {
  // Siblings are walked in a loop and children by recursion, so a tree two levels deep gives
  // "group[2#0]{page[2#0]}". A node without data shows "-" in place of its index.
  std::string s;
  for (; n; n = n->GetNextSibling()) {
    if (!s.empty()) s += " | ";
    auto* data = static_cast<TNodeData*>(n->Data);
    s += n->Text() + "[" + std::to_string(n->ImageIndex()) + "#" + (data ? std::to_string(data->DocIndex) : "-") + "]";
    // The marker appears only when the two images differ, so an expected string without it also
    // checks the selected image.
    if (n->SelectedIndex() != n->ImageIndex()) s += "!selected-image";
    if (n->HasChildren()) s += "{" + Dump(n->GetFirstChild()) + "}";
  }
  return s;
}
std::string Dump(const zl::TreeView& t) { return Dump(t.Items().GetFirstNode()); }

// Notepad serves as a program that exists on the machine running the tests. Its folder differs
// between installations, so expected paths are built from this result, not written out.
std::string SystemNotepad() {
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  return std::string(dir) + "\\notepad.exe";
}

// Gives each test four empty trees, an empty recent list with its box, and hooks that hand out
// icon numbers from a counter instead of loading icons. FileDocument also works on the globals
// Docs, RecentList and RecentBox, so these are reset around every test; entries left by an earlier
// one would make its locations count as known.
class FilingTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    ResetDocumentLists();
    RenewList(RecentList);
    RecentBox = &recentBox;
    // The counter moves only when FixedProgramImage answers -1, so nextIcon also tells how many
    // programs were given an icon of their own.
    hooks.ProgramImage = [this](const std::string& path, const std::string& title) {
      int fixed = FixedProgramImage(path, title);
      return fixed >= 0 ? fixed : nextIcon++;
    };
    hooks.AddRecent = AddRecentEntry;
  }
  void TearDown() override {
    // The global points at a member of this fixture, which is destroyed after TearDown, so it must
    // be cleared here or it would dangle into the next test.
    RecentBox = nullptr;
    ResetDocumentLists();
  }
  // DocTrees is filled by position: all, programs, folders, web. An empty date makes the filing
  // use the current day.
  void File(const std::string& url, const std::string& title, bool isApp = false, const std::string& date = "") {
    FileDocument(DocTrees{&all, &programs, &folders, &web}, hooks, url, title, isApp, date);
  }

  zl::TreeView all{nullptr}, programs{nullptr}, folders{nullptr}, web{nullptr};
  zl::ListBox recentBox{nullptr};
  FilingHooks hooks;
  int nextIcon = diFirstProgramIcon;
};

struct Location {
  std::string url, title;
  bool isApp;
};

TEST_F(FilingTrees, EachKindGoesToItsTreesAndNothingIsFiledTwice) {
  const std::string notepad = SystemNotepad();
  // Order matters: a location's place among those filed is its index in Docs, which the node dumps
  // show after "#". Repeats stand after the form filed first, since only a location already in the
  // history can be refused as known.
  const std::vector<Location> poll = {
    {"http://www.a.com/x.html", "页面X", false},
    {"http://www.a.com/", "A首页", false},                // the host's own address: group only
    {"https://www.a.com/s", "安全页", false},             // https: history and recent, no node
    {"https://secure.b/", "B", false},                    // a new https host: its group node
    {"http://WWW.A.COM/y", "大写", false},                // another group: keys keep their case
    {"file:///C:/Program%20Files/App/readme.txt", "file:///C:/Program%20Files/App/readme.txt", false},
    {"file:///C:/Program Files/App/readme.txt", "again", false},
    {"file:///D:/Music", "file:///D:/Music", false},
    {"file:///D:/Music/Rock", "file:///D:/Music/Rock", false},
    {"file:///D:\\Music\\Rock", "stored form", false},
    {"file:///D://Music//Rock", "doubled slashes", false},
    {"C:\\", "root", false},
    {"file:///E:/", "root", false},
    {"file:///K:/", "file:///K:/", false},
    {"res://ieframe.dll/tabswelcome.htm", "x", false},
    {"about:blank", "空白页", false},
    {"http://www.a.com/empty", "  ", false},
    {notepad, "记事本", true},
    {notepad, "另一个记事本窗口", true},                    // same program: known
    {"C:\\no\\such\\tool.exe", "丢失的程序", true},
    {notepad + " ", MyComputerTitle, true},              // known as well, whatever the title
  };
  for (const Location& l : poll) File(l.url, l.title, l.isApp, "2024-05-06");

  // Of the 21 locations 10 are refused: one repeat of readme.txt, two of Rock and two of notepad,
  // the roots C: and E:, the res and about pages, and the blank title.
  ASSERT_EQ(Docs.size(), 11u);
  // The empty path at index 9 stands for notepad, whose folder is known only at run time; the loop
  // skips it and it is compared on its own below.
  const struct { int type; const char* path; const char* key; } docs[] = {
    {1, "http://www.a.com/x.html", "www.a.com"},
    {1, "http://www.a.com/", "www.a.com"},
    {1, "https://www.a.com/s", "www.a.com"},
    {1, "https://secure.b/", "secure.b"},
    {1, "http://WWW.A.COM/y", "WWW.A.COM"},
    {3, "C:\\Program Files\\App\\readme.txt", "C:\\Program Files"},
    {3, "D:\\Music", "D:\\Music"},
    {3, "D:\\Music\\Rock", "D:\\Music"},
    {3, "K:\\", "K:\\"},
    {2, "", ""},
    {2, "C:\\no\\such\\tool.exe", ""},
  };
  for (size_t i = 0; i < Docs.size(); ++i) {
    EXPECT_EQ(Docs[i].DocType, docs[i].type) << i;
    if (*docs[i].path) {
      EXPECT_EQ(Docs[i].Path, docs[i].path) << i;
    }
    EXPECT_EQ(Docs[i].GroupKey, docs[i].key) << i;
    EXPECT_EQ(Docs[i].Date, "2024-05-06") << i;
    EXPECT_FALSE(Docs[i].Selected);
  }
  EXPECT_EQ(Docs[9].Path, notepad);
  EXPECT_EQ(Docs[9].Name, "记事本");
  // For a file the title handed over is not used: the name is the backslash path.
  EXPECT_EQ(Docs[5].Name, Docs[5].Path);

  EXPECT_EQ(Dump(all),
            "丢失的程序[1#10] | 记事本[11#9] | K:\\[0#8] | D:\\Music[0#6]{D:\\Music\\Rock[0#7]} | "
            "C:\\Program Files[0#5]{C:\\Program Files\\App\\readme.txt[0#5]} | WWW.A.COM[2#4]{大写[2#4]} | "
            "secure.b[2#3] | www.a.com[2#0]{页面X[2#0]}");
  EXPECT_EQ(Dump(programs), "丢失的程序[1#10] | 记事本[11#9]");
  EXPECT_EQ(Dump(folders),
            "K:\\[0#8] | D:\\Music[0#6]{D:\\Music\\Rock[0#7]} | "
            "C:\\Program Files[0#5]{C:\\Program Files\\App\\readme.txt[0#5]}");
  EXPECT_EQ(Dump(web), "WWW.A.COM[2#4]{大写[2#4]} | secure.b[2#3] | www.a.com[2#0]{页面X[2#0]}");

  // Every filed document went to the top of the recent list, its box in step.
  ASSERT_EQ(RecentList->Count(), 11);
  ASSERT_EQ(recentBox.Items().Count(), 11);
  EXPECT_EQ((*RecentList)[0], "C:\\no\\such\\tool.exe*|*丢失的程序");
  EXPECT_EQ((*RecentList)[5], "C:/Program Files/App/readme.txt*|*C:/Program%20Files/App/readme.txt");
  EXPECT_EQ((*RecentList)[10], "http://www.a.com/x.html*|*页面X");
  // The box shows the title alone, while the list keeps path and title joined by "*|*".
  EXPECT_EQ(recentBox.Items()[10], "页面X");

  // The next poll finds the same windows: nothing new anywhere.
  const std::string before = Dump(all) + Dump(programs) + Dump(folders) + Dump(web);
  for (const Location& l : poll) File(l.url, l.title, l.isApp);
  EXPECT_EQ(Docs.size(), 11u);
  EXPECT_EQ(Dump(all) + Dump(programs) + Dump(folders) + Dump(web), before);
  EXPECT_EQ(RecentList->Count(), 11);
  // Only notepad used up an icon number: the missing program got a fixed image, and the repeats in
  // both passes took none.
  EXPECT_EQ(nextIcon, diFirstProgramIcon + 1);
}

TEST_F(FilingTrees, ProgramImages) {
  const std::string notepad = SystemNotepad();
  char dir[MAX_PATH] = {};
  GetSystemDirectoryA(dir, MAX_PATH);
  const std::string other = std::string(dir) + "\\winver.exe";
  const std::string third = std::string(dir) + "\\cmd.exe";
  // A missing file decides before the title is looked at; for an existing one a known system title
  // decides, whatever the program is. The Control Panel title shares the network image.
  // "notepad.EXE" is found because Windows file names ignore case.
  struct Case { std::string path, title; int image; } cases[] = {
    {"C:\\gone\\away.exe", "随便", diMissingProgram},
    {notepad, MyComputerTitle, diMyComputer},
    {other, DesktopTitle, diDesktop},
    {third, NetworkTitle, diNetwork},
    {notepad + "\t", ControlPanelTitle, diNetwork},
    {std::string(dir) + "\\notepad.EXE ", MyDocumentsTitle, diMyDocuments},
  };
  // The path is trimmed here, so the tab and the trailing blank in the table do not reach
  // FixedProgramImage.
  for (const Case& c : cases) EXPECT_EQ(FixedProgramImage(zl::Trim(c.path), c.title), c.image) << c.title;
  // -1 means no fixed image, which tells the hook to use the next icon number.
  EXPECT_EQ(FixedProgramImage(notepad, "记事本"), -1);

  // Program icons take 11, 12, 13... in filing order, one per program filed.
  for (const std::string& p : {notepad, other, third}) File(p, "程序 " + p, true);
  // The last one filed is on top, so the images read 13, 12, 11 and the indexes 2, 1, 0.
  EXPECT_EQ(Dump(programs), "程序 " + third + "[13#2] | 程序 " + other + "[12#1] | 程序 " + notepad + "[11#0]");
}

TEST_F(FilingTrees, StoredHistoryComesBackAsFiled) {
  // The settings load hands a file back as "file:///" and its backslash path, with its date.
  File("file:///C:\\Data\\report.doc", "C:\\Data\\report.doc", false, "2020-01-02");
  File("http://h/p", "页", false, "");
  ASSERT_EQ(Docs.size(), 2u);
  EXPECT_EQ(Docs[0].Path, "C:\\Data\\report.doc");
  EXPECT_EQ(Docs[0].GroupKey, "C:\\Data");
  EXPECT_EQ(Docs[0].Date, "2020-01-02");
  EXPECT_EQ(Docs[1].Date.size(), 10u);  // today
  EXPECT_TRUE(IsKnownLocation("C:\\Data\\report.doc"));
  EXPECT_TRUE(IsKnownLocation("file:///C:/Data/report.doc"));
  // Nothing was filed for this drive alone: the roots C: to J: count as known even with an empty
  // history, in either case.
  EXPECT_TRUE(IsKnownLocation("c:"));
  EXPECT_FALSE(IsKnownLocation("C:\\data\\report.doc"));  // paths compare exactly
  // Blanks around the key are dropped before the lookup, but its case must match, as the next
  // check shows.
  EXPECT_TRUE(GroupInHistory(" C:\\Data "));
  EXPECT_FALSE(GroupInHistory("c:\\data"));
}

TEST_F(FilingTrees, RecentListRefusesAPathItHolds) {
  AddRecentEntry("file:///C:/a b", "file:///C:/a b");
  // The prefix is removed before comparing, so both calls give "C:/a b" and the second is refused
  // although its title differs.
  AddRecentEntry("C:/a b", "other name");              // same reduced path
  AddRecentEntry("http://x/\r\n", "名\r\n字");
  ASSERT_EQ(RecentList->Count(), 2);
  // Each CR and each LF becomes one blank, and the path is not trimmed afterwards, hence the two
  // blanks before the separator.
  EXPECT_EQ((*RecentList)[0], "http://x/  *|*名  字");
  EXPECT_EQ((*RecentList)[1], "C:/a b*|*C:/a b");
  EXPECT_EQ(recentBox.Items()[0], "名  字");
}

}  // namespace
