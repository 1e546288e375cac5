#include "mainwindow/Main.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "dialogs/PCStart.h"
#include "dialogs/frmRunSet.h"
#include "dialogs/myfavtype.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Application.h"

int ProgramMain() {
  // The embedded web page and the shell's window collection need OLE on this thread.
  HRESULT ole = OleInitialize(nullptr);
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);

  zl::Application& app = zl::App();
  app.Initialize();
  app.SetTitle("ZorLumvo");
  app.CreateForm<TFrmMain>();  // the first form: closing it ends the program
  app.CreateForm<TFrmMyFavType>();
  app.CreateForm<TFrmAutoRunSet>();
  app.CreateForm<TfrmRun>();
  app.Run();
  // The windows go last-created first, so the main window's closing save runs while
  // every global and control still exists.
  app.DestroyForms();
  if (SUCCEEDED(ole)) OleUninitialize();
  return 0;
}
