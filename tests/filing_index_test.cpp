// The indexes that spare the filing its walks: the node-text index must answer exactly
// as the walk does (first node in pre-order, ASCII case folded) however the tree has
// been changed, and the history index as a scan of Docs does, however Docs was changed.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

#include "documents/AppParams.h"
#include "documents/Filing.h"
#include "foundations/NodeData.h"
#include "mainwindow/FilingTrees.h"
#include "platform/controls/Form.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 300, 300); }
  ~TestForm() override { DoDestroy(); }
};

// Texts that collide: case variants, a double-byte character whose trail byte looks like
// a letter (癮 = B0 61, 癆 = B0 41), a host, a folder, and a page title equal to a host.
const char* const kTexts[] = {"www.a.com", "WWW.A.COM", "Www.a.com", "\xB0\x61x", "\xB0\x41X", "D:\\Music",
                              "d:\\music", "page", "Page", ""};

std::vector<TreeNode*> AllNodes(TreeView& t) {
  std::vector<TreeNode*> nodes;
  for (TreeNode* n = t.Items().GetFirstNode(); n; n = n->GetNext()) nodes.push_back(n);
  return nodes;
}

void ExpectIndexAnswersAsTheWalk(TreeView& t, int step) {
  for (const char* text : kTexts)
    for (const std::string& asked : {std::string(text), UpperCase(text), LowerCase(text), std::string(text) + " "}) {
      SCOPED_TRACE("step " + std::to_string(step) + ", text '" + asked + "'");
      ASSERT_EQ(FindNodeByTextIndexed(t, asked, false), FindNodeByText(t, asked, false));
    }
}

}  // namespace

TEST(FilingIndex, NodeTextIndexFindsTheNodeTheWalkFinds) {
  TestForm f(nullptr);
  auto* t = new TreeView(&f);
  t->SetBounds(0, 0, 280, 280);
  t->SetParent(&f);
  f.Handle();
  TreeNodes& items = t->Items();

  // A fixed sequence of the changes the trees see: new groups on top, documents under
  // their groups or at the bottom of the top level (group gone), deeper nodes, deletions
  // the index is not told of, a deletion and an addition that leave the count as it was
  // (then the index is dropped, as its contract asks), and clearing.
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto text = [&] { return kTexts[next(std::size(kTexts))]; };
  auto anyNode = [&]() -> TreeNode* {
    std::vector<TreeNode*> nodes = AllNodes(*t);
    return nodes.empty() ? nullptr : nodes[next(static_cast<unsigned>(nodes.size()))];
  };
  auto anyTop = [&]() -> TreeNode* {
    std::vector<TreeNode*> tops;
    for (TreeNode* n = items.GetFirstNode(); n; n = n->GetNextSibling()) tops.push_back(n);
    return tops.empty() ? nullptr : tops[next(static_cast<unsigned>(tops.size()))];
  };

  for (int step = 0; step < 600; ++step) {
    const unsigned op = next(20);
    if (op < 6) {
      NoteNodeAdded(items.AddChildFirst(nullptr, text()));
    } else if (op < 12) {
      NoteNodeAdded(items.AddChild(anyTop(), text()));
    } else if (op < 13) {
      NoteNodeAdded(items.AddChild(nullptr, text()));
    } else if (op < 15) {
      if (TreeNode* n = anyNode()) NoteNodeAdded(items.AddChild(n, text()));
    } else if (op < 18) {
      if (TreeNode* n = anyNode()) n->Delete();
    } else if (op < 19) {
      if (TreeNode* n = anyNode()) {
        n->Delete();
        items.AddChildFirst(anyTop(), text());
        DropNodeTextIndex(t);
      }
    } else if (step % 7 == 0) {
      items.Clear();
    }
    ExpectIndexAnswersAsTheWalk(*t, step);
  }

  // A node found through the index is made visible, as the walk makes it.
  items.Clear();
  TreeNode* group = items.AddChildFirst(nullptr, "www.b.com");
  TreeNode* deep = items.AddChild(items.AddChild(group, "x"), "Deep");
  NoteNodeAdded(group);
  ASSERT_EQ(FindNodeByTextIndexed(*t, "DEEP", true), deep);
  EXPECT_TRUE(deep->IsVisible());
}

TEST(FilingIndex, NodeTextIndexFollowsItsTreeAway) {
  auto first = std::make_unique<TreeView>(nullptr);
  first->Items().AddChild(nullptr, "www.a.com");
  ASSERT_NE(FindNodeByTextIndexed(*first, "www.a.com", false), nullptr);
  first.reset();
  // Trees come and go with their windows; a later tree, wherever it stands, starts empty.
  for (int i = 0; i < 20; ++i) {
    TreeView t(nullptr);
    EXPECT_EQ(FindNodeByTextIndexed(t, "www.a.com", false), nullptr);
    TreeNode* n = t.Items().AddChildFirst(nullptr, "WWW.A.COM");
    NoteNodeAdded(n);
    EXPECT_EQ(FindNodeByTextIndexed(t, "www.a.com", false), n);
  }
}

TEST(FilingIndex, HistoryIndexAnswersAsAScanOfDocs) {
  auto doc = [](const std::string& path, const std::string& key) {
    TMyDoc d;
    d.Path = path;
    d.GroupKey = key;
    d.Name = path;
    return d;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> known, unknown, groups, noGroups;
  };
  const std::vector<Step> steps = {
    {"appended", [&] { Docs = {doc("http://a.com/1", "a.com"), doc(" D:\\Music\\Rock ", "D:\\Music")}; },
     {"http://a.com/1", "file:///D:/Music/Rock", "D:\\Music\\Rock"}, {"http://a.com/2"},
     {"a.com", " D:\\Music"}, {"A.COM", "d:\\music"}},
    {"more appended", [&] { Docs.push_back(doc("C:\\App\\app.exe", "")); },
     {"C:\\App\\app.exe", "http://a.com/1"}, {"c:\\app\\app.exe"}, {"", "a.com"}, {"b.com"}},
    {"emptied", [] { Docs.clear(); }, {"C:", "file:///D:/"}, {"http://a.com/1", "C:\\App\\app.exe"}, {}, {"a.com", ""}},
    {"refilled", [&] { Docs = {doc("http://b.com/1", "b.com")}; }, {"http://b.com/1"}, {"http://a.com/1"},
     {"b.com"}, {"a.com"}},
    // Replaced at one go by a history of the same length: the last entry tells.
    {"replaced", [&] { Docs = {doc("http://c.com/1", "c.com")}; }, {"http://c.com/1"}, {"http://b.com/1"},
     {"c.com"}, {"b.com"}},
    {"replaced, then dropped",
     [&] {
       Docs = {doc("http://d.com/1", "d.com"), doc("http://c.com/1", "c.com")};
       DropFilingIndexes();
     },
     {"http://d.com/1", "http://c.com/1"}, {"http://b.com/1"}, {"d.com", "c.com"}, {"b.com"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    for (const std::string& l : s.known) EXPECT_TRUE(IsKnownLocation(l)) << l;
    for (const std::string& l : s.unknown) EXPECT_FALSE(IsKnownLocation(l)) << l;
    for (const std::string& k : s.groups) EXPECT_TRUE(GroupInHistory(k)) << k;
    for (const std::string& k : s.noGroups) EXPECT_FALSE(GroupInHistory(k)) << k;
  }
  ResetDocumentLists();
}

TEST(FilingIndex, RecentListBatchLeavesTheListAsOneByOneFilings) {
  // The same filings, one by one and in a batch, from an empty recent list and from one
  // that already holds some of their paths.
  const std::vector<std::pair<std::string, std::string>> filings = {
    {"http://a.com/1", "一"},          {"file:///D:/Music/Rock", "x"}, {"http://a.com/1", "again"},
    {"C:\\App\\app.exe", "程序"},      {"http://b.com/", "B"},         {"file:///D:/Music/Rock", "dup"},
    {"https://a.com/s", "安全"},       {"http://a.com/2", "二"},
  };
  struct Start {
    std::vector<std::string> lines;
    size_t added;  // six documents are filed; those whose path the list holds add nothing
  };
  const Start starts[] = {{{}, 6}, {{"http://a.com/2*|*old", "no separator here", "D:/Music/Rock*|*old folder"}, 4}};
  for (const auto& [start, added] : starts) {
    std::vector<std::string> lines[2], items[2];
    for (int batched = 0; batched < 2; ++batched) {
      SCOPED_TRACE(std::string(batched ? "batched" : "one by one") + ", starting with " +
                   std::to_string(start.size()) + " lines");
      ResetDocumentLists();
      zl::StringList& list = RenewList(RecentList);
      zl::ListBox box(nullptr);
      for (const std::string& l : start) {
        list.Add(l);
        box.Items().Add(l);
      }
      RecentBox = &box;
      zl::TreeView all(nullptr), programs(nullptr), folders(nullptr), web(nullptr);
      FilingHooks hooks;
      hooks.ProgramImage = [](const std::string&, const std::string&) { return 1; };
      hooks.AddRecent = AddRecentEntry;
      {
        std::unique_ptr<RecentListBatch> batch(batched ? new RecentListBatch : nullptr);
        for (const auto& [url, title] : filings)
          FileDocument(DocTrees{&all, &programs, &folders, &web}, hooks, url, title, url.find(".exe") != std::string::npos, "");
      }
      lines[batched] = list.Lines();
      for (int i = 0; i < box.Items().Count(); ++i) items[batched].push_back(box.Items()[i]);
      RecentBox = nullptr;
    }
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(items[1], items[0]);
    EXPECT_EQ(lines[0].size(), start.size() + added);
  }
  ResetDocumentLists();
}
