#include "foundations/NodeData.h"

#include <deque>

#include "platform/Text936.h"

namespace {

std::deque<TNodeData>& Payloads() {
  static std::deque<TNodeData> payloads;  // a deque: growing never moves an element
  return payloads;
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
