// Takes the picture of the main window for the README (scripts/screenshot.sh): starts
// the program given, waits until its window has loaded the history and the first-run
// load has come and gone, opens the groups of its trees, writes what the screen shows
// of the window as a .bmp, and closes the program again.
// Usage: main_window_shot <ZorLumvo.exe> <out.bmp>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "support/ProgramDriver.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: main_window_shot <ZorLumvo.exe> <out.bmp>\n");
    return 2;
  }
  zltest::ChildProcess program;
  if (!program.Start(argv[1])) {
    std::fprintf(stderr, "could not start %s\n", argv[1]);
    return 1;
  }
  HWND wnd = zltest::WaitForTopWindow(program.Pid(), nullptr, "ZorLumvo 2.5", true);
  if (!wnd) {
    std::fprintf(stderr, "no main window\n");
    return 1;
  }
  // The first-run load starts 1.5 s after the window and shows a progress bar while it
  // works; the picture is of the window at rest.
  const ULONGLONG shown = GetTickCount64();
  HWND bar = nullptr;
  for (HWND b : zltest::DescendantsOfClass(wnd, "msctls_progress32")) bar = b;
  int quiet = 0;
  zltest::WaitUntil([&] {
    if (GetTickCount64() < shown + 2500) return false;
    quiet = bar && IsWindowVisible(bar) ? 0 : quiet + 1;
    return quiet >= 5;
  });
  // Every group opened, so that the documents under them show. (The tree messages used
  // here carry item handles only, which pass between processes as they are.)
  for (HWND tree : zltest::DescendantsOfClass(wnd, "SysTreeView32"))
    for (HTREEITEM i = TreeView_GetRoot(tree); i; i = TreeView_GetNextSibling(tree, i)) TreeView_Expand(tree, i, TVE_EXPAND);
  // The pointer away from the window: the window is active, and resting over a tree it
  // would show the tree's tooltip in the picture.
  SetCursorPos(0, 0);
  SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(wnd);
  RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Sleep(1000);
  const bool saved = zltest::SaveScreenOfWindow(wnd, argv[2]);
  if (!saved) std::fprintf(stderr, "could not write %s\n", argv[2]);
  PostMessageA(wnd, WM_CLOSE, 0, 0);
  if (!program.WaitForExit()) program.Kill();
  return saved ? 0 : 1;
}
