// The settings file, held in memory: read whole once when constructed, written back whole
// by UpdateFile(). On disk it is the Windows profile format that GetPrivateProfileStringA
// reads ("[section]" lines, "key=value" lines, CR LF), and a file is read the way that
// reader reads it: names without ASCII case, blanks around names and values dropped, one
// pair of enclosing quotes removed, the first of duplicate sections and keys winning.
// Unlike the profile functions, values come back whole, whatever their length.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

class IniFile {
 public:
  explicit IniFile(std::string path);  // reads the file if it exists; missing = empty
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return path_; }
  // Whether a file was there that could not be read: the object then starts empty, and
  // writing it back would put that emptiness over what the file holds.
  bool Unreadable() const { return unreadable_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal, or hexadecimal after "0x"/"0X"; anything else reads as `def`.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;  // integer != 0

  // A value is one line on disk: CR and LF in it are written as blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1"/"0"

  bool SectionExists(std::string_view section) const;  // it holds at least one key
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> ReadSection(std::string_view section) const;  // key names, file order
  void EraseSection(std::string_view section);
  // Room for this many more keys in the section (a hint for large writes).
  void ReserveSection(std::string_view section, size_t keys);
  void DeleteKey(std::string_view section, std::string_view key);

  bool UpdateFile();  // everything, once, through SaveFileSafely; false on failure

  struct Data;

 private:
  std::string path_;
  bool unreadable_ = false;
  std::unique_ptr<Data> data_;
};

}  // namespace zl
