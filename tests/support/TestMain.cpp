// The entry of every test program. Each one refuses to run on any code page but 936:
// all our texts are GBK bytes, and a run under 1252 would pass for the wrong reasons.
// Every failure a guard drops is recorded, and fails the test that did not expect it.
#include <windows.h>
#include <cstdio>
#include <gtest/gtest.h>

#include "support/Drops.h"

int main(int argc, char** argv) {
  if (GetACP() != 936) {
    std::fprintf(stderr, "ANSI code page is %u, not 936: run under LC_ALL=zh_CN.UTF-8\n", GetACP());
    return 2;
  }
  testing::InitGoogleTest(&argc, argv);
  zl::test::InstallDropListener();
  return RUN_ALL_TESTS();
}
