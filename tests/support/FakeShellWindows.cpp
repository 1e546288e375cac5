/*
 * Swaps itself in as the shell window source and restores the previous one when destroyed,
 * answering scans from a list the test fills.
 */
#include "support/FakeShellWindows.h"

namespace zl::test {

FakeShellWindows::FakeShellWindows() : previous_(&GetShellWindowSource()) { SetShellWindowSource(this); }
FakeShellWindows::~FakeShellWindows() { SetShellWindowSource(previous_); }

bool FakeShellWindows::OpenShellWindows(std::vector<ShellWindowInfo>& out) {
  // Counted before the reachable check, so failed scans count too; those leave out untouched.
  ++scans;
  if (!reachable) return false;
  out = windows;
  return true;
}

void FakeShellWindows::AddFolder(const std::string& location) { windows.push_back({location, true, false, {}}); }
void FakeShellWindows::AddPage(const std::string& location, const std::string& title) {
  windows.push_back({location, true, true, title});
}
void FakeShellWindows::AddPageWithoutTitle(const std::string& location) {
  windows.push_back({location, true, false, {}});
}

}  // namespace zl::test
