// A note.txt that fails to load (here: too big for the memory at hand) is left as it
// is: the notes typed into the empty memo afterwards are not saved over it.
//
// This program replaces the global operator new so that the test can make one large
// allocation fail, as it would on a machine short of memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "platform/base/StringList.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "support/Drops.h"
#include "support/TempDir.h"

namespace {

// Allocations of at least this many bytes fail while it is not 0.
size_t g_failFrom = 0;

struct FailAllocationsFrom {
  explicit FailAllocationsFrom(size_t bytes) { g_failFrom = bytes; }
  ~FailAllocationsFrom() { g_failFrom = 0; }
};

}  // namespace

// With malloc, as the library's own: its operator delete, which frees, stays.
[[gnu::noinline]] void* operator new(std::size_t n) {
  if (g_failFrom && n >= g_failFrom) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

namespace {

TEST(NotesLoad, AFailedLoadIsNeverSavedOver) {
  zltest::TempDir dir;
  std::string stored;
  while (stored.size() < 4 * 1024 * 1024) stored += "很长的笔记，一行又一行。\r\n";
  zltest::WriteFileBytes(dir.File("note.txt"), stored);

  LoadUiTexts();
  SetAppDir(dir.Path());
  ResetDocumentLists();
  auto* form = new TFrmMain(nullptr);
  RecentBox = new zl::ListBox(form);
  RenewList(RecentList);
  RenewList(RunList);
  {
    zl::test::ExpectDrops drops;
    FailAllocationsFrom fail(stored.size());  // the whole file at once does not fit
    form->LoadSettings();
  }
  EXPECT_TRUE(form->MmNote->Lines().empty());
  EXPECT_FALSE(form->MayOverwrite(form->NotePath));

  form->MmNote->SetLines({"新的笔记"});
  form->SaveSettings();
  EXPECT_TRUE(zl::FileExists(dir.File("defualt.ini"))) << "the rest is saved as usual";
  EXPECT_TRUE(zltest::ReadFileBytes(dir.File("note.txt")) == stored) << "note.txt was written over";

  delete form;  // its closing save too
  RecentBox = nullptr;
  EXPECT_TRUE(zltest::ReadFileBytes(dir.File("note.txt")) == stored) << "note.txt was written over at the close";
  ResetDocumentLists();
  SetAppDir("");
}

}  // namespace
