// A registry key accessor: a root key and at most one open key, closed by the destructor.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zl {

struct RegistryError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Registry {
 public:
  explicit Registry(REGSAM access = KEY_ALL_ACCESS);  // root HKEY_CURRENT_USER
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  void SetRootKey(HKEY root);  // closes the open key
  HKEY RootKey() const { return root_; }

  // Key paths start at the root key; a leading "\" is allowed ("\SOFTWARE\..."). Opening
  // closes the key that was open, so after a failed open no key is open.
  bool OpenKey(const std::string& key, bool canCreate);  // with the object's access
  bool OpenKeyReadOnly(const std::string& key);          // KEY_READ, else KEY_QUERY_VALUE
  void CloseKey();
  HKEY CurrentKey() const { return key_; }

  std::vector<std::string> GetValueNames() const;  // empty when no key is open
  bool ValueExists(const std::string& name) const;
  // The value's type (REG_SZ, REG_EXPAND_SZ...); REG_NONE when it is missing.
  DWORD ValueType(const std::string& name) const;
  // A missing key or value reads as "". A value that is neither REG_SZ nor REG_EXPAND_SZ
  // throws RegistryError. REG_EXPAND_SZ comes back as stored (not expanded).
  std::string ReadString(const std::string& name) const;
  bool WriteString(const std::string& name, const std::string& value);        // REG_SZ
  bool WriteExpandString(const std::string& name, const std::string& value);  // REG_EXPAND_SZ
  bool DeleteValue(const std::string& name);

 private:
  REGSAM access_;
  HKEY root_ = HKEY_CURRENT_USER;
  HKEY key_ = nullptr;
};

}  // namespace zl
