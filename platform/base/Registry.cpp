/*
 * Keeps one registry key open at a time under a root key, and reads, lists, writes and deletes the
 * values in it. Both open methods close the previous key first and leave the new handle in key_,
 * which every value method then works on. With no key open, reads come back empty and writes and
 * deletes return false. Failures show as false or an empty result, except in ReadString, which
 * throws RegistryError for a value it cannot read or that is not text.
 */
#include "platform/base/Registry.h"

namespace zl {

namespace {

std::string FromRoot(const std::string& key) {
  // The registry functions take a path relative to the root handle, so "\SOFTWARE\X" is passed on
  // as "SOFTWARE\X"; a path of backslashes alone becomes empty.
  size_t b = 0;
  while (b < key.size() && key[b] == '\\') ++b;
  return key.substr(b);
}

}  // namespace

Registry::Registry(REGSAM access) : access_(access) {}

Registry::~Registry() { CloseKey(); }

void Registry::SetRootKey(HKEY root) {
  // The open key belongs to the old root, so it must not stay current under the new one.
  CloseKey();
  root_ = root;
}

bool Registry::OpenKey(const std::string& key, bool canCreate) {
  CloseKey();
  const std::string path = FromRoot(key);
  HKEY h = nullptr;
  LONG rc;
  if (canCreate)
    rc = RegCreateKeyExA(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access_, nullptr, &h, nullptr);
  else
    rc = RegOpenKeyExA(root_, path.c_str(), 0, access_, &h);
  if (rc != ERROR_SUCCESS) return false;
  key_ = h;
  return true;
}

bool Registry::OpenKeyReadOnly(const std::string& key) {
  CloseKey();
  const std::string path = FromRoot(key);
  // Keep the object's choice of registry view (32- or 64-bit).
  const REGSAM view = access_ & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  // KEY_READ also asks for the right to enumerate subkeys; a key that grants only value queries
  // refuses that, and the second, narrower request can still open it.
  for (REGSAM access : {REGSAM{KEY_READ}, REGSAM{KEY_QUERY_VALUE}}) {
    HKEY h = nullptr;
    if (RegOpenKeyExA(root_, path.c_str(), 0, access | view, &h) == ERROR_SUCCESS) {
      key_ = h;
      return true;
    }
  }
  return false;
}

void Registry::CloseKey() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

std::vector<std::string> Registry::GetValueNames() const {
  std::vector<std::string> names;
  if (!key_) return names;
  DWORD count = 0, maxLen = 0;
  if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxLen, nullptr,
                       nullptr, nullptr) != ERROR_SUCCESS)
    return names;
  // The reported maximum leaves out the terminating zero, hence one byte more.
  std::string buf(maxLen + 1, '\0');
  for (DWORD i = 0;; ++i) {
    // The call overwrites len with the length of the name, so it is set back to the buffer size on
    // each pass.
    DWORD len = static_cast<DWORD>(buf.size());
    const LONG rc = RegEnumValueA(key_, i, buf.data(), &len, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_MORE_DATA) {  // a longer name was added meanwhile
      buf.resize(buf.size() * 2);
      // Cancels the loop's ++i so that the same index is tried again; at 0 the unsigned value
      // wraps round and returns to 0.
      --i;
      continue;
    }
    if (rc != ERROR_SUCCESS) break;
    names.emplace_back(buf.data(), len);
  }
  return names;
}

bool Registry::ValueExists(const std::string& name) const {
  return key_ && RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

DWORD Registry::ValueType(const std::string& name) const {
  DWORD type = REG_NONE;
  if (!key_ || RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) return REG_NONE;
  return type;
}

std::string Registry::ReadString(const std::string& name) const {
  if (!key_) return std::string();
  DWORD type = 0, size = 0;
  LONG rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size);
  if (rc == ERROR_FILE_NOT_FOUND) return std::string();
  if (rc != ERROR_SUCCESS) throw RegistryError("registry value \"" + name + "\" cannot be read");
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw RegistryError("registry value \"" + name + "\" is not text");
  std::string data;
  do {  // the value can grow between the two calls
    // After ERROR_MORE_DATA, size holds what is needed now, so the next pass gets a larger buffer.
    data.assign(size + 1, '\0');
    size = static_cast<DWORD>(data.size());
    rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  } while (rc == ERROR_MORE_DATA);
  if (rc == ERROR_FILE_NOT_FOUND) return std::string();
  if (rc != ERROR_SUCCESS) throw RegistryError("registry value \"" + name + "\" cannot be read");
  // Checked again because the value may have been replaced by one of another type since the first
  // query.
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw RegistryError("registry value \"" + name + "\" is not text");
  // Stored data need not end with a zero byte, or can hold more than one.
  data.resize(size);
  const size_t zero = data.find('\0');
  if (zero != std::string::npos) data.resize(zero);
  return data;
}

namespace {

bool WriteText(HKEY key, const std::string& name, const std::string& value, DWORD type) {
  if (!key) return false;
  // The stored size includes the terminating zero: "abc" is written as 4 bytes.
  return RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace

bool Registry::WriteString(const std::string& name, const std::string& value) {
  return WriteText(key_, name, value, REG_SZ);
}

bool Registry::WriteExpandString(const std::string& name, const std::string& value) {
  return WriteText(key_, name, value, REG_EXPAND_SZ);
}

bool Registry::DeleteValue(const std::string& name) {
  return key_ && RegDeleteValueA(key_, name.c_str()) == ERROR_SUCCESS;
}

}  // namespace zl
