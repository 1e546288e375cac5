// The document trees: opening, keys, hover hints, right-click selection, deleting, the tree menu and the tab rows.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "documents/AppParams.h"
#include "documents/DocOpener.h"
#include "foundations/NodeData.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/FilingTrees.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Graphics.h"
#include "platform/base/IniFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/Seams.h"
#include "platform/controls/ShellViews.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Tooltips.h"
#include "platform/controls/TreeView.h"

namespace {

// The index in Docs of the node's document, or -1. A node whose payload is missing or
// names no entry of the history (a stale or foreign node) has no document.
int NodeDocIndex(const zl::TreeNode* node) {
  if (!node) return -1;
  const auto* data = static_cast<const TNodeData*>(node->Data);
  if (!data || data->DocIndex < 0 || data->DocIndex >= static_cast<int>(Docs.size())) return -1;
  return data->DocIndex;
}

bool InSubtree(const zl::TreeNode* node, const zl::TreeNode* top) {
  for (; node; node = node->Parent())
    if (node == top) return true;
  return false;
}

// Draws a tab strip picture over the whole tab row, its corner at the control's corner.
void DrawTabStrip(const zl::Bitmap* strip, HDC dc) {
  try {
    if (!strip || strip->Empty() || !dc) return;
    zl::DrawBitmap(dc, *strip, RECT{0, 0, strip->Width(), strip->Height()}, zl::BitmapFit::Unscaled);
  } catch (...) {
    zl::DropFailure("DrawTabStrip");
  }
}

}  // namespace

// ---- The current tree and its selected document ----------------------------------------

zl::TreeView* TFrmMain::CurrentDocTree() {
  if (!TVAllDocs) return nullptr;
  switch (TVAllDocs->ActivePageIndex()) {
    case 0: return TVDocs;
    case 1: return TVApp;
    case 2: return TVPath;
    case 3: return TVDoc;
    default: return nullptr;  // the Favorites and History folder views
  }
}

void TFrmMain::OpenSelectedTreeDoc() {
  try {
    zl::TreeView* tree = CurrentDocTree();
    zl::TreeNode* node = tree ? tree->Selected() : nullptr;
    const int index = NodeDocIndex(node);
    if (index < 0) return;
    std::string location;
    ShowDocHintByIndex(index, location);
    CurPath = location;
    PnlHint->SetCaption(CurPath);
    OpenDocAndAddRecent(CurPath, node->Text());
  } catch (...) {
    zl::DropFailure("TFrmMain::OpenSelectedTreeDoc");
  }
}

// ---- Keys, mouse and hints --------------------------------------------------------------

void TFrmMain::DocTreeKeyDown(zl::Component* Sender, WORD Key) {
  try {
    // A parked window keeps the focus: no opening or deleting in a tree nobody sees.
    if ((Key == VK_RETURN || Key == VK_SPACE || Key == VK_DELETE) && IsOffScreen()) return;
    switch (Key) {
      case VK_RETURN:
      case VK_SPACE:
        OpenSelectedTreeDoc();
        break;
      case VK_DELETE: {
        auto* tree = dynamic_cast<zl::TreeView*>(Sender);
        if (!tree) return;
        std::vector<zl::TreeNode*> nodes;
        if (tree->SelectionCount() > 1) {
          for (int i = 0; i < tree->SelectionCount(); ++i) nodes.push_back(tree->Selections(i));
        } else if (tree->Selected()) {
          nodes.push_back(tree->Selected());
        }
        // A node below another selected one goes with it; deleting it on its own as
        // well would free it twice. The list is taken first: the window moves its
        // selection to a neighbour as each node goes.
        std::vector<zl::TreeNode*> tops;
        for (zl::TreeNode* n : nodes) {
          bool under = false;
          for (zl::TreeNode* other : nodes)
            if (other != n && InSubtree(n->Parent(), other)) under = true;
          if (!under && std::find(tops.begin(), tops.end(), n) == tops.end()) tops.push_back(n);
        }
        for (zl::TreeNode* n : tops) {
          // HintNode is known by its address only, and a node made later may get the
          // address of one deleted here: forget it with its node.
          if (InSubtree(HintNode, n)) HintNode = nullptr;
          n->Delete();
        }
        break;
      }
      case VK_F5:
        RefreshOpenDocs();
        break;
      default:
        break;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::DocTreeKeyDown");
  }
}

std::string TFrmMain::NodeHintText(zl::TreeNode* Node) {
  std::string text;
  const int index = NodeDocIndex(Node);
  if (index >= 0) ShowDocHintByIndex(index, text);
  return text;
}

void TFrmMain::DocTreeMouseMoveHint(zl::Component* Sender, int X, int Y) {
  try {
    auto* tree = dynamic_cast<zl::TreeView*>(Sender);
    if (!tree) return;
    zl::TreeNode* node = tree->GetNodeAt(X, Y);
    const UINT hit = tree->GetHitTestInfoAt(X, Y);
    if (node == HintNode) return;
    zl::Tooltips::CancelHint();
    // Only the node's icon and text count; its indent, button and the blank part of its
    // row leave the hint as it was.
    if ((hit & ~static_cast<UINT>(TVHT_ONITEM)) != 0) return;
    HintNode = node;
    tree->SetHint(NodeHintText(node));
  } catch (...) {
    zl::DropFailure("TFrmMain::DocTreeMouseMoveHint");
  }
}

void TFrmMain::SelectNodeOnRightClick(zl::Component* Sender, zl::MouseButton Button, int X, int Y) {
  try {
    auto* tree = dynamic_cast<zl::TreeView*>(Sender);
    if (!tree || Button != zl::MouseButton::Right) return;
    if (zl::TreeNode* node = tree->GetNodeAt(X, Y)) tree->SetSelected(node);
  } catch (...) {
    zl::DropFailure("TFrmMain::SelectNodeOnRightClick");
  }
}

// ---- Deleting ---------------------------------------------------------------------------

namespace {

// Empties the history, the four trees (and the recent list when asked) and writes the
// settings file with its empty [docs] at once, with the poll timer off meanwhile so that
// no tick files anything in between; the timer goes on again afterwards whatever the
// refresh option says, also after a failure: its tick polls only while the option is
// ticked.
void ForgetHistory(TFrmMain& f, bool clearRecent) {
  f.TimerCheckDocs->SetEnabled(false);
  try {
    for (zl::TreeView* tree : {f.TVDocs, f.TVApp, f.TVPath, f.TVDoc}) tree->Items().Clear();
    f.HintNode = nullptr;  // its node is gone (see the Delete key)
    if (clearRecent) {
      if (RecentBox) RecentBox->Items().Clear();
      if (RecentList) RecentList->Clear();
    }
    Docs.clear();
    DropFilingIndexes();
    f.SaveHistoryNow();
  } catch (...) {
    zl::DropFailure("ForgetHistory");
  }
  f.TimerCheckDocs->SetEnabled(true);
}

}  // namespace

void TFrmMain::DeleteAllDocs() { ForgetHistory(*this, true); }

// The rest of the history is filed again, as the start-up load files the stored one, and
// then written to the settings file at once: until then the file still holds the whole
// history as it was, so a crash in between loses nothing.
void TFrmMain::DeleteSelectDocs(int Index) {
  try {
    if (Index < 0 || Index >= static_cast<int>(Docs.size())) return;
    std::vector<StoredDoc> kept;
    kept.reserve(Docs.size() - 1);
    for (size_t i = 0; i < Docs.size(); ++i)
      if (static_cast<int>(i) != Index) kept.push_back({Docs[i].Path, Docs[i].Name, Docs[i].Date, Docs[i].DocType});

    TimerCheckDocs->SetEnabled(false);
    for (zl::TreeView* tree : {TVDocs, TVApp, TVPath, TVDoc}) tree->Items().Clear();
    HintNode = nullptr;  // its node is gone (see the Delete key)
    Docs.clear();
    DropFilingIndexes();
    FileStoredDocs(kept);
    // A write that fails leaves the rebuilt history to the next save.
    SaveHistoryNow();
    TimerCheckDocs->SetEnabled(true);
  } catch (...) {
    // The timer stays off until the refresh option is clicked.
    zl::DropFailure("TFrmMain::DeleteSelectDocs");
  }
}

void TFrmMain::DeleteSelectedTreeDoc() {
  try {
    zl::TreeView* tree = CurrentDocTree();
    zl::TreeNode* node = tree ? tree->Selected() : nullptr;
    if (!node) return;
    const auto* data = static_cast<const TNodeData*>(node->Data);
    if (data) DeleteSelectDocs(data->DocIndex);
  } catch (...) {
    zl::DropFailure("TFrmMain::DeleteSelectedTreeDoc");
  }
}

// ---- Handlers of the trees --------------------------------------------------------------

void TFrmMain::TVDocsDblClick(zl::Component* Sender) { OpenSelectedTreeDoc(); }
void TFrmMain::TVAppDblClick(zl::Component* Sender) { OpenSelectedTreeDoc(); }
void TFrmMain::TVPathDblClick(zl::Component* Sender) { OpenSelectedTreeDoc(); }
void TFrmMain::TVDocDblClick(zl::Component* Sender) { OpenSelectedTreeDoc(); }
void TFrmMain::TVDocsKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) { DocTreeKeyDown(Sender, Key); }
void TFrmMain::TVAppKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) { DocTreeKeyDown(Sender, Key); }
void TFrmMain::TVPathKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) { DocTreeKeyDown(Sender, Key); }
void TFrmMain::TVDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) { DocTreeKeyDown(Sender, Key); }
void TFrmMain::TVDocsMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) { DocTreeMouseMoveHint(Sender, X, Y); }
void TFrmMain::TVAppMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) { DocTreeMouseMoveHint(Sender, X, Y); }
void TFrmMain::TVPathMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) { DocTreeMouseMoveHint(Sender, X, Y); }
void TFrmMain::TVDocMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) { DocTreeMouseMoveHint(Sender, X, Y); }
void TFrmMain::TVDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {
  SelectNodeOnRightClick(Sender, Button, X, Y);
}
void TFrmMain::TVAppMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {
  SelectNodeOnRightClick(Sender, Button, X, Y);
}
void TFrmMain::TVPathMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {
  SelectNodeOnRightClick(Sender, Button, X, Y);
}
void TFrmMain::TVDocMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {
  SelectNodeOnRightClick(Sender, Button, X, Y);
}
void TFrmMain::TVDocsEnter(zl::Component* Sender) { RefreshOpenDocs(); }

// ---- The tree menu ----------------------------------------------------------------------

void TFrmMain::PmDocTreePopup(zl::Component* Sender) {
  try {
    zl::TreeView* tree = CurrentDocTree();
    const int index = NodeDocIndex(tree ? tree->Selected() : nullptr);
    MnOpenDIr->Visible = index >= 0 && Docs[static_cast<size_t>(index)].DocType == 2;
  } catch (...) {
    zl::DropFailure("TFrmMain::PmDocTreePopup");
  }
}

void TFrmMain::MnOpenDIrClick(zl::Component* Sender) {
  try {
    zl::TreeView* tree = CurrentDocTree();
    const int index = NodeDocIndex(tree ? tree->Selected() : nullptr);
    if (index < 0) return;
    ShowDocHintByIndex(index, CurPath);
    const size_t slash = zl::FindLastChar(CurPath, '\\');
    const std::string folder = slash == std::string::npos ? std::string() : CurPath.substr(0, slash + 1);
    OpenLocation(folder, false);
  } catch (...) {
    zl::DropFailure("TFrmMain::MnOpenDIrClick");
  }
}

void TFrmMain::MnExpandAllClick(zl::Component* Sender) {
  try {
    MnExpandAll->Checked = !MnExpandAll->Checked;
    // Programs have no children: their tree is left alone.
    for (zl::TreeView* tree : {TVDocs, TVPath, TVDoc}) {
      if (MnExpandAll->Checked)
        tree->FullExpand();
      else
        tree->FullCollapse();
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::MnExpandAllClick");
  }
}

void TFrmMain::MnRefreshClick(zl::Component* Sender) { RefreshOpenDocs(); }

// The button and the menu item say what they do; the history goes without a question.
void TFrmMain::BtnQXDeleteAllDocsClick(zl::Component* Sender) { DeleteAllDocs(); }

void TFrmMain::MnDeleteSelectedClick(zl::Component* Sender) { DeleteSelectedTreeDoc(); }

// ---- The page controls ------------------------------------------------------------------

void TFrmMain::TVAllDocsChange(zl::Component* Sender) {
  try {
    ClearSearchResults();
    PnlHint->SetCaption("");
    switch (TVAllDocs->ActivePageIndex()) {
      case 4:
        // Read anew at every switch: the folder may have moved, or been made, meanwhile.
        SVIEFav->SetRoot(GetFavoritesFolder());
        SVIEFav->Refresh();
        break;
      case 5:
        SVIEHis->SetRoot(GetHistoryFolder());
        SVIEHis->Refresh();
        break;
      default:
        RefreshOpenDocs();
        break;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::TVAllDocsChange");
  }
}

void TFrmMain::TVControlChange(zl::Component* Sender) {
  PageChangeHook();
  try {
    ClearSearchResults();
    PnlHint->SetCaption("");
  } catch (...) {
    zl::DropFailure("TFrmMain::TVControlChange");
  }
  if (TVControl->ActivePageIndex() == 0) RefreshOpenDocs();
}

void TFrmMain::TVControlDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc) {
  DrawTabStrip(ToolButtonsBmp, Dc);
}

void TFrmMain::TVAllDocsDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc) {
  DrawTabStrip(MonitorBtnBmp, Dc);
}

// ---- Handlers that no control binds, and those without effect -----------------------------

void TFrmMain::Button6Click(zl::Component* Sender) { ForgetHistory(*this, false); }

void TFrmMain::CbExpandAllClick(zl::Component* Sender) {
  try {
    if (CbExpandAll->Checked())
      TVDocs->FullExpand();
    else
      TVDocs->FullCollapse();
  } catch (...) {
    zl::DropFailure("TFrmMain::CbExpandAllClick");
  }
}

// Both walk the selection of TVDocs without changing anything: nothing to do.
void TFrmMain::Button7Click(zl::Component* Sender) {}
void TFrmMain::BtnExpandAllClick(zl::Component* Sender) {}

// Expanding and collapsing are never refused; the flag they clear is read by nobody.
void TFrmMain::TVDocsExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) { TreeChangeFlag = false; }
void TFrmMain::TVDocsExpanded(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
void TFrmMain::TVDocsCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) { TreeChangeFlag = false; }
void TFrmMain::TVDocsCollapsed(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
void TFrmMain::TVPathExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) { TreeChangeFlag = false; }
void TFrmMain::TVPathExpanded(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
void TFrmMain::TVPathCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) { TreeChangeFlag = false; }
void TFrmMain::TVPathCollapsed(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
void TFrmMain::TVDocExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion) { TreeChangeFlag = false; }
void TFrmMain::TVDocExpanded(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
void TFrmMain::TVDocCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse) { TreeChangeFlag = false; }
void TFrmMain::TVDocCollapsed(zl::Component* Sender, zl::TreeNode* Node) { TreeChangeFlag = false; }
