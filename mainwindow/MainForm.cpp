// The main window's construction: the window itself, its controls, menus and timers
// from the layout tables, the image list of the document trees and the event bindings.
// The handlers that do nothing live here too; every other one lives in its area's file.
#include "mainwindow/MainForm.h"

#include "foundations/Autostart.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TabStrips.h"
#include "platform/controls/ApplicationEvents.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutKinds.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Messages.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"

TFrmMain* FrmMain = nullptr;

namespace {

// The tree icons: one strip of 16 x 16 images on magenta.
constexpr const char* kTreeImages = "IMAGELIST1";
constexpr COLORREF kTreeImagesMask = RGB(255, 0, 255);

}  // namespace

TFrmMain::TFrmMain(zl::Component* owner) : MainFramedForm(owner), AutostartKey(RunKeyPath) {
  FrmMain = this;
  Name = "FrmMain";
  BuildFromLayout();
  BindEvents();
}

TFrmMain::~TFrmMain() {
  DoDestroy();
  BeginDestroy();
  if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::BuildFromLayout() {
  using namespace mainlayout;
  SetCaption("ZorLumvo");
  SetBounds(FormLeft, FormTop, FormWidth, FormHeight);
  SetBorderStyle(zl::BorderStyle::Sizeable);
  SystemMenu = Minimize = Maximize = true;
  SetFormStyle(zl::FormStyle::Normal);
  SetColor(PageColor);
  SetFont(zl::FontSpec{});  // 宋体, 13 pixels, GB2312, window text
  SetShowHint(false);       // only the pages of TVControl switch tooltips on

  zl::RegisterLayoutKinds();
  LayoutProblems = zl::BuildForm(*this, Layout());

  // The image list of the document trees, with the layout's 11 images and room for 14
  // before it grows (by 4), as its layout has it.
  ImageList1 = new zl::ImageList(this, 16, 16, 14, 4);
  ImageList1->Name = "ImageList1";
  {
    const void* data = nullptr;
    size_t size = 0;
    zl::Bitmap strip;
    if (zl::FindResourceData(kTreeImages, "bmp", data, size) && strip.LoadFromMemory(data, size))
      ImageList1->Add(strip, kTreeImagesMask);
    else
      LayoutProblems.push_back("\"ImageList1\": no picture \"IMAGELIST1\"");
  }
  for (zl::TreeView* t : {TVDocs, TVApp, TVPath, TVDoc, TreeView1})
    if (t) t->SetImages(ImageList1->Handle());

  ApplicationEvents1 = new zl::ApplicationEvents(this);
  ApplicationEvents1->Name = "ApplicationEvents1";
  ApplicationEvents2 = new zl::ApplicationEvents(this);
  ApplicationEvents2->Name = "ApplicationEvents2";

  // What the tables do not say.
  // The tab rows are pictures with the labels drawn in: each tab is where its picture
  // shows it, whatever the desktop's font measures.
  if (TVControl)
    TVControl->SetTabWidths({std::begin(tabstrips::kToolButtonsTabs), std::end(tabstrips::kToolButtonsTabs)});
  if (TVAllDocs)
    TVAllDocs->SetTabWidths({std::begin(tabstrips::kMonitorBtnTabs), std::end(tabstrips::kMonitorBtnTabs)});
  if (ShapeSearch) ShapeSearch->SetBrushColor(RGB(255, 255, 255));
  if (popMenu) popMenu->Animation = TPM_VERNEGANIMATION;  // opens from the bottom up
  if (TVIEFav && SVIEFav) {
    TVIEFav->SetListView(SVIEFav);
    SVIEFav->SetRoot("C:\\");
  }
  if (ShellTreeView1 && SVIEHis) {
    ShellTreeView1->SetListView(SVIEHis);
    SVIEHis->SetRoot("C:\\");
  }
}

void TFrmMain::BindEvents() {
  for (std::string& p : zl::BindEvents(*this, mainlayout::Bindings())) LayoutProblems.push_back(std::move(p));
  AddMessageHandler(WM_SYSCOMMAND, [this](zl::Message& m) { return WMSysCommand(m); });
  AddMessageHandler(zl::WM_ZL_TRAYICON, [this](zl::Message& m) { return WMTrayIcon(m); });
  AddMessageHandler(zl::WM_ZL_SHOWAGAIN, [this](zl::Message& m) { return WMShowAgain(m); });
}

// Handlers that do nothing: the window's activation, two controls that never show, the
// page-change hook, and four that no control calls.
void TFrmMain::FormActivate(zl::Component* Sender) {}
void TFrmMain::CbAdvSetClick(zl::Component* Sender) {}
void TFrmMain::SpeedButton2Click(zl::Component* Sender) {}
void TFrmMain::PageChangeHook() {}
void TFrmMain::BtnOpenDirClick(zl::Component* Sender) {}
void TFrmMain::BtnAddUrlClick(zl::Component* Sender) {}
void TFrmMain::CBGreenURLChange(zl::Component* Sender) {}
void TFrmMain::EdtDocChange(zl::Component* Sender) {}
