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
  Docs.clear();
  form = new TFrmMain(nullptr);
  RecentBox = new zl::ListBox(form);
  RecentList = new zl::StringList;
  RunList = new zl::StringList;
}

MainWindowHarness::~MainWindowHarness() {
  delete form;  // frees RecentBox with it
  for (zl::StringList** l : {&FavList, &RunList, &RecentList}) {
    delete *l;
    *l = nullptr;
  }
  RecentBox = nullptr;
  Docs.clear();
  SetAppDir("");
}

}  // namespace zltest
