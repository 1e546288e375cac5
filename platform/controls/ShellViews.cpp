/*
 * Fills a native tree view and list view from directory scans and keeps the two in step. Each tree
 * node carries in its lParam an index into paths_, and its subfolders are read only when it is
 * expanded or searched through; the list keeps items_ row for row. A selection in the tree reaches
 * the list through ShowFolder, while a folder opened in the list moves the tree with syncing_ set,
 * so that the selection notice does not come back. Paths and roots may be set before a window
 * exists, because creating the handle fills the view.
 */
#include "platform/controls/ShellViews.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "platform/base/Text936.h"

namespace zl {

namespace {

void InitCommonViews() {
  // The static initialiser runs once per process, when the first view asks for its window class.
  static bool done = [] {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&icc) != FALSE;
  }();
  (void)done;
}

// The shell's small system image list, shared by every view; never destroyed by us.
HIMAGELIST SystemSmallImages() {
  SHFILEINFOA fi{};
  // With SHGFI_SYSICONINDEX the return value is the image list itself, and the indexes from IconOf
  // refer to it.
  return reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &fi, sizeof(fi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

int IconOf(const std::string& path, bool open = false) {
  SHFILEINFOA fi{};
  UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0);
  // A path the shell cannot look up gets index 0, the first image of the list, so the entry is
  // still shown.
  if (!SHGetFileInfoA(path.c_str(), 0, &fi, sizeof(fi), flags)) return 0;
  return fi.iIcon;
}

bool EndsWithSeparator(const std::string& s) {
  // For an empty string size() - 1 wraps to the largest size_t, the usual npos, so without the
  // first test it would count as ending in a separator.
  return !s.empty() && FindLastChar(s, '\\') == s.size() - 1;
}

// The last part of a path ("C:\a\b" -> "b"); a drive root stays as it is.
std::string LastPart(const std::string& path) {
  std::string p = path;
  // The length test spares a drive root: "C:\a\" loses its separator and gives "a", while "C:\"
  // has three characters and is returned whole.
  if (EndsWithSeparator(p) && p.size() > 3) p.pop_back();
  size_t at = FindLastChar(p, '\\');
  if (at == npos || at == p.size() - 1) return p;
  return p.substr(at + 1);
}

bool IsFolder(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// As the shell lists a folder: no "." and "..", no hidden entries.
bool Listed(const WIN32_FIND_DATAA& fd) {
  std::string n = fd.cFileName;
  return n != "." && n != ".." && !(fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN);
}

bool HasSubfolders(const std::string& path) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(JoinPath(path, "*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool any = false;
  do {
    // Listed matters here too: "." is itself a directory and would make every folder seem to have
    // subfolders. The loop ends at the first hit.
    any = Listed(fd) && (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  } while (!any && FindNextFileA(h, &fd));
  FindClose(h);
  return any;
}

// What Explorer refuses in a file name; a separator would also move the item away.
bool IsPlainFileName(const std::string& name) {
  // A name of blanks alone is refused as well as an empty one.
  if (Trim(name).empty() || name == "." || name == "..") return false;
  for (char c : std::string("\\/:*?\"<>|"))
    if (FindChar(name, c) != npos) return false;
  return true;
}

}  // namespace

// Adds a separator only where one is lacking: "C:\" and "a" give "C:\a", "C:\a" and "b" give
// "C:\a\b". An empty folder leaves the name relative.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return EndsWithSeparator(folder) ? folder + name : folder + "\\" + name;
}

std::vector<FolderEntry> ReadFolder(const std::string& folder, bool foldersOnly) {
  std::vector<FolderEntry> out;
  // Without this test JoinPath would return a bare "*", and the search would list the process's
  // current directory.
  if (folder.empty()) return out;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(JoinPath(folder, "*").c_str(), &fd);
  // A missing or unreadable folder gives the same empty result as a folder with nothing in it.
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    if (!Listed(fd)) continue;
    bool isFolder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (foldersOnly && !isFolder) continue;
    out.push_back({fd.cFileName, isFolder});
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  // lstrcmpiA ignores case and follows the user's locale; names it finds equal stay in the order
  // the disk gave them.
  std::stable_sort(out.begin(), out.end(), [](const FolderEntry& a, const FolderEntry& b) {
    if (a.folder != b.folder) return a.folder;
    return lstrcmpiA(a.name.c_str(), b.name.c_str()) < 0;
  });
  return out;
}

// ---- ShellTreeView ----

ShellTreeView::ShellTreeView(Component* owner) : Control(owner) {}

ShellTreeView::~ShellTreeView() {
  BeginDestroy();
  // Unbinding comes before the window goes, so a selection notice sent while the nodes are deleted
  // finds no list to change.
  SetListView(nullptr);
  DestroyHandle();
}

void ShellTreeView::CreateParamsFor(CreateParams& p) {
  InitCommonViews();
  p.ClassName = WC_TREEVIEWA;
  // Lines and buttons, but none at the root: the root folder is the one top node.
  p.Style |= WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS;
}

void ShellTreeView::AfterCreateHandle() {
  SendMessageA(hwnd_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(SystemSmallImages()));
  SendMessageA(hwnd_, TVM_SETINDENT, static_cast<WPARAM>(indent_), 0);
  ApplyColors();
  Fill();
}

void ShellTreeView::BeforeDestroyHandle() {
  // Item handles and lParam indexes mean nothing once the window is gone. A stale handle in
  // filled_ could match a node of the next window and keep it from being filled.
  paths_.clear();
  filled_.clear();
}

void ShellTreeView::ApplyColors() {
  if (!hwnd_) return;
  SendMessageA(hwnd_, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(Color()));
  SendMessageA(hwnd_, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Font().Color));
}

void ShellTreeView::SetIndent(int px) {
  // The value is kept without a window too, and AfterCreateHandle sends it later.
  indent_ = px;
  if (hwnd_) SendMessageA(hwnd_, TVM_SETINDENT, static_cast<WPARAM>(px), 0);
}

void ShellTreeView::SetRoot(const std::string& path) {
  root_ = path;
  Fill();
}

void ShellTreeView::Refresh() { Fill(); }

void ShellTreeView::RootFromList(const std::string& path) {
  // A tree that already shows this root is left alone, which keeps its expanded nodes and its
  // selection.
  if (root_ == path && hwnd_) return;
  syncing_ = true;
  SetRoot(path);
  syncing_ = false;
}

void ShellTreeView::SetListView(ShellListView* list) {
  // Binding the same list again must stop here, before the old link is taken apart.
  if (list == list_) return;
  if (list_) {
    RemoveFreeNotification(list_);
    list_->tree_ = nullptr;
  }
  list_ = list;
  if (list) {
    // A list bound to another tree is released by that tree first. Its call sets list->tree_ to
    // null, so our own pointer has to be stored after it.
    if (list->tree_ && list->tree_ != this) list->tree_->SetListView(nullptr);
    list->tree_ = this;
    FreeNotification(list);
  }
}

void ShellTreeView::Notification(Component* c, Operation op) {
  Control::Notification(c, op);
  // The list is being removed, so only the pointer is dropped; keeping it would leave it dangling.
  if (op == Operation::Remove && c == list_) list_ = nullptr;
}

void ShellTreeView::Fill() {
  if (!hwnd_) return;
  syncing_ = true;  // the emptying changes the selection; the list keeps its folder
  SendMessageA(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  syncing_ = false;
  // Cleared only after the nodes are deleted, since their lParams index paths_ until then.
  paths_.clear();
  filled_.clear();
  // A root that is empty, missing or a plain file leaves the tree without nodes.
  if (!IsFolder(root_)) return;
  HTREEITEM top = AddNode(TVI_ROOT, LastPart(root_), root_);
  // The children must be there before the expand, which has nothing to open otherwise. If the
  // expand sends a notice, filled_ keeps them from being added twice.
  FillChildren(top);
  SendMessageA(hwnd_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(top));
}

HTREEITEM ShellTreeView::AddNode(HTREEITEM parent, const std::string& text, const std::string& path) {
  // The path goes in first so that its index is size() - 1: the first node after a Fill gets 0,
  // the next 1. Until the next Fill paths_ only grows, so these indexes stay valid.
  paths_.push_back(path);
  TVINSERTSTRUCTA is{};
  is.hParent = parent;
  is.hInsertAfter = TVI_LAST;
  is.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
  is.item.pszText = const_cast<char*>(text.c_str());
  is.item.lParam = static_cast<LPARAM>(paths_.size() - 1);
  is.item.iImage = IconOf(path);
  is.item.iSelectedImage = IconOf(path, true);
  // Makes the expand button appear although the children are not inserted yet; it costs one
  // directory search per node.
  is.item.cChildren = HasSubfolders(path) ? 1 : 0;
  return reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&is)));
}

// The reference may point into paths_, so it holds only until the next AddNode or Fill. A null
// node, a missing window or a failed query gives the empty string.
const std::string& ShellTreeView::NodePath(HTREEITEM node) const {
  static const std::string none;
  if (!node || !hwnd_) return none;
  TVITEMA it{};
  it.mask = TVIF_PARAM | TVIF_HANDLE;
  it.hItem = node;
  if (!SendMessageA(hwnd_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it))) return none;
  size_t i = static_cast<size_t>(it.lParam);
  return i < paths_.size() ? paths_[i] : none;
}

void ShellTreeView::FillChildren(HTREEITEM node) {
  // Each node is read from disk once; folders created later appear only after a new Fill.
  if (std::find(filled_.begin(), filled_.end(), node) != filled_.end()) return;
  filled_.push_back(node);
  // This has to be a copy: AddNode appends to paths_, which can move the strings and invalidate
  // the reference NodePath returned.
  std::string path = NodePath(node);
  for (const FolderEntry& e : ReadFolder(path, true)) AddNode(node, e.name, JoinPath(path, e.name));
}

// Walks down from the root, filling each level on the way. With root "C:\a" and path "C:\a\b\c",
// the top node lies above the target, then child "C:\a\b" does, and its child matches. Even with
// expand false, nodes are added to the tree.
HTREEITEM ShellTreeView::FindNode(const std::string& path, bool expand) {
  if (!hwnd_) return nullptr;
  auto node = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  if (!node) return nullptr;
  std::string want = path;
  // A trailing separator is dropped here and in same(), so "C:\a\" finds "C:\a"; a drive root
  // keeps its own.
  if (EndsWithSeparator(want) && want.size() > 3) want.pop_back();
  auto same = [&](HTREEITEM n) {
    std::string p = NodePath(n);
    if (EndsWithSeparator(p) && p.size() > 3) p.pop_back();
    return SameText(p, want);
  };
  auto under = [&](HTREEITEM n) {  // want lies below n
    std::string p = NodePath(n);
    // The added separator makes the prefix end at a whole name: "C:\ab" begins with "C:\a" but not
    // with "C:\a\", so it is not below it.
    if (!EndsWithSeparator(p)) p += '\\';
    return want.size() > p.size() && SameText(want.substr(0, p.size()), p);
  };
  while (node) {
    if (same(node)) return node;
    if (!under(node)) return nullptr;
    FillChildren(node);
    if (expand) SendMessageA(hwnd_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
    auto child = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_CHILD,
                                                          reinterpret_cast<LPARAM>(node)));
    // Skips siblings that neither match nor lead to the target. When none is left child is null,
    // the outer loop ends and the search fails.
    while (child && !same(child) && !under(child))
      child = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_NEXT,
                                                       reinterpret_cast<LPARAM>(child)));
    node = child;
  }
  return nullptr;
}

std::string ShellTreeView::SelectedPath() const {
  if (!hwnd_) return {};
  auto n = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0));
  return NodePath(n);
}

bool ShellTreeView::SelectPath(const std::string& path) {
  HTREEITEM n = FindNode(path, true);
  if (!n) return false;
  // Selecting sends TVN_SELCHANGED, so the bound list follows unless the caller has set syncing_.
  SendMessageA(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(n));
  SendMessageA(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(n));
  return true;
}

// Takes the names from the nodes and not from the disk, so they are what the tree shows, even if
// the folder has changed since.
std::vector<std::string> ShellTreeView::FolderNames(const std::string& path) {
  std::vector<std::string> out;
  HTREEITEM n = FindNode(path, true);
  if (!n) return out;
  FillChildren(n);
  char buf[MAX_PATH];
  for (auto c = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(n)));
       c; c = reinterpret_cast<HTREEITEM>(SendMessageA(hwnd_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(c)))) {
    TVITEMA it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = c;
    it.pszText = buf;
    it.cchTextMax = sizeof(buf);
    // Emptied each time so that a failed query gives an empty name and not the one before.
    buf[0] = '\0';
    SendMessageA(hwnd_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    out.push_back(buf);
  }
  return out;
}

void ShellTreeView::SelectNodeAt(POINT screen) {
  TVHITTESTINFO hit{};
  hit.pt = screen;
  ::ScreenToClient(hwnd_, &hit.pt);
  SendMessageA(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  // TVHT_ONITEM covers the icon, label and state image; a click on the indent, the button or
  // beside the text leaves the selection as it is.
  if (hit.hItem && (hit.flags & TVHT_ONITEM))
    SendMessageA(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hit.hItem));
}

bool ShellTreeView::HandleNotify(Message& m) {
  if (m.Msg != WM_NOTIFY) return false;
  auto* h = reinterpret_cast<NMHDR*>(m.LParam);
  switch (h->code) {
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW: {
      auto* nv = reinterpret_cast<NMTREEVIEWA*>(m.LParam);  // the item handle sits alike in both
      // The children are added while the expansion is pending, so they are there when the node
      // opens. A collapse needs nothing.
      if (nv->action & TVE_EXPAND) FillChildren(nv->itemNew.hItem);
      // FALSE lets the expansion go ahead; TRUE would forbid it.
      m.Result = FALSE;
      return true;
    }
    case TVN_SELCHANGEDA:
    case TVN_SELCHANGEDW:
      if (!syncing_ && list_) list_->ShowFolder(SelectedPath());
      return true;
    case NM_CLICK:
      FireClick();
      return true;
    case NM_RCLICK: {
      POINT p;
      GetCursorPos(&p);
      SelectNodeAt(p);
      m.Result = 0;  // the tree goes on to WM_CONTEXTMENU
      return true;
    }
  }
  return false;
}

// ---- ShellListView ----

ShellListView::ShellListView(Component* owner) : Control(owner) {}

ShellListView::~ShellListView() {
  BeginDestroy();
  // The tree clears the pointers on both sides, so it cannot call into this list any more.
  if (tree_) tree_->SetListView(nullptr);
  DestroyHandle();
}

void ShellListView::CreateParamsFor(CreateParams& p) {
  InitCommonViews();
  p.ClassName = WC_LISTVIEWA;
  // The system image list is the shell's: the view must not destroy it.
  p.Style |= WS_TABSTOP | WS_BORDER | LVS_LIST | LVS_EDITLABELS | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
             LVS_SHAREIMAGELISTS;
}

void ShellListView::AfterCreateHandle() {
  SendMessageA(hwnd_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(SystemSmallImages()));
  ApplyColors();
  Fill();
}

void ShellListView::ApplyColors() {
  if (!hwnd_) return;
  SendMessageA(hwnd_, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(Color()));
  SendMessageA(hwnd_, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(Color()));
  SendMessageA(hwnd_, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Font().Color));
}

void ShellListView::SetRoot(const std::string& path) {
  root_ = path;
  // The list is filled first and on its own; the tree is then given the root and rebuilds only if
  // it has a different one.
  ShowFolder(path);
  if (tree_) tree_->RootFromList(path);
}

void ShellListView::ShowFolder(const std::string& path) {
  // root_ stays as it was, so browsing into subfolders does not change what Root() reports.
  folder_ = path;
  Fill();
}

void ShellListView::Refresh() { Fill(); }

void ShellListView::Notification(Component* c, Operation op) {
  Control::Notification(c, op);
  if (op == Operation::Remove && c == tree_) tree_ = nullptr;
}

void ShellListView::Fill() {
  // Read even without a window, so Count, ItemText and ItemPath work before the control is shown.
  items_ = ReadFolder(folder_, false);
  if (!hwnd_) return;
  SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < items_.size(); ++i) {
    LVITEMA it{};
    it.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    // Rows go in at the index of their entry and the style does no sorting, so row i is items_[i]
    // everywhere below.
    it.iItem = static_cast<int>(i);
    it.pszText = const_cast<char*>(items_[i].name.c_str());
    it.iImage = IconOf(JoinPath(folder_, items_[i].name));
    it.lParam = static_cast<LPARAM>(i);
    SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it));
  }
  SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
  // Nothing was drawn while redraw was off, so the whole window has to be repainted now.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

std::string ShellListView::ItemText(int i) const {
  return i >= 0 && i < Count() ? items_[static_cast<size_t>(i)].name : std::string();
}

bool ShellListView::ItemIsFolder(int i) const {
  return i >= 0 && i < Count() && items_[static_cast<size_t>(i)].folder;
}

std::string ShellListView::ItemPath(int i) const {
  if (i < 0 || i >= Count()) throw std::out_of_range("list index out of bounds");
  return JoinPath(folder_, items_[static_cast<size_t>(i)].name);
}

int ShellListView::ItemIndex() const {
  if (!hwnd_) return -1;
  return static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ShellListView::SetItemIndex(int i) {
  if (!hwnd_) return;
  LVITEMA it{};
  it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Index -1 addresses all rows, and a zero state under this mask clears selection and focus. A
  // bad index therefore ends with nothing selected.
  SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&it));
  if (i < 0 || i >= Count()) return;
  it.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
  SendMessageA(hwnd_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE);
}

bool ShellListView::Rename(int i, const std::string& name) {
  if (i < 0 || i >= Count() || !IsPlainFileName(name)) return false;
  auto& e = items_[static_cast<size_t>(i)];
  // An unchanged name is not a rename. The comparison is exact, so a change of case alone still
  // goes to MoveFileA.
  if (name == e.name) return false;
  if (!MoveFileA(JoinPath(folder_, e.name).c_str(), JoinPath(folder_, name).c_str())) return false;
  // Updated only after the move has succeeded. The entry keeps its place, so a new name is sorted
  // in at the next Fill.
  e.name = name;
  if (hwnd_) {
    LVITEMA it{};
    it.iSubItem = 0;
    it.pszText = const_cast<char*>(e.name.c_str());
    SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
  }
  return true;
}

void ShellListView::OpenItem(int i) {
  // Browsing into a folder; the tree follows when the folder is below its root.
  if (!ItemIsFolder(i)) return;
  // Taken before ShowFolder, which replaces both folder_ and items_ and would make index i mean
  // something else.
  std::string path = ItemPath(i);
  ShowFolder(path);
  if (tree_) {
    // Without the flag the tree's selection notice would call ShowFolder again and read the same
    // folder a second time.
    tree_->syncing_ = true;
    tree_->SelectPath(path);
    tree_->syncing_ = false;
  }
}

void ShellListView::WndProc(Message& m) {
  Control::WndProc(m);  // a double-click reaches OnDblClick here, on the item clicked
  // NM_DBLCLK sets pendingOpen_ while the base call above runs. A double-click on empty space
  // leaves it at -1 and opens nothing.
  if (m.Msg == WM_LBUTTONDBLCLK && pendingOpen_ >= 0) {
    int i = pendingOpen_;
    pendingOpen_ = -1;
    OpenItem(i);
  }
}

bool ShellListView::HandleNotify(Message& m) {
  if (m.Msg != WM_NOTIFY) return false;
  auto* h = reinterpret_cast<NMHDR*>(m.LParam);
  switch (h->code) {
    case NM_CLICK:
      FireClick();
      return true;
    case NM_DBLCLK:
      // Only noted here: opening at once would delete the rows while the control is still handling
      // the click on one of them.
      pendingOpen_ = reinterpret_cast<NMITEMACTIVATE*>(m.LParam)->iItem;
      return true;
    case LVN_BEGINLABELEDITA:
    case LVN_BEGINLABELEDITW:
      m.Result = FALSE;  // allow
      return true;
    case LVN_ENDLABELEDITA: {
      auto* d = reinterpret_cast<NMLVDISPINFOA*>(m.LParam);
      // TRUE keeps the typed text; a cancelled edit or a failed rename keeps the old one.
      m.Result = d->item.pszText && Rename(d->item.iItem, d->item.pszText) ? TRUE : FALSE;
      return true;
    }
  }
  return false;
}

}  // namespace zl
