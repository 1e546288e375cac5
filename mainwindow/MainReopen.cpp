// Re-opening the recent documents or the favourites as a set.
#include "mainwindow/MainForm.h"

void TFrmMain::BtnQXStartClick(zl::Component* Sender) {}
void TFrmMain::RunAutoOpenChoice() {}
void TFrmMain::AutoOpenRecentDocs() {}
void TFrmMain::AutoOpenFavDocs() {}
bool TFrmMain::IsOpenNow(const std::string& Location) { return false; }

void OpenDoc(const std::string& Path, const std::string& Name) {}

void TFrmMain::BtnQXAutoRunSetClick(zl::Component* Sender) {}
void TFrmMain::ShowAutoRunDocDialog() {}
