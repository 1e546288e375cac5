#pragma once
// A tree view whose nodes live in memory. The window mirrors them: every node knows its
// window item while there is a window, and the tree can be filled, walked, expanded and
// selected before its window exists or while it is being re-created.
//
// Inserting into a long tree makes the window recompute every row it shows, once per
// insertion. So the window catches up with the nodes only when it is about to be seen
// or asked: before it paints, before a tree message reaches it, and before anything
// here needs items it lacks (a node selected, expanded or measured). The nodes added
// meanwhile go in together, with the window's redrawing off, and it is repainted at
// once; a tree on a page that is not on screen costs nothing until its page is shown.
// BeginUpdate holds back even the catching up before painting, for a run of changes
// between which the message loop runs (a poll).
//
// Input never makes the window catch up: a click, a key or a hit test acts on the rows
// the window holds, which are the rows last painted, so it finds what the person saw
// (new rows above would otherwise move everything under the pointer down).
//
// Win32's tree has one selected item. With MultiSelect this tree keeps a selection of its
// own on top of it: Ctrl+click adds or removes a node, Shift+click selects the visible
// nodes from the last plainly clicked one; the native selection (the focus rectangle) is
// Selected(), and the window shows the others through their TVIS_SELECTED state.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Control.h"

namespace zl {

class TreeView;
class TreeNodes;

class TreeNode {
 public:
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  TreeView& Tree() const { return *tree_; }

  const std::string& Text() const { return text_; }
  void SetText(std::string_view s);
  void* Data = nullptr;  // the caller's payload; the node does not own it

  TreeNode* Parent() const;  // nullptr for a top-level node
  TreeNode* GetFirstChild() const { return firstChild_; }
  TreeNode* GetLastChild() const { return lastChild_; }
  TreeNode* GetNextSibling() const { return next_; }
  TreeNode* GetPrevSibling() const { return prev_; }
  TreeNode* GetNext() const;         // pre-order: first child, else next sibling, else an ancestor's
  TreeNode* GetNextVisible() const;  // the same, skipping the children of collapsed nodes
  bool HasChildren() const { return firstChild_ != nullptr; }
  int Count() const { return childCount_; }
  TreeNode* Item(int i) const;  // the i-th child; throws std::out_of_range
  int Index() const;            // among its siblings
  int Level() const;            // 0 for a top-level node

  bool Expanded() const { return expanded_; }
  void SetExpanded(bool v) { if (v) Expand(false); else Collapse(false); }
  // Both ask OnExpanding / OnCollapsing first and tell OnExpanded / OnCollapsed after.
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool IsVisible() const;  // every ancestor expanded
  // Expands the collapsed ancestors and scrolls the tree to the node.
  void MakeVisible();
  RECT DisplayRect(bool textOnly) const;  // in the tree's client area; empty when hidden

  int ImageIndex() const { return image_; }
  void SetImageIndex(int i);
  int SelectedIndex() const { return selectedImage_; }
  void SetSelectedIndex(int i);

  bool Selected() const { return selected_; }  // in the tree's selection
  void SetSelected(bool v);
  bool Focused() const;                         // the tree's Selected()

  // Removes the node and everything below it.
  void Delete();
  void DeleteChildren();

 private:
  friend class TreeView;
  friend class TreeNodes;
  TreeNode(TreeView* tree, TreeNode* parent) : tree_(tree), parent_(parent) {}
  ~TreeNode();
  void ExpandOne(bool expand);
  void UpdateItem(UINT mask);

  TreeView* tree_;
  TreeNode* parent_;  // the hidden root for top-level nodes
  TreeNode *firstChild_ = nullptr, *lastChild_ = nullptr, *prev_ = nullptr, *next_ = nullptr;
  int childCount_ = 0;
  std::string text_;
  int image_ = 0, selectedImage_ = 0;
  bool expanded_ = false, selected_ = false;
  HTREEITEM item_ = nullptr;
};

class TreeNodes {
 public:
  TreeNode* AddChild(TreeNode* parent, std::string_view text);       // last child; nullptr: top level
  TreeNode* AddChildFirst(TreeNode* parent, std::string_view text);  // first child
  void Clear();
  // Nested; the window shows what was added when the last EndUpdate comes.
  void BeginUpdate();
  void EndUpdate();
  int Count() const { return count_; }           // every node, at every level
  TreeNode* GetFirstNode() const { return root_.firstChild_; }
  TreeNode* Item(int i) const;                   // in pre-order; throws std::out_of_range
  TreeNode* operator[](int i) const { return Item(i); }

 private:
  friend class TreeView;
  friend class TreeNode;
  explicit TreeNodes(TreeView& tree) : tree_(tree), root_(&tree, nullptr) {}
  TreeNode* Insert(TreeNode* parent, std::string_view text, bool first);
  TreeView& tree_;
  TreeNode root_;
  int count_ = 0;
};

using TVChangedEvent = std::function<void(Component* Sender, TreeNode* Node)>;
// Allow is the answer of OnExpanding and OnCollapsing; the -ed events ignore it.
using TVExpandEvent = std::function<void(Component* Sender, TreeNode* Node, bool& Allow)>;

class TreeView : public Control {
 public:
  explicit TreeView(Component* owner);
  ~TreeView() override;

  TreeNodes& Items() { return items_; }
  const TreeNodes& Items() const { return items_; }

  // The selected node: the one with the focus rectangle; nullptr for none.
  TreeNode* Selected() const { return caret_; }
  void SetSelected(TreeNode* n) { Select(n, 0); }
  // Selects as a click with these keys would: no Ctrl or Shift (or no MultiSelect):
  // only `node`; ssCtrl: adds or removes it; ssShift: the visible nodes from the last
  // plain selection to it. `node` becomes Selected() in every case; nullptr selects none.
  void Select(TreeNode* node, ShiftState shift = 0);
  void ClearSelection();
  int SelectionCount() const { return static_cast<int>(selections_.size()); }
  TreeNode* Selections(int i) const;  // in the order they were selected

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);

  // The node on the row at a point of the client area (any part of the row), or nullptr:
  // of the rows on screen, not of nodes the window has not shown yet.
  TreeNode* GetNodeAt(int x, int y);
  UINT GetHitTestInfoAt(int x, int y);  // TVHT_* flags; TVHT_NOWHERE without a window

  void FullExpand();
  void FullCollapse();

  HIMAGELIST Images() const { return images_; }
  void SetImages(HIMAGELIST h);  // not owned
  int Indent() const { return indent_; }
  void SetIndent(int px);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v);
  bool ReadOnly() const { return readOnly_; }  // node texts cannot be edited
  void SetReadOnly(bool v);
  void SetBorder(bool v) { border_ = v; }

  TVChangedEvent OnChange;  // the selected node changed
  TVExpandEvent OnExpanding, OnExpanded, OnCollapsing, OnCollapsed;

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  void BeforeDestroyHandle() override;
  bool HandleNotify(Message& m) override;
  void WndProc(Message& m) override;
  POINT KeyboardMenuPoint() override;

 private:
  friend class TreeNode;
  friend class TreeNodes;
  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) const {
    ++ownSends_;
    LRESULT r = SendMessageA(hwnd_, msg, w, l);
    --ownSends_;
    return r;
  }
  void InsertItem(TreeNode* n, HTREEITEM after);
  // The window lags the nodes; it is asked to paint, unless an update holds it back.
  void MarkStale();
  // Brings the window's items in step with the nodes (see the top of this file).
  void SyncWindow(bool painting = false);
  void InsertMissingItems();
  bool SyncsBefore(const Message& m) const;
  TreeNode* NodeFromItem(HTREEITEM h) const;
  void SetCaret(TreeNode* n);
  void MouseDownWithKeys(Message& m, TreeNode* n, ShiftState s);
  void RightButtonDown(Message& m);
  // A node held across code that may run the message loop: it reads nullptr once the
  // node is gone.
  class NodeWatch;
  std::vector<TreeNode**> watches_;
  void SetSelection(std::vector<TreeNode*> nodes);
  void ShowSelectedState(TreeNode* n);
  void Forget(TreeNode* n);  // a node is going: drop it from the selection
  int ForgetSubtree(TreeNode* n);  // returns the number of nodes
  void SelChanged(const NMTREEVIEWA& nm);
  bool ItemExpanding(const NMTREEVIEWA& nm);
  void ItemExpanded(const NMTREEVIEWA& nm);
  bool FireExpand(TVExpandEvent& e, TreeNode* n);
  void SetStyleBit(DWORD bit, bool on);
  void SyncColors();
  std::vector<TreeNode*> VisibleRange(TreeNode* from, TreeNode* to) const;

  TreeNodes items_;
  TreeNode* caret_ = nullptr;
  TreeNode* anchor_ = nullptr;  // where a Shift+click range starts
  std::vector<TreeNode*> selections_;
  bool multiSelect_ = false, hideSelection_ = true, readOnly_ = false, border_ = true;
  HIMAGELIST images_ = nullptr;
  int indent_ = 0;
  int manualNotify_ = 0;       // > 0: our own TVM_EXPAND; its notifications are ours
  bool selectingByCode_ = false;
  TreeNode* refusedCollapse_ = nullptr;  // the last collapse OnCollapsing refused
  bool windowGoing_ = false;   // the window is being destroyed: ignore what it reports
  bool stale_ = false;         // nodes without a window item, or a scroll still to make
  bool restoreCaret_ = false;  // a new window: its selection is still to be set
  bool syncing_ = false;
  bool quietSelect_ = false;   // our own selection that changes nothing: no OnChange
  int updates_ = 0;
  bool inRightPress_ = false;  // the window's own handling of a right press is running
  POINT rightPressAt_{};       // where, on the screen
  mutable int ownSends_ = 0;   // > 0: a message of ours is on its way to the window
  TreeNode* scrollTo_ = nullptr;  // made visible while the window lagged
  COLORREF bk_ = CLR_INVALID, fg_ = CLR_INVALID;
};

// BeginUpdate on each tree for as long as it lives, EndUpdate when it goes; a tree freed
// meanwhile is let go.
class TreesUpdate final : public Component {
 public:
  explicit TreesUpdate(std::initializer_list<TreeView*> trees);
  ~TreesUpdate() override;
  void Notification(Component* c, Operation op) override;

 private:
  std::vector<TreeView*> trees_;
};

}  // namespace zl
