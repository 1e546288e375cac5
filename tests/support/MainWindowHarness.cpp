/*
 * Builds the main form over a temporary program folder with fresh document lists, and resets lists
 * and folder setting when destroyed.
 */
#include "support/MainWindowHarness.h"

#include <windows.h>

#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"

namespace zltest {

MainWindowHarness::MainWindowHarness() {
  LoadUiTexts();
  SetAppDir(dir.Path());
  ResetDocumentLists();
  form = new TFrmMain(nullptr);
  RecentBox = new zl::ListBox(form);
  RenewList(RecentList);
  RenewList(RunList);
}

MainWindowHarness::~MainWindowHarness() {
  delete form;  // frees RecentBox with it
  // Deleting the form left this pointer dangling.
  RecentBox = nullptr;
  ResetDocumentLists();
  SetAppDir("");
}

}  // namespace zltest
