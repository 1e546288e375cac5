#include "platform/base/StringList.h"

#include <windows.h>

#include <stdexcept>

#include "platform/base/Text936.h"

namespace zl {

void StringList::Add(std::string s) { lines_.push_back(std::move(s)); }

void StringList::Insert(int index, std::string s) {
  if (index < 0 || index > Count()) throw std::out_of_range("StringList::Insert");
  lines_.insert(lines_.begin() + index, std::move(s));
}

void StringList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("StringList::Delete");
  lines_.erase(lines_.begin() + index);
}

int StringList::IndexOf(std::string_view s) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i] == s) return static_cast<int>(i);
  return -1;
}

std::string StringList::Text() const {
  size_t size = 0;
  for (const auto& l : lines_) size += l.size() + 2;
  std::string r;
  r.reserve(size);
  for (const auto& l : lines_) {
    r += l;
    r += "\r\n";
  }
  return r;
}

// CR and LF are never trail bytes, so splitting bytes here cannot split a character.
void StringList::SetText(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  lines_ = std::move(lines);
}

bool StringList::LoadFromFile(const std::string& path) {
  std::string data;
  if (!ReadWholeFile(path, data)) return false;
  SetText(data);
  return true;
}

FileRead StringList::LoadFromFileIfAny(const std::string& path) {
  std::string data;
  const FileRead r = ReadFileIfAny(path, data);
  if (r == FileRead::Read) SetText(data);
  return r;
}

FileRead StringList::LoadOwnTextIfAny(const std::string& path) {
  std::string data;
  FileRead r = ReadFileIfAny(path, data);
  if (r == FileRead::Read && IsForeignText(data)) r = FileRead::Unreadable;
  if (r == FileRead::Read) SetText(data);
  return r;
}

bool IsForeignText(std::string_view data) {
  if (data.starts_with("\xFF\xFE") || data.starts_with("\xFE\xFF")) return true;
  return data.find('\0') != std::string_view::npos;
}

bool StringList::SaveToFile(const std::string& path) const { return SaveFileSafely(path, Text()); }

namespace {

// Closes the handle it holds when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : h_(h) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }
  bool Close() {
    if (!Valid()) return true;
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

constexpr DWORD kChunk = 1 << 20;

bool WriteAll(HANDLE h, std::string_view data) {
  while (!data.empty()) {
    const DWORD n = data.size() < kChunk ? static_cast<DWORD>(data.size()) : kChunk;
    DWORD written = 0;
    if (!WriteFile(h, data.data(), n, &written, nullptr) || written == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out) { return ReadFileIfAny(path, out) == FileRead::Read; }

FileRead ReadFileIfAny(const std::string& path, std::string& out) {
  FileHandle f(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!f.Valid()) {
    // Only "not there" is an empty start; a sharing violation or a denied access means
    // a file that holds something we could not see.
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::Missing : FileRead::Unreadable;
  }
  std::string data;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(f.Get(), &size) && size.QuadPart > 0) data.reserve(static_cast<size_t>(size.QuadPart));
  std::string chunk(kChunk, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(f.Get(), chunk.data(), kChunk, &got, nullptr)) return FileRead::Unreadable;
    if (got == 0) break;
    data.append(chunk.data(), got);
  }
  out = std::move(data);
  return FileRead::Read;
}

bool SaveFileSafely(const std::string& path, std::string_view data) {
  if (path.empty()) return false;
  // Windows refuses to replace a read-only file; Wine's MoveFileExA replaces it. Refuse
  // it here so a file the user made read-only stays as it is on both.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    return false;
  // Beside the target, so that the final move stays on one volume and is a rename. A
  // fixed name: a save that was killed leaves at most this one file, which the next
  // save overwrites (CREATE_ALWAYS) instead of adding another.
  const std::string temp = path + TempSuffix;
  const DWORD left = GetFileAttributesA(temp.c_str());
  if (left != INVALID_FILE_ATTRIBUTES && (left & FILE_ATTRIBUTE_READONLY) && !(left & FILE_ATTRIBUTE_DIRECTORY))
    SetFileAttributesA(temp.c_str(), left & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  bool created = false;
  bool ok;
  {
    FileHandle f(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    created = f.Valid();
    ok = created && WriteAll(f.Get(), data) && FlushFileBuffers(f.Get()) && f.Close();
  }
  ok = ok && MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // A temporary file that someone else holds open is theirs, not ours to remove.
  if (!ok && created) DeleteFileA(temp.c_str());
  return ok;
}

bool FileExists(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace zl
