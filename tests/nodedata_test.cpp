// The node search over a real tree: pre-order, ASCII case folded, double-byte characters
// kept whole, and MakeVisible.
#include <gtest/gtest.h>

#include <vector>

#include "foundations/NodeData.h"
#include "platform/controls/Form.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 300, 300); }
  ~TestForm() override { DoDestroy(); }
};

}  // namespace

TEST(NodeData, FindNodeByTextWalksPreOrderFoldingOnlyAsciiCase) {
  TestForm f(nullptr);
  auto* t = new TreeView(&f);
  t->SetBounds(0, 0, 280, 280);
  t->SetParent(&f);
  f.Handle();
  EXPECT_EQ(FindNodeByText(*t, "", true), nullptr);  // empty tree

  auto& it = t->Items();
  TreeNode* alpha = it.AddChild(nullptr, "Alpha");
  TreeNode* beta = it.AddChild(alpha, "beta");
  TreeNode* gamma = it.AddChild(nullptr, "GAMMA");
  TreeNode* delta = it.AddChild(gamma, "delta");
  TreeNode* deepBeta = it.AddChild(delta, "Beta");
  TreeNode* empty = it.AddChild(delta, "");
  TreeNode* lowerTrail = it.AddChild(nullptr, "\xB0\x61 www");  // 癮: trail byte 'a'
  TreeNode* upperTrail = it.AddChild(nullptr, "\xB0\x41 WWW");  // 癆: trail byte 'A'
  TreeNode* again = it.AddChild(nullptr, "alpha");
  for (TreeNode* n : {alpha, beta, gamma, delta, deepBeta, empty, lowerTrail, upperTrail, again})
    n->Data = NewNodeData(n->Index());

  struct Case { const char* text; TreeNode* found; };
  const Case cases[] = {
    {"ALPHA", alpha},                 // a top-level node before a later one of equal text
    {"BETA", beta},                   // a child of an earlier top node before a deeper one
    {"bEtA", beta},
    {"DELTA", delta},
    {"", empty},
    {"\xB0\x41 www", upperTrail},     // not 癮, whose trail byte only looks like 'a'
    {"\xB0\x61 WWW", lowerTrail},
    {"alpha ", nullptr},              // nothing trimmed
    {"epsilon", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FindNodeByText(*t, c.text, false), c.found);
  }
  // Searching without MakeVisible leaves a found node's branch collapsed.
  EXPECT_FALSE(gamma->Expanded());
  EXPECT_FALSE(delta->IsVisible());

  // With MakeVisible its collapsed ancestors open, and nothing else changes.
  EXPECT_EQ(FindNodeByText(*t, "beta", true), beta);
  EXPECT_TRUE(alpha->Expanded());
  EXPECT_EQ(FindNodeByText(*t, "", true), empty);
  EXPECT_TRUE(gamma->Expanded());
  EXPECT_TRUE(delta->Expanded());
  EXPECT_TRUE(empty->IsVisible());
  EXPECT_EQ(t->Selected(), nullptr);
  EXPECT_EQ(FindNodeByText(*t, "missing", true), nullptr);
  EXPECT_EQ(static_cast<TNodeData*>(again->Data)->DocIndex, 4);
}

// A node keeps the pointer it was given, so a payload must not move while thousands
// more are made: every earlier one still reads its own index after the heap has handed
// out again whatever memory a growing store would have let go.
TEST(NodeData, PayloadsStayWhereTheyWerePutWhileMoreAreMade) {
  std::vector<TNodeData*> made;
  for (int i = 0; i < 5000; ++i) made.push_back(NewNodeData(100000 + i));
  std::vector<std::vector<int>> filler;
  for (size_t n = 1; n <= 2 * made.size() * sizeof(TNodeData); n *= 2)
    for (int k = 0; k < 4; ++k) filler.emplace_back(n / sizeof(int) + 1, -1);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(made[i]->DocIndex, 100000 + static_cast<int>(i));
  }
  for (size_t i = 1; i < made.size(); ++i) ASSERT_NE(made[i], made[i - 1]);
}
