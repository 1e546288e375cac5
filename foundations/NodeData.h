// The payload of every document tree node, and the search for a node by its text.
#pragma once
#include <string>

#include "platform/TreeView.h"

// Ties a tree node to its document: DocIndex is the document's index in Docs. A node
// does not own its payload (TreeNode::Data).
struct TNodeData {
  int DocIndex = 0;
};

// A new payload for a node. Payloads are kept until the program ends: nothing frees a
// node's payload with the node, and nothing reads one after its node is gone.
TNodeData* NewNodeData(int DocIndex);

// The first node of Tree in pre-order (a parent before its children, a whole subtree
// before the next sibling) whose text equals Text with ASCII letters compared without
// case; every double-byte character must match exactly. nullptr when there is none. A
// node found is made visible (collapsed ancestors expanded) when MakeVisible is set;
// nothing else changes.
zl::TreeNode* FindNodeByText(zl::TreeView& Tree, const std::string& Text, bool MakeVisible);
