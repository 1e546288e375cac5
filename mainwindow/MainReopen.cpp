// Re-opening a whole set of documents at once: the newest local documents of the recent
// list, or every favourite, as the re-open choice answers; and the stored-documents
// dialog of the settings page.
//
// Both passes open through the document opener, so what they open is recorded as recent,
// and skip what the last poll found open. Neither collects the open windows anew.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/ModalShow.h"
#include "dialogs/autorunDoc.h"
#include "dialogs/frmRunSet.h"
#include "documents/AppParams.h"
#include "documents/DocOpener.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"

namespace {

// The recent pass opens at most this many documents.
constexpr int kMaxRecentOpened = 10;

// Web pages are not re-opened from the recent list, nor a program's own resource pages.
bool IsWebOrResource(const TMyDocObj& doc) {
  return doc.Kind == 1 || zl::Contains(doc.Path, "res:") || zl::Contains(doc.Path, "http://") ||
         zl::Contains(doc.Path, "https://");
}

// Whether the program is on its way out: its window agreed to close, or the quit
// message has come or is waiting (a message box's loop puts it back in the queue). A
// pass must not go on opening documents then.
bool ProgramClosing(const TFrmMain& form) {
  MSG quit;
  return form.Closing || form.Destroying() || zl::App().Terminated() ||
         PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

}  // namespace

void TFrmMain::BtnQXStartClick(zl::Component* Sender) { RunAutoOpenChoice(); }

void TFrmMain::RunAutoOpenChoice() {
  // One at a time: the recent pass lets the message loop run, and a second click on
  // the button meanwhile would start another pass over the same documents.
  if (AutoOpenRunning) return;
  AutoOpenRunning = true;
  try {
    switch (ChooseAutoRunType(this)) {
      case TFrmAutoRunSet::RunRecent: AutoOpenRecentDocs(); break;
      case TFrmAutoRunSet::RunFavourites: AutoOpenFavDocs(); break;
      default: break;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::RunAutoOpenChoice");
  }
  AutoOpenRunning = false;
}

void TFrmMain::AutoOpenRecentDocs() {
  try {
    if (!RecentList || RecentList->Count() == 0) return;
    AutoOpenCount = 0;
    // The lines as they are now: a poll run from the message loop below puts what it
    // finds open (what this pass just opened, say) on top of the list.
    const std::vector<std::string> lines = RecentList->Lines();
    for (const std::string& line : lines) {
      if (ProgramClosing(*this)) break;
      TMyDocObj doc;
      ParseListLine(line, doc);
      if (IsOpenNow(doc.Path) || IsWebOrResource(doc)) continue;
      if (++AutoOpenCount > kMaxRecentOpened) break;
      OpenDoc(doc.Path, doc.Name);
      Sleep(5);
      zl::App().ProcessMessages();
      if (ProgramClosing(*this)) break;
      if (ProgressBar1) ProgressBar1->StepIt();
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::AutoOpenRecentDocs");
  }
}

void TFrmMain::AutoOpenFavDocs() {
  try {
    if (!LbMyLove || !FavList || LbMyLove->Items().Count() == 0) return;
    // The lines as they are now, one for each item of the box: the opener's message
    // box lets the message loop run.
    std::vector<std::string> lines = FavList->Lines();
    lines.resize(std::min(lines.size(), static_cast<size_t>(LbMyLove->Items().Count())));
    for (const std::string& line : lines) {
      if (ProgramClosing(*this)) break;
      TMyDocObj doc;
      ParseListLine(line, doc);
      if (!IsOpenNow(doc.Path)) OpenDoc(doc.Path, doc.Name);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::AutoOpenFavDocs");
  }
}

bool TFrmMain::IsOpenNow(const std::string& Location) {
  const std::string location = zl::Trim(Location);
  for (const zl::StringList* list : {ProgList.get(), ShellWinList.get()}) {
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
    zl::DropFailure("OpenDoc");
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
    zl::DropFailure("TFrmMain::ShowAutoRunDocDialog");
  }
}
