// Reading and writing the settings file, the list files and the notes.
#include "mainwindow/MainForm.h"

void TFrmMain::LoadSettings() {}
void TFrmMain::SaveSettings() {}
void TFrmMain::LoadFavList() {}
void TFrmMain::LoadRunList() {}
void TFrmMain::LoadRecentList() {}
