#include "platform/base/IniFile.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Text936.h"
#include "support/TempDir.h"

using namespace zl;
using zltest::ReadFileBytes;
using zltest::TempDir;
using zltest::WriteFileBytes;

namespace {

// Passed as the default, this tells a key that is absent from one whose value is empty, which both
// readers must keep apart.
const char kMissing[] = "<missing>";

// What the Windows profile reader returns for a key.
std::string WindowsRead(const std::string& path, const std::string& section, const std::string& key) {
  // The function cuts a value that does not fit its buffer without failing, so one megabyte is
  // given; the longest value here has 200000 bytes.
  std::string buf(1 << 20, '\0');
  const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, buf.data(),
                                           static_cast<DWORD>(buf.size()), path.c_str());
  // The count returned leaves out the closing zero, so the string ends exactly where the value
  // does.
  buf.resize(n);
  return buf;
}

// Every test works on its own temporary directory, so no file is carried over. The path includes
// that directory because the profile functions look for a bare file name in the Windows directory.
class IniFileTest : public testing::Test {
 protected:
  // Must be declared before path, whose initializer calls it; members are built in the order of
  // declaration.
  TempDir dir;
  std::string path = dir.File("defualt.ini");
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndUpdateCreatesIt) {
  IniFile ini(path);
  EXPECT_EQ(ini.FileName(), path);
  EXPECT_EQ(ini.ReadString("default", "width", "620"), "620");
  EXPECT_EQ(ini.ReadInteger("default", "CheckDocInterval", 10), 10);
  EXPECT_TRUE(ini.ReadBool("default", "CbRefresh", true));
  // Reading with a default adds nothing: the section is still absent after the three reads above.
  EXPECT_FALSE(ini.SectionExists("default"));
  ini.WriteBool("default", "RunSelectDoc", false);
  ini.WriteInteger("default", "ActivePageIndex", -1);
  ASSERT_TRUE(ini.UpdateFile());
  // A boolean is stored as 0 or 1, and keys stand in the order in which they were written.
  EXPECT_EQ(ReadFileBytes(path), "[default]\r\nRunSelectDoc=0\r\nActivePageIndex=-1\r\n");
  // The listing holds the ini file alone, so saving leaves no helper file beside it.
  EXPECT_EQ(dir.Listing(), "defualt.ini;");
}

// Whatever we store must come back the same from us, from a fresh load and from the
// Windows reader, which drops blanks around values and one pair of enclosing quotes.
TEST_F(IniFileTest, ValuesReadBackTheSameEverywhere) {
  // The expected value differs from the one written only where a value cannot be kept on one line.
  struct Case { std::string key, value, expected; };
  // The last character's second byte is a backslash in code page 936, so a value cut or scanned
  // byte by byte would show at its end.
  const std::string longValue = "http://" + std::string(5000, 'x') + "/嘰";
  const Case cases[] = {
      {"path0", "C:\\嘰\\癮a.doc", "C:\\嘰\\癮a.doc"},
      {"name0", "要退出系统吗?", "要退出系统吗?"},
      {"empty", "", ""},
      {"padded", "  padded\t", "  padded\t"},
      {"quoted", "\"quoted\"", "\"quoted\""},
      {"single", "'single'", "'single'"},
      {"onequote", "\"", "\""},
      {"halfquote", "\"half", "\"half"},
      {"equals", "a=b=c", "a=b=c"},
      {"semicolon", ";x", ";x"},
      {"bracket", "[default]", "[default]"},
      {"long", longValue, longValue},  // beyond the 2047 bytes of a fixed buffer
      {"linebreak", "a\r\nb=c", "a  b=c"},  // one value, one line
  };
  {
    IniFile ini(path);
    for (const Case& c : cases) ini.WriteString("docs", c.key, c.value);
    // Read once before saving: the values in memory must already be in their final form, with the
    // line break replaced, and not change on the next load.
    for (const Case& c : cases) EXPECT_EQ(ini.ReadString("docs", c.key, kMissing), c.expected) << c.key;
    ASSERT_TRUE(ini.UpdateFile());
  }
  IniFile again(path);
  for (const Case& c : cases) {
    EXPECT_EQ(again.ReadString("docs", c.key, kMissing), c.expected) << c.key;
    // Windows strips outer blanks and one pair of quotes, so "  padded" or a quoted value comes
    // back whole only if the file holds it with a further pair around it.
    EXPECT_EQ(WindowsRead(path, "docs", c.key), c.expected) << c.key;
  }
  // Written as it is, "a\r\nb=c" would put "b=c" on a line of its own, and a reader would find a
  // key b.
  EXPECT_EQ(WindowsRead(path, "docs", "b"), kMissing);  // the line break made no key
}

TEST_F(IniFileTest, NamesIgnoreAsciiCase) {
  IniFile ini(path);
  ini.WriteString("Default", "Width", "1");
  // Finds the section and key written above, so it replaces the value and adds no second entry.
  ini.WriteString("DEFAULT", "width", "2");
  EXPECT_EQ(ini.ReadString("default", "WIDTH", kMissing), "2");
  EXPECT_TRUE(ini.ValueExists("dEfAuLt", "wIdTh"));
  EXPECT_EQ(ini.ReadSection("default"), std::vector<std::string>{"Width"});
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadFileBytes(path), "[Default]\r\nWidth=2\r\n");  // first spelling kept
  EXPECT_EQ(WindowsRead(path, "DEFAULT", "WIDTH"), "2");
}

TEST_F(IniFileTest, IntegersAndBooleans) {
  // The expected results depend on the defaults: text that is no number gives 10 and true because
  // those were passed in, not because it was converted.
  struct Case { std::string stored; int asInteger; bool asBool; };  // defaults 10 and true
  // Blanks around a number and a 0x prefix in either case are accepted, and any number but 0 is
  // true. "1.5" is refused whole, not read as 1, and 99999999999, too large for 32 bits, gives the
  // default instead of a wrapped value.
  const Case cases[] = {
      {"15", 15, true},   {"5", 5, true},       {"0", 0, false},    {"-1", -1, true},
      {" 7 ", 7, true},   {"0x1E", 30, true},   {"0X1e", 30, true}, {"0x0", 0, false},
      {"abc", 10, true},  {"", 10, true},       {"1.5", 10, true},  {"99999999999", 10, true},
      {"\"2\"", 2, true},  // the quotes go before the number is read
  };
  std::string text = "[default]\r\n";
  for (size_t i = 0; i < std::size(cases); ++i) text += "k" + IntToStr(i) + "=" + cases[i].stored + "\r\n";
  // Written as raw bytes, not through WriteString, so that blanks and quotes reach the reader
  // exactly as they stand in the table.
  WriteFileBytes(path, text);
  IniFile ini(path);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = "k" + IntToStr(i);
    EXPECT_EQ(ini.ReadInteger("default", key, 10), cases[i].asInteger) << cases[i].stored;
    EXPECT_EQ(ini.ReadBool("default", key, true), cases[i].asBool) << cases[i].stored;
  }
  EXPECT_FALSE(ini.ReadBool("default", "missing", false));
  // A missing section gives the default just as a missing key does; k0 exists, but under another
  // section.
  EXPECT_EQ(ini.ReadInteger("nosection", "k0", -5), -5);
}

TEST_F(IniFileTest, SectionsKeepFileOrderAndEraseWhole) {
  IniFile ini(path);
  // Six rounds of two keys make 12, ordered path0, name0, path1 and so on, so index 2 is path1.
  for (int k = 0; k < 6; ++k) {
    ini.WriteString("docs", FormatText("path%d", k), FormatText("C:\\d%d", k));
    ini.WriteString("docs", FormatText("name%d", k), FormatText("n%d", k));
  }
  ini.WriteString("display", "path0", "p");
  ini.WriteString("default", "width", "620");
  EXPECT_EQ(ini.ReadSection("docs").size(), 12u);
  EXPECT_EQ(ini.ReadSection("docs")[2], "path1");

  // A shorter history written after erasing leaves nothing of the longer one behind.
  ini.EraseSection("DOCS");
  EXPECT_FALSE(ini.SectionExists("docs"));
  EXPECT_EQ(ini.ReadString("docs", "path5", kMissing), kMissing);
  ini.WriteString("docs", "path0", "C:\\new");
  // This was the section's only key, and with it the section is gone. The two calls after it name
  // a missing key and a missing section, and change nothing.
  ini.DeleteKey("display", "path0");
  ini.DeleteKey("display", "none");
  ini.DeleteKey("none", "none");
  EXPECT_FALSE(ini.SectionExists("display"));
  EXPECT_TRUE(ini.SectionExists("default"));
  ASSERT_TRUE(ini.UpdateFile());

  EXPECT_EQ(WindowsRead(path, "docs", "path0"), "C:\\new");
  EXPECT_EQ(WindowsRead(path, "docs", "path5"), kMissing);
  EXPECT_EQ(WindowsRead(path, "display", "path0"), kMissing);
  EXPECT_EQ(WindowsRead(path, "default", "width"), "620");
  const IniFile again(path);
  // The erased section comes back with the one key written since; none of the earlier twelve shows
  // up again.
  EXPECT_EQ(again.ReadSection("docs"), std::vector<std::string>{"path0"});
}

TEST_F(IniFileTest, ManyKeysSurviveARoundTrip) {
  // Enough keys to make a lookup that walks the whole section for every write plainly slow, and to
  // take the file far beyond small buffers.
  const int n = 20000;
  {
    IniFile ini(path);
    for (int k = 0; k < n; ++k) ini.WriteString("docs", FormatText("path%d", k), FormatText("C:\\嘰\\%d", k));
    ASSERT_TRUE(ini.UpdateFile());
  }
  const IniFile ini(path);
  const std::vector<std::string> keys = ini.ReadSection("docs");
  ASSERT_EQ(keys.size(), static_cast<size_t>(n));
  // The keys keep their order through saving and loading, so the index equals the number in the
  // name.
  EXPECT_EQ(keys[12345], "path12345");
  EXPECT_EQ(ini.ReadString("docs", "PATH19999", kMissing), "C:\\嘰\\19999");
  EXPECT_EQ(WindowsRead(path, "docs", "path17000"), "C:\\嘰\\17000");
}

TEST_F(IniFileTest, FailedUpdateKeepsTheOldFile) {
  WriteFileBytes(path, "[default]\r\nwidth=1\r\n");
  IniFile ini(path);
  ini.WriteString("default", "width", "2");
  // The attribute makes the save fail at the point where the old file would be overwritten or
  // replaced.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(ini.UpdateFile());
  // Windows does not delete a read-only file, so the attribute is taken off again before the test
  // ends.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFileBytes(path), "[default]\r\nwidth=1\r\n");
  // The folder "nowhere" does not exist; the save reports failure instead of creating it.
  EXPECT_FALSE(IniFile(dir.File("nowhere\\x.ini")).UpdateFile());
}

// Builds a little-endian file: the mark FF FE, then each unit with its low byte first, so 0x4E2D
// becomes 2D 4E. This relies on wchar_t having 16 bits, as it does on Windows.
std::string Utf16File(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// Damaged or unusual files: we must read every key as the Windows reader does, and a
// file we write back must read the same again.
TEST_F(IniFileTest, DamagedFilesReadAsWindowsReadsThem) {
  using Probe = std::pair<std::string, std::string>;
  struct Case { std::string name, content; std::vector<Probe> probes; };
  const std::vector<Probe> settings = {{"default", "width"}, {"default", "height"}, {"docs", "path0"},
                                       {"docs", "name0"},    {"display", "path0"}};
  const Case cases[] = {
      {"junk",
       "\x01\x02junk\r\n[default]\r\nwidth=700\r\n\x03\x04\xA1\r\nno equals here\r\n  height = 400 \r\n"
       ";comment=1\r\n=noname\r\n[docs]\r\npath0=C:\\嘰\r\nPATH0=C:\\second\r\nname0=first\r\n"
       "[DOCS]\r\npath1=hidden\r\n[broken\r\nkey=value\r\nhuge=" + std::string(200000, 'h') + "\r\n"
       "[ display ]junk\r\npath0=x\rdisplay0=y\nlast=no newline",
       {{"default", "width"}, {"default", "height"}, {"default", "no equals here"}, {"default", ";comment"},
        {"default", ""}, {"docs", "path0"}, {"docs", "name0"}, {"docs", "path1"}, {"docs", "[broken"},
        {"docs", "key"}, {"docs", "huge"}, {"display", "path0"}, {"display", "display0"},
        {"display", "last"}, {"", "junk"}}},
      {"utf8", "\xEF\xBB\xBF[default]\r\nwidth=640\r\n[docs]\r\nname0=\xE4\xB8\xAD\xE6\x96\x87\r\n", settings},
      {"utf16", Utf16File(L"[default]\r\nwidth=641\r\n[docs]\r\nname0=\x4E2D\x6587\r\n"), settings},
      {"utf16be", zltest::Utf16Bytes(L"[default]\r\nwidth=642\r\n[docs]\r\nname0=中文\r\n", true), settings},
      {"blank", "\r\n\r\n  \t\r\n", settings},
      {"header", "[default]", settings},
      {"ctrlz", "[default]\r\nwidth=1\x1A\r\n\x1A", settings},
      {"lonecr", "[default]\rwidth=5\rheight=6", settings},
      {"beforesection", "width=1\r\n[default]\r\nwidth=2", {{"", "width"}, {"default", "width"}}},
      {"emptyname", "[]\r\nwidth=1\r\n[default]\r\nwidth=2", {{"", "width"}, {"default", "width"}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string before = dir.File(c.name + ".ini");
    WriteFileBytes(before, c.content);
    std::vector<std::string> expected;
    for (const Probe& p : c.probes) expected.push_back(WindowsRead(before, p.first, p.second));

    IniFile ini(before);
    for (size_t i = 0; i < c.probes.size(); ++i)
      EXPECT_EQ(ini.ReadString(c.probes[i].first, c.probes[i].second, kMissing), expected[i])
          << c.name << ": [" << c.probes[i].first << "] " << c.probes[i].second;
    // Held as its lines, every section reads and is written the same.
    {
      IniFile held(before);
      for (const Probe& p : c.probes) held.HoldAsLines(p.first);
      for (size_t i = 0; i < c.probes.size(); ++i) {
        held.HoldAsLines(c.probes[i].first);
        EXPECT_EQ(held.ReadString(c.probes[i].first, c.probes[i].second, kMissing), expected[i])
            << c.name << " held: [" << c.probes[i].first << "] " << c.probes[i].second;
      }
      for (const Probe& p : c.probes) held.HoldAsLines(p.first);
      const std::string copy = dir.File(c.name + "-held.ini");
      WriteFileBytes(copy, c.content);
      IniFile plain(copy);
      IniFile heldCopy(copy);
      for (const Probe& p : c.probes) heldCopy.HoldAsLines(p.first);
      ASSERT_TRUE(plain.UpdateFile());
      const std::string plainBytes = ReadFileBytes(copy);
      ASSERT_TRUE(heldCopy.UpdateFile());
      EXPECT_EQ(ReadFileBytes(copy), plainBytes) << c.name;
    }

    // The profile functions cache files; a copy under a new name is read afresh.
    ASSERT_TRUE(ini.UpdateFile()) << c.name;
    const std::string after = dir.File(c.name + "-after" + IntToStr(n++) + ".ini");
    WriteFileBytes(after, ReadFileBytes(before));
    const IniFile reloaded(after);
    for (size_t i = 0; i < c.probes.size(); ++i) {
      EXPECT_EQ(WindowsRead(after, c.probes[i].first, c.probes[i].second), expected[i])
          << c.name << " rewritten: [" << c.probes[i].first << "] " << c.probes[i].second;
      EXPECT_EQ(reloaded.ReadString(c.probes[i].first, c.probes[i].second, kMissing), expected[i])
          << c.name << " reloaded: [" << c.probes[i].first << "] " << c.probes[i].second;
    }
  }
}

// What the Windows reader gives for a key of a Unicode file, as it stands there.
std::wstring WindowsReadW(const std::string& path, const wchar_t* section, const wchar_t* key) {
  std::wstring buf(4096, L'\0');
  const std::wstring file(path.begin(), path.end());  // the test's folder is ASCII
  const DWORD n = GetPrivateProfileStringW(section, key, L"<missing>", buf.data(), static_cast<DWORD>(buf.size()),
                                           file.c_str());
  buf.resize(n);
  return buf;
}

// A UTF-16 file, in either byte order, is written back as UTF-16 in that order, with its
// mark: what code page 936 has no character for (Korean, an emoji, a damaged lone
// surrogate) stays as it was wherever it is not written anew, also when the program
// writes back the "?" it read; what the program writes reads back right everywhere.
TEST_F(IniFileTest, Utf16FileIsWrittenBackAsUtf16) {
  const std::wstring before =
      L"[default]\r\nwidth=641\r\n"
      L"[我的]\r\nname0=한국어 页面 😀\r\nname1=\xD800 lone\r\n"
      L"[docs]\r\npath0=C:\\旧\r\n"
      L"[한국]\r\n키=값\r\n";
  const std::wstring after =
      L"[default]\r\nwidth=700\r\n名称=中文\r\n"
      L"[我的]\r\nname0=한국어 页面 😀\r\nname1=\xD800 lone\r\nname2=新\r\n"
      L"[한국]\r\n키=값\r\n"
      L"[docs]\r\npath0=C:\\新\r\nname0=新闻 页\r\nname1=a?\r\ndate1=\"\"?\"\"\r\ndoctype1=3\r\n";
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const std::string file = dir.File(bigEndian ? "be.ini" : "le.ini");
    WriteFileBytes(file, zltest::Utf16Bytes(before, bigEndian));
    {
      IniFile ini(file);
      const std::string name0 = ini.ReadString("我的", "name0", kMissing);
      EXPECT_EQ(name0, WindowsRead(file, "我的", "name0"));
      EXPECT_NE(name0.find("页面"), std::string::npos) << name0;
      EXPECT_EQ(ini.ReadInteger("default", "width", 0), 641);
      EXPECT_EQ(ini.ReadString("docs", "path0", kMissing), "C:\\旧");
      EXPECT_EQ(ini.ReadSection("我的"), (std::vector<std::string>{"name0", "name1"}));
      // Written back as read, the "?" of what code page 936 lacks changes nothing.
      ini.WriteString("我的", "name0", name0);
      ini.WriteString("我的", "name1", ini.ReadString("我的", "name1", kMissing));
      ini.WriteString("我的", "name2", "新");
      ini.WriteInteger("default", "width", 700);
      ini.WriteString("default", "名称", "中文");
      IniFile::SectionLines lines;
      lines.Add("path0", "C:\\新");
      lines.Add("name0", "新闻 页");
      // Lone lead bytes, before the line break and before the closing quote.
      lines.Add("name1", "a\x81");
      lines.Add("date1", "\"\x81\"");
      lines.Add("doctype1", 3);
      ini.ReplaceSection("docs", std::move(lines));
      ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(ReadFileBytes(file), zltest::Utf16Bytes(after, bigEndian));
    const IniFile reloaded(file);
    EXPECT_EQ(reloaded.ReadString("docs", "name0", kMissing), "新闻 页");
    EXPECT_EQ(reloaded.ReadString("default", "名称", kMissing), "中文");
    EXPECT_EQ(WindowsRead(file, "docs", "name0"), "新闻 页");
    // Named outside the checks, whose text is kept in code page 936.
    const std::wstring name0 = L"한국어 页面 😀", korean = L"한국", key = L"키", value = L"값";
    EXPECT_EQ(WindowsReadW(file, L"我的", L"name0"), name0);
    EXPECT_EQ(WindowsReadW(file, korean.c_str(), key.c_str()), value);

    // Erased and written again, as a deletion from the history does.
    {
      IniFile ini(file);
      ini.EraseSection("docs");
      ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(ReadFileBytes(file), zltest::Utf16Bytes(after.substr(0, after.find(L"[docs]")), bigEndian));
  }
}

// A section given whole (the history) is the file that writing it key by key makes: the
// same bytes, read back the same by us and by the Windows reader; it goes last, as an
// erased section written again does, and can be read and written key by key after.
TEST_F(IniFileTest, SectionGivenWholeIsTheSameAsKeyByKey) {
  // The third field is what both readers must return; it differs from the value where a line break
  // or a zero byte was replaced.
  struct Case { std::string key, value, read; };
  // The zero bytes need an explicit length, since a string built from the literal alone would end
  // at the first one. Each is stored as one blank: 3 bytes "a", zero, "b" read back as "a b", and
  // a blank at the very end survives too.
  const Case cases[] = {
      {"path0", "C:\\嘰\\癮a.doc", "C:\\嘰\\癮a.doc"},
      {"name0", "  padded\t", "  padded\t"},
      {"date0", "\"quoted\"", "\"quoted\""},
      {"single", "'single'", "'single'"},
      {"empty", "", ""},
      {"equals", "a=b=c", "a=b=c"},
      {"bracket", "[default]", "[default]"},
      {"linebreak", "a\r\nb=c", "a  b=c"},
      {"zero", std::string("a\0b", 3), "a b"},
      {"zeroatend", std::string("end\0", 4), "end "},
      {"long", "http://" + std::string(5000, 'x') + "/嘰", "http://" + std::string(5000, 'x') + "/嘰"},
  };
  // The section to be replaced stands first and holds path9, which the new content lacks. That
  // shows both the move to the end and that nothing old is merged in.
  const std::string start =
      "[docs]\r\npath0=old\r\npath9=older\r\n[default]\r\nwidth=620\r\n[display]\r\npath0=p\r\n";
  const std::string byKeys = dir.File("keys.ini"), whole = dir.File("whole.ini");
  WriteFileBytes(byKeys, start);
  WriteFileBytes(whole, start);
  {
    IniFile ini(byKeys);
    // Without erasing first, the section would keep its place at the front and its old path9, and
    // the two files would differ.
    ini.EraseSection("docs");
    for (const Case& c : cases) ini.WriteString("docs", c.key, c.value);
    ini.WriteInteger("docs", "doctype0", -3);
    ini.WriteString("display", "path1", "q");
    ASSERT_TRUE(ini.UpdateFile());
  }
  {
    IniFile ini(whole);
    IniFile::SectionLines lines;
    for (const Case& c : cases) lines.Add(c.key, c.value);
    lines.Add("doctype0", -3);
    // The lines are handed over by move, so the object must not be relied on afterwards; the
    // second replacement below builds a new one.
    ini.ReplaceSection("docs", std::move(lines));
    // A write to another section after the replacement, as in the file made key by key, must still
    // go to the right place.
    ini.WriteString("display", "path1", "q");
    ASSERT_TRUE(ini.UpdateFile());
    // Read after saving from the same object, so a section given whole must be open to lookups
    // without a new load.
    for (const Case& c : cases) EXPECT_EQ(ini.ReadString("docs", c.key, kMissing), c.read) << c.key;
    EXPECT_EQ(ini.ReadString("docs", "path9", kMissing), kMissing);
  }
  // Comparing bytes covers what reading cannot: section order, key order, quoting and line ends.
  EXPECT_EQ(ReadFileBytes(whole), ReadFileBytes(byKeys));
  for (const Case& c : cases) EXPECT_EQ(WindowsRead(whole, "docs", c.key), c.read) << c.key;
  EXPECT_EQ(WindowsRead(whole, "docs", "doctype0"), "-3");
  EXPECT_EQ(WindowsRead(whole, "docs", "b"), kMissing);  // the line break made no key

  // Given whole again, then added to key by key.
  IniFile ini(whole);
  IniFile::SectionLines lines;
  lines.Add("path0", "C:\\new");
  // The name differs in case from the section in the file, yet must replace it and not stand
  // beside it.
  ini.ReplaceSection("DOCS", std::move(lines));
  ini.WriteString("docs", "name0", "新");
  // The new key joins the end of the section given whole, which shows that it can be changed like
  // any other.
  EXPECT_EQ(ini.ReadSection("docs"), (std::vector<std::string>{"path0", "name0"}));
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(WindowsRead(whole, "docs", "name0"), "新");
  EXPECT_EQ(WindowsRead(whole, "docs", "long"), kMissing);
  EXPECT_EQ(WindowsRead(whole, "default", "width"), "620");
}

TEST_F(IniFileTest, ZeroBytesDoNotStopTheLoad) {
  static const char kText[] = "[default]\r\nwidth=700\r\nbad=a\0b\r\n[docs]\r\npath0=C:\\x\r\n";
  // The size, less the closing zero, keeps the zero byte inside the text; building the string from
  // the array alone would stop after "bad=a".
  WriteFileBytes(path, std::string(kText, sizeof kText - 1));
  IniFile ini(path);
  EXPECT_EQ(ini.ReadString("default", "width", kMissing), "700");
  // This key stands before the zero byte, so Windows still finds it.
  EXPECT_EQ(WindowsRead(path, "default", "width"), "700");
  // Beyond the zero byte the Windows reader sees nothing; we keep reading.
  EXPECT_EQ(ini.ReadString("docs", "path0", kMissing), "C:\\x");
  EXPECT_TRUE(ini.UpdateFile());
}

}  // namespace
