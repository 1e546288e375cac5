// The settings file, held in memory: read whole once when constructed, written back whole
// by UpdateFile(). On disk it is the Windows profile format that GetPrivateProfileStringA
// reads ("[section]" lines, "key=value" lines, CR LF), and a file is read the way that
// reader reads it: names without ASCII case, blanks around names and values dropped, one
// pair of enclosing quotes removed, the first of duplicate sections and keys winning.
// Unlike the profile functions, values come back whole, whatever their length.
// Names and values are code page 936 text. A file that starts with a UTF-16 mark (either
// byte order) is read as UTF-16 and written back so, keeping what code page 936 has no
// character for wherever the program does not write it anew; any other file is written
// in code page 936 (one with the UTF-8 mark is read as UTF-8).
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
  void DeleteKey(std::string_view section, std::string_view key);

  // The lines of a section made at once, for one too long to write key by key (the
  // history): the text that WriteString of each key, in this order, leaves in the file.
  class SectionLines {
   public:
    void Reserve(size_t bytes) { text_.reserve(bytes); }
    void Add(std::string_view key, std::string_view value);
    void Add(std::string_view key, int value);

   private:
    friend class IniFile;
    std::string text_;
  };
  // The section holds these lines and nothing else, and goes last in the file, as an
  // erased section written again would.
  void ReplaceSection(std::string_view section, SectionLines lines);
  // Keeps the section as its lines, taken apart again only when a key of it is next
  // read or written: for a long section read once whole and later replaced whole (the
  // history), whose keys would otherwise stay taken apart, to be freed at the save.
  // It reads and writes the same.
  void HoldAsLines(std::string_view section) const;

  bool UpdateFile();  // everything, once, through SaveFileSafely; false on failure

  struct Data;

 private:
  std::string path_;
  bool unreadable_ = false;
  std::unique_ptr<Data> data_;
};

}  // namespace zl
