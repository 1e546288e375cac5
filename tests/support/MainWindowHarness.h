#pragma once
#include "support/Screenshot.h"  // PumpMessages
// The real main window for a test, over a temporary program folder, with what the
// window's creation makes before anything is loaded (the recent list box and the start
// and recent lists). The history starts empty and is emptied again afterwards.
#include "mainwindow/MainForm.h"
#include "support/TempDir.h"

namespace zltest {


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
