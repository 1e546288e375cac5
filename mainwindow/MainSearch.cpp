// The search bar with its result list, the embedded web page and its reloads, and the widths that follow a resize.
#include "mainwindow/MainForm.h"

void TFrmMain::EdtSearchChange(zl::Component* Sender) {}
void TFrmMain::EdtSearchKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::EdtSearchExit(zl::Component* Sender) {}
void TFrmMain::LbSearchResultKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::LbSearchResultMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::BtnQXSearchClick(zl::Component* Sender) {}
void TFrmMain::TVDocsClick(zl::Component* Sender) {}
void TFrmMain::TVAppClick(zl::Component* Sender) {}
void TFrmMain::TVPathClick(zl::Component* Sender) {}
void TFrmMain::TVDocClick(zl::Component* Sender) {}
void TFrmMain::SVIEHisClick(zl::Component* Sender) {}
void TFrmMain::ShellTreeView1Click(zl::Component* Sender) {}
void TFrmMain::TVIEFavClick(zl::Component* Sender) {}
void TFrmMain::SVIEFavClick(zl::Component* Sender) {}
void TFrmMain::SbSearchTextClick(zl::Component* Sender) {}
void TFrmMain::TVAllDocsEnter(zl::Component* Sender) {}
void TFrmMain::TimerCheckRadomTimer(zl::Component* Sender) {}
void TFrmMain::WebBrowser1NavigateComplete2(zl::Component* Sender, const std::string& URL) {}
void TFrmMain::FormResize(zl::Component* Sender) {}
void TFrmMain::FillSearchResults() {}
void TFrmMain::WebSearch() {}
void TFrmMain::NavigateRandomWebPage() {}
void TFrmMain::LbRelateKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::EdtDocClick(zl::Component* Sender) {}
void TFrmMain::LbDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::LbDocsExit(zl::Component* Sender) {}
void TFrmMain::EdtDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::BtnRegisterClick(zl::Component* Sender) {}
void TFrmMain::BtnEmailLoginClick(zl::Component* Sender) {}
void TFrmMain::Image2Click(zl::Component* Sender) {}
void TFrmMain::Button1Click(zl::Component* Sender) {}
