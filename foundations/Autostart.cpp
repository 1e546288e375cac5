#include "foundations/Autostart.h"

#include <windows.h>

#include "platform/base/DropFailure.h"
#include "platform/base/Registry.h"
#include "platform/base/Text936.h"

bool IsAutostart(const std::string& ValueName, std::string_view Key) {
  try {
    zl::Registry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(std::string(Key))) return false;
    return !zl::Trim(reg.ReadString(ValueName)).empty();
  } catch (...) {
    zl::DropFailure("IsAutostart");
    return false;  // a value of another type, among others
  }
}

void SetAutostart(const std::string& ValueName, const std::string& Value, bool Enable,
                  std::string_view Key) {
  try {
    if (Enable && zl::Trim(Value).empty()) return;  // a path that could not be read
    zl::Registry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(std::string(Key), true)) return;
    if (Enable)
      reg.WriteString(ValueName, Value);
    else
      reg.DeleteValue(ValueName);
  } catch (...) {
    zl::DropFailure("SetAutostart");
  }
}

std::string QuotedExePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      return "\"" + path + "\"";
    }
    if (path.size() >= 32768) return std::string();
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}
