// The main window's construction: the window itself, its controls, menus and timers
// from the layout tables, the image list of the document trees and the event bindings.
// The handlers that do nothing live here too; every other one lives in its area's file.
#include "mainwindow/MainForm.h"

#include "foundations/Autostart.h"
#include "mainwindow/MainLayout.h"
#include "platform/ApplicationEvents.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/ImageList.h"
#include "platform/Label.h"
#include "platform/LayoutKinds.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Menus.h"
#include "platform/PageControl.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/ProgressBar.h"
#include "platform/RadioGroup.h"
#include "platform/ScrollBar.h"
#include "platform/ScrollBox.h"
#include "platform/Shape.h"
#include "platform/ShellViews.h"
#include "platform/SpeedButton.h"
#include "platform/Splitter.h"
#include "platform/Timer.h"
#include "platform/TreeView.h"
#include "platform/WebBrowser.h"

TFrmMain* FrmMain = nullptr;

namespace {

// The tree icons: one strip of 16 x 16 images on magenta.
constexpr const char* kTreeImages = "IMAGELIST1";
constexpr COLORREF kTreeImagesMask = RGB(255, 0, 255);
// The tray icon's callback message, as the tray record names it.
constexpr UINT kTrayCallbackMessage = WM_USER + 1;

}  // namespace

TFrmMain::TFrmMain(zl::Component* owner) : zl::Form(owner), AutostartKey(RunKeyPath) {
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

template <class T>
static void FindIn(TFrmMain& f, T*& member, const char* name) {
  member = dynamic_cast<T*>(f.FindComponent(name));
  if (!member) f.LayoutProblems.push_back(std::string("\"") + name + "\": not built");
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

#define FIND(m) FindIn(*this, m, #m)
  FIND(ImgLeft); FIND(ImgRight); FIND(PnlTop); FIND(Image3); FIND(ImgCenter); FIND(ImgTopRight);
  FIND(PnlBottom); FIND(Image6); FIND(Image4); FIND(Image5); FIND(ScrollBox1); FIND(PnlHint);
  FIND(SbCenter); FIND(SbSearchText); FIND(ShapeSearch); FIND(EdtSearch); FIND(Panel3);
  FIND(BtnQXSearch); FIND(ProgressBar1); FIND(SbNote); FIND(Label2); FIND(CbExpandAll);
  FIND(ScrollBox8); FIND(CbAdvSet); FIND(LbAutoRun); FIND(ListBox1); FIND(ScrollBox3);
  FIND(Image14); FIND(SpeedButton20); FIND(Button2); FIND(Memo6); FIND(Button1); FIND(SbRelate);
  FIND(LbRelation); FIND(TVControl); FIND(TabSheet1); FIND(TVAllDocs); FIND(TabSheet8);
  FIND(TVDocs); FIND(Panel1); FIND(Button3); FIND(Button4); FIND(TabSheet9); FIND(TVApp);
  FIND(TabSheet10); FIND(TVPath); FIND(TabSheet7); FIND(TVDoc); FIND(TabSheet11); FIND(TVIEFav);
  FIND(Splitter2); FIND(SVIEFav); FIND(TabSheet12); FIND(ShellTreeView1); FIND(Splitter1);
  FIND(SVIEHis); FIND(TabSheet5); FIND(TreeView1); FIND(PnlNewFav); FIND(GbQXFavEdit);
  FIND(ScrollBox2); FIND(LblQXFavName); FIND(LblQXFavPath); FIND(EdtNewFavDisplay);
  FIND(EdtNewFavPath); FIND(Panel2); FIND(BtnQXAddToFav); FIND(BtnQXUpdateFav); FIND(GbQXFavList);
  FIND(LbMyLove); FIND(CbFavEdit); FIND(TabSheet4); FIND(ImgQXPCControl); FIND(SpeedButton5);
  FIND(SpeedButton6); FIND(SpeedButton7); FIND(SpeedButton8); FIND(SpeedButton9);
  FIND(SpeedButton23); FIND(SpeedButton22); FIND(SpeedButton19); FIND(BtmManageTask);
  FIND(SpeedButton17); FIND(SpeedButton14); FIND(SpeedButton11); FIND(SpeedButton16);
  FIND(SpeedButton1); FIND(BtnMoreSpecDir); FIND(ScrollBox4); FIND(SpeedButton10);
  FIND(SpeedButton12); FIND(SpeedButton13); FIND(SpeedButton15); FIND(SpeedButton2);
  FIND(SpeedButton3); FIND(SpeedButton4); FIND(TabSheet6); FIND(CbQXOnTop); FIND(MnQXAutoRun);
  FIND(GBQXNavSet); FIND(CbQXRefresh); FIND(LbQXCheckTime); FIND(SbCheckTime);
  FIND(GbQXAutoRundDoc); FIND(CbQueryAutoRunDoc); FIND(CbAutoRunDocs); FIND(BtnQXAutoRunSet);
  FIND(BtnQXDeleteAllDocs); FIND(BtnHelp); FIND(BtnAbout); FIND(BtnQXPCStart); FIND(BtnFilter);
  FIND(BtnDocDisplay); FIND(RgAutorOpenType); FIND(TabSheet2); FIND(WebBrowser1); FIND(TabSheet3);
  FIND(MmNote); FIND(BtnQXStart); FIND(LbSearchResult); FIND(popMenu); FIND(MnOpenLumvo);
  FIND(N25); FIND(MnQXWeb); FIND(MnQXDir); FIND(MnSoftware); FIND(MnDayCalify); FIND(MnToday);
  FIND(MnYesday); FIND(MnPre3days); FIND(MnPreWeek); FIND(MnQXAll); FIND(N28); FIND(PmAutoRun);
  FIND(MnSystemUse); FIND(MnMyComputer); FIND(MnQXMyDoc); FIND(MnMyDesk); FIND(MnQXControl);
  FIND(MnQXRecycle); FIND(MnQXTask); FIND(MnQXRecent); FIND(MnQXRun); FIND(PmRecent);
  FIND(PmMyDocs); FIND(N20); FIND(MnQXExit); FIND(PmMoreSpecialDir); FIND(N2); FIND(PmDesktopPath);
  FIND(Cookie1); FIND(pmFont); FIND(N4); FIND(N11); FIND(lianj1); FIND(N12); FIND(N13); FIND(N14);
  FIND(N15); FIND(N16); FIND(N17); FIND(N18); FIND(Windows1); FIND(N19); FIND(N1); FIND(N3);
  FIND(N5); FIND(N6); FIND(N7); FIND(N8); FIND(N9); FIND(N10); FIND(PmDocTree); FIND(MyMyLove);
  FIND(MnAddToRunList); FIND(MnExpandAll); FIND(MnOpenDIr); FIND(MnRefresh); FIND(MnDeleteAllDocs);
  FIND(MnDeleteSelected); FIND(PmAutoRunList); FIND(N35); FIND(N37); FIND(N38);
  FIND(MnOpenDirInAutoRUn); FIND(PmRecentList); FIND(PmMyFav); FIND(MnOpenMyFavDoc);
  FIND(MyDeleteFav); FIND(MnQXAddToRun); FIND(MnQXDeleteNotExistsDoc); FIND(MnNewToFav);
  FIND(MnUpdateFav); FIND(MnShowFavEdit); FIND(TimerFirstRun); FIND(TimerCheckDocs);
  FIND(TimerCheckRadom); FIND(TimerCheckBrowser); FIND(timerShow); FIND(timerHide);
#undef FIND

  // The image list of the document trees, with the layout's 11 images.
  ImageList1 = new zl::ImageList(this, 16, 16);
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
  for (std::string& p : zl::BindEvents(*this, mainlayout::Bindings(), mainlayout::Handlers(*this)))
    LayoutProblems.push_back(std::move(p));
  AddMessageHandler(WM_SYSCOMMAND, [this](zl::Message& m) { return WMSysCommand(m); });
  AddMessageHandler(kTrayCallbackMessage, [this](zl::Message& m) { return WMTrayIcon(m); });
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
