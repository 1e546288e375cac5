// The main window's buttons that open the dialogs: stored documents, help, about, Run-key editor, display names, filter.
#include "mainwindow/MainForm.h"

void TFrmMain::BtnHelpClick(zl::Component* Sender) {}
void TFrmMain::BtnAboutClick(zl::Component* Sender) {}
void TFrmMain::BtnPCStartClick(zl::Component* Sender) {}
void TFrmMain::BtnFilterClick(zl::Component* Sender) {}
void TFrmMain::BtnDocDisplayClick(zl::Component* Sender) {}
void TFrmMain::Button8Click(zl::Component* Sender) {}
void TFrmMain::Button9Click(zl::Component* Sender) {}
void TFrmMain::Button10Click(zl::Component* Sender) {}
