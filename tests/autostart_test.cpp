// The start-with-Windows value, against the test prefix's real HKEY_LOCAL_MACHINE.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "foundations/Autostart.h"
#include "platform/base/StringList.h"
#include "support/Drops.h"

namespace {

// A Run key of our own, so that the cases can remove and recreate it.
const char kTestKey[] = "SOFTWARE\\ZorLumvoTest\\Run";

// Reads the registry directly, so that the checks don't depend on the code under test.
// RRF_NOEXPAND leaves %ProgramFiles% and the like as stored. A failed read of any kind gives
// "<missing>", including a value too big for the buffer.
std::string RawRead(const char* key, const char* name, DWORD* type) {
  char data[1024] = "";
  DWORD size = sizeof data;
  *type = REG_NONE;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name, RRF_RT_ANY | RRF_NOEXPAND, type, data, &size) !=
      ERROR_SUCCESS)
    return "<missing>";
  return std::string(data);
}

// A key that can't be opened counts as 0 values, the same as an empty one.
DWORD ValueCount(const char* key) {
  HKEY k;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
  DWORD n = 0;
  RegQueryInfoKeyA(k, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n, nullptr, nullptr,
                   nullptr, nullptr);
  RegCloseKey(k);
  return n;
}

class Autostart : public testing::Test {
 protected:
  // Clearing before as well as after removes what an aborted run left behind. The result is
  // ignored because the key is normally absent here.
  void SetUp() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZorLumvoTest"); }
  void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\ZorLumvoTest"); }
  void Put(const char* name, DWORD type, const void* data, DWORD size) {
    // RegSetKeyValueA creates the key when needed, so the first Put of a test brings back what
    // SetUp deleted. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kTestKey, name, type, data, size), ERROR_SUCCESS);
  }
  void PutText(const char* name, DWORD type, const std::string& text) {
    // The size includes the terminating zero, as registry strings expect: "" is stored as one
    // byte.
    Put(name, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
};

TEST_F(Autostart, WhatCountsAsSet) {
  PutText("Blanks", REG_SZ, "  \t \r\n");
  PutText("Empty", REG_SZ, "");
  PutText("Expand", REG_EXPAND_SZ, "%ProgramFiles%\\ZorLumvo\\ZorLumvo.exe");
  const DWORD one = 1;
  Put("Number", REG_DWORD, &one, sizeof one);
  PutText("Other", REG_SZ, "C:\\Program Files\\Other\\other.exe");
  PutText("Chinese", REG_SZ, "D:\\软件\\旧版本\\ZorLumvo.exe");

  // The lower-case "other" finds "Other" because registry value names ignore case.
  const struct {
    const char* name;
    bool set;
  } cases[] = {{"Blanks", false}, {"Empty", false},  {"Expand", true}, {"Number", false},
               {"Other", true},   {"Chinese", true}, {"Missing", false}, {"other", true}};
  zl::test::ExpectDrops notText{"IsAutostart"};  // the number's read fails, and counts as not set
  for (const auto& c : cases) EXPECT_EQ(IsAutostart(c.name, kTestKey), c.set) << c.name;
  // Eight lookups, one report: "Number" alone is a failed read. Missing, empty and blank values
  // are ordinary "not set" answers and must stay silent.
  EXPECT_EQ(notText.Seen().size(), 1u);
}

TEST_F(Autostart, MissingKeyIsNotSetAndAWriteCreatesIt) {
  EXPECT_FALSE(IsAutostart("ZorLumvo", kTestKey));
  SetAutostart("ZorLumvo", "\"C:\\Program Files\\ZorLumvo\\ZorLumvo.exe\"", true, kTestKey);
  DWORD type;
  EXPECT_EQ(RawRead(kTestKey, "ZorLumvo", &type), "\"C:\\Program Files\\ZorLumvo\\ZorLumvo.exe\"");
  // The type is checked as well as the text, since the stored number must become a string value
  // and not just get new bytes.
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_TRUE(IsAutostart("ZorLumvo", kTestKey));
}

TEST_F(Autostart, WriteReplacesAnotherType) {
  const DWORD one = 1;
  Put("ZorLumvo", REG_DWORD, &one, sizeof one);
  SetAutostart("ZorLumvo", "\"C:\\a b\\z.exe\"", true, kTestKey);
  DWORD type;
  EXPECT_EQ(RawRead(kTestKey, "ZorLumvo", &type), "\"C:\\a b\\z.exe\"");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST_F(Autostart, DisableDeletesOnlyThatValue) {
  PutText("ZorLumvo", REG_SZ, "C:\\z.exe");
  PutText("Neighbour", REG_SZ, "C:\\n.exe");
  // An empty path is fine when disabling; it stops only a write, as ABlankPathIsNeverWritten
  // shows.
  SetAutostart("ZorLumvo", "", false, kTestKey);
  DWORD type;
  EXPECT_EQ(RawRead(kTestKey, "ZorLumvo", &type), "<missing>");
  EXPECT_EQ(RawRead(kTestKey, "Neighbour", &type), "C:\\n.exe");
  EXPECT_FALSE(IsAutostart("ZorLumvo", kTestKey));

  // Deleting it again, when it is gone, changes nothing.
  SetAutostart("ZorLumvo", "", false, kTestKey);
  // One value left means that the neighbour survived and the second delete didn't create anything.
  EXPECT_EQ(ValueCount(kTestKey), 1u);
  EXPECT_EQ(RawRead(kTestKey, "Neighbour", &type), "C:\\n.exe");
}

// A program path that could not be read comes as an empty text: writing it would blank
// the value that starts the program.
TEST_F(Autostart, ABlankPathIsNeverWritten) {
  PutText("ZorLumvo", REG_SZ, "\"C:\\z.exe\"");
  for (const char* blank : {"", " ", "\t\r\n"}) {
    SetAutostart("ZorLumvo", blank, true, kTestKey);
    DWORD type;
    EXPECT_EQ(RawRead(kTestKey, "ZorLumvo", &type), "\"C:\\z.exe\"");
  }
  SetAutostart("Fresh", "", true, kTestKey);
  // Still one value: a blank path neither overwrites an existing entry nor creates "Fresh".
  EXPECT_EQ(ValueCount(kTestKey), 1u);
}

// Works on the real Run key, which TearDown doesn't clean, so it uses a value name of its own and
// removes it itself. The checks are EXPECT, not ASSERT, so that a failure still reaches the
// removal.
TEST_F(Autostart, DefaultKeyIsTheMachineRunKey) {
  const char* run = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  const std::string value = QuotedExePath();
  SetAutostart("ZlTestAutostart", value, true);
  DWORD type;
  EXPECT_EQ(RawRead(run, "ZlTestAutostart", &type), value);
  EXPECT_TRUE(IsAutostart("ZlTestAutostart"));
  SetAutostart("ZlTestAutostart", value, false);
  EXPECT_EQ(RawRead(run, "ZlTestAutostart", &type), "<missing>");
  EXPECT_FALSE(IsAutostart("ZlTestAutostart"));
}

TEST(QuotedExePath, IsTheRunningProgramInQuotes) {
  const std::string quoted = QuotedExePath();
  // Two quotes and at least one character. This must be an ASSERT, because front, back and size()
  // - 2 below rely on it.
  ASSERT_GE(quoted.size(), 3u);
  EXPECT_EQ(quoted.front(), '"');
  EXPECT_EQ(quoted.back(), '"');
  // Drops the first and last character: a quoted text of 10 characters gives substr(1, 8).
  const std::string path = quoted.substr(1, quoted.size() - 2);
  EXPECT_EQ(path.find('"'), std::string::npos);
  EXPECT_TRUE(zl::FileExists(path)) << path;
  char own[MAX_PATH];
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  EXPECT_EQ(path, own);
}

}  // namespace
