#include "dialogs/PCStart.h"

#include "dialogs/DialogLayout.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListView.h"
#include "platform/ScrollBox.h"
#include "platform/Seams.h"
#include "platform/SpeedButton.h"
#include "platform/Text936.h"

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

constexpr LayoutRow kControls[] = {
    {.Kind = K::ScrollBox, .Name = "ScrollBox3", .Dock = Align::Top, .Width = 780, .Height = 25},
    {.Kind = K::Label, .Name = "Label1", .Parent = "ScrollBox3", .X = 8, .Y = 6, .Caption = "开机启动的所有程序："},
    {.Kind = K::ScrollBox, .Name = "ScrollBox1", .Dock = Align::Bottom, .Y = 348, .Width = 780, .Height = 89},
    {.Kind = K::ScrollBox, .Name = "ScrollBox2", .Dock = Align::Client, .Y = 25, .Width = 780, .Height = 323},
    // The list view LV fills ScrollBox2; the window adds it (its kind is not one of the tables').

    {.Kind = K::Label, .Name = "LbQXPCStartName", .Parent = "ScrollBox1", .X = 11, .Y = 6, .Caption = "启动名称",
     .Flags = zl::lfAlignRight},
    {.Kind = K::Label, .Name = "LbQXPCStartPath", .Parent = "ScrollBox1", .X = 12, .Y = 33, .Caption = "所在路径",
     .Flags = zl::lfAlignRight},
    // The path field comes first in the tab order.
    {.Kind = K::Edit, .Name = "TxtStartPath", .Parent = "ScrollBox1", .X = 73, .Y = 30, .Width = 375, .Height = 21,
     .Color = kWhite},
    {.Kind = K::Edit, .Name = "TxtStartName", .Parent = "ScrollBox1", .X = 73, .Y = 3, .Width = 375, .Height = 21,
     .Color = kWhite},
    // The faces come from the resources when the window is created.
    {.Kind = K::SpeedButton, .Name = "BtnQXPCRun", .Parent = "ScrollBox1", .X = 80, .Y = 55, .Width = 85, .Height = 26,
     .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnQXAddPCStart", .Parent = "ScrollBox1", .X = 172, .Y = 56, .Width = 89,
     .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnQXDeletePCStart", .Parent = "ScrollBox1", .X = 270, .Y = 56, .Width = 74,
     .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnQXClearPCStart", .Parent = "ScrollBox1", .X = 352, .Y = 55, .Width = 75,
     .Height = 26, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnClose", .Parent = "ScrollBox1", .X = 435, .Y = 54, .Width = 56, .Height = 26,
     .Flags = zl::lfFlat},
};

constexpr zl::FormLayout kLayout{.Menus = {}, .Controls = kControls, .Timers = {}};

constexpr zl::BindingRow kBindings[] = {
    {"frmRun", "OnCreate", "FormCreate"},
    {"frmRun", "OnResize", "FormResize"},
    {"BtnQXAddPCStart", "OnClick", "cmdAddClick"},
    {"BtnQXDeletePCStart", "OnClick", "cmdDeleteClick"},
    {"BtnQXClearPCStart", "OnClick", "cmdClearClick"},
    {"LV", "OnClick", "LVClick"},
    {"BtnQXPCRun", "OnClick", "BtnQXPCRunClick"},
    {"BtnClose", "OnClick", "BtnCloseClick"},
};

zl::HandlerTable Handlers(TfrmRun& f) {
#define H(name) {#name, std::any(zl::Method(&f, &TfrmRun::name))}
  return {H(FormCreate), H(FormResize), H(cmdAddClick), H(cmdDeleteClick), H(cmdClearClick),
          H(LVClick), H(BtnQXPCRunClick), H(BtnCloseClick)};
#undef H
}

void SetFieldColours(zl::Edit* e, COLORREF back, COLORREF text) {
  e->SetColor(back);
  zl::FontSpec f = e->Font();
  f.Color = text;
  e->SetFont(f);
}

void ShowError(zl::Form& owner, const std::string& text) {
  zl::GetDialogs().MessageBox(owner.Handle(), text, "Error", MB_OK | MB_ICONERROR);
}

}  // namespace

std::string RemoveQuotes(const std::string& S) { return zl::ReplaceAll(S, "\"", ""); }

TfrmRun::TfrmRun(zl::Component* owner) : zl::Form(owner) {
  frmRun = this;
  const dialogs::WindowSettings settings{.Name = "frmRun", .Caption = "开机启动", .Left = 0, .Top = 0, .Width = 796,
                                 .Height = 475, .Color = dialogs::PageColor, .Minimize = false, .Maximize = false};
  LayoutProblems = dialogs::BuildWindow(*this, settings, kLayout, {}, {});
  // Centred on the screen.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - settings.Width) / 2, (GetSystemMetrics(SM_CYSCREEN) - settings.Height) / 2,
            settings.Width, settings.Height);

  using dialogs::FindIn;
#define FIND(m) FindIn(*this, m, #m, LayoutProblems)
  FIND(ScrollBox3); FIND(Label1); FIND(ScrollBox2); FIND(ScrollBox1); FIND(LbQXPCStartName);
  FIND(TxtStartName); FIND(LbQXPCStartPath); FIND(TxtStartPath); FIND(BtnQXPCRun);
  FIND(BtnQXAddPCStart); FIND(BtnQXDeletePCStart); FIND(BtnQXClearPCStart); FIND(BtnClose);
#undef FIND

  // Report style, grid lines, whole rows, one at a time, sorted by name; the two columns
  // share the width.
  LV = new zl::ListView(this);
  LV->Name = "LV";
  LV->SetColor(kWhite);
  LV->SetGridLines(true);
  LV->SetRowSelect(true);
  LV->SetSorted(true);
  LV->AddColumn("名称", 0, kNameColumnMax);
  LV->AddColumn("所在路径", 0, kPathColumnMax);
  LV->SetAlign(Align::Client);
  if (ScrollBox2) LV->SetParent(ScrollBox2);

  for (std::string& p : zl::BindEvents(*this, kBindings, Handlers(*this))) LayoutProblems.push_back(std::move(p));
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
  }
}

bool TfrmRun::OpenRunKey() {
  if (!RunRegistry) return false;
  RunRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
  return RunRegistry->OpenKey(RunKeyPath, false);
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
      }
      LV->AddItem(name, {data});
    }
    RunRegistry->CloseKey();
  } catch (...) {
    if (RunRegistry) RunRegistry->CloseKey();
  }
}

void TfrmRun::FormResize(zl::Component* Sender) {
  try {
    if (TxtStartName) TxtStartName->SetWidth(Width() - kFieldMargin);
    if (TxtStartPath) TxtStartPath->SetWidth(Width() - kFieldMargin);
  } catch (...) {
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
    if (!OpenRunKey()) return;
    RunRegistry->WriteString(name, path);  // replaces a value of that name
    RunRegistry->CloseKey();
    RefreshRunKeyList();
  } catch (...) {
    if (RunRegistry) RunRegistry->CloseKey();
  }
}

void TfrmRun::cmdDeleteClick(zl::Component* Sender) {
  try {
    int row = LV->ItemIndex();
    if (row < 0) {
      ShowError(*this, "No item selected for deletion!!!");
      return;
    }
    if (!OpenRunKey()) return;
    RunRegistry->DeleteValue(LV->Caption(row));
    RunRegistry->CloseKey();
    RefreshRunKeyList();
  } catch (...) {
    if (RunRegistry) RunRegistry->CloseKey();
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
  }
}

void TfrmRun::LVClick(zl::Component* Sender) {
  try {
    int row = LV->ItemIndex();
    if (LV->Count() == 0 || row < 0) return;
    TxtStartName->SetText(LV->Caption(row));
    TxtStartPath->SetText(LV->SubItem(row, 0));
  } catch (...) {
  }
}

void TfrmRun::BtnQXPCRunClick(zl::Component* Sender) {
  try {
    OpenLocation(RemoveQuotes(TxtStartPath->Text()), false);
  } catch (...) {
  }
}

void TfrmRun::BtnCloseClick(zl::Component* Sender) { Close(); }
