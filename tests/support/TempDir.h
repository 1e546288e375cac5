// A fresh folder under the temporary folder for one test, removed with all it holds.
#pragma once

#include <string>

namespace zltest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }  // ends with "\"
  std::string File(const std::string& name) const { return path_ + name; }
  // The names in the folder, sorted; for checking that nothing was left behind.
  std::string Listing() const;

 private:
  std::string path_;
};

void WriteFileBytes(const std::string& path, const std::string& data);
std::string ReadFileBytes(const std::string& path);  // "" when it cannot be read
// The UTF-16 bytes of `text` in either byte order, after the byte-order mark when `mark`.
std::string Utf16Bytes(const std::wstring& text, bool bigEndian = false, bool mark = true);

}  // namespace zltest
