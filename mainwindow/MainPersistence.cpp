// Reading and writing the settings file, the list files and the notes.
#include "documents/AppParams.h"
#include "foundations/Autostart.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/FilingTrees.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/CheckBox.h"
#include "platform/base/IniFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/base/StringList.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"

namespace {

// A settings file that exists but could not be read is never written over: what it
// holds was not loaded, so writing the run's state back would lose the stored history.
bool settingsUnreadable = false;

void LoadKeptList(std::string& path, const char* fileName, zl::ListBox* box, zl::StringList*& list) {
  try {
    path = AppDir() + fileName;
    // LoadListFile keeps at most MaxListLines lines, the newest.
    LoadListFile(box, list, path);
  } catch (...) {
    // The list and its box stay as they were.
  }
}

// A stored page outside the control's pages leaves it without an active page.
void SetStoredPage(zl::PageControl& pages, int index) {
  if (index >= 0 && index < pages.PageCount())
    pages.SetActivePageIndex(index);
  else
    pages.ClearActivePage();
}

}  // namespace

void TFrmMain::LoadFavList() { LoadKeptList(FavPath, "fav.dat", LbMyLove, FavList); }
void TFrmMain::LoadRunList() { LoadKeptList(RunPath, "run.dat", LbAutoRun, RunList); }
void TFrmMain::LoadRecentList() { LoadKeptList(RecPath, "rec.dat", RecentBox, RecentList); }

void TFrmMain::LoadSettings() {
  try {
    delete LastRunList;
    LastRunList = new zl::StringList;
    LastRunPath = AppDir() + "lr.dat";
    // An unreadable last-run list is only a missed capture; the rest still loads.
    if (zl::FileExists(LastRunPath)) LastRunList->LoadFromFile(LastRunPath);

    if (!IniFile) {
      const std::string file = AppDir() + SettingsFileName;
      std::string probe;
      settingsUnreadable = zl::FileExists(file) && !zl::ReadWholeFile(file, probe);
      IniFile = new zl::IniFile(file);
    }
    const StoredOptions options = ReadOptions(*IniFile);

    LoadFavList();
    MnShowFavEdit->Checked = options.ShowFavEdit;
    PnlNewFav->SetVisible(MnShowFavEdit->Checked);
    CbFavEdit->SetChecked(MnShowFavEdit->Checked);

    for (zl::TreeView* tree : {TVDocs, TVApp, TVPath, TVDoc}) tree->Items().Clear();
    DropFilingIndexes();

    LoadCount = 0;
    {
      RecentListBatch recent;  // thousands of documents go to the recent list at once
      for (const StoredDoc& d : ReadStoredDocs(*IniFile)) {
        ++LoadCount;
        try {
          if (IsKnownDoc(d.Path)) continue;
          // A file or folder goes back in the form in which the shell reported it, so that
          // it keeps its kind, path and group.
          const std::string location = d.DocType == 3 ? "file:///" + d.Path : d.Path;
          AddDoc(location, d.Name, d.DocType == 2, d.Date);
        } catch (...) {
          // A bad entry skips only itself.
        }
      }
    }

    DisplayList = ReadDisplayList(*IniFile);

    MnQXAutoRun->SetChecked(IsAutostart(ProductName, AutostartKey));

    CbAutoRunDocs->SetChecked(options.RunSelectDoc);
    CbQXRefresh->SetChecked(options.CbRefresh);
    CbQueryAutoRunDoc->SetChecked(options.QueryAutoRunDoc);

    SetStoredPage(*TVControl, options.ControlIndex);
    SetStoredPage(*TVAllDocs, options.ActivePageIndex);

    SbCheckTime->SetPosition(options.CheckDocInterval);
    TimerCheckDocs->SetInterval(static_cast<unsigned>(SbCheckTime->Position()) * 1000);

    SavedWidth = options.Width;
    SavedHeight = options.Height;
    if (SavedWidth > 0) SetWidth(SavedWidth);
    if (SavedHeight > 0) SetHeight(SavedHeight);

    NotePath = AppDir() + "note.txt";
    zl::StringList notes;
    if (zl::FileExists(NotePath) && notes.LoadFromFile(NotePath)) MmNote->SetLines(notes.Lines());
  } catch (...) {
    // The first failure skips the rest; the controls keep their layout states.
  }
}

void TFrmMain::SaveSettings() {
  try {
    MarkSelectedDocs();
    MarkSelectedDocsByNodeText();
    if (IniFile && !settingsUnreadable) {
      StoredOptions o;
      o.RunSelectDoc = CbAutoRunDocs->Checked();
      o.CbRefresh = CbQXRefresh->Checked();
      o.QueryAutoRunDoc = CbQueryAutoRunDoc->Checked();
      o.ActivePageIndex = TVAllDocs->ActivePageIndex();
      o.ControlIndex = TVControl->ActivePageIndex();
      o.CheckDocInterval = SbCheckTime->Position();
      o.ShowFavEdit = MnShowFavEdit->Checked;
      if (Width() > 0) SavedWidth = Width();
      if (Height() > 0) SavedHeight = Height();
      o.Width = SavedWidth;
      o.Height = SavedHeight;
      WriteOptions(*IniFile, o);

      std::vector<StoredDoc> stored;
      stored.reserve(Docs.size());
      for (const TMyDoc& d : Docs) stored.push_back({d.Path, d.Name, d.Date, d.DocType, d.Selected != 0});
      WriteStoredDocs(*IniFile, stored);
      WriteDisplayList(*IniFile, DisplayList);
      IniFile->UpdateFile();
    }
  } catch (...) {
  }
  // The notes are the user's own text: they are written even when the settings were not.
  try {
    if (!NotePath.empty() && MmNote) {
      zl::StringList notes;
      notes.Lines() = MmNote->Lines();
      notes.SaveToFile(NotePath);
    }
  } catch (...) {
  }
}
