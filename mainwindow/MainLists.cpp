// The favourites, start and recent lists: adding, opening, deleting, the edit bar and
// dropped files.
//
// Each list is a string list of lines (path "*|*" name) paired by index with a list box
// that shows the names; everything here changes both at the same index. In the two
// multiple-selection boxes a command on one entry (open, fill the edit bar, update)
// acts on the focused item, ItemIndex, and deletion acts on the selected items.
#include <windows.h>

#include <string>

#include "documents/AppParams.h"
#include "documents/Collectors.h"
#include "documents/DocOpener.h"
#include "foundations/DropFilesTarget.h"
#include "foundations/NodeData.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Seams.h"
#include "platform/controls/ShellViews.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"

namespace {

constexpr WORD kEnter = 13, kSpace = 32, kDelete = 46;

constexpr char kFileUrl[] = "file:///";

// Favourites keep the place as opening reduces it (ListEntryLocation: backslashes too);
// the start list keeps the slashes (WithoutFileUrl).

// "http:", "mailto:", "res:", "ms-settings:"...: a scheme name of two letters or more
// (a letter, then letters, digits, "+", "-" or "."), then a colon. One letter is a drive.
bool HasScheme(const std::string& location) {
  const std::string text = zl::Trim(location);
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  const auto letter = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(static_cast<unsigned char>(text[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Whether a favourite names a file or folder of this machine that is gone, judged by
// the place opening would open. Web and other addresses, resource pages, the shell's
// own places (known by their titles) and lines that aren't entries are never gone.
bool IsGoneLocalEntry(const std::string& line) {
  if (line.find(ListSeparator) == std::string::npos) return false;
  TMyDocObj obj;
  ParseListLine(line, obj);
  if (IsSpecialShellTitle(obj.Name)) return false;
  const std::string place = ListEntryLocation(obj.Path);
  if (HasScheme(place) || zl::Contains(place, "res:")) return false;
  return !PathExists(place);
}

// Puts path "*|*" name at the top of List and the name at the top of Box. Both get the
// name with its control characters made blanks, so a title with a line break stays one
// line of the list file and the box shows what the line holds.
void InsertAtTop(zl::StringList* List, zl::ListBox* Box, const std::string& Path, const std::string& Name) {
  if (!List || !Box) return;
  List->Insert(0, MakeListLine(Path, Name));
  Box->Items().Insert(0, zl::Blank(Name));
}

// The path part of line `index` of List, parsed into a fresh record: empty when the line
// is missing or holds no "*|*".
std::string LinePath(const zl::StringList* List, int index) {
  TMyDocObj obj;
  if (List && index >= 0 && index < List->Count()) ParseListLine((*List)[index], obj);
  return obj.Path;
}

// The focused item of Box when List has a line for it, else -1.
int FocusedEntry(const zl::StringList* List, zl::ListBox* Box) {
  if (!List || !Box) return -1;
  const int k = Box->ItemIndex();
  return k >= 0 && k < Box->Items().Count() && k < List->Count() ? k : -1;
}

// The folder part of a path: everything up to and including its last "\" or ":".
std::string FolderOf(const std::string& path) {
  const size_t slash = zl::FindLastChar(path, '\\');
  const size_t colon = zl::FindLastChar(path, ':');
  size_t end = zl::npos;
  if (slash != zl::npos) end = slash;
  if (colon != zl::npos && (end == zl::npos || colon > end)) end = colon;
  return end == zl::npos ? std::string() : path.substr(0, end + 1);
}

// Stops a list box from repainting while many items go in; its window, if any, is
// repainted once at the end (WM_SETREDRAW documentation: invalidate after re-enabling).
class NoRedraw {
 public:
  explicit NoRedraw(zl::Control* c) : hwnd_(c && c->HandleAllocated() ? c->Handle() : nullptr) {
    if (hwnd_) SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
  }
  ~NoRedraw() {
    if (!hwnd_) return;
    SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  NoRedraw(const NoRedraw&) = delete;
  NoRedraw& operator=(const NoRedraw&) = delete;

 private:
  HWND hwnd_;
};

}  // namespace

// ---- Adding ------------------------------------------------------------------------

void TFrmMain::AddMyLove(const std::string& Path, const std::string& Name) {
  try {
    InsertAtTop(FavList.get(), LbMyLove, ListEntryLocation(Path), ListEntryLocation(Name));
  } catch (...) {
    zl::DropFailure("TFrmMain::AddMyLove");
  }
}

void TFrmMain::AddMyRun(const std::string& Path, const std::string& Name) {
  try {
    InsertAtTop(RunList.get(), LbAutoRun, WithoutFileUrl(Path), WithoutFileUrl(Name));
  } catch (...) {
    zl::DropFailure("TFrmMain::AddMyRun");
  }
}

namespace {

// The selected node of the current document tree and the path of its document; false on
// the pages without a document tree, with no selected node, or with a node whose
// payload names no document of the history.
bool SelectedTreeDoc(TFrmMain& f, std::string& path, std::string& name) {
  zl::TreeView* tree = f.CurrentDocTree();
  zl::TreeNode* node = tree ? tree->Selected() : nullptr;
  auto* data = node ? static_cast<TNodeData*>(node->Data) : nullptr;
  if (!data || data->DocIndex < 0 || data->DocIndex >= static_cast<int>(Docs.size())) return false;
  path = Docs[static_cast<size_t>(data->DocIndex)].Path;
  name = node->Text();  // a group node adds its caption with its first document's path
  return true;
}

}  // namespace

void TFrmMain::MyMyLoveClick(zl::Component* Sender) {
  try {
    std::string path, name;
    if (SelectedTreeDoc(*this, path, name)) AddMyLove(path, name);
  } catch (...) {
    zl::DropFailure("TFrmMain::MyMyLoveClick");
  }
}

void TFrmMain::MnAddToRunListClick(zl::Component* Sender) {
  try {
    std::string path, name;
    if (SelectedTreeDoc(*this, path, name)) AddMyRun(path, name);
  } catch (...) {
    zl::DropFailure("TFrmMain::MnAddToRunListClick");
  }
}

void TFrmMain::FavDropFiles(zl::Component* Sender, TDropFilesInfo& Info) {
  bool added = false;
  {
    NoRedraw quiet(LbMyLove);
    try {
      for (const std::string& file : Info.Files.Lines()) {
        const std::string p = zl::Trim(file);
        CurPath = p;
        AddMyLove(p, p);
      }
      added = true;
    } catch (...) {
      // What was added before the failure stays; there is no beep.
      zl::DropFailure("TFrmMain::FavDropFiles");
    }
  }
  if (added) MessageBeep(MB_ICONASTERISK);
}

// ---- Opening and deleting ------------------------------------------------------------

void TFrmMain::OpenSelectedFavItem() { OpenSelectedListEntry(FavList.get(), LbMyLove); }
void TFrmMain::OpenSelectedRunItem() { OpenSelectedListEntry(RunList.get(), LbAutoRun); }
void TFrmMain::OpenSelectedRecentItem() { OpenSelectedListEntry(RecentList.get(), RecentBox); }
void TFrmMain::DeleteSelectedFavItems() { DeleteSelectedListEntries(FavList.get(), LbMyLove); }
void TFrmMain::DeleteSelectedRunItems() { DeleteSelectedListEntries(RunList.get(), LbAutoRun); }

void TFrmMain::LbMyLoveDblClick(zl::Component* Sender) { OpenSelectedFavItem(); }
void TFrmMain::MnOpenMyFavDocClick(zl::Component* Sender) { OpenSelectedFavItem(); }
void TFrmMain::MyDeleteFavClick(zl::Component* Sender) { DeleteSelectedFavItems(); }
void TFrmMain::LbAutoRunDblClick(zl::Component* Sender) { OpenSelectedRunItem(); }
void TFrmMain::N37Click(zl::Component* Sender) { DeleteSelectedRunItems(); }
void TFrmMain::N38Click(zl::Component* Sender) { OpenSelectedRunItem(); }
void TFrmMain::LbRecentDblClick(zl::Component* Sender) { OpenSelectedRecentItem(); }

// A parked window still has the focus after the tray menu closes; its keys must not
// open or delete what the user can't see.
void TFrmMain::LbMyLoveKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    if (IsOffScreen()) return;
    if (Key == kEnter || Key == kSpace) OpenSelectedFavItem();
    else if (Key == kDelete) DeleteSelectedFavItems();
  } catch (...) {
    zl::DropFailure("TFrmMain::LbMyLoveKeyDown");
  }
}

void TFrmMain::LbAutoRunKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    if (IsOffScreen()) return;
    if (Key == kEnter || Key == kSpace) OpenSelectedRunItem();
    else if (Key == kDelete) DeleteSelectedRunItems();
  } catch (...) {
    zl::DropFailure("TFrmMain::LbAutoRunKeyDown");
  }
}

void TFrmMain::LbTempKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    auto* box = dynamic_cast<zl::ListBox*>(Sender);
    if (!box || Key != kDelete) return;
    for (int i = box->Items().Count() - 1; i >= 0; --i)
      if (box->Selected(i)) box->Items().Delete(i);
  } catch (...) {
    zl::DropFailure("TFrmMain::LbTempKeyDown");
  }
}

void TFrmMain::MnQXDeleteNotExistsDocClick(zl::Component* Sender) {
  try {
    if (!FavList) return;
    // Each line is judged on its own; a box item without a line has nothing to judge.
    int i = 0;
    while (i < LbMyLove->Items().Count() && i < FavList->Count()) {
      if (!IsGoneLocalEntry((*FavList)[i])) {
        ++i;
        continue;
      }
      FavList->Delete(i);
      LbMyLove->Items().Delete(i);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::MnQXDeleteNotExistsDocClick");
  }
}

void TFrmMain::MnOpenDirInAutoRUnClick(zl::Component* Sender) {
  try {
    const int k = FocusedEntry(RunList.get(), LbAutoRun);
    if (k < 0) return;
    const std::string folder = FolderOf(zl::ReplaceAll(LinePath(RunList.get(), k), "/", "\\"));
    if (!folder.empty() && zl::DirectoryExists(folder)) OpenLocation(folder, false);
  } catch (...) {
    zl::DropFailure("TFrmMain::MnOpenDirInAutoRUnClick");
  }
}

void TFrmMain::SVIEHisDblClick(zl::Component* Sender) {
  try {
    const int i = SVIEHis->ItemIndex();
    if (i >= 0 && i < SVIEHis->Count()) zl::GetDialogs().ShowMessage(SVIEHis->ItemPath(i));
  } catch (...) {
    zl::DropFailure("TFrmMain::SVIEHisDblClick");
  }
}

// ---- Pointer on the favourites -----------------------------------------------------------

void TFrmMain::LbMyLoveMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X,
                                 int Y) {
  try {
    if (Button != zl::MouseButton::Right) return;
    const int hit = LbMyLove->ItemAtPos(POINT{X, Y}, true);
    // The focus goes with the selection, so that the menu's commands on one entry
    // ("打开", "修改收藏夹") act on the item clicked, as deleting does. Below the last
    // item nothing is selected and the focus stays.
    for (int i = 0; i < LbMyLove->Items().Count(); ++i) LbMyLove->SetSelected(i, i == hit);
    if (hit >= 0) LbMyLove->SetItemIndex(hit);
  } catch (...) {
    zl::DropFailure("TFrmMain::LbMyLoveMouseDown");
  }
}

void TFrmMain::LbMyLoveMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {
  try {
    const int hit = LbMyLove->ItemAtPos(POINT{X, Y}, true);
    if (hit < 0 || !FavList || hit >= FavList->Count()) return;
    std::string text = zl::ReplaceAll((*FavList)[hit], kFileUrl, "");
    text = zl::ReplaceAll(text, ListSeparator, FavNameHintSeparator);
    PnlHint->SetCaption(FavPathHintPrefix + text + "』");
  } catch (...) {
    zl::DropFailure("TFrmMain::LbMyLoveMouseMove");
  }
}

// ---- The edit bar --------------------------------------------------------------------

void TFrmMain::LbMyLoveClick(zl::Component* Sender) {
  try {
    const int k = FocusedEntry(FavList.get(), LbMyLove);
    if (k < 0) return;
    EdtNewFavDisplay->SetText(LbMyLove->Items()[k]);
    EdtNewFavPath->SetText(LinePath(FavList.get(), k));
  } catch (...) {
    zl::DropFailure("TFrmMain::LbMyLoveClick");
  }
}

void TFrmMain::MnNewToFavClick(zl::Component* Sender) {
  try {
    PnlNewFav->SetVisible(true);
    MnShowFavEdit->Checked = true;
    EdtNewFavDisplay->SetText("");
    EdtNewFavPath->SetText("");
  } catch (...) {
    zl::DropFailure("TFrmMain::MnNewToFavClick");
  }
}

void TFrmMain::MnUpdateFavClick(zl::Component* Sender) {
  try {
    MnShowFavEdit->Checked = true;
    PnlNewFav->SetVisible(true);
    LbMyLoveClick(Sender);
  } catch (...) {
    zl::DropFailure("TFrmMain::MnUpdateFavClick");
  }
}

void TFrmMain::BtnQXAddToFavClick(zl::Component* Sender) {
  try {
    InsertAtTop(FavList.get(), LbMyLove, zl::Trim(EdtNewFavPath->Text()), zl::Trim(EdtNewFavDisplay->Text()));
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnQXAddToFavClick");
  }
}

void TFrmMain::BtnQXUpdateFavClick(zl::Component* Sender) {
  try {
    const int k = FocusedEntry(FavList.get(), LbMyLove);
    if (k < 0) return;
    const std::string name = zl::Trim(EdtNewFavDisplay->Text());
    const std::string path = zl::Trim(EdtNewFavPath->Text());
    (*FavList)[k] = MakeListLine(path, name);
    LbMyLove->Items().Set(k, zl::Blank(name));
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnQXUpdateFavClick");
  }
}

void TFrmMain::MnShowFavEditClick(zl::Component* Sender) {
  try {
    // The item has inverted its own tick already.
    const bool show = MnShowFavEdit->Checked;
    PnlNewFav->SetVisible(show);
    CbFavEdit->SetChecked(show);
  } catch (...) {
    zl::DropFailure("TFrmMain::MnShowFavEditClick");
  }
}

void TFrmMain::CbFavEditClick(zl::Component* Sender) {
  try {
    const bool show = CbFavEdit->Checked();
    PnlNewFav->SetVisible(show);
    MnShowFavEdit->Checked = show;
  } catch (...) {
    zl::DropFailure("TFrmMain::CbFavEditClick");
  }
}

void TFrmMain::BtnCancelNewFavClick(zl::Component* Sender) {
  try {
    MnShowFavEdit->Checked = false;
    PnlNewFav->SetVisible(false);
    zl::GetDialogs().ShowMessage(FavEditHiddenNotice);
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnCancelNewFavClick");
  }
}
