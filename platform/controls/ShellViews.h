#pragma once
// A folder tree and a file list over the file system, bound to each other: setting the
// root of either shows that folder in both, and choosing a folder in the tree shows its
// contents in the list. Icons come from the shell's system image list. The views show
// what the folder held when they were filled; they do not watch it for changes.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace zl {

// Helpers shared by both views.
std::string JoinPath(const std::string& folder, const std::string& name);
// The entries of a folder (no "." and "..", no hidden ones, as the shell shows them):
// folders first, then files, each kind by name.
struct FolderEntry {
  std::string name;
  bool folder;
};
std::vector<FolderEntry> ReadFolder(const std::string& folder, bool foldersOnly);


class ShellListView;

// Folders only, below the root folder, which is the top node. Nodes are filled when
// they are first expanded.
class ShellTreeView : public Control {
 public:
  explicit ShellTreeView(Component* owner);
  ~ShellTreeView() override;

  const std::string& Root() const { return root_; }
  void SetRoot(const std::string& path);
  void Refresh();  // fills the tree again from the disk

  ShellListView* ListView() const { return list_; }
  void SetListView(ShellListView* list);  // binds both ways; nullptr unbinds

  int Indent() const { return indent_; }
  void SetIndent(int px);

  // The folder of the selected node; empty when none.
  std::string SelectedPath() const;
  // Selects the node of `path` (the root or a folder below it), expanding the way to
  // it; false when the path is not in the tree.
  bool SelectPath(const std::string& path);
  // The names of the subfolders shown below the node of `path` (expanded for it).
  std::vector<std::string> FolderNames(const std::string& path);

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  void BeforeDestroyHandle() override;
  bool HandleNotify(Message& m) override;
  void Notification(Component* c, Operation op) override;

 private:
  friend class ShellListView;
  void Fill();
  void ApplyColors();
  HTREEITEM AddNode(HTREEITEM parent, const std::string& text, const std::string& path);
  void FillChildren(HTREEITEM node);
  HTREEITEM FindNode(const std::string& path, bool expand);
  const std::string& NodePath(HTREEITEM node) const;
  void RootFromList(const std::string& path);
  void SelectNodeAt(POINT screen);

  std::string root_;
  int indent_ = 19;
  ShellListView* list_ = nullptr;
  std::vector<std::string> paths_;          // a node's lParam indexes its folder here
  std::vector<HTREEITEM> filled_;           // nodes whose subfolders were added
  bool syncing_ = false;
};

// Folders and files of one folder, folders first, each kind by name, in list style;
// a name edited in place renames the file or folder on disk.
class ShellListView : public Control {
 public:
  explicit ShellListView(Component* owner);
  ~ShellListView() override;

  const std::string& Root() const { return root_; }
  void SetRoot(const std::string& path);  // shows it, and the bound tree follows
  const std::string& Folder() const { return folder_; }  // the folder shown now
  void ShowFolder(const std::string& path);
  void Refresh();  // reads the folder shown again

  ShellTreeView* TreeView() const { return tree_; }
  void SetTreeView(ShellTreeView* tree) { if (tree) tree->SetListView(this); else if (tree_) tree_->SetListView(nullptr); }

  int Count() const { return static_cast<int>(items_.size()); }
  std::string ItemText(int i) const;   // empty for a bad index
  bool ItemIsFolder(int i) const;
  std::string ItemPath(int i) const;   // the full path; std::out_of_range for a bad index
  int ItemIndex() const;               // the selected item; -1 none
  void SetItemIndex(int i);
  // Renames item i on disk as an edit in place does; false (and nothing changes) when
  // the name is not a plain file name or the rename fails.
  bool Rename(int i, const std::string& name);

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  bool HandleNotify(Message& m) override;
  void WndProc(Message& m) override;
  void Notification(Component* c, Operation op) override;

 private:
  friend class ShellTreeView;
  void Fill();
  void ApplyColors();
  void OpenItem(int i);

  std::string root_, folder_;
  std::vector<FolderEntry> items_;
  ShellTreeView* tree_ = nullptr;
  int pendingOpen_ = -1;  // double-clicked item, opened after OnDblClick has run
};

}  // namespace zl
