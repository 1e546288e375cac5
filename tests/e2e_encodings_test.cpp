// The real ZorLumvo.exe over stored files written by other programs in UTF-16: the list
// files that are no text of its own keep their bytes through two runs, and a UTF-16
// settings file is read, shown and written back as UTF-16 with the user's own section
// as it was.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/IniFile.h"
#include "support/ProgramDriver.h"
#include "support/TempDir.h"

namespace {

using zltest::ReadFileBytes;
using zltest::Utf16Bytes;
using zltest::WaitUntil;

// The tree of the page "全部", which shows every stored document.
HWND AllDocsTree(HWND main) {
  for (HWND t : zltest::DescendantsOfClass(main, "SysTreeView32"))
    if (zltest::TextOf(GetParent(t)) == "全部") return t;
  return nullptr;
}

bool TreeShows(HWND tree, const std::string& text) {
  return WaitUntil([&] {
    for (const zltest::RemoteTreeItem& it : zltest::ReadRemoteTree(tree))
      if (it.Text == text) return true;
    return false;
  });
}

TEST(Encodings, Utf16FilesOfOtherProgramsKeepWhatTheyHold) {
  zltest::TempDir dir;
  zltest::ProgramCopy program;
  ASSERT_TRUE(program.Install(dir.Path()));

  const std::wstring own = L"[我的设置]\r\nname0=한국어 页面 😀\r\n";
  const std::wstring settings = L"[default]\r\nCbRefresh=0\r\n[docs]\r\npath0=http://www.例子.cn/页\r\nname0=例子 页面\r\n"
                                L"date0=2024-05-06\r\ndoctype0=1\r\nselected0=0\r\n" + own;
  struct File { const char* name; std::string bytes; bool kept; } const files[] = {
      {"fav.dat", Utf16Bytes(L"C:\\收藏\\报告.doc*|*报告\r\nhttp://www.新浪.com/*|*新浪\r\n"), true},
      {"rec.dat", Utf16Bytes(L"C:\\最近.doc*|*最近\r\n", true), true},
      {"lr.dat", Utf16Bytes(L"C:\\上次.exe\r\n", false, false), true},
      {"run.dat", "C:\\启动.exe*|*启动", false},  // our own text, saved with its line ended
  };
  for (const File& f : files) zltest::WriteFileBytes(dir.File(f.name), f.bytes);
  const std::string ini = dir.File("defualt.ini");
  zltest::WriteFileBytes(ini, Utf16Bytes(settings));

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_TRUE(program.Start());
    HWND tree = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (tree = AllDocsTree(program.main)) != nullptr; }));
    EXPECT_TRUE(TreeShows(tree, "例子 页面")) << "the history of the UTF-16 settings file is not shown";
    program.WaitForFirstRunLoad();
    ASSERT_TRUE(program.Close());

    for (const File& f : files) {
      if (f.kept)
        EXPECT_TRUE(ReadFileBytes(dir.File(f.name)) == f.bytes) << f.name << " was written over";
      else
        EXPECT_EQ(ReadFileBytes(dir.File(f.name)), f.bytes + "\r\n") << f.name;
    }
    const std::string bytes = ReadFileBytes(ini);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE") << "the settings file is no longer UTF-16";
    EXPECT_NE(bytes.find(Utf16Bytes(own, false, false)), std::string::npos) << "the user's own section changed";
    const zl::IniFile stored(ini);
    EXPECT_EQ(stored.ReadString("docs", "path0", ""), "http://www.例子.cn/页");
    EXPECT_EQ(stored.ReadString("docs", "name0", ""), "例子 页面");
    EXPECT_EQ(stored.ReadString("default", "CbRefresh", ""), "0");
  }
}

}  // namespace
