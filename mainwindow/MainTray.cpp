// The tray icon and its menus, bottom-right placement, parking on minimise, stay-on-top and start with Windows.
#include "mainwindow/MainForm.h"

bool TFrmMain::WMTrayIcon(zl::Message& Msg) { return false; }
bool TFrmMain::WMSysCommand(zl::Message& Msg) { return false; }
void TFrmMain::ShowAtBottomRight() {}
void TFrmMain::ShowMainWindow() {}
void TFrmMain::ShowFavDocInPopmenu() {}
void TFrmMain::ShowRunDocInPopmenu() {}
void TFrmMain::ShowRecentDocInPopmenu() {}
void TFrmMain::FavMenuItemClick(zl::Component* Sender) {}
void TFrmMain::RunMenuItemClick(zl::Component* Sender) {}
void TFrmMain::RecentMenuItemClick(zl::Component* Sender) {}
void TFrmMain::MnOpenLumvoClick(zl::Component* Sender) {}
void TFrmMain::CbQXOnTopClick(zl::Component* Sender) {}
void TFrmMain::MnQXAutoRunClick(zl::Component* Sender) {}
void TFrmMain::timerShowTimer(zl::Component* Sender) {}
void TFrmMain::timerHideTimer(zl::Component* Sender) {}
