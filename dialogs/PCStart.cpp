#include "dialogs/PCStart.h"

#include "dialogs/DialogLayout.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Seams.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"

TfrmRun* frmRun = nullptr;
const std::string RunKeyPath = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutRow;

// Every operation of the editor goes through this accessor, made when the first editor
// is created and kept for the run. It never keeps a key open between operations.
std::unique_ptr<zl::Registry> RunRegistry;

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
constexpr COLORREF kMarkBack = RGB(255, 0, 0), kMarkText = RGB(255, 255, 0);
constexpr int kNameColumnMax = 210, kPathColumnMax = 550;
constexpr int kFieldMargin = 120;  // the fields are as wide as the window less this

#define MEMBER(m) ZL_MEMBER(TfrmRun, m)
constexpr LayoutRow kControls[] = {
    {.Kind = K::ScrollBox, MEMBER(ScrollBox3), .Dock = Align::Top, .Width = 780, .Height = 25},
    {.Kind = K::Label, MEMBER(Label1), .Parent = "ScrollBox3", .X = 8, .Y = 6, .Caption = "开机启动的所有程序："},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox1), .Dock = Align::Bottom, .Y = 348, .Width = 780, .Height = 89},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox2), .Dock = Align::Client, .Y = 25, .Width = 780, .Height = 323},
    // The list view LV fills ScrollBox2; the window makes it (its kind is not one of the tables').

    {.Kind = K::Label, MEMBER(LbQXPCStartName), .Parent = "ScrollBox1", .X = 11, .Y = 6, .Caption = "启动名称",
     .Flags = zl::lfAlignRight},
    {.Kind = K::Label, MEMBER(LbQXPCStartPath), .Parent = "ScrollBox1", .X = 12, .Y = 33, .Caption = "所在路径",
     .Flags = zl::lfAlignRight},
    // The path field comes first in the tab order.
    {.Kind = K::Edit, MEMBER(TxtStartPath), .Parent = "ScrollBox1", .X = 73, .Y = 30, .Width = 375, .Height = 21,
     .Color = kWhite},
    {.Kind = K::Edit, MEMBER(TxtStartName), .Parent = "ScrollBox1", .X = 73, .Y = 3, .Width = 375, .Height = 21,
     .Color = kWhite},
    // The faces come from the resources when the window is created.
    {.Kind = K::SpeedButton, MEMBER(BtnQXPCRun), .Parent = "ScrollBox1", .X = 80, .Y = 55, .Width = 85, .Height = 26,
     .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnQXAddPCStart), .Parent = "ScrollBox1", .X = 172, .Y = 56, .Width = 89,
     .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnQXDeletePCStart), .Parent = "ScrollBox1", .X = 270, .Y = 56, .Width = 74,
     .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnQXClearPCStart), .Parent = "ScrollBox1", .X = 352, .Y = 55, .Width = 75,
     .Height = 26, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnClose), .Parent = "ScrollBox1", .X = 435, .Y = 54, .Width = 56, .Height = 26,
     .Flags = zl::lfFlat},
};
#undef MEMBER

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

#define ON(member, event, handler) ZL_BIND(TfrmRun, member, event, handler)
#define ON_FORM(event, handler) ZL_BIND_FORM(TfrmRun, event, handler)
constexpr zl::Binding<TfrmRun> kBindings[] = {
    ON_FORM(OnCreate, FormCreate),
    ON_FORM(OnResize, FormResize),
    ON(BtnQXAddPCStart, OnClick, cmdAddClick),
    ON(BtnQXDeletePCStart, OnClick, cmdDeleteClick),
    ON(BtnQXClearPCStart, OnClick, cmdClearClick),
    ON(LV, OnClick, LVClick),
    ON(BtnQXPCRun, OnClick, BtnQXPCRunClick),
    ON(BtnClose, OnClick, BtnCloseClick),
};
#undef ON
#undef ON_FORM

void SetFieldColours(zl::Edit* e, COLORREF back, COLORREF text) {
  e->SetColor(back);
  zl::FontSpec f = e->Font();
  f.Color = text;
  e->SetFont(f);
}

void ShowError(zl::Form& owner, const std::string& text) {
  zl::GetDialogs().MessageBox(owner.Handle(), text, "Error", MB_OK | MB_ICONERROR);
}

std::string ExpandEnvironment(const std::string& s) {
  const DWORD need = ExpandEnvironmentStringsA(s.c_str(), nullptr, 0);
  if (need == 0) return s;
  // The size asked for can be counted in characters (Wine does), and a double-byte
  // character takes two bytes: twice that always holds the text.
  const DWORD size = 2 * need + 2;
  std::string out(size, '\0');
  if (ExpandEnvironmentStringsA(s.c_str(), out.data(), size) == 0) return s;
  out.resize(out.find('\0'));
  return out;
}

bool IsFullPath(const std::string& p) {
  const bool drive = p.size() >= 3 && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) &&
                     p[1] == ':' && (p[2] == '\\' || p[2] == '/');
  return drive || p.rfind("\\\\", 0) == 0;
}

// The file a command line's leading part names, as it is or with ".exe" added.
bool ExistingProgram(const std::string& candidate, std::string& program) {
  if (!IsFullPath(candidate)) return false;
  for (const std::string& file : {candidate, candidate + ".exe"})
    if (zl::FileExists(file)) {
      program = file;
      return true;
    }
  return false;
}

}  // namespace

std::string RemoveQuotes(const std::string& S) { return zl::ReplaceAll(S, "\"", ""); }

bool SplitRunCommand(const std::string& Data, std::string& Program, std::string& Params) {
  Program.clear();
  Params.clear();
  // Blanks and quotes are single bytes that no double-byte character contains.
  const std::string text = zl::Trim(ExpandEnvironment(Data));
  if (text.empty()) return false;
  if (text[0] == '"') {
    const size_t close = text.find('"', 1);
    if (!ExistingProgram(text.substr(1, close == std::string::npos ? std::string::npos : close - 1), Program))
      return false;
    if (close != std::string::npos) Params = zl::Trim(text.substr(close + 1));
    return true;
  }
  // The whole text first, then shorter and shorter parts ending before a blank.
  for (size_t end = text.size(); end > 0; end = text.find_last_of(" \t", end - 1)) {
    if (end == std::string::npos) break;
    if (ExistingProgram(zl::TrimRight(text.substr(0, end)), Program)) {
      Params = zl::Trim(text.substr(end));
      return true;
    }
  }
  return false;
}

TfrmRun::TfrmRun(zl::Component* owner) : zl::Form(owner) {
  frmRun = this;
  // Report style, grid lines, whole rows, one at a time, sorted by name; the two columns
  // share the width. Made before the tables are bound, as one of them binds its clicks.
  LV = new zl::ListView(this);
  LV->Name = "LV";
  LV->SetColor(kWhite);
  LV->SetGridLines(true);
  LV->SetRowSelect(true);
  LV->SetSorted(true);
  LV->AddColumn("名称", 0, kNameColumnMax);
  LV->AddColumn("所在路径", 0, kPathColumnMax);
  LV->SetAlign(Align::Client);

  // Centred on the screen.
  constexpr int width = 796, height = 475;
  const dialogs::WindowSettings settings{.Name = "frmRun", .Caption = "开机启动",
                                         .Left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                         .Top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2, .Width = width,
                                         .Height = height, .Color = dialogs::PageColor, .Minimize = false,
                                         .Maximize = false};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, kBindings);
  if (ScrollBox2) LV->SetParent(ScrollBox2);
}

TfrmRun::~TfrmRun() {
  DoDestroy();
  BeginDestroy();
  if (frmRun == this) frmRun = nullptr;
}

void TfrmRun::FormCreate(zl::Component* Sender) {
  // Double buffering: our windows paint their background and contents in one pass, so
  // there is nothing to switch on here.
  try {
    RunRegistry = std::make_unique<zl::Registry>();  // full access, as the editor writes
    RefreshRunKeyList();
    SetCaption(RunKeyCaption);
    LV->SetColumnCaption(0, RunKeyNameColumn);
    LV->SetColumnCaption(1, RunKeyPathColumn);
    LbQXPCStartName->SetCaption(RunKeyNameLabel);
    LbQXPCStartPath->SetCaption(RunKeyPathLabel);
    dialogs::LoadFace(BtnQXPCRun, "BtnQXPCRun");
    dialogs::LoadFace(BtnQXAddPCStart, "BtnQXAddPCStart");
    dialogs::LoadFace(BtnQXDeletePCStart, "BtnQXDeletePCStart");
    dialogs::LoadFace(BtnQXClearPCStart, "BtnQXClearPCStart");
    dialogs::LoadFace(BtnClose, "BtnClose");
  } catch (...) {
    zl::DropFailure("TfrmRun::FormCreate");
  }
}

bool TfrmRun::OpenRunKey() {
  if (!RunRegistry) return false;
  RunRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
  return RunRegistry->OpenKey(RunKeyPath, false);
}

// Whatever came of the change, the list is read again, so it shows what the key holds.
void TfrmRun::ChangeRunKey(const std::function<void(zl::Registry&)>& Change) {
  try {
    if (OpenRunKey()) Change(*RunRegistry);
  } catch (...) {
    zl::DropFailure("TfrmRun::ChangeRunKey");
  }
  if (RunRegistry) RunRegistry->CloseKey();
  RefreshRunKeyList();
}

void TfrmRun::RefreshRunKeyList() {
  try {
    // Without full access to the key (no administrator rights, or no Run key) the list
    // keeps what it shows.
    if (!OpenRunKey()) return;
    std::vector<std::string> names = RunRegistry->GetValueNames();
    LV->Clear();
    for (const std::string& name : names) {
      std::string data;
      try {
        data = RunRegistry->ReadString(name);
      } catch (const zl::RegistryError&) {
        // Data that is not text shows as empty; the other values still show.
        zl::DropFailure("TfrmRun::RefreshRunKeyList/value");
      }
      LV->AddItem(name, {data});
    }
    RunRegistry->CloseKey();
  } catch (...) {
    zl::DropFailure("TfrmRun::RefreshRunKeyList");
    if (RunRegistry) RunRegistry->CloseKey();
  }
}

void TfrmRun::FormResize(zl::Component* Sender) {
  try {
    if (TxtStartName) TxtStartName->SetWidth(Width() - kFieldMargin);
    if (TxtStartPath) TxtStartPath->SetWidth(Width() - kFieldMargin);
  } catch (...) {
    zl::DropFailure("TfrmRun::FormResize");
  }
}

void TfrmRun::cmdAddClick(zl::Component* Sender) {
  try {
    SetFieldColours(TxtStartName, kWhite, kBlack);
    SetFieldColours(TxtStartPath, kWhite, kBlack);
    const std::string name = zl::Trim(TxtStartName->Text());
    const std::string path = zl::Trim(TxtStartPath->Text());
    if (name.empty()) {
      ShowError(*this, RunKeyNameMissingMsg);
      SetFieldColours(TxtStartName, kMarkBack, kMarkText);
      TxtStartName->SetFocus();
      return;
    }
    if (path.empty()) {
      ShowError(*this, RunKeyPathMissingMsg);
      SetFieldColours(TxtStartPath, kMarkBack, kMarkText);
      TxtStartPath->SetFocus();
      return;
    }
    ChangeRunKey([&](zl::Registry& key) {
      // Replaces a value of that name. One that Windows expands stays so: written as
      // plain text it would no longer start its program.
      if (key.ValueType(name) == REG_EXPAND_SZ)
        key.WriteExpandString(name, path);
      else
        key.WriteString(name, path);
    });
  } catch (...) {
    zl::DropFailure("TfrmRun::cmdAddClick");
  }
}

void TfrmRun::cmdDeleteClick(zl::Component* Sender) {
  try {
    int row = LV->ItemIndex();
    if (row < 0) {
      ShowError(*this, "No item selected for deletion!!!");
      return;
    }
    const std::string name = LV->Caption(row);
    ChangeRunKey([&](zl::Registry& key) { key.DeleteValue(name); });
  } catch (...) {
    zl::DropFailure("TfrmRun::cmdDeleteClick");
  }
}

void TfrmRun::cmdClearClick(zl::Component* Sender) {
  try {
    TxtStartName->SetText("");
    TxtStartPath->SetText("");
    SetFieldColours(TxtStartName, kWhite, kBlack);
    SetFieldColours(TxtStartPath, kWhite, kBlack);
    TxtStartName->SetFocus();
  } catch (...) {
    zl::DropFailure("TfrmRun::cmdClearClick");
  }
}

void TfrmRun::LVClick(zl::Component* Sender) {
  try {
    int row = LV->ItemIndex();
    if (LV->Count() == 0 || row < 0) return;
    TxtStartName->SetText(LV->Caption(row));
    TxtStartPath->SetText(LV->SubItem(row, 0));
  } catch (...) {
    zl::DropFailure("TfrmRun::LVClick");
  }
}

void TfrmRun::BtnQXPCRunClick(zl::Component* Sender) {
  try {
    std::string program, params;
    if (!SplitRunCommand(TxtStartPath->Text(), program, params)) return;  // no program: nothing opens
    zl::GetLauncher().ShellExecute(zl::MainWindowHandle(), "open", program, params, "", SW_SHOWNORMAL);
  } catch (...) {
    zl::DropFailure("TfrmRun::BtnQXPCRunClick");
  }
}

void TfrmRun::BtnCloseClick(zl::Component* Sender) { Close(); }
