// Re-opening a whole set of documents at once: the newest local documents of the recent
// list, or every favourite, as the re-open choice answers; and the stored-documents
// dialog of the settings page.
//
// Both passes open through the document opener, so what they open is recorded as recent,
// and skip what the last poll found open. Neither collects the open windows anew.
#include <windows.h>

#include <string>

#include "dialogs/ModalShow.h"
#include "dialogs/autorunDoc.h"
#include "dialogs/frmRunSet.h"
#include "documents/AppParams.h"
#include "documents/DocOpener.h"
#include "mainwindow/MainForm.h"
#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/ListBox.h"
#include "platform/ProgressBar.h"
#include "platform/StringList.h"
#include "platform/Text936.h"

namespace {

// The recent pass opens at most this many documents.
constexpr int kMaxRecentOpened = 10;

// Web pages are not re-opened from the recent list, nor a program's own resource pages.
bool IsWebOrResource(const TMyDocObj& doc) {
  return doc.Kind == 1 || zl::Contains(doc.Path, "res:") || zl::Contains(doc.Path, "http://") ||
         zl::Contains(doc.Path, "https://");
}

}  // namespace

void TFrmMain::BtnQXStartClick(zl::Component* Sender) { RunAutoOpenChoice(); }

void TFrmMain::RunAutoOpenChoice() {
  try {
    switch (ChooseAutoRunType(this)) {
      case TFrmAutoRunSet::RunRecent: AutoOpenRecentDocs(); break;
      case TFrmAutoRunSet::RunFavourites: AutoOpenFavDocs(); break;
      default: break;
    }
  } catch (...) {
  }
}

void TFrmMain::AutoOpenRecentDocs() {
  try {
    if (!RecentList || RecentList->Count() == 0) return;
    AutoOpenCount = 0;
    // By index over the lines there are now; a poll run from the message loop below may
    // insert lines at the top meanwhile, which shifts the rest down.
    const int count = RecentList->Count();
    for (int i = 0; i < count; ++i) {
      if (!RecentList || i >= RecentList->Count()) break;
      TMyDocObj doc;
      ParseListLine((*RecentList)[i], doc);
      if (IsOpenNow(doc.Path) || IsWebOrResource(doc)) continue;
      if (++AutoOpenCount > kMaxRecentOpened) break;
      OpenDoc(doc.Path, doc.Name);
      Sleep(5);
      zl::App().ProcessMessages();
      if (ProgressBar1) ProgressBar1->StepIt();
    }
  } catch (...) {
  }
}

void TFrmMain::AutoOpenFavDocs() {
  try {
    if (!LbMyLove || LbMyLove->Items().Count() == 0) return;
    const int count = LbMyLove->Items().Count();
    for (int i = 0; i < count; ++i) {
      if (!FavList || i >= FavList->Count()) break;
      TMyDocObj doc;
      ParseListLine((*FavList)[i], doc);
      if (!IsOpenNow(doc.Path)) OpenDoc(doc.Path, doc.Name);
    }
  } catch (...) {
  }
}

bool TFrmMain::IsOpenNow(const std::string& Location) {
  const std::string location = zl::Trim(Location);
  for (const zl::StringList* list : {ProgList, ShellWinList}) {
    if (!list) continue;
    for (const std::string& line : list->Lines()) {
      TMyDocObj doc;
      ParseListLine(line, doc);
      if (zl::Trim(doc.Path) == location) return true;
    }
  }
  return false;
}

void OpenDoc(const std::string& Path, const std::string& Name) {
  try {
    OpenDocAndAddRecent(Path, Name);
  } catch (...) {
  }
}

void TFrmMain::BtnQXAutoRunSetClick(zl::Component* Sender) { ShowAutoRunDocDialog(); }

void TFrmMain::ShowAutoRunDocDialog() {
  try {
    if (!FrmAutorunDoc) {
      auto* dialog = new TFrmAutorunDoc(this);
      // Ticking "不再跳出此提示框" there means not asking here.
      dialog->OnNotQueryChange = [this](bool notQuery) {
        if (CbQueryAutoRunDoc) CbQueryAutoRunDoc->SetChecked(!notQuery);
      };
      dialog->DoCreate();
    }
    // The dialog's "不再跳出此提示框" is the other side of "自动启动文档时询问".
    if (FrmAutorunDoc->CbNotQuery && CbQueryAutoRunDoc) FrmAutorunDoc->CbNotQuery->SetChecked(!CbQueryAutoRunDoc->Checked());
    ShowDialogModal(*FrmAutorunDoc);
  } catch (...) {
  }
}
