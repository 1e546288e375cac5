// The main window's buttons that open the secondary windows: help, about, the Run-key
// editor, display names, filter, and the windows no control opens. Each window is made
// on first use and kept for the run.
#include "dialogs/PCStart.h"
#include "dialogs/RightPopWin.h"
#include "dialogs/MinWebPage.h"
#include "dialogs/aboutus.h"
#include "dialogs/docdisplay.h"
#include "dialogs/filterdoc.h"
#include "dialogs/helpFrm.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/TreeView.h"

namespace {

// The window of type F in its single-instance global, made with `owner` when missing.
template <class F>
F* MakeOnce(F*& instance, zl::Component* owner) {
  if (!instance) {
    new F(owner);  // the constructor sets the instance
    instance->DoCreate();
  }
  return instance;
}

}  // namespace

void TFrmMain::BtnHelpClick(zl::Component* Sender) {
  try {
    MakeOnce(FrmHelp, this)->Show();
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnHelpClick");
  }
}

void TFrmMain::BtnAboutClick(zl::Component* Sender) { ShowAboutBox(); }

void TFrmMain::BtnPCStartClick(zl::Component* Sender) {
  try {
    MakeOnce(frmRun, this)->Show();
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnPCStartClick");
  }
}

void TFrmMain::BtnFilterClick(zl::Component* Sender) {
  try {
    MakeOnce(FrmFilterDOC, this)->ShowModal();
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnFilterClick");
  }
}

void TFrmMain::BtnDocDisplayClick(zl::Component* Sender) {
  try {
    MakeOnce(FromDocDisplay, this)->Show();
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnDocDisplayClick");
  }
}

void TFrmMain::Button8Click(zl::Component* Sender) { MakeOnce(FrmPopWin, this)->Show(); }

void TFrmMain::Button9Click(zl::Component* Sender) { MakeOnce(FrmMinWebPage, this)->Show(); }

// Selects the fifth and sixth nodes of the all-documents tree, counting over all levels.
void TFrmMain::Button10Click(zl::Component* Sender) {
  try {
    if (!TVDocs) return;
    zl::TreeNode* n = TVDocs->Items().GetFirstNode();
    for (int i = 0; n && i < 4; ++i) n = n->GetNext();
    zl::TreeNode* next = n ? n->GetNext() : nullptr;
    if (!n || !next) return;
    TVDocs->Select(n);
    TVDocs->Select(next, zl::ssCtrl);
  } catch (...) {
    zl::DropFailure("TFrmMain::Button10Click");
  }
}
