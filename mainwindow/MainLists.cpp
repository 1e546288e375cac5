// The favourites, start and recent lists: adding, opening, deleting, the edit bar and dropped files.
#include "mainwindow/MainForm.h"

void TFrmMain::AddMyLove(const std::string& Path, const std::string& Name) {}
void TFrmMain::AddMyRun(const std::string& Path, const std::string& Name) {}
void TFrmMain::OpenSelectedFavItem() {}
void TFrmMain::OpenSelectedRunItem() {}
void TFrmMain::OpenSelectedRecentItem() {}
void TFrmMain::DeleteSelectedFavItems() {}
void TFrmMain::DeleteSelectedRunItems() {}
void TFrmMain::LbMyLoveDblClick(zl::Component* Sender) {}
void TFrmMain::LbMyLoveKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::LbMyLoveMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::LbMyLoveMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y) {}
void TFrmMain::LbMyLoveClick(zl::Component* Sender) {}
void TFrmMain::MnOpenMyFavDocClick(zl::Component* Sender) {}
void TFrmMain::MyDeleteFavClick(zl::Component* Sender) {}
void TFrmMain::MnAddToRunListClick(zl::Component* Sender) {}
void TFrmMain::MnQXDeleteNotExistsDocClick(zl::Component* Sender) {}
void TFrmMain::MnNewToFavClick(zl::Component* Sender) {}
void TFrmMain::MnUpdateFavClick(zl::Component* Sender) {}
void TFrmMain::MnShowFavEditClick(zl::Component* Sender) {}
void TFrmMain::CbFavEditClick(zl::Component* Sender) {}
void TFrmMain::BtnQXAddToFavClick(zl::Component* Sender) {}
void TFrmMain::BtnQXUpdateFavClick(zl::Component* Sender) {}
void TFrmMain::MyMyLoveClick(zl::Component* Sender) {}
void TFrmMain::LbAutoRunDblClick(zl::Component* Sender) {}
void TFrmMain::LbAutoRunKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
void TFrmMain::N37Click(zl::Component* Sender) {}
void TFrmMain::N38Click(zl::Component* Sender) {}
void TFrmMain::MnOpenDirInAutoRUnClick(zl::Component* Sender) {}
void TFrmMain::FavDropFiles(zl::Component* Sender, TDropFilesInfo& Info) {}
void TFrmMain::SVIEHisDblClick(zl::Component* Sender) {}
void TFrmMain::LbRecentDblClick(zl::Component* Sender) {}
void TFrmMain::BtnCancelNewFavClick(zl::Component* Sender) {}
void TFrmMain::LbTempKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {}
