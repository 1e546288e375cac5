#pragma once
#include "support/Screenshot.h"  // PumpMessages
// The real main window for a test, over a temporary program folder, with what the
// window's creation makes before anything is loaded (the recent list box and the start
// and recent lists). The history starts empty and is emptied again afterwards.
#include "mainwindow/MainForm.h"
#include "support/TempDir.h"

namespace zltest {


// The two tab-row pictures, as start-up loads them (the window draws its tabs from them).
void LoadTabPictures(TFrmMain& form);
// The window on screen at its layout's size (client 899 x 619, at 20, 20), with the
// pointer away from it so that no test starts with a hover.
void ShowAtLayoutSize(TFrmMain& form);

class MainWindowHarness {
 public:
  MainWindowHarness();
  ~MainWindowHarness();
  MainWindowHarness(const MainWindowHarness&) = delete;
  MainWindowHarness& operator=(const MainWindowHarness&) = delete;

  TempDir dir;
  TFrmMain* form = nullptr;
};

}  // namespace zltest
