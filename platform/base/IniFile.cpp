#include "platform/base/IniFile.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "platform/base/StringList.h"
#include "platform/base/Text936.h"

namespace zl {

namespace {

// The blanks the profile reader drops around lines, names and values; 0x1A is the old
// end-of-file mark. None of them is a trail byte.
bool IsProfileBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view StripBlanks(std::string_view s) {
  while (!s.empty() && IsProfileBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsProfileBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool Enclosed(std::string_view v) { return v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front(); }

// The reader returns a value without the blanks around it and without one pair of
// enclosing quotes (GetPrivateProfileString documents the quotes). A value that would
// lose something that way is written inside double quotes, so it reads back as it was.
// A value the profile reader would change (outer blanks dropped, one pair of quotes
// taken off) is written inside quotes, so it reads back as stored.
bool NeedsQuotes(std::string_view v) {
  return !v.empty() && (IsProfileBlank(v.front()) || IsProfileBlank(v.back()) || Enclosed(v));
}

// One value is one line: a line break or a zero byte would cut it or make another key.
bool BreaksLine(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// "key=value" and CR LF, the value in quotes where the reader would change it. In one
// piece: the history is 50000 of these lines.
void AppendEntryLine(std::string& out, std::string_view key, std::string_view value) {
  const bool quoted = NeedsQuotes(value);
  const size_t at = out.size();
  out.resize(at + key.size() + value.size() + (quoted ? 5 : 3));
  char* p = out.data() + at;
  p = std::copy(key.begin(), key.end(), p);
  *p++ = '=';
  if (quoted) *p++ = '"';
  p = std::copy(value.begin(), value.end(), p);
  if (quoted) *p++ = '"';
  *p++ = '\r';
  *p = '\n';
}

std::string DecodeValue(std::string_view raw) {
  raw = StripBlanks(raw);
  if (Enclosed(raw)) raw = raw.substr(1, raw.size() - 2);
  return std::string(raw);
}

// Text with a byte-order mark is Unicode, which the profile reader accepts too; we keep
// code page 936 text in memory and on disk.
std::string ToCodePage936(const std::string& data) {
  std::wstring wide;
  if (data.size() >= 3 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    const int src = static_cast<int>(data.size() - 3);
    const int n = MultiByteToWideChar(CP_UTF8, 0, data.data() + 3, src, nullptr, 0);
    if (n <= 0) return data.substr(3);
    wide.resize(static_cast<size_t>(n));
    MultiByteToWideChar(CP_UTF8, 0, data.data() + 3, src, wide.data(), n);
  } else if (data.size() >= 2 && data.compare(0, 2, "\xFF\xFE") == 0) {
    wide.resize((data.size() - 2) / 2);
    for (size_t i = 0; i < wide.size(); ++i)
      wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(data[2 + 2 * i]) |
                                     (static_cast<unsigned char>(data[3 + 2 * i]) << 8));
  } else {
    return data;
  }
  if (wide.empty()) return std::string();
  const int n = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

struct IniFile::Data {
  struct Entry {
    std::string key;
    std::string value;
    bool hasValue;  // a line without "=" is kept, but reads as missing
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> index;  // UpperCase(key) -> entry
    // The section as its lines (ReplaceSection, HoldAsLines), taken apart into entries
    // when a key of it is next asked for; while there are any, there are no entries.
    std::string lines;

    void TakeApartLines();
    const Entry* Find(std::string_view key) const {
      auto it = index.find(UpperCase(key));
      return it == index.end() ? nullptr : &entries[it->second];
    }
    // Later duplicates of a key are invisible to the reader; they are dropped.
    void Add(std::string key, std::string value, bool hasValue) {
      if (!index.emplace(UpperCase(key), entries.size()).second) return;
      entries.push_back(Entry{std::move(key), std::move(value), hasValue});
    }
    void Reindex() {
      index.clear();
      for (size_t i = 0; i < entries.size(); ++i) index.emplace(UpperCase(entries[i].key), i);
    }
  };

  // Mutable so that a section given as lines can be taken apart when it is read.
  mutable std::vector<Section> sections;
  std::unordered_map<std::string, size_t> index;  // UpperCase(name) -> section

  Section* Find(std::string_view name) const {
    auto it = index.find(UpperCase(name));
    if (it == index.end()) return nullptr;
    Section& s = sections[it->second];
    if (!s.lines.empty()) s.TakeApartLines();
    return &s;
  }
  // The section of that name, or nullptr when one exists already (a later duplicate).
  Section* AddNew(std::string name) {
    if (!index.emplace(UpperCase(name), sections.size()).second) return nullptr;
    sections.push_back(Section{std::move(name), {}, {}});
    return &sections.back();
  }
  Section& Obtain(std::string_view name) {
    if (Section* s = Find(name)) return *s;
    return *AddNew(std::string(name));
  }
  void Reindex() {
    index.clear();
    for (size_t i = 0; i < sections.size(); ++i) index.emplace(UpperCase(sections[i].name), i);
  }

  void Parse(std::string_view text);
  std::string Serialize() const;
};

namespace {

// One line of a section as the reader takes it; it is not blank and no section header.
void AddLine(IniFile::Data::Section& s, std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos)
    s.Add(std::string(line), std::string(), false);
  else
    s.Add(std::string(StripBlanks(line.substr(0, eq))), DecodeValue(line.substr(eq + 1)), true);
}

// Calls fn with each line of text that is not blank, without the blanks around it.
template <typename Fn>
void ForEachLine(std::string_view text, Fn fn) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line = StripBlanks(text.substr(start, end - start));
    start = end + 1;
    if (!line.empty()) fn(line);
  }
}

// A section's entries in the file's form.
void AppendEntryLines(std::string& out, const IniFile::Data::Section& s) {
  for (const IniFile::Data::Entry& e : s.entries) {
    if (e.hasValue) {
      AppendEntryLine(out, e.key, e.value);
    } else {
      out += e.key;
      out += "\r\n";
    }
  }
}

}  // namespace

void IniFile::Data::Section::TakeApartLines() {
  std::string text;
  text.swap(lines);
  ForEachLine(text, [this](std::string_view line) { AddLine(*this, line); });
}

// Read as the profile reader reads: lines end at CR or LF; "[name]" up to the last "]"
// starts a section; a "[" line without "]" is an ordinary line; lines before the first
// section belong to the section without a name; a later section or key of a name that
// was seen already is ignored.
void IniFile::Data::Parse(std::string_view text) {
  Section* current = AddNew(std::string());
  bool ignoring = false;
  ForEachLine(text, [&](std::string_view line) {
    if (line.front() == '[') {
      const size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        std::string name(StripBlanks(line.substr(1, close - 1)));
        // AddNew's pointer stays valid until the next AddNew, and we keep only the last.
        current = AddNew(name);
        ignoring = current == nullptr;
        return;
      }
    }
    if (!ignoring) AddLine(*current, line);
  });
}

std::string IniFile::Data::Serialize() const {
  // One pass to size the text, one to write it: the history alone is tens of
  // thousands of lines, and growing the string line by line costs more than the disk.
  size_t size = 0;
  for (const Section& s : sections) {
    size += s.name.size() + 4 + s.lines.size();
    for (const Entry& e : s.entries) size += e.key.size() + e.value.size() + 5;
  }
  std::string out;
  out.reserve(size);
  auto put = [&out](const Section& s) {
    if (!s.name.empty()) {
      out += '[';
      out += s.name;
      out += "]\r\n";
    }
    out += s.lines;
    AppendEntryLines(out, s);
  };
  // Lines before the first header belong to the section without a name, so it goes first.
  if (const Section* unnamed = Find("")) put(*unnamed);
  for (const Section& s : sections)
    if (!s.name.empty()) put(s);
  return out;
}

IniFile::IniFile(std::string path) : path_(std::move(path)), data_(std::make_unique<Data>()) {
  std::string text;
  const FileRead read = ReadFileIfAny(path_, text);
  unreadable_ = read == FileRead::Unreadable;
  if (read == FileRead::Read) data_->Parse(ToCodePage936(text));
}

IniFile::~IniFile() = default;

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  if (const Data::Section* s = data_->Find(section))
    if (const Data::Entry* e = s->Find(key); e && e->hasValue) return e->value;
  return std::string(def);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  if (const Data::Section* s = data_->Find(section))
    if (const Data::Entry* e = s->Find(key); e && e->hasValue) {
      int v = def;
      if (TryStrToIntOrHex(e->value, v)) return v;
    }
  return def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string v(value);
  for (char& c : v)
    if (BreaksLine(c)) c = ' ';
  Data::Section& s = data_->Obtain(section);
  // One case-folded copy of the key and one hash look-up: a save writes tens of
  // thousands of keys.
  auto [it, added] = s.index.try_emplace(UpperCase(key), s.entries.size());
  if (added) {
    s.entries.push_back(Data::Entry{std::string(key), std::move(v), true});
  } else {
    s.entries[it->second].value = std::move(v);
    s.entries[it->second].hasValue = true;
  }
}

void IniFile::SectionLines::Add(std::string_view key, std::string_view value) {
  if (std::none_of(value.begin(), value.end(), BreaksLine)) return AppendEntryLine(text_, key, value);
  std::string v(value);
  for (char& c : v)
    if (BreaksLine(c)) c = ' ';
  AppendEntryLine(text_, key, v);
}

void IniFile::SectionLines::Add(std::string_view key, int value) {
  char digits[16];
  const auto r = std::to_chars(digits, digits + sizeof digits, value);
  AppendEntryLine(text_, key, std::string_view(digits, static_cast<size_t>(r.ptr - digits)));
}

void IniFile::HoldAsLines(std::string_view section) const {
  Data::Section* s = data_->Find(section);
  if (!s || s->entries.empty()) return;
  std::string text;
  size_t size = 0;
  for (const Data::Entry& e : s->entries) size += e.key.size() + e.value.size() + 5;
  text.reserve(size);
  AppendEntryLines(text, *s);
  s->entries = {};
  s->index = {};
  s->lines = std::move(text);
}

void IniFile::ReplaceSection(std::string_view section, SectionLines lines) {
  EraseSection(section);
  Data::Section& s = data_->Obtain(section);
  s.lines = std::move(lines.text_);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const { return !ReadSection(section).empty(); }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Data::Section* s = data_->Find(section);
  const Data::Entry* e = s ? s->Find(key) : nullptr;
  return e && e->hasValue;
}

// As the reader lists a section: lines without "=" and comments (";") are no keys.
std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Data::Section* s = data_->Find(section))
    for (const Data::Entry& e : s->entries)
      if (e.hasValue && (e.key.empty() || e.key.front() != ';')) keys.push_back(e.key);
  return keys;
}

void IniFile::EraseSection(std::string_view section) {
  const auto it = data_->index.find(UpperCase(section));
  if (it == data_->index.end()) return;
  data_->sections.erase(data_->sections.begin() + static_cast<std::ptrdiff_t>(it->second));
  data_->Reindex();
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  Data::Section* s = data_->Find(section);
  if (!s) return;
  const auto it = s->index.find(UpperCase(key));
  if (it == s->index.end()) return;
  s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(it->second));
  s->Reindex();
}

bool IniFile::UpdateFile() { return SaveFileSafely(path_, data_->Serialize()); }

}  // namespace zl

