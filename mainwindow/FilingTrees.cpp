#include "mainwindow/FilingTrees.h"

#include "documents/AppParams.h"
#include "documents/Filing.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "platform/ListBox.h"
#include "platform/StringList.h"
#include "platform/Text936.h"
#include "platform/TreeView.h"

namespace {

bool InHistory(const std::string& canonical) {
  for (const TMyDoc& d : Docs)
    if (zl::Trim(d.Path) == canonical) return true;
  return false;
}

zl::TreeNode* AddDocNode(zl::TreeView* tree, zl::TreeNode* parent, const std::string& text, int image, int index,
                         bool first) {
  zl::TreeNode* node = first ? tree->Items().AddChildFirst(parent, text) : tree->Items().AddChild(parent, text);
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  node->Data = NewNodeData(index);
  return node;
}

}  // namespace

bool IsKnownLocation(const std::string& location) {
  const std::string canonical = CanonicalLocation(location);
  return IsDriveRoot(location) || IsDriveRoot(canonical) || InHistory(canonical);
}

bool GroupInHistory(const std::string& key) {
  const std::string k = zl::Trim(key);
  for (const TMyDoc& d : Docs)
    if (zl::Trim(d.GroupKey) == k) return true;
  return false;
}

void FileDocument(const DocTrees& trees, const FilingHooks& hooks, const std::string& url, const std::string& title,
                  bool isApp, const std::string& date) {
  FilingPlan plan = PlanFiling(url, title, isApp, InHistory);
  if (!plan.File) return;
  const bool newGroup = isApp || !GroupInHistory(plan.GroupKey);

  TMyDoc doc;
  doc.GroupKey = plan.GroupKey;
  doc.Path = plan.Path;
  doc.Name = plan.Name;
  doc.Selected = false;
  doc.DocType = plan.DocType;
  doc.Date = date.empty() ? TodayText() : date;
  Docs.push_back(doc);
  const int n = static_cast<int>(Docs.size()) - 1;

  zl::TreeNode* allGroup = nullptr;
  zl::TreeNode* kindGroup = nullptr;
  if (newGroup) {
    // Each program has a node of its own, captioned with its window title.
    const std::string caption = plan.GroupKey.empty() ? plan.Title : plan.GroupKey;
    int image = diFolder;
    zl::TreeView* kindTree = trees.Folders;
    if (plan.DocType == dkWebPage) {
      image = diWebPage;
      kindTree = trees.WebPages;
    } else if (plan.DocType == dkProgram) {
      image = hooks.ProgramImage ? hooks.ProgramImage(plan.Url, plan.Title) : diMissingProgram;
      kindTree = trees.Programs;
    }
    kindGroup = AddDocNode(kindTree, nullptr, caption, image, n, true);
    allGroup = AddDocNode(trees.All, nullptr, caption, image, n, true);
  } else {
    allGroup = FindNodeByText(*trees.All, plan.GroupKey, true);
    zl::TreeNode* webGroup = FindNodeByText(*trees.WebPages, plan.GroupKey, true);
    zl::TreeNode* pathGroup = FindNodeByText(*trees.Folders, plan.GroupKey, true);
    kindGroup = plan.DocType == dkWebPage ? webGroup : pathGroup;
  }

  if (hooks.AddRecent) hooks.AddRecent(plan.Url, plan.Title);
  if (isApp || plan.ChildText.empty()) return;

  // A group node that the trees' Delete key removed is not made again: the document's
  // node then goes to the end of the top level.
  const int image = plan.DocType == dkWebPage ? diWebPage : diFolder;
  AddDocNode(trees.All, allGroup, plan.ChildText, image, n, false);
  AddDocNode(plan.DocType == dkWebPage ? trees.WebPages : trees.Folders, kindGroup, plan.ChildText, image, n, false);
}

int FixedProgramImage(const std::string& path, const std::string& title) {
  if (!zl::FileExists(path)) return diMissingProgram;
  const std::pair<const std::string*, int> special[] = {
    {&MyComputerTitle, diMyComputer}, {&DesktopTitle, diDesktop}, {&NetworkTitle, diNetwork},
    {&ControlPanelTitle, diNetwork},  {&MyDocumentsTitle, diMyDocuments},
  };
  for (const auto& [t, image] : special)
    if (!t->empty() && title == *t) return image;
  return -1;
}

void AddRecentEntry(const std::string& path, const std::string& name) {
  // A line break in either would split the line in "rec.dat".
  const std::string p = RecentListText(zl::Blank(path));
  const std::string n = RecentListText(zl::Blank(name));
  if (IsInRecentList(p)) return;
  RecentList->Insert(0, p + "*|*" + n);
  RecentBox->Items().Insert(0, n);
}
