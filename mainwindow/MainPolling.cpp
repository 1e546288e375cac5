// The poll of open programs and shell windows, its timer and interval, F5, and the last-run capture.
#include "mainwindow/MainForm.h"

void TFrmMain::RefreshOpenDocs() {}
void TFrmMain::ImportRunningPrograms() {}
void TFrmMain::ImportShellWindows() {}
void TFrmMain::AddDocIfNew(const std::string& Path, const std::string& Name, bool IsApp) {}
void TFrmMain::CaptureLastRun() {}
void TFrmMain::CollectRunningProgramPaths() {}
void TFrmMain::CollectShellWindowLocations() {}
void TFrmMain::AddLastRunLocation(const std::string& Location) {}
void TFrmMain::TimerCheckDocsTimer(zl::Component* Sender) {}
void TFrmMain::CbQXRefreshClick(zl::Component* Sender) {}
void TFrmMain::SbCheckTimeChange(zl::Component* Sender) {}
void TFrmMain::FormShortCut(MSG& Msg, bool& Handled) {}
void TFrmMain::LbTempClick(zl::Component* Sender) {}
