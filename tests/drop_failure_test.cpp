// A failure that one of the program's guards drops never lets a test pass unseen: a
// test that did not announce it fails; one that did sees where it was dropped and what
// was thrown; an announced drop that never comes fails too.
#include <windows.h>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <stdexcept>
#include <string>

#include "foundations/ShellHelpers.h"
#include "platform/controls/Seams.h"
#include "support/Drops.h"

namespace {

// A shell that refuses every launch by throwing, as a failing call deep in a handler.
class ThrowingLauncher final : public zl::Launcher {
 public:
  ThrowingLauncher() : previous_(&zl::GetLauncher()) { zl::SetLauncher(this); }
  ~ThrowingLauncher() override { zl::SetLauncher(previous_); }
  ThrowingLauncher(const ThrowingLauncher&) = delete;
  ThrowingLauncher& operator=(const ThrowingLauncher&) = delete;

  void ShellExecute(HWND, const char*, const std::string&, const std::string&, const std::string&, int) override {
    throw std::runtime_error("the shell refused");
  }
  bool ShellExecuteEx(SHELLEXECUTEINFOA&) override { throw std::runtime_error("the shell refused"); }
  void WinExec(const std::string&, int) override { throw std::runtime_error("the shell refused"); }
  HRESULT SpecialFolderLocation(HWND, int, LPITEMIDLIST&) override { throw std::runtime_error("the shell refused"); }

 private:
  zl::Launcher* previous_;
};

struct Outcome {
  DWORD exitCode = 0;
  std::string output;
};

// This test program run again on the tests `filter` names, in a process of its own.
Outcome RunThisProgram(const std::string& filter) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  Outcome o{~0u, ""};
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return o;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{sizeof si};
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = si.hStdError = writeEnd;
  std::string cmd = std::string("\"") + exe + "\" --gtest_color=no --gtest_also_run_disabled_tests --gtest_filter=" + filter;
  PROCESS_INFORMATION pi{};
  const bool started = CreateProcessA(exe, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(writeEnd);
  if (started) {
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(readEnd, buf, sizeof buf, &n, nullptr) && n) o.output.append(buf, n);
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &o.exitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(readEnd);
  return o;
}

// Run only by UnannouncedDropFailsItsTest, which expects it to fail: a routine called
// directly whose guard drops what the shell threw.
TEST(DropFailure, DISABLED_UnannouncedDrop) {
  ThrowingLauncher shell;
  OpenUrl("www.example.com");
}

TEST(DropFailure, UnannouncedDropFailsItsTest) {
  const Outcome o = RunThisProgram("DropFailure.DISABLED_UnannouncedDrop");
  EXPECT_EQ(o.exitCode, 1u) << o.output;
  EXPECT_NE(o.output.find("failures dropped that the test did not expect:"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("at OpenUrl: the shell refused"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("[  FAILED  ] DropFailure.DISABLED_UnannouncedDrop"), std::string::npos) << o.output;
}

TEST(DropFailure, AnnouncedDropIsSeenWithItsPlaceAndWhatWasThrown) {
  ThrowingLauncher shell;
  zl::test::ExpectDrops refused{"OpenUrl"};
  OpenUrl("www.example.com");  // nothing escapes the routine
  ASSERT_EQ(refused.Seen().size(), 1u);
  EXPECT_EQ(refused.Seen()[0].where, "OpenUrl");
  EXPECT_EQ(refused.Seen()[0].what, "the shell refused");
}

TEST(DropFailure, AnAnnouncedDropThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE({ zl::test::ExpectDrops never{"OpenUrl"}; }, "a drop was expected at OpenUrl");
  EXPECT_NONFATAL_FAILURE({ zl::test::ExpectDrops never; }, "no guard dropped anything");
}

}  // namespace
