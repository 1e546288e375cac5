// The payload of every document tree node, and the search for a node by its text.
#pragma once
#include <string>

#include "platform/controls/TreeView.h"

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

// FindNodeByText's answer without walking the tree every time, for trees searched again
// and again (filing looks up its group's node for every document it files). An index
// of the tree's node texts is built by one walk when first needed and kept in step by
// NoteNodeAdded for each node added afterwards. It is rebuilt when the tree's node count
// shows a change it was not told of, and after DropNodeTextIndex; nodes' texts are taken
// not to change (the document trees are read-only). The answer is the walk's.
zl::TreeNode* FindNodeByTextIndexed(zl::TreeView& Tree, const std::string& Text, bool MakeVisible);
// A node was just added to its tree.
void NoteNodeAdded(zl::TreeNode* Node);
// Forgets the index of Tree (nullptr: of every tree), after nodes were deleted or texts changed.
void DropNodeTextIndex(zl::TreeView* Tree);
