// Stands in for the shell's window collection, which Wine does not provide: the
// collectors see exactly the windows a test lists. Installs itself for its lifetime.
#pragma once
#include <vector>

#include "documents/ShellWindowSource.h"

namespace zl::test {

class FakeShellWindows final : public ShellWindowSource {
 public:
  FakeShellWindows();
  ~FakeShellWindows() override;
  FakeShellWindows(const FakeShellWindows&) = delete;
  FakeShellWindows& operator=(const FakeShellWindows&) = delete;

  bool OpenShellWindows(std::vector<ShellWindowInfo>& out) override;

  // Shorthands for the usual entries.
  void AddFolder(const std::string& location);                       // document, no title read
  void AddPage(const std::string& location, const std::string& title);
  void AddPageWithoutTitle(const std::string& location);             // its document has no "title"

  std::vector<ShellWindowInfo> windows;
  bool reachable = true;  // false: the collection can't be created
  int scans = 0;

 private:
  ShellWindowSource* previous_;
};

}  // namespace zl::test
