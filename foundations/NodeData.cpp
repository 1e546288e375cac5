#include "foundations/NodeData.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Text936.h"

namespace {

std::deque<TNodeData>& Payloads() {
  static std::deque<TNodeData> payloads;  // a deque: growing never moves an element
  return payloads;
}

zl::TreeNode* TopOf(zl::TreeNode* n) {
  while (zl::TreeNode* p = n->Parent()) n = p;
  return n;
}

bool IsAncestor(const zl::TreeNode* a, const zl::TreeNode* n) {
  for (const zl::TreeNode* p = n->Parent(); p; p = p->Parent())
    if (p == a) return true;
  return false;
}

// The index of one tree. It follows its tree through the free notification, so a tree
// that goes (a closed window) never leaves nodes behind in it.
class NodeTextIndex final : public zl::Component {
 public:
  explicit NodeTextIndex(zl::TreeView& tree) { Attach(tree); }

  void Attach(zl::TreeView& tree) {
    tree_ = &tree;
    tree.FreeNotification(this);
  }
  bool Attached() const { return tree_ != nullptr; }

  void Drop() {
    built_ = false;
    byText_.clear();
    topRank_.clear();
  }

  zl::TreeNode* Find(const std::string& text) {
    if (!built_ || tree_->Items().Count() != synced_) Build();
    auto it = byText_.find(zl::UpperCase(text));
    if (it == byText_.end()) return nullptr;
    zl::TreeNode* first = nullptr;
    for (zl::TreeNode* n : it->second)
      if (!first || Before(n, first)) first = n;
    return first;
  }

  void Added(zl::TreeNode* n) {
    if (!built_) return;  // built afresh when next searched
    if (tree_->Items().Count() != synced_ + 1) return Drop();
    if (!n->Parent()) {
      // Filing puts a new group at the top and, when its group node has gone, a
      // document's node at the bottom of the top level.
      if (!n->GetPrevSibling())
        topRank_[n] = --firstRank_;
      else if (!n->GetNextSibling())
        topRank_[n] = ++lastRank_;
      else
        return Drop();
    }
    byText_[zl::UpperCase(n->Text())].push_back(n);
    ++synced_;
  }

  void Notification(zl::Component* c, zl::Operation op) override {
    if (c == tree_ && op == zl::Operation::Remove) {
      tree_ = nullptr;
      Drop();
    }
  }

 private:
  void Build() {
    Drop();
    firstRank_ = 0;
    lastRank_ = -1;
    for (zl::TreeNode* n = tree_->Items().GetFirstNode(); n; n = n->GetNext()) {
      if (!n->Parent()) topRank_[n] = ++lastRank_;
      byText_[zl::UpperCase(n->Text())].push_back(n);
    }
    synced_ = tree_->Items().Count();
    built_ = true;
  }

  // Whether a comes before b in pre-order. Top-level nodes are ordered by their rank;
  // two nodes under one top-level node (rare: a group and a child of the same text)
  // by a walk of that subtree.
  bool Before(zl::TreeNode* a, zl::TreeNode* b) const {
    zl::TreeNode* ta = TopOf(a);
    zl::TreeNode* tb = TopOf(b);
    if (ta != tb) {
      auto ra = topRank_.find(ta), rb = topRank_.find(tb);
      if (ra != topRank_.end() && rb != topRank_.end()) return ra->second < rb->second;
      ta = tb = nullptr;  // not ranked: walk the whole tree
    }
    if (IsAncestor(a, b)) return true;
    if (IsAncestor(b, a)) return false;
    for (zl::TreeNode* n = ta ? ta : tree_->Items().GetFirstNode(); n; n = n->GetNext()) {
      if (n == a) return true;
      if (n == b) return false;
    }
    return false;
  }

  zl::TreeView* tree_ = nullptr;
  bool built_ = false;
  int synced_ = 0;  // the tree's node count that the index stands for
  std::unordered_map<std::string, std::vector<zl::TreeNode*>> byText_;  // UpperCase(text)
  std::unordered_map<const zl::TreeNode*, long long> topRank_;          // the top level's order
  long long firstRank_ = 0, lastRank_ = -1;
};

std::unordered_map<const zl::TreeView*, std::unique_ptr<NodeTextIndex>>& Indexes() {
  static std::unordered_map<const zl::TreeView*, std::unique_ptr<NodeTextIndex>> indexes;
  return indexes;
}

NodeTextIndex& IndexOf(zl::TreeView& tree) {
  std::unique_ptr<NodeTextIndex>& index = Indexes()[&tree];
  if (!index)
    index = std::make_unique<NodeTextIndex>(tree);
  else if (!index->Attached())
    index->Attach(tree);  // a new tree where a freed one stood
  return *index;
}

}  // namespace

TNodeData* NewNodeData(int DocIndex) {
  Payloads().push_back(TNodeData{DocIndex});
  return &Payloads().back();
}

zl::TreeNode* FindNodeByText(zl::TreeView& Tree, const std::string& Text, bool MakeVisible) {
  // UpperCase steps over double-byte characters, so a trail byte that looks like a
  // lower-case letter (癮 = B0 61) is never folded onto another character (B0 41).
  const std::string wanted = zl::UpperCase(Text);
  for (zl::TreeNode* n = Tree.Items().GetFirstNode(); n; n = n->GetNext()) {
    if (zl::UpperCase(n->Text()) != wanted) continue;
    if (MakeVisible) n->MakeVisible();
    return n;
  }
  return nullptr;
}

zl::TreeNode* FindNodeByTextIndexed(zl::TreeView& Tree, const std::string& Text, bool MakeVisible) {
  zl::TreeNode* n = IndexOf(Tree).Find(Text);
  if (n && MakeVisible) n->MakeVisible();
  return n;
}

void NoteNodeAdded(zl::TreeNode* Node) {
  if (!Node) return;
  auto it = Indexes().find(&Node->Tree());
  if (it != Indexes().end() && it->second->Attached()) it->second->Added(Node);
}

void DropNodeTextIndex(zl::TreeView* Tree) {
  for (auto& [tree, index] : Indexes())
    if (!Tree || tree == Tree) index->Drop();
}
