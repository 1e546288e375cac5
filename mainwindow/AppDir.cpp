/*
 * Holds the folder in one string for the whole run, worked out at first use and replaced in place,
 * so references handed out earlier show the new folder.
 */
#include "mainwindow/AppDir.h"

#include <windows.h>

#include "platform/base/Text936.h"

namespace {

std::string ExecutableFolder() {
  char buf[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  // A failed call gives 0, hence an empty path and an empty folder.
  std::string path(buf, n < MAX_PATH ? n : MAX_PATH);
  size_t sep = zl::FindLastChar(path, '\\');
  return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string& Dir() {
  static std::string dir = ExecutableFolder();
  return dir;
}

}  // namespace

const std::string& AppDir() { return Dir(); }

void SetAppDir(std::string dir) {
  if (dir.empty()) {
    Dir() = ExecutableFolder();
    return;
  }
  size_t last = zl::FindLastChar(dir, '\\');
  bool endsWithSep = (last != std::string::npos && last + 1 == dir.size()) || dir.back() == '/';
  if (!endsWithSep) dir += '\\';
  Dir() = std::move(dir);
}
