// The tree view under Wine: nodes with and without a window, walks, expand and collapse
// with their events, MakeVisible, our multiple selection with Ctrl and Shift clicks, hit
// tests and deletion.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/TreeView.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 320, 400); }
  ~TestForm() override { DoDestroy(); }
};

// On the form, with its window when `window`; otherwise placed later by the test.
TreeView* NewTree(Form& f, bool window = false) {
  auto* t = new TreeView(&f);
  t->SetBounds(0, 0, 300, 380);
  t->SetReadOnly(true);
  if (window) {
    t->SetParent(&f);
    f.Handle();
  }
  return t;
}

// A  (a1 (a1x, a1y), a2),  B,  C (c1)
struct Sample {
  TreeNode *A, *a1, *a1x, *a1y, *a2, *B, *C, *c1;
  explicit Sample(TreeView& t) {
    auto& it = t.Items();
    B = it.AddChild(nullptr, "B");
    C = it.AddChild(nullptr, "C");
    A = it.AddChildFirst(nullptr, "A");
    a2 = it.AddChild(A, "a2");
    a1 = it.AddChildFirst(A, "a1");
    a1x = it.AddChild(a1, "a1x");
    a1y = it.AddChild(a1, "a1y");
    c1 = it.AddChild(C, "c1");
  }
};

std::string PreOrder(TreeView& t) {
  std::string s;
  for (TreeNode* n = t.Items().GetFirstNode(); n; n = n->GetNext()) s += n->Text() + " ";
  return s;
}

// The same walk over the window's own items.
void WindowWalk(HWND h, HTREEITEM item, std::string& out) {
  for (; item; item = TreeView_GetNextSibling(h, item)) {
    char buf[128] = {};
    TVITEMA it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    SendMessageA(h, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    out += std::string(buf) + " ";
    WindowWalk(h, TreeView_GetChild(h, item), out);
  }
}

std::string WindowPreOrder(TreeView& t) {
  std::string s;
  WindowWalk(t.Handle(), TreeView_GetRoot(t.Handle()), s);
  return s;
}

UINT WindowState(TreeView& t, TreeNode* n, UINT mask) {
  // Find the window's item of the node by its row.
  RECT r = n->DisplayRect(true);
  TVHITTESTINFO ht{};
  ht.pt = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  HTREEITEM h = TreeView_HitTest(t.Handle(), &ht);
  return h ? TreeView_GetItemState(t.Handle(), h, mask) : 0;
}

// Text, "+" when expanded, "*" when in the selection, "^" for the selected node: of
// the nodes, and the same read from the window's items.
std::string Shape(TreeView& t) {
  std::string s;
  for (TreeNode* n = t.Items().GetFirstNode(); n; n = n->GetNext())
    s += n->Text() + (n->Expanded() ? "+" : "") + (n->Selected() ? "*" : "") + (n->Focused() ? "^" : "") + " ";
  return s;
}

void WindowShapeWalk(HWND h, HTREEITEM item, HTREEITEM caret, std::string& out) {
  for (; item; item = TreeView_GetNextSibling(h, item)) {
    char buf[128] = {};
    TVITEMA it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE | TVIF_STATE;
    it.hItem = item;
    it.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
    it.pszText = buf;
    it.cchTextMax = sizeof buf;
    SendMessageA(h, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    const bool open = (it.state & TVIS_EXPANDED) && TreeView_GetChild(h, item);
    out += std::string(buf) + (open ? "+" : "") + (it.state & TVIS_SELECTED ? "*" : "") + (item == caret ? "^" : "") + " ";
    WindowShapeWalk(h, TreeView_GetChild(h, item), caret, out);
  }
}

std::string WindowShape(TreeView& t) {
  std::string s;
  HWND h = t.Handle();
  WindowShapeWalk(h, TreeView_GetRoot(h), TreeView_GetSelection(h), s);
  return s;
}

// Asks the window itself, past our window procedure (which would bring it up to date
// with the nodes first).
LRESULT AskWindowItself(TreeView& t, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  auto proc = reinterpret_cast<WNDPROC>(GetClassLongPtrA(t.Handle(), GCLP_WNDPROC));
  return CallWindowProcA(proc, t.Handle(), msg, w, l);
}

void Pump() {
  MSG m;
  for (int i = 0; i < 3; ++i) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    Sleep(10);
  }
}

std::string SelectionText(TreeView& t) {
  std::string s;
  for (int i = 0; i < t.SelectionCount(); ++i) s += t.Selections(i)->Text() + " ";
  return s;
}

POINT CentreOf(TreeNode* n) {
  RECT r = n->DisplayRect(true);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(TreeView& t, TreeNode* n, WPARAM keys) {
  POINT p = CentreOf(n);
  LPARAM at = MAKELPARAM(p.x, p.y);
  // The tree's own button-down handling waits for the button to come up (drag
  // detection): have the release queued before the press arrives.
  PostMessageA(t.Handle(), WM_LBUTTONUP, keys, at);
  SendMessageA(t.Handle(), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  MSG m;
  while (PeekMessageA(&m, t.Handle(), 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

}  // namespace

TEST(TreeView, NodesWalkTheSameWithAndWithoutAWindow) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  Sample s(*t);
  int payload = 7;
  s.a1y->Data = &payload;

  EXPECT_EQ(PreOrder(*t), "A a1 a1x a1y a2 B C c1 ");
  EXPECT_EQ(t->Items().Count(), 8);
  EXPECT_EQ(t->Items()[3], s.a1y);
  EXPECT_EQ(s.a1y->Parent(), s.a1);
  EXPECT_EQ(s.a1->Parent(), s.A);
  EXPECT_EQ(s.A->Parent(), nullptr);
  EXPECT_EQ(s.A->GetFirstChild(), s.a1);
  EXPECT_EQ(s.a1->GetNextSibling(), s.a2);
  EXPECT_EQ(s.a2->GetNextSibling(), nullptr);
  EXPECT_EQ(s.a1y->GetNext(), s.a2);   // up one level
  EXPECT_EQ(s.a2->GetNext(), s.B);     // up to the top
  EXPECT_EQ(s.c1->GetNext(), nullptr);
  EXPECT_EQ(s.A->Count(), 2);
  EXPECT_EQ(s.A->Item(1), s.a2);
  EXPECT_EQ(s.a1y->Level(), 2);
  EXPECT_EQ(s.a1y->Index(), 1);
  EXPECT_EQ(s.C->Index(), 2);
  EXPECT_TRUE(s.A->HasChildren());
  EXPECT_FALSE(s.B->HasChildren());
  EXPECT_THROW(s.A->Item(2), std::out_of_range);

  // Expanded and selected before the window exists.
  s.A->Expand(false);
  t->Select(s.a2);
  t->SetParent(&f);
  f.Handle();
  EXPECT_EQ(WindowPreOrder(*t), "A a1 a1x a1y a2 B C c1 ");
  EXPECT_EQ(TreeView_GetCount(t->Handle()), 8u);
  EXPECT_EQ(t->Selected(), s.a2);
  EXPECT_TRUE(WindowState(*t, s.a2, TVIS_SELECTED));
  EXPECT_FALSE(s.a1y->IsVisible());  // a1 is collapsed
  EXPECT_EQ(s.a1y->DisplayRect(false).bottom, 0);
  EXPECT_EQ(t->GetNodeAt(CentreOf(s.a2).x, CentreOf(s.a2).y), s.a2);

  // Added with the window: the window follows, also for a first child.
  TreeNode* a0 = t->Items().AddChildFirst(s.A, "癮a0");
  s.a2->SetText("a2 renamed");
  EXPECT_EQ(WindowPreOrder(*t), "A 癮a0 a1 a1x a1y a2 renamed B C c1 ");

  // The user expands a1 in the window; re-creating keeps it all.
  t->Select(s.a1);
  SendMessageA(t->Handle(), WM_KEYDOWN, VK_ADD, 0);
  EXPECT_TRUE(s.a1->Expanded());
  t->RecreateWnd();
  EXPECT_EQ(WindowPreOrder(*t), "A 癮a0 a1 a1x a1y a2 renamed B C c1 ");
  EXPECT_TRUE(s.A->Expanded());
  EXPECT_TRUE(s.a1->Expanded());
  EXPECT_FALSE(s.C->Expanded());
  EXPECT_EQ(t->Selected(), s.a1);
  EXPECT_EQ(t->GetNodeAt(CentreOf(s.a1y).x, CentreOf(s.a1y).y), s.a1y);
  EXPECT_EQ(s.a1y->Data, &payload);
  EXPECT_EQ(a0->Level(), 1);
}

TEST(TreeView, ExpandAndCollapseAskFirstAndTellAfter) {
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "with window" : "without window");
    TestForm f(nullptr);
    Sample s(*NewTree(f, window));
    TreeView* t = &s.A->Tree();
    std::vector<std::string> log;
    bool allow = true;
    auto logger = [&](const char* what, bool answer) {
      return [&log, &allow, what, answer](Component*, TreeNode* n, bool& a) {
        log.push_back(std::string(what) + " " + n->Text());
        if (answer) a = allow;
      };
    };
    t->OnExpanding = logger("expanding", true);
    t->OnExpanded = logger("expanded", false);
    t->OnCollapsing = logger("collapsing", true);
    t->OnCollapsed = logger("collapsed", false);

    s.A->Expand(false);
    EXPECT_EQ(log, (std::vector<std::string>{"expanding A", "expanded A"}));
    EXPECT_TRUE(s.A->Expanded());
    log.clear();
    allow = false;
    s.C->Expand(false);
    s.A->Collapse(false);
    EXPECT_EQ(log, (std::vector<std::string>{"expanding C", "collapsing A"}));
    EXPECT_FALSE(s.C->Expanded());
    EXPECT_TRUE(s.A->Expanded());
    if (window) {
      EXPECT_TRUE(WindowState(*t, s.A, TVIS_EXPANDED));
      EXPECT_FALSE(WindowState(*t, s.C, TVIS_EXPANDED));
    }
    log.clear();
    s.B->Expand(false);  // no children: nothing to do, nothing asked
    EXPECT_TRUE(log.empty());

    allow = true;
    t->FullExpand();
    EXPECT_TRUE(s.a1->Expanded() && s.C->Expanded());
    t->FullCollapse();
    EXPECT_FALSE(s.A->Expanded() || s.a1->Expanded() || s.C->Expanded());
  }
}

TEST(TreeView, TheUsersExpandAndCollapseRaiseTheEventsAndCanBeRefused) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  f.Show();
  Sample s(*t);
  bool allow = false;
  std::vector<std::string> log;
  t->OnExpanding = [&](Component*, TreeNode* n, bool& a) { log.push_back("expanding " + n->Text()); a = allow; };
  t->OnExpanded = [&](Component*, TreeNode* n, bool&) { log.push_back("expanded " + n->Text()); };
  t->OnCollapsing = [&](Component*, TreeNode* n, bool& a) { log.push_back("collapsing " + n->Text()); a = allow; };
  t->OnCollapsed = [&](Component*, TreeNode* n, bool&) { log.push_back("collapsed " + n->Text()); };
  t->Select(s.C);

  SendMessageA(t->Handle(), WM_KEYDOWN, VK_ADD, 0);
  EXPECT_FALSE(s.C->Expanded());
  EXPECT_FALSE(WindowState(*t, s.C, TVIS_EXPANDED));
  allow = true;
  SendMessageA(t->Handle(), WM_KEYDOWN, VK_ADD, 0);
  EXPECT_TRUE(s.C->Expanded());
  allow = false;
  SendMessageA(t->Handle(), WM_KEYDOWN, VK_SUBTRACT, 0);
  EXPECT_TRUE(s.C->Expanded());
  allow = true;
  SendMessageA(t->Handle(), WM_KEYDOWN, VK_SUBTRACT, 0);
  EXPECT_FALSE(s.C->Expanded());
  EXPECT_EQ(log, (std::vector<std::string>{"expanding C", "expanding C", "expanded C", "collapsing C",
                                           "collapsing C", "collapsed C"}));
}

TEST(TreeView, MakeVisibleExpandsTheCollapsedAncestors) {
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "with window" : "without window");
    TestForm f(nullptr);
    Sample s(*NewTree(f, window));
    TreeView* t = &s.A->Tree();
    EXPECT_FALSE(s.a1x->IsVisible());
    s.a1x->MakeVisible();
    EXPECT_TRUE(s.A->Expanded());
    EXPECT_TRUE(s.a1->Expanded());
    EXPECT_FALSE(s.C->Expanded());
    EXPECT_TRUE(s.a1x->IsVisible());
    EXPECT_EQ(t->Selected(), nullptr);  // visible, not selected
    if (window) {
      EXPECT_TRUE(WindowState(*t, s.a1, TVIS_EXPANDED));
      EXPECT_EQ(t->GetNodeAt(CentreOf(s.a1x).x, CentreOf(s.a1x).y), s.a1x);
    }
    // An ancestor that refuses to open keeps the node hidden.
    t->OnExpanding = [](Component*, TreeNode*, bool& a) { a = false; };
    s.c1->MakeVisible();
    EXPECT_FALSE(s.c1->IsVisible());
    if (window) {
      EXPECT_FALSE(WindowState(*t, s.C, TVIS_EXPANDED));
    }
  }
}

TEST(TreeView, MultiSelectWithCtrlAndShiftClicks) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetMultiSelect(true);
  t->SetHideSelection(false);
  t->SetParent(&f);
  f.Show();
  Sample s(*t);
  s.A->Expand(false);  // rows: A a1 a2 B C
  int changes = 0;
  t->OnChange = [&](Component*, TreeNode*) { ++changes; };

  struct Case { TreeNode* node; WPARAM keys; const char* selection; };
  const Case cases[] = {
    {s.a1, 0, "a1 "},
    {s.B, MK_CONTROL, "a1 B "},
    {s.a1, MK_CONTROL, "B "},           // Ctrl takes a selected node away
    {s.C, MK_SHIFT, "a1 a2 B C "},      // from the last clicked row (a1) to C
    {s.A, MK_SHIFT, "a1 A "},           // upwards, again from a1
    {s.a2, MK_SHIFT | MK_CONTROL, "a1 A a2 "},  // both: added to what is selected
    {s.C, 0, "C "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node->Text() + " keys " + std::to_string(c.keys));
    Click(*t, c.node, c.keys);
    EXPECT_EQ(SelectionText(*t), c.selection);
    EXPECT_EQ(t->Selected(), c.node);  // the clicked node has the focus rectangle
    for (TreeNode* n : {s.A, s.a1, s.a2, s.B, s.C}) {
      SCOPED_TRACE(n->Text());
      EXPECT_EQ(WindowState(*t, n, TVIS_SELECTED) != 0, n->Selected());
    }
  }
  EXPECT_GT(changes, 0);
  // A plain click on the node that already has the focus drops the others.
  Click(*t, s.B, MK_CONTROL);
  Click(*t, s.B, 0);
  EXPECT_EQ(SelectionText(*t), "B ");

  // The selection is kept over a re-created window.
  Click(*t, s.a2, MK_CONTROL);
  t->RecreateWnd();
  EXPECT_EQ(SelectionText(*t), "B a2 ");
  EXPECT_EQ(t->Selected(), s.a2);
  EXPECT_TRUE(WindowState(*t, s.B, TVIS_SELECTED));

  // Deleting nodes takes them out of the selection.
  s.A->Delete();
  EXPECT_EQ(t->Items().Count(), 3);
  EXPECT_EQ(TreeView_GetCount(t->Handle()), 3u);
  EXPECT_EQ(SelectionText(*t).find("a2"), std::string::npos);
  EXPECT_TRUE(s.B->Selected());
  EXPECT_EQ(PreOrder(*t), "B C c1 ");
  t->Items().Clear();
  EXPECT_EQ(t->SelectionCount(), 0);
  EXPECT_EQ(t->Selected(), nullptr);
  EXPECT_EQ(TreeView_GetCount(t->Handle()), 0u);
}

TEST(TreeView, SingleSelectKeepsOneNode) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  f.Show();
  Sample s(*t);
  Click(*t, s.B, 0);
  Click(*t, s.C, MK_CONTROL);
  EXPECT_EQ(SelectionText(*t), "C ");
  EXPECT_EQ(t->Selected(), s.C);
  SendMessageA(t->Handle(), WM_KEYDOWN, VK_UP, 0);  // the keyboard moves it
  EXPECT_EQ(t->Selected(), s.B);
  EXPECT_EQ(SelectionText(*t), "B ");
}

TEST(TreeView, HitTests) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  EXPECT_EQ(t->GetNodeAt(5, 5), nullptr);  // no window yet
  EXPECT_EQ(t->GetHitTestInfoAt(5, 5), static_cast<UINT>(TVHT_NOWHERE));
  t->SetParent(&f);
  f.Show();
  Sample s(*t);
  RECT row = s.B->DisplayRect(false), text = s.B->DisplayRect(true);
  int y = (row.top + row.bottom) / 2;
  EXPECT_EQ(t->GetNodeAt((text.left + text.right) / 2, y), s.B);
  EXPECT_TRUE(t->GetHitTestInfoAt((text.left + text.right) / 2, y) & TVHT_ONITEMLABEL);
  // Right of the text: still the row's node, but not on the item.
  EXPECT_EQ(t->GetNodeAt(text.right + 30, y), s.B);
  EXPECT_TRUE(t->GetHitTestInfoAt(text.right + 30, y) & TVHT_ONITEMRIGHT);
  RECT last = s.C->DisplayRect(false);
  EXPECT_EQ(t->GetNodeAt(10, last.bottom + 40), nullptr);
  EXPECT_TRUE(t->GetHitTestInfoAt(10, last.bottom + 40) & TVHT_NOWHERE);
}

// The window shows the nodes as they are whatever happened to them since it last looked:
// each step changes the nodes, then the window's items, read back, must match them.
TEST(TreeView, TheWindowCatchesUpWithTheNodes) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  t->SetMultiSelect(true);
  f.Show();
  Sample s(*t);
  TreeNode* d = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
    {"a new node on top", [&] { t->Items().AddChildFirst(nullptr, "N"); }},
    {"children of a closed and of an open node",
     [&] {
       t->Items().AddChild(s.C, "c2");
       s.A->Expand(false);
       t->Items().AddChild(s.A, "a3");
       t->Items().AddChildFirst(s.A, "a0");
     }},
    {"a new node opened and its child selected before the window looked",
     [&] {
       d = t->Items().AddChild(nullptr, "D");
       TreeNode* d1 = t->Items().AddChild(d, "d1");
       t->Items().AddChild(d1, "d1x");
       d->Expand(false);
       t->Select(d1);
       t->Select(s.B, ssCtrl);
     }},
    {"nodes gone before the window saw them",
     [&] {
       t->Items().AddChild(s.B, "gone")->Delete();
       TreeNode* g = t->Items().AddChildFirst(nullptr, "group");
       t->Items().AddChild(g, "child");
       g->Delete();
       t->Items().AddChild(s.a2, "a2x");
     }},
    {"a node moved out of sight and back", [&] { d->Collapse(false); t->Items().AddChild(d, "d2"); d->Expand(false); }},
    {"emptied and filled again",
     [&] {
       t->Items().Clear();
       TreeNode* x = t->Items().AddChild(nullptr, "X");
       t->Items().AddChild(x, "x1");
       t->Items().AddChildFirst(nullptr, "W");
     }},
  };
  for (const Step& step : steps) {
    step.change();
    Pump();
    EXPECT_EQ(WindowShape(*t), Shape(*t)) << step.what;
  }
  EXPECT_EQ(Shape(*t), "W X x1 ");
}

// Painting brings the window up to date (nothing else asks it during a poll), except
// while an update holds it back: then it shows the new nodes when the update ends.
TEST(TreeView, PaintingShowsNewNodesOnceAnUpdateEnds) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  auto* other = NewTree(f);
  other->SetBounds(302, 0, 10, 10);  // beside it: its going uncovers nothing of t
  other->SetParent(&f);
  f.Show();
  Sample s(*t);
  Pump();
  EXPECT_EQ(AskWindowItself(*t, TVM_GETCOUNT), 8);
  t->Items().AddChildFirst(nullptr, "N");
  Pump();
  EXPECT_EQ(AskWindowItself(*t, TVM_GETCOUNT), 9);
  {
    TreesUpdate held({t, other});
    delete other;  // a tree that goes while held is let go
    t->Items().AddChild(s.C, "c2");
    t->Items().AddChild(nullptr, "M");
    Pump();
    EXPECT_EQ(AskWindowItself(*t, TVM_GETCOUNT), 9);
  }
  Pump();
  EXPECT_EQ(AskWindowItself(*t, TVM_GETCOUNT), 11);
  EXPECT_EQ(WindowPreOrder(*t), PreOrder(*t));
}

// A new node on top of a tree scrolled to its top shows at the top; a node made visible
// while the window lagged is scrolled into view when it catches up.
TEST(TreeView, NewTopNodeAndMakeVisibleInALongTree) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  f.Show();
  std::vector<TreeNode*> rows;
  for (int i = 0; i < 80; ++i) rows.push_back(t->Items().AddChild(nullptr, "row " + std::to_string(i)));
  Pump();
  EXPECT_EQ(t->GetNodeAt(20, 5), rows.front());
  TreeNode* top = t->Items().AddChildFirst(nullptr, "newest");
  Pump();
  EXPECT_EQ(t->GetNodeAt(20, 5), top);

  rows.back()->MakeVisible();
  Pump();
  RECT client, r = rows.back()->DisplayRect(false);
  GetClientRect(t->Handle(), &client);
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.bottom, client.bottom);
  EXPECT_EQ(t->GetNodeAt(20, (r.top + r.bottom) / 2), rows.back());
}

// A hit test, as a click makes it, finds the row the window shows: while an update holds
// the window back, a new node on top is not under the pointer yet; once the window has
// painted it, it is.
TEST(TreeView, HitTestsFindTheRowsOnScreen) {
  TestForm f(nullptr);
  auto* t = NewTree(f);
  t->SetParent(&f);
  f.Show();
  Sample s(*t);
  Pump();
  const RECT row = s.A->DisplayRect(false);
  const int y = (row.top + row.bottom) / 2;
  ASSERT_EQ(t->GetNodeAt(20, y), s.A);
  TreeNode* top = nullptr;
  {
    TreesUpdate held({t});
    top = t->Items().AddChildFirst(nullptr, "N");
    Pump();
    EXPECT_EQ(t->GetNodeAt(20, y), s.A);
  }
  Pump();
  EXPECT_EQ(t->GetNodeAt(20, y), top);
}
