// Filing documents into the history and the four trees, and the location line.
#include <windows.h>
#include <shellapi.h>

#include "documents/AppParams.h"
#include "documents/Filing.h"
#include "foundations/NodeData.h"
#include "foundations/Texts.h"
#include "mainwindow/FilingTrees.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/TreeView.h"

namespace {

// Compares the tail byte for byte, so the caller must lower-case the path first and give each
// ending with its dot.
bool HasExtension(const std::string& lowerPath, std::initializer_list<std::string_view> exts) {
  for (std::string_view e : exts)
    if (lowerPath.size() >= e.size() && lowerPath.compare(lowerPath.size() - e.size(), e.size(), e) == 0) return true;
  return false;
}

}  // namespace

void TFrmMain::AddDoc(const std::string& Url, const std::string& Title, bool IsApp, const std::string& Date) {
  try {
    FilingHooks hooks;
    hooks.ProgramImage = [this](const std::string& path, const std::string& title) {
      return IconIndexForProgram(path, title);
    };
    // FileDocument calls this before it adds the document's child nodes; since AddMyRecent drops
    // its own failures, those nodes are still made.
    hooks.AddRecent = [this](const std::string& path, const std::string& name) { AddMyRecent(path, name); };
    // The trees are matched by position: all, programs, folders, web pages. Swapping two compiles
    // but files into the wrong tree.
    FileDocument(DocTrees{TVDocs, TVApp, TVPath, TVDoc}, hooks, Url, Title, IsApp, Date);
  } catch (...) {
    // What was filed before the failure stays.
    zl::DropFailure("TFrmMain::AddDoc");
  }
}

// A failure answers false, the same as a location that is not filed yet.
bool TFrmMain::IsKnownDoc(const std::string& Location) {
  try {
    return IsKnownLocation(Location);
  } catch (...) {
    zl::DropFailure("TFrmMain::IsKnownDoc");
    return false;
  }
}

// The leading :: reaches the free function of the same name; without it the method would call
// itself without end.
bool TFrmMain::IsDriveRoot(const std::string& Location) { return ::IsDriveRoot(Location); }
bool TFrmMain::IsFilteredUrl(const std::string& Location) { return ::IsFilteredUrl(Location); }
std::string TFrmMain::DocGroupKey(const std::string& Location) { return ::DocGroupKey(Location); }
bool TFrmMain::GroupExists(const std::string& Key) { return GroupInHistory(Key); }

// Tries the fixed pictures first, then the shell's icon, then the first icon inside the file. A
// new icon is appended to ImageList1 and its index there is the result.
int TFrmMain::IconIndexForProgram(const std::string& Path, const std::string& Title) {
  const int fixed = FixedProgramImage(Path, Title);
  if (fixed >= 0) return fixed;
  SHFILEINFOA info{};
  HICON icon = nullptr;
  if (SHGetFileInfoA(Path.c_str(), 0, &info, sizeof info, SHGFI_ICON)) icon = info.hIcon;
  if (!icon) {
    HICON extracted = ExtractIconA(GetModuleHandleA(nullptr), Path.c_str(), 0);
    // ExtractIconA returns 1 for a file that is no program, library or icon file; that is not a
    // handle and must not reach AddIcon or DestroyIcon.
    if (extracted && extracted != reinterpret_cast<HICON>(1)) icon = extracted;
  }
  // A program file without any icon still gets its node.
  if (!icon) return diMissingProgram;
  const int index = ImageList1->AddIcon(icon);
  // The icon is this method's to destroy, whichever of the two calls supplied it.
  DestroyIcon(icon);
  return index >= 0 ? index : diMissingProgram;
}

int TFrmMain::IconIndexForPath(const std::string& Path) {
  if (zl::DirectoryExists(Path)) return diFolder;
  const std::string p = zl::LowerCase(Path);
  if (zl::Contains(p, "http://")) return diWebPage;
  if (zl::Contains(p, "winrar.exe") || HasExtension(p, {".rar", ".zip", ".tar"})) return diArchive;
  if (HasExtension(p, {".html", ".htm", ".jsp", ".aspx", ".asp", ".php"})) return diWebPage;
  if (HasExtension(p, {".bmp", ".jpg", ".png", ".jpeg", ".gif", ".ico", ".wmf", ".emf"})) return diPicture;
  return diMissingProgram;
}

// Goes from each selected node through its DocIndex to the entry in Docs, skipping nodes without
// data or with an index outside the history. It only sets marks; earlier ones stay.
void TFrmMain::MarkSelectedDocs() {
  try {
    for (int i = 0; i < TVDocs->SelectionCount(); ++i) {
      auto* data = static_cast<TNodeData*>(TVDocs->Selections(i)->Data);
      if (data && data->DocIndex >= 0 && data->DocIndex < static_cast<int>(Docs.size()))
        Docs[static_cast<size_t>(data->DocIndex)].Selected = true;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::MarkSelectedDocs");
  }
}

void TFrmMain::MarkSelectedDocsByNodeText() {}

void TFrmMain::ShowDocHint(const TMyDoc& Doc, std::string& Text) {
  try {
    Text = Doc.DocType == dkFile ? Doc.Name : Doc.Path;
    PnlHint->SetCaption(Text);
  } catch (...) {
    zl::DropFailure("TFrmMain::ShowDocHint");
  }
}

// An index outside Docs leaves Text empty and the panel's caption as it was.
void TFrmMain::ShowDocHintByIndex(int Index, std::string& Text) {
  Text.clear();
  if (Index < 0 || Index >= static_cast<int>(Docs.size())) return;
  ShowDocHint(Docs[static_cast<size_t>(Index)], Text);
}

void TFrmMain::AddMyRecent(const std::string& Path, const std::string& Name) {
  try {
    AddRecentEntry(Path, Name);
  } catch (...) {
    // A failure here never stops the filing.
    zl::DropFailure("TFrmMain::AddMyRecent");
  }
}

void TFrmMain::BtnDirSetClick(zl::Component* Sender) {
  try {
    std::string s = zl::Trim(CurPath);
    if (zl::Contains(s, ":\\") && !zl::Contains(s, "file:///"))
      s = "file:///" + s;
    else if (!zl::Contains(s, ":\\") && !zl::Contains(s, "http://"))
      s = "http://" + s;
    AddDoc(s, s, false, "");
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnDirSetClick");
  }
}

void TFrmMain::LbFilePathClick(zl::Component* Sender) {
  try {
    auto* box = dynamic_cast<zl::ListBox*>(Sender);
    if (!box) return;
    const int i = box->ItemIndex();
    // The row number serves directly as the index into Docs, so the box must list the documents in
    // that same order.
    if (i < 0 || i >= static_cast<int>(Docs.size())) return;
    const std::string path = Docs[static_cast<size_t>(i)].Path;
    const std::string p = zl::LowerCase(path);
    const std::string* word = &DocumentTypeText;
    if (HasExtension(p, {".exe"}))
      word = &ProgramTypeText;
    else if (HasExtension(p, {".lnk"}))
      word = &ShortcutTypeText;
    else if (HasExtension(p, {".html", ".htm", ".php", ".asp", ".jsp"}))
      word = &WebPageTypeText;
    else if (zl::Contains(p, "http://"))
      word = &WebAddressTypeText;
    PnlHint->SetCaption(*word + "  " + path);
    // BtnDirSetClick files whatever is stored here.
    CurPath = path;
  } catch (...) {
    zl::DropFailure("TFrmMain::LbFilePathClick");
  }
}
