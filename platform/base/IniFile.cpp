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

// Text with the UTF-8 mark, which the profile reader accepts too, is taken into code page
// 936 and written back so.
std::string ToCodePage936(const std::string& data) {
  if (data.size() < 3 || data.compare(0, 3, "\xEF\xBB\xBF") != 0) return data;
  const int src = static_cast<int>(data.size() - 3);
  const int n = MultiByteToWideChar(CP_UTF8, 0, data.data() + 3, src, nullptr, 0);
  if (n <= 0) return data.substr(3);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, data.data() + 3, src, wide.data(), n);
  return Narrow936(wide);
}

// A UTF-16 file is held as UTF-8 and written back as UTF-16, so that what code page 936
// has no character for (Korean, an emoji) comes back as it was read. A lone surrogate,
// which only a damaged file holds, is kept as UTF-8 would hold it were it a character.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u < 0xE000; }

std::string WideToUtf8(std::wstring_view w) {
  std::string out;
  out.reserve(w.size() + w.size() / 2);
  for (size_t i = 0; i < w.size(); ++i) {
    char32_t c = static_cast<char16_t>(w[i]);
    if (IsHighSurrogate(c) && i + 1 < w.size() && IsLowSurrogate(static_cast<char16_t>(w[i + 1])))
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(w[++i]) - 0xDC00);
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view s) {
  std::wstring w;
  w.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char t = i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
      if ((t & 0xC0) != 0x80) {
        n = 0;
        break;
      }
      c = (c << 6) | (t & 0x3F);
    }
    if (n == 0 || c > 0x10FFFF) {  // not made by us; taken as the replacement character
      w += static_cast<wchar_t>(0xFFFD);
      ++i;
      continue;
    }
    i += n;
    if (c >= 0x10000) {
      w += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      w += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      w += static_cast<wchar_t>(c);
    }
  }
  return w;
}

// A last odd byte is no character; the profile reader drops it too.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::wstring w(bytes.size() / 2, L'\0');
  for (size_t i = 0; i < w.size(); ++i) {
    const unsigned a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
    w[i] = static_cast<wchar_t>(bigEndian ? a << 8 | b : b << 8 | a);
  }
  return WideToUtf8(w);
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
  const std::wstring w = Utf8ToWide(text);
  std::string out(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
  out.reserve(2 + 2 * w.size());
  for (wchar_t c : w) {
    const char hi = static_cast<char>(static_cast<char16_t>(c) >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendAnsiAsUtf8(std::string& out, std::string_view s) {
  if (s.empty()) return;
  if (IsAscii(s)) {
    out += s;
    return;
  }
  out += WideToUtf8(Widen936(s));
}

// A lone lead byte is converted on its own: the converter would take the byte after it
// (a line break, a closing quote) for its trail byte, and so join the next key to the
// value.
std::string AnsiToUtf8(std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  size_t start = 0;
  for (size_t i = 0; i < s.size(); i += CharLen(s, i)) {
    if (!IsLeadByte(static_cast<unsigned char>(s[i])) || CharLen(s, i) == 2) continue;
    AppendAnsiAsUtf8(out, s.substr(start, i - start));
    AppendAnsiAsUtf8(out, s.substr(i, 1));
    start = i + 1;
  }
  AppendAnsiAsUtf8(out, s.substr(start));
  return out;
}

// What code page 936 has no character for reads as "?", as the profile reader gives it.
std::string Utf8ToAnsi(std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  return Narrow936(Utf8ToWide(s));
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
  // A UTF-16 file: its text is held as UTF-8, and names and values cross the interface
  // in code page 936.
  bool unicode = false;
  bool bigEndian = false;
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

namespace {

// A name or value given in code page 936, as the file's text holds it.
class Held {
 public:
  Held(const IniFile::Data& d, std::string_view s) : view_(s) {
    if (d.unicode && !IsAscii(s)) {
      own_ = AnsiToUtf8(s);
      view_ = own_;
    }
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  operator std::string_view() const { return view_; }

 private:
  std::string own_;
  std::string_view view_;
};

// A name or value of the file's text, in code page 936.
std::string Given(const IniFile::Data& d, std::string s) { return d.unicode && !IsAscii(s) ? Utf8ToAnsi(s) : s; }

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)), data_(std::make_unique<Data>()) {
  std::string text;
  const FileRead read = ReadFileIfAny(path_, text);
  unreadable_ = read == FileRead::Unreadable;
  if (read != FileRead::Read) return;
  const std::string_view bytes(text);
  data_->unicode = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  data_->bigEndian = bytes.starts_with("\xFE\xFF");
  if (data_->unicode)
    data_->Parse(Utf16ToUtf8(bytes.substr(2), data_->bigEndian));
  else
    data_->Parse(ToCodePage936(text));
}

IniFile::~IniFile() = default;

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  if (const Data::Section* s = data_->Find(Held(*data_, section)))
    if (const Data::Entry* e = s->Find(Held(*data_, key)); e && e->hasValue) return Given(*data_, e->value);
  return std::string(def);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  if (const Data::Section* s = data_->Find(Held(*data_, section)))
    if (const Data::Entry* e = s->Find(Held(*data_, key)); e && e->hasValue) {
      int v = def;
      if (TryStrToIntOrHex(e->value, v)) return v;  // digits are the same in either text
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
  Data::Section& s = data_->Obtain(Held(*data_, section));
  // One case-folded copy of the key and one hash look-up: a save writes tens of
  // thousands of keys.
  const Held heldKey(*data_, key);
  auto [it, added] = s.index.try_emplace(UpperCase(heldKey), s.entries.size());
  Data::Entry* e = added ? nullptr : &s.entries[it->second];
  // A value written back as it was read keeps what code page 936 has no character for.
  if (e && e->hasValue && data_->unicode && Given(*data_, e->value) == v) return;
  if (data_->unicode && !IsAscii(v)) v = AnsiToUtf8(v);
  if (!e) {
    s.entries.push_back(Data::Entry{std::string(std::string_view(heldKey)), std::move(v), true});
  } else {
    e->value = std::move(v);
    e->hasValue = true;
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
  Data::Section* s = data_->Find(Held(*data_, section));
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
  Data::Section& s = data_->Obtain(Held(*data_, section));
  s.lines = data_->unicode && !IsAscii(lines.text_) ? AnsiToUtf8(lines.text_) : std::move(lines.text_);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const { return !ReadSection(section).empty(); }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Data::Section* s = data_->Find(Held(*data_, section));
  const Data::Entry* e = s ? s->Find(Held(*data_, key)) : nullptr;
  return e && e->hasValue;
}

// As the reader lists a section: lines without "=" and comments (";") are no keys.
std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Data::Section* s = data_->Find(Held(*data_, section)))
    for (const Data::Entry& e : s->entries)
      if (e.hasValue && (e.key.empty() || e.key.front() != ';')) keys.push_back(Given(*data_, e.key));
  return keys;
}

void IniFile::EraseSection(std::string_view section) {
  const auto it = data_->index.find(UpperCase(Held(*data_, section)));
  if (it == data_->index.end()) return;
  data_->sections.erase(data_->sections.begin() + static_cast<std::ptrdiff_t>(it->second));
  data_->Reindex();
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  Data::Section* s = data_->Find(Held(*data_, section));
  if (!s) return;
  const auto it = s->index.find(UpperCase(Held(*data_, key)));
  if (it == s->index.end()) return;
  s->entries.erase(s->entries.begin() + static_cast<std::ptrdiff_t>(it->second));
  s->Reindex();
}

// In the form the file was read in: a UTF-16 file stays UTF-16, with its mark.
bool IniFile::UpdateFile() {
  if (data_->unicode) return SaveFileSafely(path_, Utf8ToUtf16(data_->Serialize(), data_->bigEndian));
  return SaveFileSafely(path_, data_->Serialize());
}

}  // namespace zl

