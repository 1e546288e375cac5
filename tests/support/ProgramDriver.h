// Driving another process's windows from a test: start a program, find its windows,
// read its tree views, photograph its windows. Everything waits by polling with a
// bound, and never asserts on how long anything took.
#pragma once
#include "support/Screenshot.h"  // SaveScreenOfWindow

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zltest {

constexpr DWORD kPollStepMs = 100;
constexpr DWORD kLongWaitMs = 20000;

// Polls `ready` every 100 ms until it holds or `timeoutMs` has passed; true when it held.
bool WaitUntil(const std::function<bool()>& ready, DWORD timeoutMs = kLongWaitMs);

// A process this test started. Ends it (TerminateProcess) if it still runs when the
// owner goes, so a failed step leaves nothing behind.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { Kill(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `exe` in folder `dir` (empty: the test's own), with the test's environment and
  // `environment` ("NAME=value" each) over it; false when it could not be started.
  bool Start(const std::string& exe, const std::string& dir = "", const std::vector<std::string>& environment = {});
  bool Running() const;
  bool WaitForExit(DWORD timeoutMs = kLongWaitMs);
  DWORD ExitCode() const;
  void Kill();  // last resort: TerminateProcess, then wait for it to go
  DWORD Pid() const { return pi_.dwProcessId; }
  HANDLE Handle() const { return pi_.hProcess; }

 private:
  PROCESS_INFORMATION pi_{};
};

// A file built with the tests: the test programs and the helper programs share one
// folder, and the program itself is in ..\bin beside it.
std::string BuiltFile(const std::string& relative);
inline std::string BuiltProgram() { return BuiltFile("..\\bin\\ZorLumvo.exe"); }
constexpr const char* kMainCaption = "ZorLumvo 2.5";

// The real program, started from `folder` (it keeps its files beside its executable, so
// each run copies it there first). Start waits for its visible main window.
//
// Every failure the program's guards drop counts as a drop of the test (zl::test::Drops):
// the program appends each drop's place to its drop log (ZL_DROP_LOG), and the test takes
// them in when the program is started again, when it is closed, when TakeDrops is called
// and at the end, so a drop the test did not announce with ExpectDrops fails it.
class ProgramCopy {
 public:
  ProgramCopy() = default;
  ~ProgramCopy();
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;

  testing::AssertionResult Install(const std::string& folder);
  testing::AssertionResult Start();
  // The drops logged since the last call, each recorded as a drop of the test.
  void TakeDrops();
  // The first-run load runs once, 1.5 s after the window is created, and shows the
  // progress bar while it works: waits until it has surely come and gone.
  void WaitForFirstRunLoad();
  // WM_CLOSE, then the process must end on its own, with exit code 0.
  testing::AssertionResult Close();

  ChildProcess process;
  HWND main = nullptr;
  std::string exe, folder, dropLog;

 private:
  ULONGLONG shownAt_ = 0;
  size_t dropsTaken_ = 0;  // bytes of the drop log already taken
};

// This test program run again, in a process of its own, on the tests `filter` names
// (disabled ones too): how it ended and everything it printed. For a test that must
// see another one fail.
struct TestRun {
  DWORD exitCode = ~0u;
  std::string output;
};
TestRun RunThisTestProgram(const std::string& filter);

// Whether the window's thread handles a message within `timeoutMs`.
bool Answers(HWND w, DWORD timeoutMs);
// The lines of a text file as the program reads them (CR LF, LF or CR); empty when the
// file can't be read.
std::vector<std::string> FileLines(const std::string& path);

std::string ClassOf(HWND w);
std::string TextOf(HWND w);  // window text, code page 936
DWORD PidOf(HWND w);

// Top-level windows of process `pid` (owned ones too), optionally of one class and/or
// caption, visible or not.
std::vector<HWND> TopWindowsOf(DWORD pid, const char* cls = nullptr, const char* caption = nullptr,
                               bool visibleOnly = false);
HWND WaitForTopWindow(DWORD pid, const char* cls, const char* caption, bool visibleOnly,
                      DWORD timeoutMs = kLongWaitMs);
// All descendants of `root` of window class `cls`, in EnumChildWindows order.
std::vector<HWND> DescendantsOfClass(HWND root, const char* cls);

// The items of a SysTreeView32 in another process, in pre-order, read through a buffer
// placed in that process (the tree messages carry pointers, which Windows does not
// marshal between processes).
struct RemoteTreeItem {
  std::string Text;
  int Level = 0;
  HTREEITEM Item = nullptr;  // for messages that take an item (TVM_SELECTITEM)
};
std::vector<RemoteTreeItem> ReadRemoteTree(HWND tree);
int RemoteTreeCount(HWND tree);  // TVM_GETCOUNT; -1 when the tree does not answer
// The rectangle of an item's row (or of its text) in the tree's client area, through a
// buffer in the tree's process; false when the tree does not tell (a hidden item).
bool RemoteTreeItemRect(HWND tree, HTREEITEM item, bool textOnly, RECT& out);


}  // namespace zltest
