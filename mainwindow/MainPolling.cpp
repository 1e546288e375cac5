// The poll of open programs and shell windows, its timer and interval, F5, and the
// capture of what is open when the window closes (the last-run list).
#include <windows.h>

#include "documents/AppParams.h"
#include "documents/Collectors.h"
#include "documents/ShellWindowSource.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"

namespace {

// One step of a long pass: the bar moves, and the message loop gets to run, so the
// window stays responsive while a poll walks many windows.
void Breathe(zl::ProgressBar* bar, DWORD ms, bool stepFirst) {
  if (stepFirst && bar) bar->StepIt();
  Sleep(ms);
  if (!stepFirst && bar) bar->StepIt();
  zl::App().ProcessMessages();
}

}  // namespace

void TFrmMain::RefreshOpenDocs() {
  try {
    // The trees show what the poll filed once, at its end, not after every document.
    zl::TreesUpdate held({TVDocs, TVApp, TVPath, TVDoc});
    Breathe(ProgressBar1, 3, true);
    ImportRunningPrograms();
    Breathe(ProgressBar1, 3, false);
    ImportShellWindows();
    Breathe(ProgressBar1, 3, false);
    Breathe(ProgressBar1, 3, false);
  } catch (...) {
    zl::DropFailure("TFrmMain::RefreshOpenDocs");
  }
}

void TFrmMain::ImportRunningPrograms() {
  try {
    if (!ListBox1) return;
    CollectProgramWindows(*ListBox1);
    if (!ProgList) return;
    // A poll nested in this one (a timer tick or a click handled below) rebuilds the
    // list under us: the count taken here may then run past its end, where this half
    // of the poll simply stops.
    const int count = ProgList->Count();
    TMyDocObj obj;
    for (int i = 0; i < count; ++i) {
      zl::App().ProcessMessages();
      Sleep(5);
      if (!ProgList || i >= ProgList->Count()) break;
      ParseListLine((*ProgList)[i], obj);
      AddDocIfNew(obj.Path, obj.Name, true);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::ImportRunningPrograms");
  }
}

void TFrmMain::ImportShellWindows() {
  try {
    if (!CollectShellWindows() || !ShellWinList) return;
    const int count = ShellWinList->Count();
    TMyDocObj obj;
    for (int i = 0; i < count; ++i) {
      if (!ShellWinList || i >= ShellWinList->Count()) break;
      ParseListLine((*ShellWinList)[i], obj);
      AddDoc(obj.Path, obj.Name, false, "");
      zl::App().ProcessMessages();
      Sleep(5);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::ImportShellWindows");
  }
}

void TFrmMain::AddDocIfNew(const std::string& Path, const std::string& Name, bool IsApp) {
  try {
    if (!IsKnownDoc(Path)) AddDoc(Path, Name, IsApp, "");
  } catch (...) {
    zl::DropFailure("TFrmMain::AddDocIfNew");
  }
}

void TFrmMain::CaptureLastRun() {
  try {
    NeedList(LastRunList).Clear();
    CollectRunningProgramPaths();
    CollectShellWindowLocations();
  } catch (...) {
    zl::DropFailure("TFrmMain::CaptureLastRun");
  }
}

void TFrmMain::CollectRunningProgramPaths() {
  try {
    std::vector<TopWindow> windows = EnumTopWindows();
    if (ListBox1) FillWindowListBox(*ListBox1, windows);
    for (const TopWindow& w : windows) {
      if (!w.Wnd) continue;
      std::string path = ProgramPathOfWindow(w.Wnd);
      if (path.empty()) continue;
      if (!IsRecordedProgramWindow(path, zl::Trim(w.Title))) continue;
      AddLastRunLocation(path);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::CollectRunningProgramPaths");
  }
}

void TFrmMain::CollectShellWindowLocations() {
  std::vector<ShellWindowInfo> windows;
  if (!GetShellWindowSource().OpenShellWindows(windows)) return;
  for (const ShellWindowInfo& w : windows) {
    if (w.Location.empty() || !w.HasDocument) continue;
    AddLastRunLocation(zl::Blank(w.Location));
    if (ProgressBar1) ProgressBar1->StepIt();
  }
}

void TFrmMain::AddLastRunLocation(const std::string& Location) {
  if (!LastRunList) return;
  std::string loc = zl::Trim(zl::Blank(Location));
  for (int i = 0; i < LastRunList->Count(); ++i)
    if (zl::Trim((*LastRunList)[i]) == loc) return;
  LastRunList->Add(loc);
}

void TFrmMain::TimerCheckDocsTimer(zl::Component* Sender) {
  try {
    if (CbQXRefresh && CbQXRefresh->Checked()) RefreshOpenDocs();
  } catch (...) {
    zl::DropFailure("TFrmMain::TimerCheckDocsTimer");
    if (TimerCheckDocs) TimerCheckDocs->SetEnabled(false);
  }
}

void TFrmMain::CbQXRefreshClick(zl::Component* Sender) {
  TimerCheckDocs->SetEnabled(CbQXRefresh->Checked());
}

void TFrmMain::SbCheckTimeChange(zl::Component* Sender) {
  const int seconds = SbCheckTime->Position();
  LbQXCheckTime->SetCaption(zl::FormatText(RefreshIntervalFmt.c_str(), seconds));
  TimerCheckDocs->SetInterval(static_cast<unsigned>(seconds) * 1000u);
}

void TFrmMain::FormShortCut(MSG& Msg, bool& Handled) {
  // F5 polls, whatever the modifier keys, and no control of the window sees the key.
  if ((Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN) && Msg.wParam == VK_F5) {
    RefreshOpenDocs();
    Handled = true;
  }
}

// Bound to no control: it would look up the program of the window stored with the
// chosen item, and do nothing with it.
void TFrmMain::LbTempClick(zl::Component* Sender) {}
