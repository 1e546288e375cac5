#include "platform/base/Text936.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <limits>

namespace zl {

std::wstring Widen936(std::string_view s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(936, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(936, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string Narrow936(std::wstring_view w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(936, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(936, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

namespace {

bool IsAsciiLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Calls fn(i, len) for every character of s, in order.
template <typename Fn>
void ForEachChar(std::string_view s, Fn fn) {
  for (size_t i = 0; i < s.size();) {
    const size_t len = CharLen(s, i);
    fn(i, len);
    i += len;
  }
}

// Whether s holds sub at `at` with both ends on character boundaries; `at` is one.
bool MatchesAt(std::string_view s, size_t at, std::string_view sub) {
  // compare cuts its range at the end of s, so a sub longer than what remains is simply unequal.
  if (s.compare(at, sub.size(), sub) != 0) return false;
  size_t j = at;
  const size_t end = at + sub.size();
  while (j < end) j += CharLen(s, j);
  // With s = 87 5C and sub = 87 the bytes agree, but j steps from 0 to 2, past end = 1, so half a
  // character is no match.
  return j == end;
}

}  // namespace

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

size_t CharLen(std::string_view s, size_t i) {
  // A lead byte at the very end has no partner and counts as 1, so a walk by CharLen never steps
  // past the end of the text.
  if (i + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[i])) &&
      IsTrailByte(static_cast<unsigned char>(s[i + 1])))
    return 2;
  return 1;
}

// A trail byte is never <= 32, so trimming bytes cannot split a character.
std::string TrimLeft(std::string_view s) {
  // Without the unsigned cast a lead byte such as 0x87 would be negative where char is signed,
  // pass the <= 32 test and be cut off.
  size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= 32) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  // Lengths come from s, which stays as it was while r changes. The pair 81 61 arrives with len 2,
  // so its 0x61 is not taken for an 'a'.
  ForEachChar(s, [&](size_t i, size_t len) {
    if (len == 1 && IsAsciiLower(static_cast<unsigned char>(r[i]))) r[i] = static_cast<char>(r[i] - 'a' + 'A');
  });
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  ForEachChar(s, [&](size_t i, size_t len) {
    if (len == 1 && IsAsciiUpper(static_cast<unsigned char>(r[i]))) r[i] = static_cast<char>(r[i] - 'A' + 'a');
  });
  return r;
}

bool SameText(std::string_view a, std::string_view b) {
  // UpperCase keeps the length, so texts of different sizes cannot be equal and need no copies.
  return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

size_t FindChar(std::string_view s, char c, size_t from) {
  // The walk starts at 0 even when from is larger, since from may point into a character: in 87
  // 5C, a search for a backslash from 1 goes from 0 to 2 and finds nothing.
  for (size_t i = 0; i < s.size(); i += CharLen(s, i))
    if (i >= from && s[i] == c && CharLen(s, i) == 1) return i;
  return npos;
}

size_t FindLastChar(std::string_view s, char c) {
  // Walks forward and keeps the latest hit, because a byte seen from the end does not tell whether
  // it is a trail byte.
  size_t found = npos;
  ForEachChar(s, [&](size_t i, size_t len) {
    if (len == 1 && s[i] == c) found = i;
  });
  return found;
}

size_t FindText(std::string_view s, std::string_view sub, size_t from) {
  if (sub.empty() || sub.size() > s.size()) return npos;
  for (size_t i = 0; i + sub.size() <= s.size(); i += CharLen(s, i))
    if (i >= from && MatchesAt(s, i, sub)) return i;
  return npos;
}

// Case changes keep every character's length, so positions in the upper-cased copies
// are positions in the originals.
size_t FindTextNoCase(std::string_view s, std::string_view sub, size_t from) {
  return FindText(UpperCase(s), UpperCase(sub), from);
}

bool Contains(std::string_view s, std::string_view sub) { return FindText(s, sub) != npos; }

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (MatchesAt(s, i, from)) {
      r += to;
      // Resumes after the match and never looks at the inserted text: "aaa" with "aa" replaced by
      // "b" gives "ba".
      i += from.size();
    } else {
      const size_t len = CharLen(s, i);
      r.append(s.substr(i, len));
      i += len;
    }
  }
  return r;
}

std::string CutAt(std::string_view s, size_t maxBytes) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t len = CharLen(s, end);
    // For 'a' 87 5C and maxBytes 2, end is 1 and the next character would reach 3, so the result
    // is "a".
    if (end + len > maxBytes) break;
    end += len;
  }
  return std::string(s.substr(0, end));
}

std::string Blank(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return r;
}

namespace {

// Digits of one base to an int; false when empty, another character or out of range.
bool ParseDigits(std::string_view d, int base, bool negative, int& out) {
  if (d.empty()) return false;
  // The negative range is one larger: 2147483648 passes with a minus sign and fails without one.
  // Negating as long long avoids overflowing int.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
  long long v = 0;
  for (char ch : d) {
    int digit;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    else if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    else if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    else return false;
    v = v * base + digit;
    // Checked after each digit, so v stays near the int range and cannot overflow long long
    // however many digits follow.
    if (v > limit) return false;
  }
  out = static_cast<int>(negative ? -v : v);
  return true;
}

// Decimal with an optional sign, blanks around it.
bool ParseDecimal(std::string_view s, int& out) {
  const std::string t = Trim(s);
  std::string_view d = t;
  bool negative = false;
  if (!d.empty() && (d[0] == '+' || d[0] == '-')) {
    negative = d[0] == '-';
    // Only one sign is taken off; a second sign or a blank after it fails in ParseDigits.
    d.remove_prefix(1);
  }
  return ParseDigits(d, 10, negative, out);
}

}  // namespace

bool TryStrToInt(std::string_view s, int& out) { return ParseDecimal(s, out); }

bool StrToIntDef(std::string_view s, int& out) { return ParseDecimal(s, out); }

int StrToIntDef(std::string_view s, int def) {
  int v = def;
  return ParseDecimal(s, v) ? v : def;
}

bool TryStrToIntOrHex(std::string_view s, int& out) {
  const std::string t = Trim(s);
  // A bare "0x" falls through to the decimal parser and fails at the 'x'. Hexadecimal has the
  // positive int limit, so "0xFFFFFFFF" is refused, not read as -1.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
    return ParseDigits(std::string_view(t).substr(2), 16, false, out);
  return ParseDecimal(t, out);
}

std::string IntToStr(long long v) { return std::to_string(v); }

std::string FormatText(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string r;
  if (n > 0) {
    r.resize(static_cast<size_t>(n));
    // n leaves out the terminating zero; the + 1 lets it land on the string's own terminator. An
    // empty result or a formatting error skips this and returns "".
    std::vsnprintf(r.data(), r.size() + 1, fmt, again);
  }
  va_end(again);
  return r;
}

}  // namespace zl
