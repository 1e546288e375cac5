// Start-up and shutdown of the main window: creation, first show, the first-run load,
// closing, exit and the final save.
#include <windows.h>
#include <shellapi.h>

#include "documents/AppParams.h"
#include "foundations/DropFilesTarget.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainLayout.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/Image.h"
#include "platform/controls/ProgressBar.h"
#include "platform/base/IniFile.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Messages.h"
#include "platform/controls/Picture.h"
#include "platform/controls/Seams.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"

namespace {

const UINT kTaskbarCreated = RegisterWindowMessageA("TaskbarCreated");

}  // namespace

std::string MainWindowCaption() { return ProductName + " 2.5"; }

void TFrmMain::FormCreate(zl::Component* Sender) {
  try {
    // Our windows paint without flicker as they are, so there is no double buffering
    // to switch on.
    LoadUiTexts();
    ApplyTextsAndImages();

    RecentBox = new zl::ListBox(this);
    RecentBox->Name = "RecentBox";
    RecentBox->SetVisible(false);
    RecentBox->SetAlign(zl::Align::Client);
    RecentBox->SetParent(this);

    RenewList(RunList);
    RenewList(RecentList);

    LoadSettings();

    ToolButtonsBmp = new zl::Bitmap();
    LoadJpegResource(*ToolButtonsBmp, "toolbuttons", "jpg");
    MonitorBtnBmp = new zl::Bitmap();
    LoadJpegResource(*MonitorBtnBmp, "monitorbtn", "jpg");

    DropTarget = new TDropFilesTarget(this);
    DropTarget->OnDropFiles = [this](zl::Component* s, TDropFilesInfo& info) { FavDropFiles(s, info); };
    DropTarget->SetTargetControl(LbMyLove);

    TrayIconData = NOTIFYICONDATAA{};
    TrayIconData.cbSize = NOTIFYICONDATAA_V1_SIZE;
    TrayIconData.hWnd = Handle();
    TrayIconData.uID = 0;
    TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    TrayIconData.uCallbackMessage = zl::WM_ZL_TRAYICON;
    TrayIconData.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    std::string tip = zl::CutAt(zl::App().Title(), sizeof(TrayIconData.szTip) - 1);
    lstrcpynA(TrayIconData.szTip, tip.c_str(), sizeof(TrayIconData.szTip));
    Shell_NotifyIconA(NIM_ADD, &TrayIconData);
    // Without a taskbar button the tray icon is the only way back to the window, so it
    // comes back when the taskbar is re-created (Explorer restarted).
    AddMessageHandler(kTaskbarCreated, [this](zl::Message&) {
      Shell_NotifyIconA(NIM_ADD, &TrayIconData);
      return false;
    });
    // Log-off and shutdown end the program without closing its window: capture what is
    // open while it still is, and save as a close would.
    AddMessageHandler(WM_QUERYENDSESSION, [this](zl::Message& m) {
      try {
        CaptureLastRun();
      } catch (...) {
        zl::DropFailure("TFrmMain::FormCreate/WM_QUERYENDSESSION");
      }
      m.Result = TRUE;
      return true;
    });
    AddMessageHandler(WM_ENDSESSION, [this](zl::Message& m) {
      if (m.WParam) {
        Closing = true;
        SaveStoredFiles();
      }
      m.Result = 0;
      return true;
    });

    int left = GetSystemMetrics(SM_CXSCREEN) - Width() - 30;
    int top = GetSystemMetrics(SM_CYSCREEN) - Height() - 40;
    SetBounds(left < 0 ? 0 : left, top < 0 ? 0 : top, Width(), Height());

    if (HWND tray = FindWindowA("Shell_TrayWnd", nullptr)) ShowWindow(tray, SW_SHOWNA);

    HWND app = zl::App().Handle();
    ShowWindow(app, SW_HIDE);
    SetWindowLongA(app, GWL_EXSTYLE, GetWindowLongA(app, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    ShowWindow(app, SW_SHOW);
  } catch (...) {
    zl::DropFailure("TFrmMain::FormCreate");
  }
  TimerFirstRun->SetEnabled(true);
}

void TFrmMain::ApplyTextsAndImages() {
  try {
    SetCaption(MainWindowCaption());
    // The layout's rows name the text entries their captions are kept in; the window was
    // built before the table was filled. The buttons' faces came with the layout.
    zl::ApplyTexts(*this, mainlayout::Layout());
    zl::Bitmap picture;
    LoadJpegResource(picture, "ImgQXPCControl", "jpg");
    if (!picture.Empty()) ImgQXPCControl->SetPicture(std::move(picture));
  } catch (...) {
    zl::DropFailure("TFrmMain::ApplyTextsAndImages");
  }
}

void TFrmMain::FormShow(zl::Component* Sender) { TVDocs->HandleNeeded(); }

void TFrmMain::TimerFirstRunTimer(zl::Component* Sender) {
  try {
    auto step = [this] {
      ProgressBar1->StepIt();
      zl::App().ProcessMessages();
      Sleep(5);
    };
    ProgressBar1->SetVisible(true);
    TimerFirstRun->SetEnabled(false);
    RefreshOpenDocs();
    step();
    LoadRunList();
    step();
    LoadRecentList();
    step();
    step();
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetVisible(false);
    // The maker's search page; with no web host configured the page stays blank.
    std::string url = MakerPageUrl("search/");
    if (!url.empty()) WebBrowser1->Navigate(url + "?f");
  } catch (...) {
    zl::DropFailure("TFrmMain::TimerFirstRunTimer");
  }
}

void TFrmMain::FormCloseQuery(zl::Component* Sender, bool& CanClose) {
  try {
    CaptureLastRun();
  } catch (...) {
    zl::DropFailure("TFrmMain::FormCloseQuery");
  }
  CanClose = true;
  Closing = true;
}

void TFrmMain::MnQXExitClick(zl::Component* Sender) {
  if (zl::GetDialogs().MessageBox(Handle(), MsgConfirmExit, NoticeCaption, MB_YESNO) == IDYES)
    zl::App().Terminate();
}

// The list files and the settings, as the window's closing writes them. A file that
// can't be written leaves the others to be saved, and one that was there but could not
// be read is left alone, so it can't overwrite what is stored. The recent and start
// lists get their paths from the first-run load: a close before it (in the first 1.5 s)
// writes the favourites only, and every later file keeps what it holds.
void TFrmMain::SaveStoredFiles() {
  if (!FavList) return;  // the settings were never loaded: keep every file as it is
  auto save = [this](zl::StringList* list, const std::string& path) {
    try {
      if (list && !path.empty() && MayOverwrite(path)) list->SaveToFile(path);
    } catch (...) {
      zl::DropFailure("TFrmMain::SaveStoredFiles/list");
    }
  };
  if (FavPath.empty()) return;
  save(FavList.get(), FavPath);
  if (RecPath.empty()) return;
  save(RecentList.get(), RecPath);
  if (RunPath.empty()) return;
  save(RunList.get(), RunPath);
  save(LastRunList.get(), LastRunPath);
  try {
    SaveSettings();
  } catch (...) {
    zl::DropFailure("TFrmMain::SaveStoredFiles");
  }
}


void TFrmMain::FormDestroy(zl::Component* Sender) {
  SaveStoredFiles();
  try {
    Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
    delete IniFile;
    IniFile = nullptr;
    delete ToolButtonsBmp;
    ToolButtonsBmp = nullptr;
    delete MonitorBtnBmp;
    MonitorBtnBmp = nullptr;
  } catch (...) {
    zl::DropFailure("TFrmMain::FormDestroy");
  }
  FreeParamLists();
}

// The exception event is assigned, so whatever escapes a handler ends here, dropped:
// no box, no log.
void TFrmMain::ApplicationEvents1Exception(zl::Component* Sender, const std::exception* E) {
  zl::DropFailure("TFrmMain::ApplicationEvents1Exception");
}
