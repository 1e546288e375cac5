#include <windows.h>
#include <gtest/gtest.h>
#include <string>

TEST(CodePage, AnsiCodePageIs936) { ASSERT_EQ(GetACP(), 936u); }

TEST(CodePage, LiteralsAreGbkBytes) {
  // "要退出系统吗?" must reach the program as its GBK bytes, ASCII question mark included.
  const std::string s = "要退出系统吗?";
  const std::string gbk = "\xD2\xAA\xCD\xCB\xB3\xF6\xCF\xB5\xCD\xB3\xC2\xF0?";
  EXPECT_EQ(s, gbk);
}
