// The program's start-with-Windows value under the machine-wide Run key.
#pragma once
#include <string>
#include <string_view>

// The key whose values Windows starts at every log-on, under HKEY_LOCAL_MACHINE.
inline constexpr std::string_view RunKeyPath = "SOFTWARE\\Microsoft\\windows\\CurrentVersion\\Run";

// Whether the key holds a text value of that name that is not blank. Never throws.
bool IsAutostart(const std::string& ValueName, std::string_view Key = RunKeyPath);
// Enable writes Value (REG_SZ) under ValueName, creating the key if need be; otherwise
// deletes the value. A blank Value is never written (the value stays as it is). Needs
// full access to the key; fails silently without it.
void SetAutostart(const std::string& ValueName, const std::string& Value, bool Enable,
                  std::string_view Key = RunKeyPath);

// The running program's path in double quotes, the form a Run value must hold: unquoted,
// a path with blanks lets Windows start a program planted at its first blank.
// Empty when the path cannot be read.
std::string QuotedExePath();
