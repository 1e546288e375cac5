// Shell launches, modal message boxes and page scripts, behind small interfaces so that
// tests can record what would be opened or run and answer the boxes. The real implementations call the
// shell and MessageBoxA; a test installs a fake (tests/support/Fakes.h).
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <shtypes.h>
#include <string>

// <windows.h> maps ShellExecute, ShellExecuteEx and MessageBox to their A forms as macros;
// the methods below are renamed with them, consistently, wherever this header is seen.

namespace zl {

// One recorded shell call, as a fake launcher keeps it.
struct ShellCall {
  std::string api;     // "ShellExecuteA", "ShellExecuteExA" or "WinExec"
  HWND owner = nullptr;
  std::string verb;    // empty: the file's default verb
  std::string file, params, dir;
  int show = 0;
  unsigned mask = 0;   // ShellExecuteExA only
  int csidl = -1;      // ShellExecuteExA with an item-ID list: the special folder it was asked for
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // verb nullptr = the file's default verb; empty params/dir are passed as none.
  virtual void ShellExecute(HWND owner, const char* verb, const std::string& file,
                            const std::string& params, const std::string& dir, int show) = 0;
  virtual bool ShellExecuteEx(SHELLEXECUTEINFOA& info) = 0;
  virtual void WinExec(const std::string& cmdLine, int show) = 0;
  // The item-ID list of a special folder (SHGetSpecialFolderLocation), freed by the caller.
  virtual HRESULT SpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST& pidl) = 0;
};
Launcher& GetLauncher();
void SetLauncher(Launcher* l);  // nullptr restores the real one

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                         unsigned flags) = 0;
  // The simple notice: the application title as caption, one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
};
Dialogs& GetDialogs();
void SetDialogs(Dialogs* d);  // nullptr restores the real one

class WebBrowser;

// Scripts run in the page of a hosted web browser. The real runner (platform/WebBrowser.cpp)
// calls the page window's execScript; a test records the script instead.
class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;
  // False when there is no page, no window, or the script fails.
  virtual bool Run(WebBrowser& browser, const std::string& code, const std::string& language) = 0;
};
ScriptRunner& GetScriptRunner();
void SetScriptRunner(ScriptRunner* r);  // nullptr restores the real one

// The owner window of launches: the application's main form, once it exists.
HWND MainWindowHandle();
void SetMainWindowHandle(HWND h);

// The application title (ShowMessage caption); the application object sets it.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string t);

}  // namespace zl
