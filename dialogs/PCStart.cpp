#include "dialogs/PCStart.h"

#include "dialogs/DialogLayout.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Seams.h"
#include "platform/controls/SpeedButton.h"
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

}  // namespace

std::string RemoveQuotes(const std::string& S) { return zl::ReplaceAll(S, "\"", ""); }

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
    if (!OpenRunKey()) return;
    RunRegistry->WriteString(name, path);  // replaces a value of that name
    RunRegistry->CloseKey();
    RefreshRunKeyList();
  } catch (...) {
    zl::DropFailure("TfrmRun::cmdAddClick");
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
    zl::DropFailure("TfrmRun::cmdDeleteClick");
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
    OpenLocation(RemoveQuotes(TxtStartPath->Text()), false);
  } catch (...) {
    zl::DropFailure("TfrmRun::BtnQXPCRunClick");
  }
}

void TfrmRun::BtnCloseClick(zl::Component* Sender) { Close(); }
