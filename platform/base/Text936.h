// Code page 936 text. Every byte-level operation on our texts lives here: a lead byte
// (0x81..0xFE) and its trail byte form one character, and the trail byte can look like
// an ASCII letter or a backslash (嘰 = 87 5C), so searching, cutting and case changes
// must step over characters, never over bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zl {

inline constexpr size_t npos = std::string_view::npos;

bool IsLeadByte(unsigned char c);            // 0x81..0xFE
bool IsTrailByte(unsigned char c);           // 0x40..0x7E, 0x80..0xFE
// 2 at a lead byte followed by a trail byte, else 1 (also at a stray lead byte).
size_t CharLen(std::string_view s, size_t i);

// Code page 936 text to UTF-16 and back, through the system's converter (for COM and the
// Unicode files). What code page 936 has no character for comes back as "?".
std::wstring Widen936(std::string_view s);
std::string Narrow936(std::wstring_view w);

// Trimming drops every byte <= 32 (blanks and control characters) at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Only the ASCII letters of single-byte characters change.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);  // equal after UpperCase

// Character-aware search: a match starts and ends on character boundaries, so it is
// never found inside a double-byte character. npos when absent; an empty `sub` is
// never found.
size_t FindChar(std::string_view s, char c, size_t from = 0);
size_t FindLastChar(std::string_view s, char c);
size_t FindText(std::string_view s, std::string_view sub, size_t from = 0);
size_t FindTextNoCase(std::string_view s, std::string_view sub, size_t from = 0);  // ASCII case
bool Contains(std::string_view s, std::string_view sub);
// Left to right, non-overlapping; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

std::string CutAt(std::string_view s, size_t maxBytes);  // at most maxBytes, never half a character
std::string Blank(std::string_view s);                    // every byte < 32 becomes ' '

// The whole text is a decimal integer in the range of int: optional sign, blanks
// (codes <= 32) allowed around it. `out` is left unchanged when it is not.
bool TryStrToInt(std::string_view s, int& out);
// As TryStrToInt, and also hexadecimal after a leading "0x" or "0X" (no sign).
bool TryStrToIntOrHex(std::string_view s, int& out);
// The value of the text, or `def` when it is no decimal integer.
int StrToIntDef(std::string_view s, int def);
// Same as TryStrToInt. Both StrToIntDef forms match an int variable equally well, so
// a call with one does not compile: call TryStrToInt, or pass the default as a value.
bool StrToIntDef(std::string_view s, int& out);
std::string IntToStr(long long v);

std::string FormatText(const char* fmt, ...) __attribute__((format(gnu_printf, 1, 2)));

}  // namespace zl
