#include "mainwindow/FilingTrees.h"

#include <unordered_set>

#include "documents/AppParams.h"
#include "documents/Filing.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"

namespace {

// The trimmed locations and group keys of Docs, so that a filing need not scan the whole
// history twice. Docs only grows, or is emptied at once: the index takes in the entries
// appended since it last looked, and starts again when the history is shorter than it
// was or its last entry is no longer the one it took in.
struct HistoryIndex {
  size_t synced = 0;
  std::string lastPath;  // the trimmed location of entry synced - 1
  std::unordered_set<std::string> paths, groups;
};

HistoryIndex& History() {
  static HistoryIndex index;
  return index;
}

HistoryIndex& SyncedHistory() {
  HistoryIndex& h = History();
  if (h.synced > Docs.size() || (h.synced > 0 && zl::Trim(Docs[h.synced - 1].Path) != h.lastPath)) h = HistoryIndex{};
  for (; h.synced < Docs.size(); ++h.synced) {
    h.paths.insert(zl::Trim(Docs[h.synced].Path));
    h.groups.insert(zl::Trim(Docs[h.synced].GroupKey));
  }
  if (h.synced > 0) h.lastPath = zl::Trim(Docs[h.synced - 1].Path);
  return h;
}

bool InHistory(const std::string& canonical) { return SyncedHistory().paths.count(canonical) != 0; }

zl::TreeNode* AddDocNode(zl::TreeView* tree, zl::TreeNode* parent, const std::string& text, int image, int index,
                         bool first) {
  zl::TreeNode* node = first ? tree->Items().AddChildFirst(parent, text) : tree->Items().AddChild(parent, text);
  node->SetImageIndex(image);
  node->SetSelectedIndex(image);
  node->Data = NewNodeData(index);
  NoteNodeAdded(node);
  return node;
}

}  // namespace

bool IsKnownLocation(const std::string& location) {
  const std::string canonical = CanonicalLocation(location);
  return IsDriveRoot(location) || IsDriveRoot(canonical) || InHistory(canonical);
}

bool GroupInHistory(const std::string& key) { return SyncedHistory().groups.count(zl::Trim(key)) != 0; }

void DropFilingIndexes() {
  History() = HistoryIndex{};
  DropNodeTextIndex(nullptr);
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
    allGroup = FindNodeByTextIndexed(*trees.All, plan.GroupKey, true);
    zl::TreeNode* webGroup = FindNodeByTextIndexed(*trees.WebPages, plan.GroupKey, true);
    zl::TreeNode* pathGroup = FindNodeByTextIndexed(*trees.Folders, plan.GroupKey, true);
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

namespace {
RecentListBatch* activeBatch = nullptr;
}

RecentListBatch::RecentListBatch() : list_(RecentList.get()), box_(RecentBox) {
  startedEmpty_ = list_ && box_ && list_->Count() == 0 && box_->Items().Count() == 0;
  if (list_)
    for (const std::string& line : list_->Lines()) {
      // IsInRecentList's reading of a line: the path part ends at the first "*|*".
      const size_t sep = line.find(ListSeparator);
      if (sep != std::string::npos) paths_.insert(line.substr(0, sep));
    }
  if (!activeBatch) activeBatch = this;
}

RecentListBatch::~RecentListBatch() {
  if (activeBatch == this) activeBatch = nullptr;
  try {
    Flush();
  } catch (...) {
    // As a failing AddMyRecent: the filing keeps what it did.
    zl::DropFailure("RecentListBatch::~RecentListBatch");
  }
}

bool RecentListBatch::Take(const std::string& path, const std::string& name) {
  if (!list_ || !box_ || RecentList.get() != list_ || RecentBox != box_) return false;
  if (paths_.insert(path).second) added_.emplace_back(path + ListSeparator + name, name);
  return true;
}

void RecentListBatch::Flush() {
  if (added_.empty() || RecentList.get() != list_ || RecentBox != box_) return;
  if (startedEmpty_) {
    // Each entry went on top: the newest comes first.
    list_->Lines().reserve(added_.size());
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
      list_->Add(it->first);
      box_->Items().Add(it->second);
    }
  } else {
    for (const auto& [line, name] : added_) {
      list_->Insert(0, line);
      box_->Items().Insert(0, name);
    }
  }
  added_.clear();
}

void AddRecentEntry(const std::string& path, const std::string& name) {
  // A line break in either would split the line in "rec.dat".
  const std::string p = RecentListText(zl::Blank(path));
  const std::string n = RecentListText(zl::Blank(name));
  if (activeBatch && activeBatch->Take(p, n)) return;
  // As IsInRecentList: without the list there is nothing to record in.
  if (!RecentList || IsInRecentList(p)) return;
  RecentList->Insert(0, p + "*|*" + n);
  if (RecentBox) RecentBox->Items().Insert(0, n);
}
