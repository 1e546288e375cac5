#include "mainwindow/Main.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "dialogs/PCStart.h"
#include "dialogs/frmRunSet.h"
#include "dialogs/myfavtype.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/Application.h"
#include "platform/controls/Control.h"
#include "platform/controls/Messages.h"

namespace {

// One copy of the program per session. Every copy writes all its files when it ends,
// so a second one would save over the first one's history, lists and notes.
constexpr char kRunningName[] = "Local\\ZorLumvo.Running";
// How long a second start looks for the running copy's window, which comes a moment
// after its start; and how long the copy may take to answer.
constexpr DWORD kFindRunningMs = 30000;
constexpr DWORD kAnswerMs = 5000;
constexpr DWORD kRetryMs = 100;

// Held from the start until the closing save is done, so a start that comes while the
// last copy is still saving waits for it and then runs.
class RunningCopy {
 public:
  RunningCopy() : mutex_(CreateMutexA(nullptr, TRUE, kRunningName)) {
    owned_ = mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
  }
  ~RunningCopy() {
    if (owned_) ReleaseMutex(mutex_);
    if (mutex_) CloseHandle(mutex_);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  // True when this copy is to run. Otherwise the running copy has been asked to show
  // its window (or could not be reached), and this one must end without touching a file.
  bool MayRun() {
    if (owned_ || !mutex_) return true;  // without the mutex, run as before rather than not at all
    LoadUiTexts();  // the caption to look for
    const std::string caption = MainWindowCaption();
    const ULONGLONG end = GetTickCount64() + kFindRunningMs;
    do {
      if (HWND running = FindWindowA(zl::PlainWindowClass(), caption.c_str())) {
        DWORD pid = 0;
        GetWindowThreadProcessId(running, &pid);
        AllowSetForegroundWindow(pid);  // the start came from the user: let that copy come to the front
        DWORD_PTR unused = 0;
        if (SendMessageTimeoutA(running, zl::WM_ZL_SHOWAGAIN, 0, 0, SMTO_NORMAL, kAnswerMs, &unused)) return false;
      }
      // No window, or one that went without answering: the copy may be ending.
      const DWORD got = WaitForSingleObject(mutex_, kRetryMs);
      if (got == WAIT_OBJECT_0 || got == WAIT_ABANDONED) {
        owned_ = true;
        return true;
      }
    } while (GetTickCount64() < end);
    return false;
  }

 private:
  HANDLE mutex_;
  bool owned_ = false;
};

}  // namespace

int ProgramMain() {
  RunningCopy running;
  if (!running.MayRun()) return 0;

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
