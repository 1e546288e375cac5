// Start-up and shutdown of the main window: creation, first show, the first-run load, closing, exit and the final save.
#include "mainwindow/MainForm.h"

void TFrmMain::FormCreate(zl::Component* Sender) {}
void TFrmMain::FormShow(zl::Component* Sender) {}
void TFrmMain::FormCloseQuery(zl::Component* Sender, bool& CanClose) {}
void TFrmMain::FormDestroy(zl::Component* Sender) {}
void TFrmMain::TimerFirstRunTimer(zl::Component* Sender) {}
void TFrmMain::MnQXExitClick(zl::Component* Sender) {}
void TFrmMain::ApplicationEvents1Exception(zl::Component* Sender, const std::exception* E) {}
void TFrmMain::ApplyTextsAndImages() {}
