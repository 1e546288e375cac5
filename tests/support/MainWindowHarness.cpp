/*
 * Sets up the main window over a temporary program folder and takes it down again. The document
 * lists and the recent list box live outside the harness, so the constructor and destructor both
 * reset them.
 */
#include "support/MainWindowHarness.h"

#include <windows.h>

#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/controls/Picture.h"
#include "foundations/ShellHelpers.h"

namespace zltest {

void LoadTabPictures(TFrmMain& form) {
  form.ToolButtonsBmp = new zl::Bitmap;
  LoadJpegResource(*form.ToolButtonsBmp, "toolbuttons", "jpg");
  form.MonitorBtnBmp = new zl::Bitmap;
  LoadJpegResource(*form.MonitorBtnBmp, "monitorbtn", "jpg");
}

void ShowAtLayoutSize(TFrmMain& form) {
  SetCursorPos(0, 0);
  form.SetBounds(20, 20, 907, 653);
  form.Show();
  form.SetClientSize(899, 619);
}

MainWindowHarness::MainWindowHarness() {
  LoadUiTexts();
  SetAppDir(dir.Path());
  ResetDocumentLists();
  form = new TFrmMain(nullptr);
  RecentBox = new zl::ListBox(form);
  RenewList(RecentList);
  RenewList(RunList);
}

// The form goes before the lists are reset. `dir` is a member and is destroyed after this body, so
// SetAppDir runs first.
MainWindowHarness::~MainWindowHarness() {
  delete form;  // frees RecentBox with it
  RecentBox = nullptr;
  ResetDocumentLists();
  SetAppDir("");
}

}  // namespace zltest
