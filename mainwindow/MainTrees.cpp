// The document trees: opening, keys, hover hints, right-click selection, deleting, the tree menu and the tab rows.
#include "mainwindow/MainForm.h"

zl::TreeView* TFrmMain::CurrentDocTree() { return nullptr; }
void TFrmMain::OpenSelectedTreeDoc() {}
void TFrmMain::DocTreeKeyDown(zl::Component* Sender, WORD Key) {}
std::string TFrmMain::NodeHintText(zl::TreeNode* Node) { return {}; }
void TFrmMain::DocTreeMouseMoveHint(zl::Component* Sender, int X, int Y) {}
void TFrmMain::SelectNodeOnRightClick(zl::Component* Sender, zl::MouseButton Button, int X, int Y) {}
void TFrmMain::DeleteAllDocs() {}
void TFrmMain::DeleteSelectDocs(int Index) {}
void TFrmMain::DeleteSelectedTreeDoc() {}
void TFrmMain::TVDocsDblClick(zl::Component* Sender) {}
void TFrmMain::TVAppDblClick(zl::Component* Sender) {}
void TFrmMain::TVPathDblClick(zl::Component* Sender) {}
void TFrmMain::TVDocDblClick(zl::Component* Sender) {}
void TFrmMain::TVDocsKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::TVAppKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::TVPathKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::TVDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::TVDocsMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVAppMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVPathMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVDocMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVAppMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVPathMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVDocMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::TVDocsEnter(zl::Component* Sender) {}
void TFrmMain::PmDocTreePopup(zl::Component* Sender) {}
void TFrmMain::MnOpenDIrClick(zl::Component* Sender) {}
void TFrmMain::MnExpandAllClick(zl::Component* Sender) {}
void TFrmMain::MnRefreshClick(zl::Component* Sender) {}
void TFrmMain::BtnQXDeleteAllDocsClick(zl::Component* Sender) {}
void TFrmMain::MnDeleteSelectedClick(zl::Component* Sender) {}
void TFrmMain::TVAllDocsChange(zl::Component* Sender) {}
void TFrmMain::TVControlChange(zl::Component* Sender) {}
void TFrmMain::TVControlDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc) {}
void TFrmMain::TVAllDocsDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc) {}
void TFrmMain::Button6Click(zl::Component* Sender) {}
void TFrmMain::CbExpandAllClick(zl::Component* Sender) {}
void TFrmMain::Button7Click(zl::Component* Sender) {}
void TFrmMain::BtnExpandAllClick(zl::Component* Sender) {}
void TFrmMain::TVDocsExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) {}
void TFrmMain::TVDocsExpanded(zl::Component* Sender, zl::TreeNode* Node) {}
void TFrmMain::TVDocsCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) {}
void TFrmMain::TVDocsCollapsed(zl::Component* Sender, zl::TreeNode* Node) {}
void TFrmMain::TVPathExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) {}
void TFrmMain::TVPathExpanded(zl::Component* Sender, zl::TreeNode* Node) {}
void TFrmMain::TVPathCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) {}
void TFrmMain::TVPathCollapsed(zl::Component* Sender, zl::TreeNode* Node) {}
void TFrmMain::TVDocExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) {}
void TFrmMain::TVDocExpanded(zl::Component* Sender, zl::TreeNode* Node) {}
void TFrmMain::TVDocCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) {}
void TFrmMain::TVDocCollapsed(zl::Component* Sender, zl::TreeNode* Node) {}
