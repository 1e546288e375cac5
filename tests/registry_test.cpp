/*
 * Exercises Registry against the live Windows registry, through the ANSI API and with text in code
 * page 936. Each test gets a fresh key path from the fixture, creates the key through Registry
 * itself or by raw API calls, then checks what Registry reads, refuses or throws. Going around
 * Registry with raw calls sets up value types and endings that its WriteString is not used for
 * here. The last test leaves the fixture's key and works on the machine-wide Run key.
 */
#include "platform/base/Registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Text936.h"

using namespace zl;

namespace {

// Each test works under a key of its own in HKEY_CURRENT_USER and removes it afterwards.
class RegistryTest : public testing::Test {
 protected:
  // Builds the path but does not create the key, so a test can rely on it being absent. Process
  // 1234 running DeleteValue gets Software\ZorLumvoTest\1234-DeleteValue, which keeps simultaneous
  // runs apart.
  void SetUp() override {
    base = FormatText("Software\\ZorLumvoTest\\%lu-%s", GetCurrentProcessId(),
                      testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    RegDeleteTreeA(HKEY_CURRENT_USER, base.c_str());
    // RegDeleteKeyA refuses a key that still has subkeys, so a parallel run keeps its own keys
    // under this shared parent.
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ZorLumvoTest");  // only when empty
  }

  // Stores a value of any type directly, as other programs may have.
  void SetRaw(const std::string& name, DWORD type, const void* data, DWORD size) {
    HKEY h;
    // Opens the key if it is already there, so repeated calls add values to the same key.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, base.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    // Exactly size bytes are stored and no terminator is added, so the caller decides how the text
    // ends.
    ASSERT_EQ(RegSetValueExA(h, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(h);
  }

  bool KeyExists(const std::string& key) {
    HKEY h;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
  }

  std::string base;
};

TEST_F(RegistryTest, WriteAndReadText) {
  struct Case { std::string name, value; };
  const Case cases[] = {
      {"ZorLumvo", "C:\\Program Files\\ZorLumvo\\ZorLumvo.exe"},
      {"嘰癮", "C:\\嘰\\癮a.exe"},
      {"empty", ""},
      {"long", std::string(5000, 'x')},
      {"", "the default value"},
  };
  Registry reg;
  EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
  ASSERT_TRUE(reg.OpenKey(base, true));
  EXPECT_NE(reg.CurrentKey(), nullptr);
  for (const Case& c : cases) EXPECT_TRUE(reg.WriteString(c.name, c.value)) << c.name;
  reg.CloseKey();
  EXPECT_EQ(reg.CurrentKey(), nullptr);

  // A second object makes the values come from the registry, not from anything the first one might
  // hold.
  Registry again;
  ASSERT_TRUE(again.OpenKey(base, false));
  for (const Case& c : cases) {
    EXPECT_TRUE(again.ValueExists(c.name)) << c.name;
    EXPECT_EQ(again.ReadString(c.name), c.value) << c.name;
  }
  std::vector<std::string> names = again.GetValueNames();
  // The registry promises no order for value names. std::string compares bytes as unsigned, so the
  // Chinese name sorts after the ASCII ones.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"", "ZorLumvo", "empty", "long", "嘰癮"}));
}

TEST_F(RegistryTest, TextTypesReadAsStored) {
  const char expand[] = "%SystemRoot%\\notepad.exe";
  SetRaw("expand", REG_EXPAND_SZ, expand, sizeof expand);
  SetRaw("unterminated", REG_SZ, "abc", 3);  // no zero byte stored
  // Six bytes: a, b, zero, c, d and the literal's own zero. Reading must stop at the first zero.
  SetRaw("twozeros", REG_SZ, "ab\0cd", 6);
  Registry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(base));
  EXPECT_EQ(reg.ReadString("expand"), expand);  // not expanded
  EXPECT_EQ(reg.ReadString("unterminated"), "abc");
  EXPECT_EQ(reg.ReadString("twozeros"), "ab");
}

TEST_F(RegistryTest, OtherTypesThrow) {
  const DWORD number = 1;
  // These bytes would pass as zero-terminated text, so the exception has to come from the stored
  // type.
  const BYTE bytes[] = {0x41, 0x42, 0};
  // The literal's implicit zero supplies the second of the two that end a REG_MULTI_SZ list, five
  // bytes in all.
  const char multi[] = "a\0b\0";
  SetRaw("dword", REG_DWORD, &number, sizeof number);
  SetRaw("binary", REG_BINARY, bytes, sizeof bytes);
  SetRaw("multi", REG_MULTI_SZ, multi, sizeof multi);
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(base, false));
  for (const char* name : {"dword", "binary", "multi"}) {
    EXPECT_THROW(reg.ReadString(name), RegistryError) << name;
    EXPECT_TRUE(reg.ValueExists(name)) << name;
  }
}

TEST_F(RegistryTest, MissingKeyOrValueReadsEmpty) {
  Registry reg;
  EXPECT_FALSE(reg.OpenKey(base + "\\missing", false));
  EXPECT_FALSE(KeyExists(base + "\\missing"));  // not created
  EXPECT_EQ(reg.CurrentKey(), nullptr);
  // With no key open, reads give empty results and writes are refused, without an exception.
  EXPECT_EQ(reg.ReadString("x"), "");
  EXPECT_FALSE(reg.ValueExists("x"));
  EXPECT_TRUE(reg.GetValueNames().empty());
  EXPECT_FALSE(reg.WriteString("x", "y"));
  EXPECT_FALSE(reg.DeleteValue("x"));
  EXPECT_FALSE(reg.OpenKeyReadOnly(base + "\\missing"));

  ASSERT_TRUE(reg.OpenKey(base, true));
  EXPECT_EQ(reg.ReadString("missing"), "");
  EXPECT_TRUE(reg.GetValueNames().empty());
}

TEST_F(RegistryTest, OpenWithCreateMakesNestedKeysFromTheRoot) {
  Registry reg;
  // The base key does not exist yet, so this one call has to create it and both levels below.
  ASSERT_TRUE(reg.OpenKey("\\" + base + "\\a\\b", true));  // a leading "\" is the root
  EXPECT_TRUE(reg.WriteString("v", "1"));
  EXPECT_TRUE(KeyExists(base + "\\a\\b"));
  // Paths start at the root key again, not at the key that is open.
  ASSERT_TRUE(reg.OpenKey(base, false));
  // The value was written two levels down, so finding it here would mean the path was not resolved
  // from the root.
  EXPECT_EQ(reg.ReadString("v"), "");
  // Key names ignore case.
  std::string upper = UpperCase(base) + "\\A\\B";
  ASSERT_TRUE(reg.OpenKeyReadOnly(upper));
  EXPECT_EQ(reg.ReadString("v"), "1");
}

TEST_F(RegistryTest, FailedOpenLeavesNoKeyOpen) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(base, true));
  EXPECT_FALSE(reg.OpenKey(base + "\\missing", false));
  // A caller that ignores the result must not write into the key opened before.
  EXPECT_FALSE(reg.WriteString("stray", "x"));
  ASSERT_TRUE(reg.OpenKey(base, false));
  EXPECT_FALSE(reg.ValueExists("stray"));
}

TEST_F(RegistryTest, DeleteValue) {
  Registry reg;
  ASSERT_TRUE(reg.OpenKey(base, true));
  ASSERT_TRUE(reg.WriteString("ZorLumvo", "C:\\x.exe"));
  ASSERT_TRUE(reg.WriteString("Other", "C:\\y.exe"));
  EXPECT_TRUE(reg.DeleteValue("zorlumvo"));  // value names ignore case too
  EXPECT_FALSE(reg.ValueExists("ZorLumvo"));
  EXPECT_FALSE(reg.DeleteValue("ZorLumvo"));  // missing: refused, nothing thrown
  EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Other"});
}

TEST_F(RegistryTest, ReadOnlyKeyRefusesWrites) {
  {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(base, true));
    ASSERT_TRUE(reg.WriteString("v", "old"));
  }
  Registry reg;
  // The block above wrote to this key as the same user, so the refusals below come from the
  // read-only open.
  ASSERT_TRUE(reg.OpenKeyReadOnly(base));
  EXPECT_FALSE(reg.WriteString("v", "new"));
  EXPECT_FALSE(reg.DeleteValue("v"));
  EXPECT_EQ(reg.ReadString("v"), "old");
  EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"v"});
}

// The Run key, spelled as the two callers spell it, is one key.
TEST_F(RegistryTest, MachineRunKeyUnderBothSpellings) {
  const std::string name = "ZorLumvoTest-" + IntToStr(GetCurrentProcessId());
  {
    Registry reg;
    // Set before OpenKey, which resolves its path from the root key. Writing under this root
    // normally needs administrator rights.
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Microsoft\\windows\\CurrentVersion\\Run", true));
    ASSERT_TRUE(reg.WriteString(name, "C:\\嘰\\ZorLumvo.exe"));
  }
  Registry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", false));
  const std::vector<std::string> names = reg.GetValueNames();
  // Other programs' entries may share this key, so the name is searched for instead of comparing
  // the whole list.
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  EXPECT_EQ(reg.ReadString(name), "C:\\嘰\\ZorLumvo.exe");
  // Also the cleanup, since TearDown touches HKEY_CURRENT_USER alone.
  EXPECT_TRUE(reg.DeleteValue(name));
}

}  // namespace
