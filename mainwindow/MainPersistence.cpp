// Reading and writing the settings file, the list files and the notes.
#include <algorithm>

#include "documents/AppParams.h"
#include "foundations/Autostart.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/FilingTrees.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/base/DropFailure.h"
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

void NoteUnread(std::vector<std::string>& unread, const std::string& path) {
  if (std::find(unread.begin(), unread.end(), path) == unread.end()) unread.push_back(path);
}

void LoadKeptList(std::vector<std::string>& unread, std::string& path, const char* fileName, zl::ListBox* box,
                  std::unique_ptr<zl::StringList>& list) {
  try {
    path = AppDir() + fileName;
    // LoadListFile keeps at most MaxListLines lines, the newest.
    if (!LoadListFile(box, list, path)) NoteUnread(unread, path);
  } catch (...) {
    // The list and its box stay as they were.
    zl::DropFailure("LoadKeptList");
    NoteUnread(unread, path);
  }
}

// A stored page outside the control's pages leaves it without an active page.
void SetStoredPage(zl::PageControl& pages, int index) {
  if (index >= 0 && index < pages.PageCount())
    pages.SetActivePageIndex(index);
  else
    pages.ClearActivePage();
}

// The one writer of [docs]: the history as it stands, for the shutdown save and for the
// write that follows a deletion.
void WriteHistory(zl::IniFile& ini) {
  WriteStoredDocs(ini, Docs);
}

}  // namespace

bool TFrmMain::MayOverwrite(const std::string& Path) const {
  return std::find(UnreadFiles.begin(), UnreadFiles.end(), Path) == UnreadFiles.end();
}

void TFrmMain::LoadFavList() { LoadKeptList(UnreadFiles, FavPath, "fav.dat", LbMyLove, FavList); }
void TFrmMain::LoadRunList() { LoadKeptList(UnreadFiles, RunPath, "run.dat", LbAutoRun, RunList); }
void TFrmMain::LoadRecentList() { LoadKeptList(UnreadFiles, RecPath, "rec.dat", RecentBox, RecentList); }

void TFrmMain::FileStoredDocs(const std::vector<StoredDoc>& Stored) {
  RecentListBatch recent;  // thousands of documents go to the recent list at once
  for (const StoredDoc& d : Stored) {
    try {
      if (IsKnownDoc(d.Path)) continue;
      // A file or folder goes back in the form in which the shell reported it, so that
      // it keeps its kind, path and group.
      const std::string location = d.DocType == 3 ? "file:///" + d.Path : d.Path;
      AddDoc(location, d.Name, d.DocType == 2, d.Date);
    } catch (...) {
      // A bad entry skips only itself.
      zl::DropFailure("TFrmMain::FileStoredDocs/entry");
    }
  }
}

void TFrmMain::LoadSettings() {
  try {
    RenewList(LastRunList);
    LastRunPath = AppDir() + "lr.dat";
    // An unreadable last-run list is only a missed capture; the rest still loads.
    if (LastRunList->LoadOwnTextIfAny(LastRunPath) == zl::FileRead::Unreadable) NoteUnread(UnreadFiles, LastRunPath);

    if (!IniFile) {
      IniFile = new zl::IniFile(AppDir() + SettingsFileName);
      if (IniFile->Unreadable()) NoteUnread(UnreadFiles, IniFile->FileName());
    }
    const StoredOptions options = ReadOptions(*IniFile);

    LoadFavList();
    MnShowFavEdit->Checked = options.ShowFavEdit;
    PnlNewFav->SetVisible(MnShowFavEdit->Checked);
    CbFavEdit->SetChecked(MnShowFavEdit->Checked);

    for (zl::TreeView* tree : {TVDocs, TVApp, TVPath, TVDoc}) tree->Items().Clear();
    DropFilingIndexes();

    {
      const std::vector<StoredDoc> stored = ReadStoredDocs(*IniFile);
      LoadCount = static_cast<int>(stored.size());
      FileStoredDocs(stored);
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
    try {
      zl::StringList notes;
      switch (notes.LoadFromFileIfAny(NotePath)) {
        case zl::FileRead::Read:
          // The edit control ends its text at a zero byte: it shows as a blank instead.
          for (std::string& line : notes.Lines()) std::replace(line.begin(), line.end(), '\0', ' ');
          MmNote->SetLines(notes.Lines());
          // The control can't hold every byte of a file (a lone lead byte, UTF-8): the
          // notes are written back only once they are changed.
          MmNote->SetModified(false);
          break;
        case zl::FileRead::Unreadable:
          NoteUnread(UnreadFiles, NotePath);
          break;
        case zl::FileRead::Missing:
          break;
      }
    } catch (...) {
      // Notes that did not load whole must not be saved over the file.
      zl::DropFailure("TFrmMain::LoadSettings/notes");
      NoteUnread(UnreadFiles, NotePath);
    }
  } catch (...) {
    // The first failure skips the rest; the controls keep their layout states.
    zl::DropFailure("TFrmMain::LoadSettings");
  }
}

void TFrmMain::SaveSettings() {
  try {
    MarkSelectedDocs();
    MarkSelectedDocsByNodeText();
    if (IniFile && MayOverwrite(IniFile->FileName())) {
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

      WriteHistory(*IniFile);
      WriteDisplayList(*IniFile, DisplayList);
      IniFile->UpdateFile();
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::SaveSettings");
  }
  // The notes are the user's own text: they are written even when the settings were not.
  try {
    if (!NotePath.empty() && MmNote && MayOverwrite(NotePath)) {
      // Notes nobody changed keep the file's bytes; a missing file is made, empty or not.
      if (MmNote->Modified() || !zl::FileExists(NotePath)) {
        zl::StringList notes;
        notes.Lines() = MmNote->Lines();
        notes.SaveToFile(NotePath);
      } else {
        DeleteFileA((NotePath + zl::TempSuffix).c_str());  // what a killed save left, as a save replaces it
      }
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::SaveSettings/notes");
  }
}

bool TFrmMain::SaveHistoryNow() {
  try {
    // Also when the file could not be read at start: its history never reached memory.
    if (!IniFile || !MayOverwrite(IniFile->FileName())) return false;
    WriteHistory(*IniFile);
    return IniFile->UpdateFile();
  } catch (...) {
    zl::DropFailure("TFrmMain::SaveHistoryNow");
    return false;  // the next save writes it
  }
}
