// The shell's open folder and browser windows (its ShellWindows collection), behind a
// small interface: under Wine the collection is not registered (CoCreateInstance fails
// with REGDB_E_CLASSNOTREG), so tests hand the collectors shell windows of their own.
#pragma once
#include <string>
#include <vector>

struct ShellWindowInfo {
  std::string Location;      // LocationURL as the window reports it, in code page 936
  bool HasDocument = false;  // the window's Document is assigned
  bool HasTitle = false;     // the document answered its "title" property
  std::string Title;         // that title, as reported
};

class ShellWindowSource {
 public:
  virtual ~ShellWindowSource() = default;
  // The windows of the collection that offer a web-browser interface, in the
  // collection's order. False (and Windows untouched) when the collection cannot be
  // reached at all.
  virtual bool OpenShellWindows(std::vector<ShellWindowInfo>& Windows) = 0;
};

ShellWindowSource& GetShellWindowSource();
void SetShellWindowSource(ShellWindowSource* Source);  // nullptr restores the real one
