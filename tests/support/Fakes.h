// Test doubles for the launch and dialog seams. Each installs itself for its lifetime and
// puts back whatever was installed before.
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Seams.h"

namespace zl::test {

// Records every launch; nothing is started.
class RecordingLauncher final : public Launcher {
 public:
  RecordingLauncher();
  ~RecordingLauncher() override;
  RecordingLauncher(const RecordingLauncher&) = delete;
  RecordingLauncher& operator=(const RecordingLauncher&) = delete;

  void ShellExecute(HWND owner, const char* verb, const std::string& file,
                    const std::string& params, const std::string& dir, int show) override;
  bool ShellExecuteEx(SHELLEXECUTEINFOA& info) override;
  void WinExec(const std::string& cmdLine, int show) override;
  // The real item-ID list, remembered with the number asked for, so that a launch of it
  // records that number (aliased folders, as Wine has, stay apart).
  HRESULT SpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST& pidl) override;

  std::vector<ShellCall> calls;

 private:
  Launcher* previous_;
  std::vector<std::pair<const void*, int>> handedOut_;  // item-ID list, CSIDL
};

// Answers message boxes from a queue and records what was shown. A box with no answer
// left fails the test and is answered IDCANCEL.
class ScriptedDialogs final : public Dialogs {
 public:
  struct Shown {
    std::string kind;  // "MessageBox" or "ShowMessage"
    HWND owner = nullptr;
    std::string text, caption;
    unsigned flags = 0;
  };

  explicit ScriptedDialogs(std::deque<int> answers = {});
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                 unsigned flags) override;
  void ShowMessage(const std::string& text) override;

  std::deque<int> answers;
  std::vector<Shown> shown;

 private:
  Dialogs* previous_;
};

// Records every script run in a browser's page; nothing runs.
class RecordingScriptRunner final : public ScriptRunner {
 public:
  struct Script {
    WebBrowser* browser = nullptr;
    std::string code, language;
  };

  RecordingScriptRunner();
  ~RecordingScriptRunner() override;
  RecordingScriptRunner(const RecordingScriptRunner&) = delete;
  RecordingScriptRunner& operator=(const RecordingScriptRunner&) = delete;

  bool Run(WebBrowser& browser, const std::string& code, const std::string& language) override;

  std::vector<Script> scripts;

 private:
  ScriptRunner* previous_;
};

}  // namespace zl::test
