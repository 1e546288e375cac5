/*
 * Checks the byte-string helpers in zl for text in code page 936, where a character is either one
 * byte or a lead byte followed by a trail byte. Most tests are tables: a row holds an input and
 * its expected results, and a loop runs it through the helpers. Many rows use two characters whose
 * trail bytes equal ASCII '\' and 'a', so a helper that scans plain bytes gives a different answer
 * from one that walks whole characters. Positions and lengths are counted in bytes throughout.
 */
#include "platform/base/Text936.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace zl;

namespace {

// Two characters whose trail bytes look like ASCII: 嘰 ends in '\', 癮 ends in 'a'.
const std::string kBackslashChar = "嘰";
const std::string kLetterChar = "癮";

// The tables below rest on these bytes. If the literals were compiled to another character set, 嘰
// would no longer end in 0x5C and the rows about trail bytes would prove nothing.
TEST(Text936, TrickyCharactersAreTheExpectedBytes) {
  ASSERT_EQ(kBackslashChar, "\x87\x5C");
  ASSERT_EQ(kLetterChar, "\xB0\x61");
}

// The index is a byte offset at the start of a character: in "a癮" the character at 1 covers bytes
// 1 and 2. A lead byte without a valid trail counts as one byte, so a walk over malformed text
// still moves on and stays inside the string.
TEST(Text936, CharLen) {
  struct Case { std::string s; size_t i; size_t len; };
  const Case cases[] = {
      {"嘰a", 0, 2},
      {"嘰a", 2, 1},
      {"a癮", 1, 2},
      {"\x81", 0, 1},      // a lead byte at the end has no trail
      {"\x81 ", 0, 1},     // nor one before a blank
      {"\x81\x7F", 0, 1},  // 0x7F is never a trail byte
      {"\xFF\x41", 0, 1},  // 0xFF is no lead byte
      {"\x80\x41", 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CharLen(c.s, c.i), c.len) << c.s << " at " << c.i;
}

// Bytes up to and including 32 are stripped at the ends, control characters as well as blanks;
// those between other characters stay.
TEST(Text936, Trim) {
  struct Case { std::string in, both, left, right; };
  const Case cases[] = {
      {"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
      {"\x01x\x1F", "x", "x\x1F", "\x01x"},
      {" 嘰 ", "嘰", "嘰 ", " 嘰"},
      {" 中 文 ", "中 文", "中 文 ", " 中 文"},
      {"\x7F", "\x7F", "\x7F", "\x7F"},  // DEL is above 32
      {"   ", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both) << c.in;
    EXPECT_EQ(TrimLeft(c.in), c.left) << c.in;
    EXPECT_EQ(TrimRight(c.in), c.right) << c.in;
  }
}

// In "\x81zA" the 'z' is the trail of the first character, so only the 'A' at offset 2 has a case.
// Raising that 'z' bytewise would turn the character into a different one.
TEST(Text936, CaseChangesOnlySingleByteLetters) {
  struct Case { std::string in, upper, lower; };
  const Case cases[] = {
      {"abc癮xyz", "ABC癮XYZ", "abc癮xyz"},            // the trail 'a' of 癮 stays
      {"C:\\Program Files\\QQ.exe", "C:\\PROGRAM FILES\\QQ.EXE", "c:\\program files\\qq.exe"},
      {"\x81\x41Z", "\x81\x41Z", "\x81\x41z"},          // a character ending in 'A' stays
      {"\x81zA", "\x81zA", "\x81za"},                   // and one ending in 'z'
      {"\x81 a", "\x81 A", "\x81 a"},          // a stray lead byte is one byte
      {"中文", "中文", "中文"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCase(c.in), c.upper) << c.in;
    EXPECT_EQ(LowerCase(c.in), c.lower) << c.in;
  }
}

TEST(Text936, SameText) {
  EXPECT_TRUE(SameText("Path嘰x", "PATH嘰X"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("癮", "\xB0\x41"));  // different characters, not a case pair
  EXPECT_FALSE(SameText("ab", "abc"));
}

// FindLastChar takes no start, so the from column affects only the first result: in "C:\\嘰嘰" a
// search from 3 finds nothing, while the last backslash is still the one at 2.
TEST(Text936, FindCharSkipsTrailBytes) {
  struct Case { std::string s; char c; size_t from; size_t first; size_t last; };
  const Case cases[] = {
      {"嘰\\x", '\\', 0, 2, 2},
      {"嘰", '\\', 0, npos, npos},
      {"C:\\dir\\嘰", '\\', 0, 2, 6},
      {"C:\\嘰嘰", '\\', 3, npos, 2},
      {"嘰\\", '\\', 1, 2, 2},   // a start inside a character moves to the next one
      {"a\\b\\c", '\\', 2, 3, 3},
      {"癮a", 'a', 0, 2, 2},
      {"file:///C:/嘰/x", '/', 8, 10, 13},
      {"", '/', 0, npos, npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindChar(c.s, c.c, c.from), c.first) << c.s;
    EXPECT_EQ(FindLastChar(c.s, c.c), c.last) << c.s;
  }
}

// A match has to begin and end on character boundaries. Without case, "qq.EXE" is found at 17:
// three bytes for the drive, thirteen for the folder name and one for the separator come before
// it.
TEST(Text936, FindText) {
  struct Case { std::string s, sub; size_t from; size_t exact; size_t noCase; };
  const Case cases[] = {
      {"嘰\\", "\\", 0, 2, 2},
      {"x嘰", "\\", 0, npos, npos},
      {"癮abc", "abc", 0, 2, 2},
      {"癮", "a", 0, npos, npos},
      {"嘰", "\x87", 0, npos, npos},          // half a character is no match
      {"a嘰", "a\x87", 0, npos, npos},
      {"C:\\Program Files\\QQ.exe", "qq.EXE", 0, npos, 17},
      {"癮", "\xB0\x41", 0, npos, npos},      // trail bytes are not case-folded
      {"abab", "ab", 1, 2, 2},
      {"abab", "ab", 3, npos, npos},
      {"abc", "", 0, npos, npos},             // the empty text is found nowhere
      {"ab", "abc", 0, npos, npos},
      {"res://x", "res://", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindText(c.s, c.sub, c.from), c.exact) << c.s << " / " << c.sub;
    EXPECT_EQ(FindTextNoCase(c.s, c.sub, c.from), c.noCase) << c.s << " / " << c.sub;
    // Contains takes no start, so it can be compared only with searches from 0. The row "abab"
    // from 3 expects npos although the text does hold "ab".
    if (c.from == 0) {
      EXPECT_EQ(Contains(c.s, c.sub), c.exact != npos) << c.s << " / " << c.sub;
    }
  }
}

// An empty search text leaves the input as it is, and an empty replacement deletes each match. In
// "aaa" the match at 0 uses up two letters, and the single one left is too short for another.
TEST(Text936, ReplaceAll) {
  struct Case { std::string s, from, to, out; };
  const Case cases[] = {
      {"C:/嘰/a", "/", "\\", "C:\\嘰\\a"},
      {"C:\\嘰\\a", "\\", "/", "C:/嘰/a"},     // the trail byte of 嘰 stays
      {"嘰嘰", "\\", "/", "嘰嘰"},
      {"癮a", "a", "b", "癮b"},
      {"aaa", "aa", "b", "ba"},                 // left to right, no overlap
      {"aXa", "a", "aa", "aaXaa"},              // replacements are not searched again
      {"x", "", "y", "x"},
      {"", "a", "b", ""},
      {"a*|*b*|*", "*|*", "", "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceAll(c.s, c.from, c.to), c.out) << c.s;
}

// The limit is in bytes. "ab嘰" has four, so a limit of 3 falls inside the last character and drops
// it whole. A lone lead byte is a one-byte character and survives a limit of 1.
TEST(Text936, CutAtKeepsCharactersWhole) {
  struct Case { std::string s; size_t max; std::string out; };
  const Case cases[] = {
      {"ab嘰", 3, "ab"}, {"ab嘰", 4, "ab嘰"}, {"嘰", 1, ""},  {"abc", 10, "abc"},
      {"abc", 0, ""},    {"癮a", 2, "癮"},    {"\x81", 1, "\x81"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutAt(c.s, c.max), c.out) << c.s << " " << c.max;
}

TEST(Text936, Blank) {
  // The explicit length 8 brings the closing NUL into the string; without it the text would end
  // before that byte. Each control byte becomes one blank, so the length stays 8.
  EXPECT_EQ(Blank(std::string("a\r\nb\tc\x1F\x00", 8)), "a  b c  ");
  EXPECT_EQ(Blank("嘰癮 \x7F"), "嘰癮 \x7F");
}

// Blanks around the number are accepted, blanks inside it are not, and leading zeros do not make
// it octal. A value outside int fails instead of wrapping or being clamped.
TEST(Text936, TryStrToIntAndStrToIntDef) {
  struct Case { std::string s; bool ok; int value; };
  const Case cases[] = {
      {"42", true, 42},
      {" -7 ", true, -7},
      {"+3", true, 3},
      {"\t12\r\n", true, 12},
      {"007", true, 7},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"1a", false, 0},
      {"1 2", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so finding it afterwards shows that a failed call wrote nothing.
    int out = -99;
    EXPECT_EQ(TryStrToInt(c.s, out), c.ok) << c.s;
    EXPECT_EQ(out, c.ok ? c.value : -99) << c.s;  // untouched on failure
    EXPECT_EQ(StrToIntDef(c.s, 5), c.ok ? c.value : 5) << c.s;
  }
}

// Hex digits need the 0x prefix, in either case, and take no sign. The upper limit is still
// INT_MAX: 0x80000000 is refused, not wrapped to a negative number.
TEST(Text936, TryStrToIntOrHex) {
  struct Case { std::string s; bool ok; int value; };
  const Case cases[] = {
      {"0x1E", true, 30},       {"0X1e", true, 30},  {" 0x10 ", true, 16}, {"0x7FFFFFFF", true, INT_MAX},
      {"0x80000000", false, 0}, {"0x", false, 0},    {"0xG", false, 0},    {"-0x1", false, 0},
      {"15", true, 15},         {"-15", true, -15},  {"abc", false, 0},
  };
  for (const Case& c : cases) {
    int out = -99;
    EXPECT_EQ(TryStrToIntOrHex(c.s, out), c.ok) << c.s;
    EXPECT_EQ(out, c.ok ? c.value : -99) << c.s;
  }
}

TEST(Text936, IntToStrAndFormatText) {
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
  EXPECT_EQ(FormatText("%s*|*%s*2*%d", "C:\\嘰", "名", 2), "C:\\嘰*|*名*2*2");
  EXPECT_EQ(FormatText("%s", ""), "");
  // The result is 5002 bytes long, so formatting into a smaller fixed buffer would show up as a
  // cut text.
  const std::string big(5000, 'x');
  EXPECT_EQ(FormatText("[%s]", big.c_str()), "[" + big + "]");
}

}  // namespace
