#include "support/TempDir.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zltest {

namespace {

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string n = fd.cFileName;
    if (n != "." && n != "..") names.push_back(n);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveTree(const std::string& dir) {
  // Names returns a finished list with its search handle closed, so deleting entries doesn't
  // disturb the search.
  for (const std::string& n : Names(dir)) {
    const std::string p = dir + n;
    const DWORD a = GetFileAttributesA(p.c_str());
    // Clears the read-only attribute, which would make DeleteFileA fail. The real attributes were
    // read just before, as the directory test needs them.
    SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
      RemoveTree(p + "\\");
    else
      DeleteFileA(p.c_str());
  }
  RemoveDirectoryA(dir.c_str());
}

}  // namespace

TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  char base[MAX_PATH];
  if (GetTempPathA(MAX_PATH, base) == 0) throw std::runtime_error("no temporary folder");
  std::ostringstream name;
  // The process id separates test programs running at once, the counter the folders within one:
  // zltest-1234-0, then zltest-1234-1.
  name << base << "zltest-" << GetCurrentProcessId() << '-' << counter++ << '\\';
  path_ = name.str();
  // This also fails when the folder exists, so a leftover is never reused.
  if (!CreateDirectoryA(path_.c_str(), nullptr)) throw std::runtime_error("cannot create " + path_);
}

TempDir::~TempDir() { RemoveTree(path_); }

std::string TempDir::Listing() const {
  std::string r;
  for (const std::string& n : Names(path_)) r += n + ";";
  return r;
}

void WriteFileBytes(const std::string& path, const std::string& data) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(data.data(), static_cast<std::streamsize>(data.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Utf16Bytes(const std::wstring& text, bool bigEndian, bool mark) {
  std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (wchar_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

}  // namespace zltest
