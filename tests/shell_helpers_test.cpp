// The launchers (through the recording launcher and scripted dialogs), the shell folders
// and the system directory.
#include <windows.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <string>

#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "support/Fakes.h"
#include "support/Drops.h"

namespace {

using zl::test::RecordingLauncher;
using zl::test::ScriptedDialogs;

const HWND kMainWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x5150));

// A folder of our own under the temporary folder, with a file, a subfolder holding a
// file, and a folder with a Chinese name.
class Scratch {
 public:
  Scratch() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    root = std::string(temp) + "zl_shell_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA((root + "\\sub").c_str(), nullptr);
    CreateDirectoryA((root + "\\测试").c_str(), nullptr);
    for (const char* f : {"\\a.txt", "\\sub\\b.txt", "\\测试\\文件.txt"}) Touch(root + f);
  }
  ~Scratch() {
    for (const char* f : {"\\a.txt", "\\sub\\b.txt", "\\测试\\文件.txt"}) DeleteFileA((root + f).c_str());
    RemoveDirectoryA((root + "\\sub").c_str());
    RemoveDirectoryA((root + "\\测试").c_str());
    RemoveDirectoryA(root.c_str());
  }
  std::string root;  // backslashes, no trailing separator

 private:
  static void Touch(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

class Launchers : public testing::Test {
 protected:
  void SetUp() override {
    LoadUiTexts();
    zl::SetMainWindowHandle(kMainWindow);
    zl::SetApplicationTitle("ZorLumvo");
  }
  void TearDown() override { zl::SetMainWindowHandle(nullptr); }

  // The one ShellExecuteA call made, checked for the fixed parts.
  void ExpectOneShellExecute(const char* verb, const std::string& file, int show,
                             const std::string& params = "") {
    ASSERT_EQ(launcher.calls.size(), 1u);
    const zl::ShellCall& c = launcher.calls[0];
    EXPECT_EQ(c.api, "ShellExecuteA");
    EXPECT_EQ(c.owner, kMainWindow);
    EXPECT_EQ(c.verb, verb);
    EXPECT_EQ(c.file, file);
    EXPECT_EQ(c.params, params);
    EXPECT_EQ(c.dir, "");
    EXPECT_EQ(c.show, show);
  }

  RecordingLauncher launcher;
  ScriptedDialogs dialogs;
  Scratch scratch;
};

// In a location, "<T>" stands for the scratch folder with backslashes, "<t>" for it with
// forward slashes. An expected launch of "=" is the location unchanged; "" is none.
struct LocationCase {
  const char* name;
  const char* location;
  bool reportMissing;
  const char* launched;
  bool reported;
};

std::string Expand(std::string s, const std::string& root) {
  s = zl::ReplaceAll(s, "<T>", root);
  return zl::ReplaceAll(s, "<t>", zl::ReplaceAll(root, "\\", "/"));
}

const LocationCase kLocations[] = {
    {"BareHostAndPath", "www.example.com/a/b", true, "http://www.example.com/a/b", false},
    {"RelativeFileName", "notes.txt", true, "http://notes.txt", false},
    {"UncPath", "\\\\server\\share\\x.doc", true, "http://\\\\server\\share\\x.doc", false},
    {"EmptyText", "", true, "http://", false},
    {"CapitalHttp", "HTTP://WWW.EXAMPLE.COM/Index.html", true, "=", false},
    {"MixedCaseHttps", "Https://example.com/", false, "=", false},
    {"ExistingFolder", "<T>\\sub", true, "=", false},
    {"ExistingFileForwardSlashes", "<t>/a.txt", true, "=", false},
    {"ExistingFileDoubledSlash", "<T>//sub\\b.txt", true, "=", false},
    {"ExistingChineseFileForwardSlashes", "<t>/测试/文件.txt", true, "=", false},
    {"MissingDriveReported", "C:\\no such folder\\x.txt", true, "", true},
    {"MissingDriveSilent", "C:\\no such folder\\x.txt", false, "", false},
    {"FormatCharactersShownLiterally", "C:\\nope\\100%s%d%n", true, "", true},
    {"FtpAddress", "ftp://ftp.example.com/pub/", true, "", true},
    {"FileUrlOfExistingFile", "file:///<t>/a.txt", true, "", true},
    {"MailtoAddress", "mailto:someone@example.com", true, "", true},
    {"ResAddress", "res://ieframe.dll/navcancl.htm", false, "", false},
};

class OpenLocationTest : public Launchers, public testing::WithParamInterface<LocationCase> {};

TEST_P(OpenLocationTest, LaunchesOrReports) {
  const LocationCase& c = GetParam();
  const std::string location = Expand(c.location, scratch.root);
  OpenLocation(location, c.reportMissing);

  const std::string launched = std::string(c.launched) == "=" ? location : c.launched;
  if (launched.empty())
    EXPECT_TRUE(launcher.calls.empty());
  else
    ExpectOneShellExecute("open", launched, SW_SHOW);

  if (c.reported) {
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "ShowMessage");
    EXPECT_EQ(dialogs.shown[0].text, "此路径不存在：" + location);
  } else {
    EXPECT_TRUE(dialogs.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenLocationTest, testing::ValuesIn(kLocations),
                         [](const auto& info) { return std::string(info.param.name); });

struct UrlCase {
  const char* url;
  const char* launched;
};

class OpenUrlTest : public Launchers, public testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrlTest, PrefixesOnlyWithoutScheme) {
  OpenUrl(GetParam().url);
  ExpectOneShellExecute("open", GetParam().launched, SW_SHOWNORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenUrlTest,
    testing::Values(UrlCase{"www.example.com", "http://www.example.com"},
                    UrlCase{"ftp://ftp.example.com/pub", "ftp://ftp.example.com/pub"},
                    UrlCase{"https://example.com/a", "https://example.com/a"},
                    UrlCase{"mailto:someone@example.com", "http://mailto:someone@example.com"}));

TEST_F(Launchers, ShellOpenUsesOpenAndDefaultUsesTheFilesVerb) {
  ShellOpen("C:\\x\\a.doc");
  ShellOpenDefault("C:\\x\\b.lnk");
  ASSERT_EQ(launcher.calls.size(), 2u);
  EXPECT_EQ(launcher.calls[0].verb, "open");
  EXPECT_EQ(launcher.calls[0].file, "C:\\x\\a.doc");
  EXPECT_EQ(launcher.calls[1].verb, "");
  EXPECT_EQ(launcher.calls[1].file, "C:\\x\\b.lnk");
  for (const zl::ShellCall& c : launcher.calls) {
    EXPECT_EQ(c.owner, kMainWindow);
    EXPECT_EQ(c.show, SW_SHOWNORMAL);
  }
}

TEST_F(Launchers, OpenInExplorerStartsTheWindowsFoldersExplorer) {
  OpenInExplorer("/e,C:\\");
  char windows[MAX_PATH];
  const UINT n = GetSystemWindowsDirectoryA(windows, MAX_PATH);
  ASSERT_GT(n, 0u);
  std::string expected(windows, n);
  if (expected.back() != '\\') expected += '\\';
  expected += "explorer.exe";
  ExpectOneShellExecute("open", expected, SW_SHOW, "/e,C:\\");
  EXPECT_TRUE(zl::FileExists(launcher.calls.at(0).file));
}

// The shared Windows folders that the tests below put in: on a terminal server the plain
// Windows folder (GetWindowsDirectoryA) is the user's own and holds no explorer.exe.
const char* g_sharedWindows = "";
UINT WINAPI SharedWindowsDir(LPSTR buffer, UINT size) {
  const UINT n = static_cast<UINT>(strlen(g_sharedWindows));
  if (n >= size) return n + 1;
  memcpy(buffer, g_sharedWindows, n + 1);
  return n;
}
UINT WINAPI FailingWindowsDir(LPSTR, UINT) { return 0; }
UINT WINAPI TooLongWindowsDir(LPSTR, UINT size) { return size + 40; }

TEST_F(Launchers, OpenInExplorerTakesTheSharedWindowsFolderNotTheUsersOwn) {
  struct Restore {
    ~Restore() { SetWindowsDirReader(nullptr); }
  } restore;
  char plain[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(plain, MAX_PATH), 0u);
  struct Case { const char* shared; const char* launched; };
  const Case cases[] = {
    {"D:\\TS\\WINDOWS", "D:\\TS\\WINDOWS\\explorer.exe"},
    {"D:\\", "D:\\explorer.exe"},                           // a root ends with its separator
    {"D:\\\x87\x5C", "D:\\\x87\x5C\\explorer.exe"},  // 嘰: its trail byte is '\\'
  };
  SetWindowsDirReader(SharedWindowsDir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shared);
    g_sharedWindows = c.shared;
    ASSERT_FALSE(zl::SameText(plain, c.shared));
    launcher.calls.clear();
    OpenInExplorer("/e,C:\\");
    ExpectOneShellExecute("open", c.launched, SW_SHOW, "/e,C:\\");
  }
  // Without a folder nothing is started: not a bare "explorer.exe" from the current folder.
  for (SystemDirReader reader : {FailingWindowsDir, TooLongWindowsDir}) {
    SetWindowsDirReader(reader);
    launcher.calls.clear();
    OpenInExplorer("/e,C:\\");
    EXPECT_TRUE(launcher.calls.empty());
  }
}

TEST_F(Launchers, OpenSpecialFolderHandsTheShellTheFoldersItemList) {
  OpenSpecialFolder(CSIDL_DRIVES, nullptr);
  ASSERT_EQ(launcher.calls.size(), 1u);
  const zl::ShellCall& c = launcher.calls[0];
  EXPECT_EQ(c.api, "ShellExecuteExA");
  EXPECT_EQ(c.mask, 0x104u);
  EXPECT_EQ(c.owner, nullptr);
  EXPECT_EQ(c.verb, "open");
  EXPECT_EQ(c.file, "");
  EXPECT_EQ(c.show, SW_SHOWNORMAL);
  EXPECT_EQ(c.csidl, CSIDL_DRIVES);
}

TEST_F(Launchers, OpenSpecialFolderWithAnUnknownNumberStartsNothing) {
  OpenSpecialFolder(200, nullptr);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Fakes, RestoreWhatWasInstalledBefore) {
  zl::Launcher* real = &zl::GetLauncher();
  {
    RecordingLauncher outer;
    {
      RecordingLauncher inner;
      ShellOpen("x");
      EXPECT_EQ(inner.calls.size(), 1u);
    }
    EXPECT_EQ(&zl::GetLauncher(), &outer);
    EXPECT_TRUE(outer.calls.empty());
  }
  EXPECT_EQ(&zl::GetLauncher(), real);
}

TEST(SystemDir, IsAnExistingFolder) {
  const std::string dir = GetSystemDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(zl::DirectoryExists(dir)) << dir;
  EXPECT_TRUE(zl::SameText(dir.substr(dir.size() - 8), "system32")) << dir;
}

UINT WINAPI FailingSystemDir(LPSTR, UINT) { return 0; }
UINT WINAPI TooLongSystemDir(LPSTR, UINT size) { return size + 40; }  // the size it would need

TEST(SystemDir, IsEmptyWhenItCannotBeRead) {
  for (SystemDirReader reader : {FailingSystemDir, TooLongSystemDir}) {
    SetSystemDirReader(reader);
    EXPECT_EQ(GetSystemDir(), "");
  }
  SetSystemDirReader(nullptr);
  EXPECT_FALSE(GetSystemDir().empty());
}

// Test values written beside the real ones of the user's Shell Folders key.
class ShellFolders : public testing::Test {
 protected:
  static constexpr const char* kKey =
      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                              nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    for (const char* name : {"ZlTestPlain", "ZlTestExpand", "ZlTestNumber"}) RegDeleteValueA(key_, name);
    RegCloseKey(key_);
  }
  void Put(const char* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
  }
  void PutText(const char* name, DWORD type, const std::string& text) {
    Put(name, type, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  HKEY key_ = nullptr;
};

TEST_F(ShellFolders, ValuesReadAsStored) {
  PutText("ZlTestPlain", REG_SZ, "D:\\我的收藏\\链接");
  PutText("ZlTestExpand", REG_EXPAND_SZ, "%USERPROFILE%\\Favorites");
  const DWORD number = 7;
  Put("ZlTestNumber", REG_DWORD, &number, sizeof number);

  EXPECT_EQ(ReadShellFolder("ZlTestPlain"), "D:\\我的收藏\\链接");
  EXPECT_EQ(ReadShellFolder("zltestplain"), "D:\\我的收藏\\链接");  // value names without case
  EXPECT_EQ(ReadShellFolder("ZlTestExpand"), "%USERPROFILE%\\Favorites");
  {
    zl::test::ExpectDrops notText{"ReadShellFolder"};  // a number is no folder: read as none
    EXPECT_EQ(ReadShellFolder("ZlTestNumber"), "");
  }
  EXPECT_EQ(ReadShellFolder("ZlTestMissing"), "");
}

TEST_F(ShellFolders, FavoritesAndHistoryComeFromTheirValues) {
  for (const char* name : {"Favorites", "History"}) {
    char data[1024] = "";
    DWORD size = sizeof data;
    const LSTATUS rc = RegGetValueA(key_, nullptr, name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                                    nullptr, data, &size);
    const std::string stored = rc == ERROR_SUCCESS ? data : "";
    EXPECT_EQ(std::string(name) == "Favorites" ? GetFavoritesFolder() : GetHistoryFolder(), stored)
        << name;
  }
}

}  // namespace
