/*
 * Routes shell launches and message boxes through replaceable objects, and holds the main window
 * handle and application title they use. Callers go through GetLauncher and GetDialogs, which
 * return the real implementation until a setter installs another.
 */
#include "platform/controls/Seams.h"

#include <shlobj.h>

#include <utility>

namespace zl {
namespace {

// The result points into s, so it is valid only while s lives unchanged.
const char* OrNull(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

class ShellLauncher final : public Launcher {
 public:
  void ShellExecute(HWND owner, const char* verb, const std::string& file,
                    const std::string& params, const std::string& dir, int show) override {
    ::ShellExecuteA(owner, verb, file.c_str(), OrNull(params), OrNull(dir), show);
  }
  bool ShellExecuteEx(SHELLEXECUTEINFOA& info) override { return ::ShellExecuteExA(&info) != FALSE; }
  void WinExec(const std::string& cmdLine, int show) override { ::WinExec(cmdLine.c_str(), show); }
  HRESULT SpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST& pidl) override {
    return ::SHGetSpecialFolderLocation(owner, csidl, &pidl);
  }
};

class MessageBoxDialogs final : public Dialogs {
 public:
  int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                 unsigned flags) override {
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
  }
  // Until a main window handle is set, the box has no owner window.
  void ShowMessage(const std::string& text) override {
    ::MessageBoxA(MainWindowHandle(), text.c_str(), ApplicationTitle().c_str(), MB_OK);
  }
};

ShellLauncher g_shellLauncher;
MessageBoxDialogs g_messageBoxDialogs;
// These pointers own nothing: whoever installs a replacement keeps it alive until it is replaced.
Launcher* g_launcher = &g_shellLauncher;
Dialogs* g_dialogs = &g_messageBoxDialogs;
HWND g_mainWindow = nullptr;

// A local static is built on first use, so the title is usable even while other globals are being
// constructed.
std::string& TitleStore() {
  static std::string title;
  return title;
}

}  // namespace

Launcher& GetLauncher() { return *g_launcher; }
void SetLauncher(Launcher* l) { g_launcher = l ? l : &g_shellLauncher; }

Dialogs& GetDialogs() { return *g_dialogs; }
void SetDialogs(Dialogs* d) { g_dialogs = d ? d : &g_messageBoxDialogs; }

HWND MainWindowHandle() { return g_mainWindow; }
void SetMainWindowHandle(HWND h) { g_mainWindow = h; }

const std::string& ApplicationTitle() { return TitleStore(); }
void SetApplicationTitle(std::string t) { TitleStore() = std::move(t); }

}  // namespace zl
