// A list of text lines and the files behind it: code page 936 text, one line per entry,
// every line ended by CR LF on disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zl {

// What reading a stored file came to. Missing: there is no file at the path (nor,
// perhaps, its folder).
// Unreadable: something is there that could not be read (held open without sharing,
// access denied, a folder, a read error); what it holds must not be written over.
enum class FileRead { Read, Missing, Unreadable };

// Bytes that cannot be code page 936 text: a UTF-16 byte-order mark (FF FE or FE FF) at
// the start, neither of which begins a character of ours, or a zero byte anywhere, which
// our text never holds and UTF-16 holds in every ASCII character. Split into lines such
// a file comes apart (the zero after each CR makes a line of its own), and written back
// it is shifted by a byte a line.
bool IsForeignText(std::string_view data);

class StringList {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }
  std::string& operator[](int i) { return lines_.at(static_cast<size_t>(i)); }

  void Add(std::string s);
  void Insert(int index, std::string s);  // index 0..Count()
  void Delete(int index);
  void Clear() { lines_.clear(); }
  int IndexOf(std::string_view s) const;  // exact, case-sensitive; -1 when absent

  std::string Text() const;               // each line followed by CR LF
  // Splits at CR LF, LF or a lone CR; a final line break adds no empty line.
  void SetText(std::string_view text);

  bool LoadFromFile(const std::string& path);      // false, list unchanged, when unreadable
  // As LoadFromFile, telling a file that is not there from one that could not be read.
  FileRead LoadFromFileIfAny(const std::string& path);
  // As LoadFromFileIfAny, for the files that are lines of our own text (the lists): one
  // whose bytes are IsForeignText counts as Unreadable and leaves the list unchanged.
  FileRead LoadOwnTextIfAny(const std::string& path);
  bool SaveToFile(const std::string& path) const;  // through SaveFileSafely

  std::vector<std::string>& Lines() { return lines_; }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

bool ReadWholeFile(const std::string& path, std::string& out);  // out unchanged on failure
FileRead ReadFileIfAny(const std::string& path, std::string& out);  // out unchanged unless Read
// Writes `path` + TempSuffix beside it, flushes it, then replaces `path` with it
// (MoveFileExA with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), so that a save
// cut short at any point leaves the old file or the whole new one. The temporary file
// has one fixed name per file: one left behind by a killed save is overwritten by the
// next, never joined by another. A failure at any step leaves the old file intact,
// removes the temporary file and returns false.
inline constexpr char TempSuffix[] = ".tmp";
bool SaveFileSafely(const std::string& path, std::string_view data);
bool FileExists(const std::string& path);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);

}  // namespace zl
