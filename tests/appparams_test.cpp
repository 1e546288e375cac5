// List lines, list files and the list routines.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "platform/controls/Form.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 300, 300); }
  ~TestForm() override { DoDestroy(); }
};

std::string TempDir() {
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string d = std::string(dir) + "zl_appparams\\";
  CreateDirectoryA(d.c_str(), nullptr);
  return d;
}

void WriteFile(const std::string& path, const std::string& data) {
  ASSERT_TRUE(SaveFileSafely(path, data));
}

// Box item k shows the name part of list line k.
void ExpectPaired(const StringList& list, const ListBox& box) {
  ASSERT_EQ(box.Items().Count(), list.Count());
  for (int k = 0; k < list.Count(); ++k) ASSERT_EQ(box.Items()[k], ListLineCaption(list[k])) << k;
}

}  // namespace

TEST(ListLine, ParseListLine) {
  const TMyDocObj reused{"oldname", "oldpath", 9};
  struct Case { const char* line; TMyDocObj expected; };
  const Case cases[] = {
    {"a*|*b", {"b", "a", 9}},                    // no kind: Kind as it was
    {"a*|*b*2*3", {"b", "a", 3}},
    {"*|*", {"", "", 9}},
    {"a*|*b*2*x", {"b", "a", 0}},
    {"a*|*b*2*12x", {"b", "a", 12}},
    {"a*|*b*2*2*|*c", {"b", "a", 2}},
    {"C:\\a*|*b*|*c", {"b*|*c", "C:\\a", 9}},   // the first "*|*" wins
    {"p*|*x*2*y*2*1", {"x", "p", 0}},           // a name holding "*2*" ends there
    {"a*2*1*|*b", {"b", "a*2*1", 9}},           // "*2*" before "*|*" is part of the path
    {" a *|* b *2*  7", {" b ", " a ", 7}},     // nothing trimmed; blanks before the number skipped
    {"a*|*b*2*-4", {"b", "a", -4}},
    {"a*|*b*2*$1F", {"b", "a", 31}},
    {"a*|*b*2*0x10", {"b", "a", 16}},
    {"a*|*b*2*", {"b", "a", 0}},
    {"\x87\x5C*|*\xB0\x61\x87\x5C", {"\xB0\x61\x87\x5C", "\x87\x5C", 9}},  // 嘰, 癮嘰 kept
    {"no separator", reused},                   // left exactly as it was
    {"", reused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TMyDocObj o = reused;
    ParseListLine(c.line, o);
    EXPECT_EQ(o.Path, c.expected.Path);
    EXPECT_EQ(o.Name, c.expected.Name);
    EXPECT_EQ(o.Kind, c.expected.Kind);
  }
  TMyDocObj fresh;
  ParseListLine("a*|*b", fresh);
  EXPECT_EQ(fresh.Kind, 0);
}

TEST(ListLine, WritersBlankControlCharactersSoAnEntryStaysOneLine) {
  EXPECT_EQ(MakeListLine("C:\\a\r\nb", "t\title\x01"), "C:\\a  b*|*t itle ");
  EXPECT_EQ(MakeListLine("http://x/", "\xB0\x61", 3), "http://x/*|*\xB0\x61*2*3");
  StringList l;
  l.Add(MakeListLine("p\r", "line1\nline2"));
  l.SetText(l.Text());
  EXPECT_EQ(l.Count(), 1);
  TMyDocObj o;
  ParseListLine(l[0], o);
  EXPECT_EQ(o.Name, "line1 line2");
}

TEST(ListFile, LoadListFileKeepsBoxAndListPaired) {
  TestForm f(nullptr);
  auto* box = new ListBox(&f);
  box->SetParent(&f);
  f.Handle();
  const std::string dir = TempDir();

  std::string many;
  for (int i = 1; i <= MaxListLines + 1; ++i) many += "p" + std::to_string(i) + "*|*n" + std::to_string(i) + "\r\n";

  struct Case {
    const char* what;
    std::string content;             // file content
    std::vector<std::string> lines;  // expected list (empty with `count`)
    int count = -1;                  // only the number of lines, for the big files
  };
  const Case cases[] = {
    {"plain", "a*|*A\r\nb*|* B \r\n", {"a*|*A", "b*|* B "}},
    {"all endings, no final one", "a*|*1\rb*|*2\nc*|*3\r\nd*|*4", {"a*|*1", "b*|*2", "c*|*3", "d*|*4"}},
    {"blank lines dropped", "\r\na*|*A\r\n\r\n   \t\r\nb*|*B\r\n\r\n", {"a*|*A", "b*|*B"}},
    {"line without separator", "  just text \r\nb*|*B\r\n", {"  just text ", "b*|*B"}},
    {"code page 936 bytes", "C:\\\x87\x5C\\*|* \xB0\x61\xB0\x41 \r\n", {"C:\\\x87\x5C\\*|* \xB0\x61\xB0\x41 "}},
    {"empty file", "", {}},
    {"10000 lines", many.substr(0, many.rfind("p10001")), {}, MaxListLines},
    {"10001 lines: the newest 10000 kept", many, {}, MaxListLines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = dir + "list.dat";
    WriteFile(file, c.content);
    std::unique_ptr<StringList> list;
    LoadListFile(box, list, file);
    ASSERT_NE(list, nullptr);
    if (c.count >= 0) {
      ASSERT_EQ(list->Count(), c.count);
      EXPECT_EQ((*list)[0], "p1*|*n1");
      EXPECT_EQ((*list)[c.count - 1], "p10000*|*n10000");
    } else {
      EXPECT_EQ(list->Lines(), c.lines);
    }
    ExpectPaired(*list, *box);
  }
  // What the box shows for the odd lines.
  WriteFile(dir + "odd.dat", "  just text \r\nC:\\a*|*b*|*c\r\nx*|*  \xB0\x61 \r\n");
  std::unique_ptr<StringList> list;
  LoadListFile(box, list, dir + "odd.dat");
  EXPECT_EQ(box->Items()[0], "just text");
  EXPECT_EQ(box->Items()[1], "b*|*c");
  EXPECT_EQ(box->Items()[2], "\xB0\x61");

  // A missing file: the list and the box keep what they hold; no list yet: an empty one.
  LoadListFile(box, list, dir + "missing.dat");
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(box->Items().Count(), 3);
  std::unique_ptr<StringList> none;
  LoadListFile(box, none, dir + "missing.dat");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0);
  EXPECT_EQ(box->Items().Count(), 3);
}

// A box that already shows the file's captions (the recent list's box at start) ends as a
// fresh fill leaves it, whatever was selected, scrolled or attached before.
TEST(ListFile, LoadListFileOverABoxShowingTheSameCaptions) {
  TestForm f(nullptr);
  auto* box = new ListBox(&f);
  box->SetParent(&f);
  box->SetBounds(0, 0, 100, 60);
  f.Handle();
  const std::string dir = TempDir();
  std::string content;
  std::vector<std::string> captions;
  for (int i = 0; i < 50; ++i) {
    content += "new" + std::to_string(i) + "*|*n" + std::to_string(i) + "\r\n";
    captions.push_back("n" + std::to_string(i));
  }
  const std::string file = dir + "same.dat";
  WriteFile(file, content);

  int tag = 0;
  struct Case {
    const char* what;
    bool multiSelect;
    std::function<void()> before;  // on the box holding the captions
  };
  const Case cases[] = {
    {"as filled", false, [] {}},
    {"an item selected", false, [&] { box->SetItemIndex(3); }},
    {"scrolled down", false, [&] { box->SetTopIndex(30); }},
    {"an item with an object", false, [&] { box->Items().SetObject(7, &tag); }},
    {"multiple selection, an item selected", true, [&] { box->SetSelected(4, true); }},
    {"multiple selection, nothing selected", true, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->SetMultiSelect(c.multiSelect);
    box->Items().Clear();
    for (const std::string& caption : captions) box->Items().Add(caption);
    c.before();
    auto list = std::make_unique<StringList>();
    list->Add("old*|*n0");
    ASSERT_TRUE(LoadListFile(box, list, file));
    ASSERT_EQ(list->Count(), 50);
    EXPECT_EQ((*list)[49], "new49*|*n49");
    ExpectPaired(*list, *box);
    EXPECT_EQ(box->SelCount(), 0);
    if (!c.multiSelect) {
      EXPECT_EQ(box->ItemIndex(), -1);
    }
    EXPECT_EQ(box->TopIndex(), 0);
    for (int i = 0; i < box->Items().Count(); ++i) EXPECT_EQ(box->Items().Objects(i), nullptr) << i;
  }
}

TEST(ListRoutines, IsInRecentListIsExactAndCaseSensitive) {
  EXPECT_FALSE(IsInRecentList("C:\\A"));  // no recent list yet
  RenewList(RecentList);
  for (const char* l : {"C:\\A*|*x", "c:\\b *|*y", "no separator", "\xB0\x61*|*z"}) RecentList->Add(l);
  struct Case { const char* path; bool found; };
  const Case cases[] = {
    {"C:\\A", true}, {"c:\\a", false}, {"C:\\A ", false}, {" C:\\A", false},
    {"c:\\b ", true}, {"c:\\b", false}, {"no separator", false}, {"", false},
    {"\xB0\x61", true}, {"\xB0\x41", false}, {"x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsInRecentList(c.path), c.found) << c.path;
  FreeParamLists();
  EXPECT_EQ(RecentList, nullptr);
}

TEST(ListRoutines, DeleteSelectedListEntriesRemovesThePairs) {
  TestForm f(nullptr);
  auto* box = new ListBox(&f);
  box->SetMultiSelect(true);
  box->SetParent(&f);
  f.Handle();
  StringList list;
  for (int i = 0; i < 5; ++i) {
    list.Add("p" + std::to_string(i) + "*|*n" + std::to_string(i));
    box->Items().Add("n" + std::to_string(i));
  }
  DeleteSelectedListEntries(&list, box);  // nothing selected
  EXPECT_EQ(list.Count(), 5);
  box->SetSelected(1, true);
  box->SetSelected(3, true);
  box->SetItemIndex(4);  // focus is not selection
  DeleteSelectedListEntries(&list, box);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"p0*|*n0", "p2*|*n2", "p4*|*n4"}));
  ExpectPaired(list, *box);
  // A box longer than its list: the box still loses its selected items.
  box->Items().Add("extra");
  box->SetSelected(3, true);
  DeleteSelectedListEntries(&list, box);
  EXPECT_EQ(list.Count(), 3);
  ExpectPaired(list, *box);
}

TEST(ListRoutines, PathExistsFreeParamListsAndReset) {
  const std::string dir = TempDir();
  WriteFile(dir + "file.txt", "x");
  EXPECT_FALSE(PathExists(""));
  EXPECT_TRUE(PathExists(dir + "file.txt"));
  EXPECT_TRUE(PathExists(dir));
  EXPECT_FALSE(PathExists(dir + "nothing.txt"));

  NeedList(FavList);
  RenewList(RunList);
  NeedList(ProgList);
  LastRunPath = "C:\\lr.dat";
  Docs.push_back(TMyDoc{});
  FreeParamLists();
  for (auto* list : {&FavList, &RunList, &RecentList, &ShellWinList, &ProgList, &LastRunList})
    EXPECT_EQ(*list, nullptr);
  // The history and the paths outlive the lists; only a reset clears them.
  EXPECT_EQ(Docs.size(), 1u);
  EXPECT_EQ(LastRunPath, "C:\\lr.dat");
  FreeParamLists();  // twice is harmless
  ResetDocumentLists();
  EXPECT_TRUE(Docs.empty());
  EXPECT_TRUE(LastRunPath.empty());
}
