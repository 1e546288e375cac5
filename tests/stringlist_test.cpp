#include "platform/base/StringList.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ProgramDriver.h"
#include "support/TempDir.h"

using namespace zl;
using zltest::ReadFileBytes;
using zltest::TempDir;
using zltest::Utf16Bytes;
using zltest::WriteFileBytes;

namespace {

using Lines = std::vector<std::string>;

TEST(StringList, SetTextSplitsAtEveryLineEnd) {
  struct Case { std::string text; Lines lines; };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},                         // a final line break adds no line
      {"a\r\nb", {"a", "b"}},                   // a last line without an ending is kept
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"\r\n", {""}},
      {"\r", {""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},                     // LF then a lone CR: two line ends
      {"a\n\n", {"a", ""}},
      {" x \t\r\n", {" x \t"}},                 // lines are kept unchanged
      {"嘰\r\n癮\nC:\\嘰\\x*|*名", {"嘰", "癮", "C:\\嘰\\x*|*名"}},
      {std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
  };
  for (const Case& c : cases) {
    StringList l;
    l.SetText(c.text);
    EXPECT_EQ(l.Lines(), c.lines) << c.text;
  }
}

TEST(StringList, TextEndsEveryLineWithCrLf) {
  StringList l;
  EXPECT_EQ(l.Text(), "");
  l.Add("a");
  l.Add("");
  l.Add("嘰");
  EXPECT_EQ(l.Text(), "a\r\n\r\n嘰\r\n");
}

TEST(StringList, EditsByIndex) {
  StringList l;
  l.Add("b");
  l.Insert(0, "a");
  l.Insert(2, "c");
  EXPECT_EQ(l.Lines(), (Lines{"a", "b", "c"}));
  EXPECT_EQ(l.IndexOf("c"), 2);
  EXPECT_EQ(l.IndexOf("C"), -1);  // case-sensitive
  l.Delete(1);
  EXPECT_EQ(l.Lines(), (Lines{"a", "c"}));
  // Indexes outside the list are refused, not undefined behaviour.
  EXPECT_THROW(l.Delete(2), std::out_of_range);
  EXPECT_THROW(l.Insert(3, "x"), std::out_of_range);
  EXPECT_THROW(l[-1], std::out_of_range);
  EXPECT_EQ(l.Count(), 2);
}

class StringListFiles : public testing::Test {
 protected:
  TempDir dir;
};

TEST_F(StringListFiles, SaveAndLoadRoundTrip) {
  // 嘰 ends in a backslash byte: the temporary file must go to the right folder.
  const std::string path = dir.File("嘰.dat");
  StringList out;
  out.Add("C:\\嘰\\a.doc*|*癮a*2*3");
  out.Add("");
  out.Add(" padded ");
  ASSERT_TRUE(out.SaveToFile(path));
  EXPECT_EQ(ReadFileBytes(path), "C:\\嘰\\a.doc*|*癮a*2*3\r\n\r\n padded \r\n");
  EXPECT_EQ(dir.Listing(), "嘰.dat;");  // no temporary file left behind

  StringList in;
  in.Add("old");
  ASSERT_TRUE(in.LoadFromFile(path));
  EXPECT_EQ(in.Lines(), out.Lines());
}

TEST_F(StringListFiles, EmptyListSavesAnEmptyFile) {
  const std::string path = dir.File("rec.dat");
  WriteFileBytes(path, "old\r\n");
  ASSERT_TRUE(StringList().SaveToFile(path));
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), "");
}

TEST_F(StringListFiles, LoadOfMissingFileLeavesTheList) {
  StringList l;
  l.Add("kept");
  EXPECT_FALSE(l.LoadFromFile(dir.File("missing.dat")));
  EXPECT_FALSE(l.LoadFromFile(dir.Path()));  // a folder
  EXPECT_EQ(l.Lines(), Lines{"kept"});
}

TEST_F(StringListFiles, ReadWholeFileReturnsEveryByte) {
  std::string data(3 * 1024 * 1024 + 17, '\0');  // several read chunks
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  WriteFileBytes(dir.File("big.bin"), data);
  std::string got = "x";
  ASSERT_TRUE(ReadWholeFile(dir.File("big.bin"), got));
  EXPECT_TRUE(got == data);

  WriteFileBytes(dir.File("empty.bin"), "");
  ASSERT_TRUE(ReadWholeFile(dir.File("empty.bin"), got));
  EXPECT_EQ(got, "");

  got = "unchanged";
  EXPECT_FALSE(ReadWholeFile(dir.File("none.bin"), got));
  EXPECT_EQ(got, "unchanged");
}

TEST_F(StringListFiles, ReadWholeFileReadsAFileOpenForWriting) {
  const std::string path = dir.File("open.txt");
  WriteFileBytes(path, "text");
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  std::string got;
  EXPECT_TRUE(ReadWholeFile(path, got));
  EXPECT_EQ(got, "text");
  CloseHandle(h);
}

// A file that is not there starts a list empty; one that is there but can't be read
// must be told apart, so that nobody writes an empty list over it.
TEST_F(StringListFiles, ReadFileIfAnyTellsMissingFromUnreadable) {
  WriteFileBytes(dir.File("held.dat"), "held");
  WriteFileBytes(dir.File("free.dat"), "free");
  ASSERT_TRUE(CreateDirectoryA(dir.File("folder").c_str(), nullptr));
  HANDLE held = CreateFileA(dir.File("held.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  struct Case { std::string path; FileRead outcome; std::string got; } cases[] = {
      {dir.File("free.dat"), FileRead::Read, "free"},
      {dir.File("none.dat"), FileRead::Missing, "unchanged"},
      {dir.File("nowhere\\none.dat"), FileRead::Missing, "unchanged"},
      {dir.File("held.dat"), FileRead::Unreadable, "unchanged"},  // open elsewhere without sharing
      {dir.File("folder"), FileRead::Unreadable, "unchanged"},
  };
  for (const Case& c : cases) {
    std::string got = "unchanged";
    EXPECT_EQ(ReadFileIfAny(c.path, got), c.outcome) << c.path;
    EXPECT_EQ(got, c.got) << c.path;
    StringList l;
    l.Add("kept");
    EXPECT_EQ(l.LoadFromFileIfAny(c.path), c.outcome) << c.path;
    EXPECT_EQ(l.Lines(), c.outcome == FileRead::Read ? Lines{c.got} : Lines{"kept"}) << c.path;
  }
  CloseHandle(held);
}

// The list files are lines of code page 936 text. A file that can't be that (a UTF-16
// mark, or a zero byte anywhere) would come apart into shifted lines: it loads as one
// that could not be read. Our own text, whatever its first byte, loads as before.
TEST_F(StringListFiles, TextInAnotherEncodingLoadsAsUnreadable) {
  const std::wstring lines = L"C:\\收藏.txt*|*收藏\r\nC:\\b*|*b\r\n";
  struct Case { const char* name; std::string bytes; FileRead outcome; Lines lines; } cases[] = {
      {"utf-16 le with its mark", Utf16Bytes(lines, false, true), FileRead::Unreadable, {"kept"}},
      {"utf-16 le without a mark", Utf16Bytes(lines, false, false), FileRead::Unreadable, {"kept"}},
      {"utf-16 be with its mark", Utf16Bytes(lines, true, true), FileRead::Unreadable, {"kept"}},
      {"the mark alone", "\xFF\xFE", FileRead::Unreadable, {"kept"}},
      {"one zero as the last byte", std::string("C:\\a*|*a\r\n\0", 11), FileRead::Unreadable, {"kept"}},
      {"one zero as the first byte", std::string("\0C:\\a*|*a\r\n", 11), FileRead::Unreadable, {"kept"}},
      // Our own text: a first character with the lead byte FE, a last byte FF, UTF-8.
      {"lead byte FE first", "\xFE\xA1*|*\xFE\xA1\r\n", FileRead::Read, {"\xFE\xA1*|*\xFE\xA1"}},
      {"FF last", "a*|*\xFF", FileRead::Read, {"a*|*\xFF"}},
      {"utf-8 with its mark", "\xEF\xBB\xBF" "a*|*b\r\nc*|*d\r\n", FileRead::Read,
       {"\xEF\xBB\xBF" "a*|*b", "c*|*d"}},
      {"empty", "", FileRead::Read, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(dir.File("list.dat"), c.bytes);
    StringList l;
    l.Add("kept");
    EXPECT_EQ(l.LoadOwnTextIfAny(dir.File("list.dat")), c.outcome);
    EXPECT_EQ(l.Lines(), c.lines);
    EXPECT_EQ(IsForeignText(c.bytes), c.outcome == FileRead::Unreadable);
  }
  StringList l;
  EXPECT_EQ(l.LoadOwnTextIfAny(dir.File("none.dat")), FileRead::Missing);
}

// A save that was cut short leaves its temporary file; the next save of that file takes
// it over, read-only or not, and leaves nothing beside the file.
TEST_F(StringListFiles, SaveReplacesATemporaryFileLeftBehind) {
  const std::string path = dir.File("rec.dat");
  WriteFileBytes(path, "old\r\n");
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly);
    const std::string temp = path + TempSuffix;
    WriteFileBytes(temp, "half a sa");
    if (readOnly) {
      ASSERT_TRUE(SetFileAttributesA(temp.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ASSERT_TRUE(SaveFileSafely(path, "new\r\n"));
    EXPECT_EQ(ReadFileBytes(path), "new\r\n");
    EXPECT_EQ(dir.Listing(), "rec.dat;");
    // Not read-only afterwards: the file is ours, as any file we save.
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  }
}

// Killed again and again in the middle of its saves, a program leaves each time one
// whole file, the old one or the new one, and at most one temporary file beside it.
TEST_F(StringListFiles, KilledSavesLeaveAWholeFileAndOneLeftOverAtMost) {
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string tool = self;
  tool = tool.substr(0, tool.find_last_of('\\') + 1) + "save_loop.exe";
  const std::string path = dir.File("saved.dat");
  constexpr size_t kSize = 2u << 20;  // as the tool writes it
  WriteFileBytes(path, std::string(kSize, 'z'));
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    zltest::ChildProcess saver;
    ASSERT_TRUE(saver.Start(tool, dir.Path())) << tool;
    // Once it has saved at least once, kill it at a different point of a save each time.
    const std::string before = ReadFileBytes(path);
    zltest::WaitUntil([&] { return ReadFileBytes(path) != before; }, 10000);
    Sleep(static_cast<DWORD>(3 + round * 7));
    saver.Kill();
    const std::string now = ReadFileBytes(path);
    ASSERT_EQ(now.size(), kSize);
    EXPECT_EQ(now.find_first_not_of(now[0]), std::string::npos) << "a mixed file";
    const std::string listing = dir.Listing();
    EXPECT_TRUE(listing == "saved.dat;" || listing == "saved.dat;saved.dat.tmp;") << listing;
  }
  ASSERT_TRUE(SaveFileSafely(path, "last\r\n"));
  EXPECT_EQ(dir.Listing(), "saved.dat;");
}

// Each failure must leave the old file as it was and no temporary file behind.
TEST_F(StringListFiles, FailedSaveKeepsTheOldFile) {
  const std::string path = dir.File("fav.dat");

  // The target is read-only: the replacing move is refused.
  WriteFileBytes(path, "old\r\n");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(SaveFileSafely(path, "new\r\n"));
  EXPECT_EQ(ReadFileBytes(path), "old\r\n");
  EXPECT_EQ(dir.Listing(), "fav.dat;");
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));

  // The target is open without delete sharing.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(SaveFileSafely(path, "new\r\n"));
  CloseHandle(h);
  EXPECT_EQ(ReadFileBytes(path), "old\r\n");
  EXPECT_EQ(dir.Listing(), "fav.dat;");

  // The target is a folder, or lies in a folder that does not exist.
  ASSERT_TRUE(CreateDirectoryA(dir.File("sub").c_str(), nullptr));
  EXPECT_FALSE(SaveFileSafely(dir.File("sub"), "x"));
  EXPECT_TRUE(DirectoryExists(dir.File("sub")));
  EXPECT_FALSE(SaveFileSafely(dir.File("nowhere\\fav.dat"), "x"));
  EXPECT_FALSE(SaveFileSafely("", "x"));
  EXPECT_EQ(dir.Listing(), "fav.dat;sub;");
}

TEST_F(StringListFiles, FileAndDirectoryExists) {
  WriteFileBytes(dir.File("癮a.txt"), "x");
  ASSERT_TRUE(CreateDirectoryA(dir.File("嘰").c_str(), nullptr));
  struct Case { std::string path; bool file, folder; };
  const Case cases[] = {
      {dir.File("癮a.txt"), true, false},
      {dir.File("嘰"), false, true},
      {dir.File("嘰\\"), false, true},
      {dir.File("missing"), false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(DirectoryExists(c.path), c.folder) << c.path;
  }
}

}  // namespace
