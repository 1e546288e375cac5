/*
 * Replaces the program's launcher, dialogs and script runner with objects that write down what
 * they were asked to do. Their constructors remember the installed object and put themselves in
 * its place, and their destructors put it back, so nested ones must end in reverse order. Tests
 * read the records afterwards; ScriptedDialogs also needs its answers queued before a box is
 * shown.
 */
#include "support/Fakes.h"

#include <shlobj.h>
#include <gtest/gtest.h>

namespace zl::test {
namespace {

// Building a std::string from a null pointer is undefined, and the Win32 string arguments may be
// null.
std::string OrEmpty(const char* s) { return s ? s : ""; }

}  // namespace

RecordingLauncher::RecordingLauncher() : previous_(&GetLauncher()) { SetLauncher(this); }
RecordingLauncher::~RecordingLauncher() { SetLauncher(previous_); }

void RecordingLauncher::ShellExecute(HWND owner, const char* verb, const std::string& file,
                                     const std::string& params, const std::string& dir, int show) {
  ShellCall c;
  c.api = "ShellExecuteA";
  c.owner = owner;
  c.verb = OrEmpty(verb);
  c.file = file;
  c.params = params;
  c.dir = dir;
  c.show = show;
  calls.push_back(std::move(c));
}

bool RecordingLauncher::ShellExecuteEx(SHELLEXECUTEINFOA& info) {
  ShellCall c;
  c.api = "ShellExecuteExA";
  c.owner = info.hwnd;
  c.verb = OrEmpty(info.lpVerb);
  c.file = OrEmpty(info.lpFile);
  c.params = OrEmpty(info.lpParameters);
  c.dir = OrEmpty(info.lpDirectory);
  c.show = info.nShow;
  c.mask = info.fMask;
  // lpIDList has meaning only with this flag. The list is recognised by its address, so one not
  // handed out by SpecialFolderLocation leaves csidl at its default.
  if (info.fMask & SEE_MASK_IDLIST)
    for (const auto& [pidl, csidl] : handedOut_)
      if (pidl == info.lpIDList) c.csidl = csidl;
  calls.push_back(std::move(c));
  return true;
}

HRESULT RecordingLauncher::SpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST& pidl) {
  const HRESULT hr = SHGetSpecialFolderLocation(owner, csidl, &pidl);
  if (SUCCEEDED(hr) && pidl) {
    // A freed list's address can come back for another folder: the latest one counts.
    std::erase_if(handedOut_, [&](const auto& e) { return e.first == pidl; });
    handedOut_.emplace_back(pidl, csidl);
  }
  return hr;
}

void RecordingLauncher::WinExec(const std::string& cmdLine, int show) {
  ShellCall c;
  c.api = "WinExec";
  c.file = cmdLine;
  c.show = show;
  calls.push_back(std::move(c));
}

ScriptedDialogs::ScriptedDialogs(std::deque<int> a) : answers(std::move(a)), previous_(&GetDialogs()) {
  SetDialogs(this);
}
ScriptedDialogs::~ScriptedDialogs() { SetDialogs(previous_); }

int ScriptedDialogs::MessageBox(HWND owner, const std::string& text, const std::string& caption,
                                unsigned flags) {
  // Recorded before the queue is checked, so a box without an answer still appears in shown.
  shown.push_back({"MessageBox", owner, text, caption, flags});
  if (answers.empty()) {
    // A non-fatal failure: the program under test gets an answer and runs on.
    ADD_FAILURE() << "unexpected message box: " << text;
    return IDCANCEL;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedDialogs::ShowMessage(const std::string& text) {
  // Takes nothing from answers, as this kind of message returns no choice.
  shown.push_back({"ShowMessage", MainWindowHandle(), text, ApplicationTitle(), MB_OK});
}

RecordingScriptRunner::RecordingScriptRunner() : previous_(&GetScriptRunner()) { SetScriptRunner(this); }
RecordingScriptRunner::~RecordingScriptRunner() { SetScriptRunner(previous_); }

bool RecordingScriptRunner::Run(WebBrowser& browser, const std::string& code, const std::string& language) {
  scripts.push_back({&browser, code, language});
  return true;
}

}  // namespace zl::test
