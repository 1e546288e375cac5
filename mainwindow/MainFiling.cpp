// Filing documents into the history and the four trees, and the location line.
#include "mainwindow/MainForm.h"

void TFrmMain::AddDoc(const std::string& Url, const std::string& Title, bool IsApp, const std::string& Date) {}
bool TFrmMain::IsKnownDoc(const std::string& Location) { return false; }
bool TFrmMain::IsDriveRoot(const std::string& Location) { return false; }
bool TFrmMain::IsFilteredUrl(const std::string& Location) { return false; }
std::string TFrmMain::DocGroupKey(const std::string& Location) { return {}; }
bool TFrmMain::GroupExists(const std::string& Key) { return false; }
int TFrmMain::IconIndexForProgram(const std::string& Path, const std::string& Title) { return 0; }
int TFrmMain::IconIndexForPath(const std::string& Path) { return 0; }
void TFrmMain::MarkSelectedDocs() {}
void TFrmMain::MarkSelectedDocsByNodeText() {}
void TFrmMain::ShowDocHint(const TMyDoc& Doc, std::string& Text) {}
void TFrmMain::ShowDocHintByIndex(int Index, std::string& Text) {}
void TFrmMain::AddMyRecent(const std::string& Path, const std::string& Name) {}
void TFrmMain::BtnDirSetClick(zl::Component* Sender) {}
void TFrmMain::LbFilePathClick(zl::Component* Sender) {}
