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
#include "support/ProgramDriver.h"  // RunThisTestProgram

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

// Run only by UnannouncedDropFailsItsTest, which expects it to fail: a routine called
// directly whose guard drops what the shell threw.
TEST(DropFailure, DISABLED_UnannouncedDrop) {
  ThrowingLauncher shell;
  OpenUrl("www.example.com");
}

TEST(DropFailure, UnannouncedDropFailsItsTest) {
  const zltest::TestRun o = zltest::RunThisTestProgram("DropFailure.DISABLED_UnannouncedDrop");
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
