#include "platform/controls/TreeView.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zl {

// ---- nodes ----

TreeNode::~TreeNode() {
  // Frees the subtree by recursion, reading each next_ before its node goes. It touches neither
  // the window, the counts nor the selection, so Delete and Clear settle those beforehand.
  TreeNode* c = firstChild_;
  while (c) {
    TreeNode* next = c->next_;
    delete c;
    c = next;
  }
}

// The hidden root is reported as nullptr, so code climbing with Parent() stops at the top level
// and never meets it.
TreeNode* TreeNode::Parent() const {
  return parent_ && parent_ != &tree_->items_.root_ ? parent_ : nullptr;
}

// With no child, climbs until some ancestor has a next sibling. For A(B(C)), D: from C neither C,
// B nor A's child level offers one, so A's sibling D follows.
TreeNode* TreeNode::GetNext() const {
  if (firstChild_) return firstChild_;
  for (const TreeNode* n = this; n && n != &tree_->items_.root_; n = n->parent_)
    if (n->next_) return n->next_;
  return nullptr;
}

// Looks only at this node's own expanded_ flag, not its ancestors', so a walk that should list
// visible rows must start from a visible node.
TreeNode* TreeNode::GetNextVisible() const {
  if (firstChild_ && expanded_) return firstChild_;
  for (const TreeNode* n = this; n && n != &tree_->items_.root_; n = n->parent_)
    if (n->next_) return n->next_;
  return nullptr;
}

// Walks the sibling chain, so the cost grows with i; to visit all children, follow GetNextSibling
// instead.
TreeNode* TreeNode::Item(int i) const {
  if (i < 0 || i >= childCount_) throw std::out_of_range("tree node index out of range");
  TreeNode* c = firstChild_;
  while (i-- > 0) c = c->next_;
  return c;
}

int TreeNode::Index() const {
  int i = 0;
  for (TreeNode* p = prev_; p; p = p->prev_) ++i;
  return i;
}

int TreeNode::Level() const {
  int l = 0;
  for (TreeNode* p = Parent(); p; p = p->Parent()) ++l;
  return l;
}

// Does nothing while the node has no window item: InsertItem sends the current text and images
// when the node goes in. The mask selects which of the filled fields the window reads.
void TreeNode::UpdateItem(UINT mask) {
  if (!item_ || !tree_->hwnd_) return;
  TVITEMA it{};
  it.mask = mask | TVIF_HANDLE;
  it.hItem = item_;
  it.pszText = const_cast<char*>(text_.c_str());
  it.iImage = image_;
  it.iSelectedImage = selectedImage_;
  tree_->Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
}

void TreeNode::SetText(std::string_view s) {
  text_ = std::string(s);
  UpdateItem(TVIF_TEXT);
}

void TreeNode::SetImageIndex(int i) {
  image_ = i;
  UpdateItem(TVIF_IMAGE);
}

void TreeNode::SetSelectedIndex(int i) {
  selectedImage_ = i;
  UpdateItem(TVIF_SELECTEDIMAGE);
}

// Asking for the state it already has, or opening a node without children, raises no events. A
// refusal by the handler leaves node and window as they were.
void TreeNode::ExpandOne(bool expand) {
  if (expand == expanded_ || (expand && !firstChild_)) return;
  TreeView& t = *tree_;
  if (!t.FireExpand(expand ? t.OnExpanding : t.OnCollapsing, this)) return;
  // The window opens only an item whose children it holds. An item not in the window
  // yet goes in with this state.
  if (item_ && t.hwnd_) t.SyncWindow();
  expanded_ = expand;
  if (item_ && t.hwnd_) {
    // The window may notify about this expansion too; the counter keeps ItemExpanding and
    // ItemExpanded from raising the events a second time.
    ++t.manualNotify_;
    t.Send(TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item_));
    --t.manualNotify_;
  }
  t.FireExpand(expand ? t.OnExpanded : t.OnCollapsed, this);
}

// A refusal on this node does not stop the recursion: its children are still asked and may open
// beneath it.
void TreeNode::Expand(bool recurse) {
  ExpandOne(true);
  if (recurse)
    for (TreeNode* c = firstChild_; c; c = c->next_) c->Expand(true);
}

// Children close before their parent, so reopening this node later shows them collapsed.
void TreeNode::Collapse(bool recurse) {
  if (recurse)
    for (TreeNode* c = firstChild_; c; c = c->next_) c->Collapse(true);
  ExpandOne(false);
}

// Concerns expansion only; a node scrolled out of the window's view still counts as visible.
bool TreeNode::IsVisible() const {
  for (TreeNode* p = Parent(); p; p = p->Parent())
    if (!p->expanded_) return false;
  return true;
}

void TreeNode::MakeVisible() {
  std::vector<TreeNode*> chain;
  // Collected from the nearest ancestor upwards and opened in reverse: for C in B in A the chain
  // is B, A, and A opens before B.
  for (TreeNode* p = Parent(); p; p = p->Parent()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!(*it)->expanded_) (*it)->Expand(false);
  // Only scroll (TVM_ENSUREVISIBLE would also expand an ancestor that refused), and only
  // when the window catches up: a tree shows the last node made visible.
  if (IsVisible() && tree_->hwnd_) {
    // Set before MarkStale, which returns at once when the tree is stale already; the pending sync
    // then picks up this target as well.
    tree_->scrollTo_ = this;
    tree_->MarkStale();
  }
}

RECT TreeNode::DisplayRect(bool textOnly) const {
  RECT r{0, 0, 0, 0};
  tree_->SyncWindow();
  if (!item_ || !tree_->hwnd_) return r;
  HTREEITEM h = item_;
  std::memcpy(&r, &h, sizeof h);  // TVM_GETITEMRECT takes the item in the rect
  // On failure the rectangle still holds the bytes of the item handle, so it is emptied again.
  if (!tree_->Send(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&r))) r = RECT{0, 0, 0, 0};
  return r;
}

// Selecting makes this the only selected node. Deselecting the caret node clears the whole
// selection, while deselecting another one removes just that node and leaves the caret.
void TreeNode::SetSelected(bool v) {
  TreeView& t = *tree_;
  if (v) {
    t.Select(this, 0);
  } else if (t.caret_ == this) {
    t.ClearSelection();
  } else if (selected_) {
    auto sel = t.selections_;
    sel.erase(std::find(sel.begin(), sel.end(), this));
    t.SetSelection(std::move(sel));
  }
}

bool TreeNode::Focused() const { return tree_->caret_ == this; }

// Ends because each Delete unlinks the node and moves this node's lastChild_ back, to nullptr at
// the end.
void TreeNode::DeleteChildren() {
  while (lastChild_) lastChild_->Delete();
}

void TreeNode::Delete() {
  TreeView& t = *tree_;
  TreeNodes& items = t.items_;
  // The window first: it may move its selection to a neighbour, which still exists.
  if (item_ && t.hwnd_) t.Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item_));
  // Must run while the child links are intact, as it walks them to drop every pointer the tree
  // holds into the subtree. A node with two leaf children gives 3, which comes off the total
  // count.
  int n = t.ForgetSubtree(this);
  items.count_ -= n;
  TreeNode* p = parent_;
  if (prev_) prev_->next_ = next_; else p->firstChild_ = next_;
  if (next_) next_->prev_ = prev_; else p->lastChild_ = prev_;
  --p->childCount_;
  // A childless node is never left expanded, matching ExpandOne, which refuses to open one.
  if (!p->firstChild_) p->expanded_ = false;
  delete this;
}

// ---- the collection ----

TreeNode* TreeNodes::Insert(TreeNode* parent, std::string_view text, bool first) {
  // Top-level nodes hang off the hidden root, so linking needs no special case for them.
  TreeNode* p = parent ? parent : &root_;
  auto* n = new TreeNode(&tree_, p);
  n->text_ = std::string(text);
  if (first) {
    n->next_ = p->firstChild_;
    if (p->firstChild_) p->firstChild_->prev_ = n; else p->lastChild_ = n;
    p->firstChild_ = n;
  } else {
    n->prev_ = p->lastChild_;
    if (p->lastChild_) p->lastChild_->next_ = n; else p->firstChild_ = n;
    p->lastChild_ = n;
  }
  ++p->childCount_;
  ++count_;
  // No window item is made here: item_ stays null until the next sync, so many insertions cost one
  // catch-up.
  tree_.MarkStale();
  return n;
}

TreeNode* TreeNodes::AddChild(TreeNode* parent, std::string_view text) { return Insert(parent, text, false); }

TreeNode* TreeNodes::AddChildFirst(TreeNode* parent, std::string_view text) { return Insert(parent, text, true); }

void TreeNodes::Clear() {
  if (tree_.hwnd_) {
    tree_.selectingByCode_ = true;
    tree_.Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    tree_.selectingByCode_ = false;
  }
  bool had = tree_.caret_ != nullptr;
  tree_.caret_ = tree_.anchor_ = nullptr;
  tree_.selections_.clear();
  TreeNode* c = root_.firstChild_;
  while (c) {
    TreeNode* next = c->next_;
    delete c;
    c = next;
  }
  root_.firstChild_ = root_.lastChild_ = nullptr;
  root_.childCount_ = 0;
  count_ = 0;
  tree_.stale_ = tree_.restoreCaret_ = false;
  tree_.scrollTo_ = nullptr;
  for (TreeNode** w : tree_.watches_) *w = nullptr;
  if (had && !tree_.hwnd_ && tree_.OnChange) tree_.OnChange(&tree_, nullptr);
}

void TreeNodes::BeginUpdate() { ++tree_.updates_; }

void TreeNodes::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored. With nested updates only the last one
  // asks for a repaint, and that WM_PAINT triggers the sync.
  if (tree_.updates_ == 0 || --tree_.updates_ > 0) return;
  if (tree_.stale_ && tree_.hwnd_) InvalidateRect(tree_.hwnd_, nullptr, FALSE);
}

TreeNode* TreeNodes::Item(int i) const {
  if (i < 0 || i >= count_) throw std::out_of_range("tree node index out of range");
  TreeNode* n = root_.firstChild_;
  while (i-- > 0) n = n->GetNext();
  return n;
}

// ---- the tree ----

TreeView::TreeView(Component* owner) : Control(owner), items_(*this) {
  SetColor(GetSysColor(COLOR_WINDOW));
}

TreeView::~TreeView() {
  // Done here rather than left to the base class, whose destructor would no longer reach this
  // class's overrides and would run after items_ is gone.
  BeginDestroy();
  DestroyHandle();
}

void TreeView::CreateParamsFor(CreateParams& p) {
  // The static local registers the tree-view class once per process, at the first window made.
  static const bool init = [] {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TREEVIEW_CLASSES};
    return InitCommonControlsEx(&icc) != FALSE;
  }();
  (void)init;
  p.ClassName = WC_TREEVIEWA;
  p.Style |= WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
  if (!hideSelection_) p.Style |= TVS_SHOWSELALWAYS;
  if (!readOnly_) p.Style |= TVS_EDITLABELS;
  // border_ is read only here, so changing it affects the next window created, not an existing
  // one.
  if (border_) p.ExStyle |= WS_EX_CLIENTEDGE;
}

// The parent must have its item already; InsertMissingItems sees to that.
void TreeView::InsertItem(TreeNode* n, HTREEITEM after) {
  TVINSERTSTRUCTA is{};
  TreeNode* parent = n->Parent();
  is.hParent = parent ? parent->item_ : TVI_ROOT;
  is.hInsertAfter = after;
  is.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  is.item.pszText = const_cast<char*>(n->text_.c_str());
  is.item.iImage = n->image_;
  is.item.iSelectedImage = n->selectedImage_;
  // This pointer is the way back from window to node, for NodeFromItem and for the notifications.
  is.item.lParam = reinterpret_cast<LPARAM>(n);
  // Opened or selected while it was not in the window: it goes in so, without the
  // expand notifications (its children follow it in).
  is.item.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
  is.item.state = (n->expanded_ && n->firstChild_ ? TVIS_EXPANDED : 0) | (n->selected_ ? TVIS_SELECTED : 0);
  // A failed insertion leaves item_ null; the node's descendants are then skipped, and a later
  // sync tries again.
  n->item_ = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&is)));
}

void TreeView::MarkStale() {
  // Once stale, further changes need no new request. Without a window nothing is marked, since
  // AfterCreateHandle marks a new one itself.
  if (stale_ || !hwnd_) return;
  stale_ = true;
  if (updates_ == 0) InvalidateRect(hwnd_, nullptr, FALSE);
}

void TreeView::InsertMissingItems() {
  // In pre-order, so that a node's parent and the siblings before it are in already.
  for (TreeNode* n = items_.GetFirstNode(); n; n = n->GetNext()) {
    if (n->item_) continue;
    TreeNode* parent = n->Parent();
    if (parent && !parent->item_) continue;  // its parent failed to go in
    // A first child goes first; one with no later sibling in the window goes last; otherwise it
    // goes behind its predecessor. With A and C in the window and B new between them, C has an
    // item, so B is inserted after A's.
    HTREEITEM after = TVI_FIRST;
    if (n->prev_) {
      after = TVI_LAST;
      for (TreeNode* s = n->next_; s; s = s->next_)
        if (s->item_) {
          after = n->prev_->item_ ? n->prev_->item_ : TVI_LAST;
          break;
        }
    }
    InsertItem(n, after);
  }
}

void TreeView::SyncWindow(bool painting) {
  if (!stale_ || !hwnd_ || syncing_ || windowGoing_) return;
  syncing_ = true;
  stale_ = false;
  // WM_SETREDRAW TRUE makes a hidden window visible (DefWindowProc adds WS_VISIBLE, as
  // its documentation warns): redrawing is switched off only on a window shown itself.
  // A window on a hidden page keeps its style bit and is safe.
  const bool quiet = (GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (quiet) Send(WM_SETREDRAW, FALSE);
  InsertMissingItems();
  if (quiet) {
    Send(WM_SETREDRAW, TRUE);
    // Asked before it paints, the window paints next. Asked by anything else, it paints
    // now: input waiting in the queue comes before a paint, and must meet the rows it
    // will hit on screen.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | (painting ? 0 : RDW_UPDATENOW));
  }
  // With redrawing on again, so that the window knows its rows.
  if (restoreCaret_) {
    restoreCaret_ = false;
    if (caret_ && caret_->item_) {
      selectingByCode_ = quietSelect_ = true;
      Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(caret_->item_));
      selectingByCode_ = quietSelect_ = false;
    }
  }
  if (TreeNode* n = scrollTo_) {
    scrollTo_ = nullptr;
    if (n->item_ && n->IsVisible()) {
      ++manualNotify_;
      Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(n->item_));
      --manualNotify_;
    }
  }
  syncing_ = false;
}

bool TreeView::SyncsBefore(const Message& m) const {
  if (!stale_ || syncing_) return false;
  if (m.Msg == WM_PAINT) return updates_ == 0;
  if (m.Msg == WM_PRINT || m.Msg == WM_PRINTCLIENT || m.Msg == WM_GETOBJECT) return true;
  // Not input (see the top of TreeView.h). Someone else asking the window about its items.
  return m.Msg >= TV_FIRST && m.Msg < TV_FIRST + 0x100 && ownSends_ == 0;
}

void TreeView::AfterCreateHandle() {
  windowGoing_ = false;
  // Forgets the colours sent to the previous window, so SyncColors sends them to this one.
  bk_ = fg_ = CLR_INVALID;
  SyncColors();
  if (images_) Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_));
  if (indent_ > 0) Send(TVM_SETINDENT, static_cast<WPARAM>(indent_));
  // The nodes go in when the window is first seen or asked about them.
  restoreCaret_ = caret_ != nullptr;
  stale_ = items_.count_ > 0 || restoreCaret_;
  scrollTo_ = nullptr;
}

void TreeView::BeforeDestroyHandle() {
  windowGoing_ = true;
  stale_ = restoreCaret_ = false;
  scrollTo_ = nullptr;
  // When the tree itself is going, no later window will need the state saved below.
  if (Destroying()) return;
  for (TreeNode* n = items_.GetFirstNode(); n; n = n->GetNext()) {
    if (n->item_ && n->firstChild_)
      n->expanded_ = (Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(n->item_), TVIS_EXPANDED) &
                      TVIS_EXPANDED) != 0;
    // Handles die with the window; one left set would make InsertMissingItems skip the node in the
    // next window.
    n->item_ = nullptr;
  }
}

// A null handle, as from a hit test that met no item, gives nullptr.
TreeNode* TreeView::NodeFromItem(HTREEITEM h) const {
  if (!h || !hwnd_) return nullptr;
  TVITEMA it{};
  it.mask = TVIF_HANDLE | TVIF_PARAM;
  it.hItem = h;
  if (!Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it))) return nullptr;
  return reinterpret_cast<TreeNode*>(it.lParam);
}

void TreeView::ShowSelectedState(TreeNode* n) {
  if (!n || !n->item_ || !hwnd_) return;
  TVITEMA it{};
  it.mask = TVIF_HANDLE | TVIF_STATE;
  it.hItem = n->item_;
  it.stateMask = TVIS_SELECTED;
  it.state = n->selected_ ? TVIS_SELECTED : 0;
  Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&it));
}

// Keeps selected_ true exactly for the nodes in selections_. Nulls and duplicates are dropped, so
// {nullptr} yields an empty selection. The caret stays untouched and no event is raised.
void TreeView::SetSelection(std::vector<TreeNode*> nodes) {
  for (TreeNode* n : selections_) n->selected_ = false;
  std::vector<TreeNode*> old;
  old.swap(selections_);
  for (TreeNode* n : nodes)
    if (n && !n->selected_) {
      n->selected_ = true;
      selections_.push_back(n);
    }
  // The flags are final by now, so a node in both lists stays marked: from {A, B} to {B, C}, A is
  // unmarked while B and C are marked.
  for (TreeNode* n : old) ShowSelectedState(n);
  for (TreeNode* n : selections_) ShowSelectedState(n);
}

void TreeView::SetCaret(TreeNode* n) {
  TreeNode* old = caret_;
  if (hwnd_) {
    // Only for a node the window has not shown yet: a node clicked on is on screen, and
    // the window's rows stay those the click was given on.
    if (n && !n->item_) SyncWindow();
    selectingByCode_ = true;
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(n ? n->item_ : nullptr));
    selectingByCode_ = false;
    caret_ = n;  // also when the window did not report it (already its selection)
    // The window marks its new selection and unmarks the old one; ours may differ.
    ShowSelectedState(old);
    ShowSelectedState(n);
  } else if (old != n) {
    caret_ = n;
    if (OnChange) OnChange(this, n);
  }
}

void TreeView::Select(TreeNode* node, ShiftState shift) {
  if (!node) {
    ClearSelection();
    return;
  }
  if (!multiSelect_ || !(shift & (ssCtrl | ssShift))) {
    SetSelection({node});
    anchor_ = node;
  } else if (shift & ssShift) {
    // The anchor stays put after a Shift selection, so the next one pivots on it. With rows A to D
    // and anchor B, Shift on D selects B, C, D, then Shift on A selects B, A.
    TreeNode* from = anchor_ ? anchor_ : (caret_ ? caret_ : node);
    std::vector<TreeNode*> sel;
    if (shift & ssCtrl) sel = selections_;
    for (TreeNode* n : VisibleRange(from, node)) sel.push_back(n);
    SetSelection(std::move(sel));
  } else {
    // Ctrl toggles the node, yet it becomes anchor and caret even when this removes it from the
    // selection.
    auto sel = selections_;
    auto it = std::find(sel.begin(), sel.end(), node);
    if (it != sel.end()) sel.erase(it);
    else sel.push_back(node);
    SetSelection(std::move(sel));
    anchor_ = node;
  }
  SetCaret(node);
}

void TreeView::ClearSelection() {
  SetSelection({});
  anchor_ = nullptr;
  SetCaret(nullptr);
}

TreeNode* TreeView::Selections(int i) const {
  if (i < 0 || i >= SelectionCount()) throw std::out_of_range("tree selection index out of range");
  return selections_[static_cast<size_t>(i)];
}

std::vector<TreeNode*> TreeView::VisibleRange(TreeNode* from, TreeNode* to) const {
  std::vector<TreeNode*> rows;
  int a = -1, b = -1;
  for (TreeNode* n = items_.GetFirstNode(); n; n = n->GetNextVisible()) {
    if (n == from) a = static_cast<int>(rows.size());
    if (n == to) b = static_cast<int>(rows.size());
    rows.push_back(n);
  }
  // An end hidden under a collapsed node has no row, so the range shrinks to the target alone.
  if (a < 0 || b < 0) return {to};
  std::vector<TreeNode*> r;
  // Runs from anchor to target in either direction, both included: a = 3 and b = 1 gives rows 3,
  // 2, 1.
  int step = a <= b ? 1 : -1;
  for (int i = a;; i += step) {
    r.push_back(rows[static_cast<size_t>(i)]);
    if (i == b) break;
  }
  return r;
}

void TreeView::Forget(TreeNode* n) {
  for (TreeNode** w : watches_)
    if (*w == n) *w = nullptr;
  if (n->selected_) {
    n->selected_ = false;
    selections_.erase(std::find(selections_.begin(), selections_.end(), n));
  }
  if (anchor_ == n) anchor_ = nullptr;
  if (refusedCollapse_ == n) refusedCollapse_ = nullptr;
  if (scrollTo_ == n) scrollTo_ = nullptr;
  if (caret_ == n) {
    caret_ = nullptr;
    if (!hwnd_ && OnChange) OnChange(this, nullptr);
  }
}

int TreeView::ForgetSubtree(TreeNode* n) {
  int count = 1;
  Forget(n);
  for (TreeNode* c = n->firstChild_; c; c = c->next_) count += ForgetSubtree(c);
  return count;
}

// Switching it off cuts the selection down to the caret node, or empties it when there is none.
void TreeView::SetMultiSelect(bool v) {
  multiSelect_ = v;
  if (!v && caret_) SetSelection({caret_});
  else if (!v) SetSelection({});
}

TreeNode* TreeView::GetNodeAt(int x, int y) {
  if (!hwnd_) return nullptr;
  TVHITTESTINFO ht{};
  ht.pt = POINT{x, y};
  return NodeFromItem(reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht))));
}

UINT TreeView::GetHitTestInfoAt(int x, int y) {
  if (!hwnd_) return TVHT_NOWHERE;
  TVHITTESTINFO ht{};
  ht.pt = POINT{x, y};
  Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht));
  return ht.flags;
}

void TreeView::FullExpand() {
  for (TreeNode* n = items_.GetFirstNode(); n; n = n->next_) n->Expand(true);
}

void TreeView::FullCollapse() {
  for (TreeNode* n = items_.GetFirstNode(); n; n = n->next_) n->Collapse(true);
}

void TreeView::SetImages(HIMAGELIST h) {
  images_ = h;
  if (hwnd_) Send(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(h));
}

void TreeView::SetIndent(int px) {
  indent_ = px;
  // Zero or less leaves the window's present indent alone.
  if (hwnd_ && px > 0) Send(TVM_SETINDENT, static_cast<WPARAM>(px));
}

void TreeView::SetStyleBit(DWORD bit, bool on) {
  if (!hwnd_) return;
  LONG_PTR s = GetWindowLongPtrA(hwnd_, GWL_STYLE);
  // The cast comes before the inversion: inverting the 32-bit value first would clear the upper
  // half of a 64-bit style word.
  SetWindowLongPtrA(hwnd_, GWL_STYLE, on ? (s | bit) : (s & ~static_cast<LONG_PTR>(bit)));
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// The window's bit means the opposite of the property, hence the negation; the field serves the
// next window.
void TreeView::SetHideSelection(bool v) {
  hideSelection_ = v;
  SetStyleBit(TVS_SHOWSELALWAYS, !v);
}

void TreeView::SetReadOnly(bool v) {
  readOnly_ = v;
  SetStyleBit(TVS_EDITLABELS, !v);
}

void TreeView::SyncColors() {
  // The tree paints itself and asks no WM_CTLCOLOR*: hand it our colours.
  COLORREF bk = Color(), fg = Font().Color;
  // Called at every WM_PAINT, so the cached values keep unchanged colours from being sent each
  // time.
  if (bk != bk_) { bk_ = bk; Send(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(bk)); }
  if (fg != fg_) { fg_ = fg; Send(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(fg)); }
}

bool TreeView::FireExpand(TVExpandEvent& e, TreeNode* n) {
  bool allow = true;
  if (e) e(this, n, allow);
  return allow;
}

void TreeView::SelChanged(const NMTREEVIEWA& nm) {
  TreeNode* n = reinterpret_cast<TreeNode*>(nm.itemNew.lParam);
  // No new item means that nothing is selected now.
  if (!nm.itemNew.hItem) n = nullptr;
  caret_ = n;
  if (!selectingByCode_) {
    // A click, a key or single selection replaces the selection; another move by the window only
    // adds its new node, so a multiple selection survives.
    if (nm.action == TVC_BYMOUSE || nm.action == TVC_BYKEYBOARD || !multiSelect_) {
      SetSelection({n});
      anchor_ = n;
    } else if (n && !n->selected_) {
      // The window moved its selection by itself (a node deleted or collapsed).
      auto sel = selections_;
      sel.push_back(n);
      SetSelection(std::move(sel));
    }
  }
  if (OnChange && !quietSelect_) OnChange(this, n);
}

// Returns true to allow. While manualNotify_ is raised the answer is yes unasked, as ExpandOne has
// already put the question.
bool TreeView::ItemExpanding(const NMTREEVIEWA& nm) {
  auto* n = reinterpret_cast<TreeNode*>(nm.itemNew.lParam);
  refusedCollapse_ = nullptr;
  if (manualNotify_ > 0 || !n) return true;
  if (nm.action & TVE_EXPAND) return FireExpand(OnExpanding, n);
  if (nm.action & TVE_COLLAPSE) {
    bool allow = FireExpand(OnCollapsing, n);
    if (!allow) refusedCollapse_ = n;
    return allow;
  }
  return true;
}

void TreeView::ItemExpanded(const NMTREEVIEWA& nm) {
  auto* n = reinterpret_cast<TreeNode*>(nm.itemNew.lParam);
  if (!n) return;
  // Reads the outcome from the window instead of trusting the announced action.
  n->expanded_ = (Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(n->item_), TVIS_EXPANDED) &
                  TVIS_EXPANDED) != 0;
  TreeNode* refused = refusedCollapse_;
  refusedCollapse_ = nullptr;
  if (manualNotify_ > 0) return;
  if (refused == n && !n->expanded_) {
    // Wine's tree collapses even when TVN_ITEMEXPANDING answers TRUE (Windows honours
    // it for both directions): open the node again, as if the answer had been heeded.
    ++manualNotify_;
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n->item_));
    --manualNotify_;
    n->expanded_ = true;
    return;
  }
  FireExpand(n->expanded_ ? OnExpanded : OnCollapsed, n);
}

bool TreeView::HandleNotify(Message& m) {
  if (m.Msg != WM_NOTIFY || windowGoing_) return false;
  auto* hdr = reinterpret_cast<NMHDR*>(m.LParam);
  // The A and W forms carry the node in the same place (itemNew.lParam).
  const auto& nm = *reinterpret_cast<NMTREEVIEWA*>(m.LParam);
  switch (hdr->code) {
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW:
      SelChanged(nm);
      m.Result = 0;
      return true;
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW:
      m.Result = ItemExpanding(nm) ? FALSE : TRUE;
      return true;
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW:
      ItemExpanded(nm);
      m.Result = 0;
      return true;
    case TVN_ENDLABELEDITA: {
      auto* d = reinterpret_cast<NMTVDISPINFOA*>(m.LParam);
      auto* n = reinterpret_cast<TreeNode*>(d->item.lParam);
      if (!n) n = NodeFromItem(d->item.hItem);
      bool accept = d->item.pszText != nullptr && n;
      if (accept) n->text_ = d->item.pszText;
      m.Result = accept;
      return true;
    }
    case NM_CLICK:
      FireClick();
      m.Result = 0;
      return true;
    case NM_RCLICK: {
      // The tree's right click ends here: Wine's sends nothing after it (its tracking of
      // the button eats the release), Windows' sends WM_CONTEXTMENU on a zero answer.
      // The menu opens from here, at the press, and the answer says so: once on both.
      POINT at = rightPressAt_;
      if (!inRightPress_) {
        const DWORD pos = GetMessagePos();
        at = POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
      }
      SendMessageA(hwnd_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(at.x, at.y));
      m.Result = 1;
      return true;
    }
  }
  return false;
}

// A node taken from a hit test, held while code that may run the message loop runs.
class TreeView::NodeWatch {
 public:
  NodeWatch(TreeView& t, TreeNode* n) : tree_(t), node_(n) { tree_.watches_.push_back(&node_); }
  ~NodeWatch() { tree_.watches_.erase(std::find(tree_.watches_.begin(), tree_.watches_.end(), &node_)); }
  NodeWatch(const NodeWatch&) = delete;
  NodeWatch& operator=(const NodeWatch&) = delete;
  TreeNode* Node() const { return node_; }

 private:
  TreeView& tree_;
  TreeNode* node_;
};

void TreeView::MouseDownWithKeys(Message& m, TreeNode* n, ShiftState s) {
  const int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
  // Ours alone: the window would make the node its only selection. The focus comes
  // first, and whatever entering the tree sets off (a poll that runs the message loop,
  // a Delete handled in it) may take the node away meanwhile.
  NodeWatch clicked(*this, n);
  SetFocus();
  if (TreeNode* alive = clicked.Node()) Select(alive, s);
  if (OnMouseDown) OnMouseDown(this, MouseButton::Left, s, x, y);
  m.Result = 0;
}

void TreeView::RightButtonDown(Message& m) {
  // OnMouseDown before the tree's own handling: that sends NM_RCLICK (and Windows' also
  // WM_CONTEXTMENU) before it returns, and the menu acts on the node the handler selects
  // under the pointer.
  const ShiftState s = MouseShiftState(m.WParam) | (m.Msg == WM_RBUTTONDBLCLK ? ShiftState{ssDouble} : ShiftState{0});
  const POINT at{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
  if (OnMouseDown) OnMouseDown(this, MouseButton::Right, s, at.x, at.y);
  if (!hwnd_) return;
  const bool outer = inRightPress_;
  const POINT outerAt = rightPressAt_;
  inRightPress_ = true;
  rightPressAt_ = ClientToScreen(at);
  DefaultHandler(m);
  inRightPress_ = outer;
  rightPressAt_ = outerAt;
}

POINT TreeView::KeyboardMenuPoint() {
  // At the selected node, below the left end of its text, when it is on screen.
  if (caret_ && caret_->item_ && hwnd_) {
    RECT r{};
    HTREEITEM h = caret_->item_;
    std::memcpy(&r, &h, sizeof h);
    RECT client;
    GetClientRect(hwnd_, &client);
    if (Send(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) && r.bottom > 0 && r.top < client.bottom)
      return ClientToScreen(POINT{r.left, r.bottom});
  }
  return Control::KeyboardMenuPoint();
}

void TreeView::WndProc(Message& m) {
  if (SyncsBefore(m)) SyncWindow(m.Msg == WM_PAINT || m.Msg == WM_PRINT || m.Msg == WM_PRINTCLIENT);
  switch (m.Msg) {
    case WM_PAINT:
      SyncColors();
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Shift+F10 asks for the context menu, as on every control; Wine's tree keeps the
      // key to itself. Taken here, it opens the menu once on Windows too.
      if (m.WParam == VK_F10 && (KeyShiftState() & (ssShift | ssCtrl | ssAlt)) == ssShift) {
        SendMessageA(hwnd_, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(-1, -1));
        m.Result = 0;
        return;
      }
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      RightButtonDown(m);
      return;
    case WM_LBUTTONDOWN: {
      if (!multiSelect_) break;
      int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
      TVHITTESTINFO ht{};
      ht.pt = POINT{x, y};
      TreeNode* n = NodeFromItem(reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&ht))));
      if (!n || !(ht.flags & TVHT_ONITEM)) break;
      ShiftState s = MouseShiftState(m.WParam);
      if (s & (ssCtrl | ssShift)) {
        MouseDownWithKeys(m, n, s);
        return;
      }
      // A plain click leaves only this node selected, also when it is already the
      // window's selection (then the window reports no change).
      Select(n, 0);
      break;
    }
  }
  Control::WndProc(m);
}

// ---- holding several trees back ----

TreesUpdate::TreesUpdate(std::initializer_list<TreeView*> trees) {
  for (TreeView* t : trees) {
    if (!t) continue;
    trees_.push_back(t);
    // Asks to be told when the tree is freed, so that Notification can drop it before the
    // destructor would use it.
    t->FreeNotification(this);
    t->Items().BeginUpdate();
  }
}

TreesUpdate::~TreesUpdate() {
  for (TreeView* t : trees_) {
    t->RemoveFreeNotification(this);
    t->Items().EndUpdate();
  }
}

void TreesUpdate::Notification(Component* c, Operation op) {
  // The freed tree gets no EndUpdate; the others stay held back until this object goes.
  if (op == Operation::Remove) trees_.erase(std::remove(trees_.begin(), trees_.end(), c), trees_.end());
}

}  // namespace zl
