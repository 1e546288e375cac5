// The drop-files target on real windows: drop handles are built by hand as the shell
// builds them (a DROPFILES block of ANSI names in movable global memory) and sent to
// the target as WM_DROPFILES.
#include <windows.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundations/DropFilesTarget.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "support/DropHandle.h"

using namespace zl;

namespace {

// The destructor calls DoDestroy itself, while the TestForm part of the object still exists; by
// the time the base destructor runs, that part is gone.
struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 400, 300); }
  ~TestForm() override { DoDestroy(); }
};

// A list box whose own procedure counts the drop messages that reach it.
struct DropList : Control {
  using Control::Control;
  // Tells who got a drop: a message the target consumes never reaches WndProc, so 0 means the
  // target took it and 1 means the control was left to handle it.
  int dropsSeen = 0;
  void CreateParamsFor(CreateParams& p) override {
    p.ClassName = "LISTBOX";
    p.Style |= LBS_NOTIFY | WS_VSCROLL;
  }
  void WndProc(Message& m) override {
    if (m.Msg == WM_DROPFILES) ++dropsSeen;
    Control::WndProc(m);
  }
};

// The same on our own window class, whose WM_CREATE the layer does see.
struct DropPanel : Control {
  using Control::Control;
  int dropsSeen = 0;
  void WndProc(Message& m) override {
    if (m.Msg == WM_DROPFILES) ++dropsSeen;
    Control::WndProc(m);
  }
};

// Lays out the header, then each name with its ending zero, then one more zero to close the list.
// With a 20-byte header, the single path C:\x.txt (8 characters) asks for 20 + 2 + 9 = 31 bytes,
// of which the name uses 9 and the last 2 stay zero. Whoever ends up with the handle must release
// it with DragFinish, exactly once.
HDROP MakeDrop(const std::vector<std::string>& paths, POINT pt) {
  size_t bytes = sizeof(DROPFILES) + 2;
  for (const auto& p : paths) bytes += p.size() + 1;
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* df = static_cast<DROPFILES*>(GlobalLock(h));
  // pFiles is the offset of the first name from the start of the block, so it must agree with df +
  // 1 below.
  df->pFiles = sizeof(DROPFILES);
  df->pt = pt;
  // FALSE means that the point is in client coordinates; fWide below, also FALSE, marks the names
  // as single-byte text.
  df->fNC = FALSE;
  df->fWide = FALSE;
  char* s = reinterpret_cast<char*>(df + 1);
  for (const auto& p : paths) {
    std::memcpy(s, p.data(), p.size());
    s += p.size() + 1;  // zero-filled: each name ends, and the list ends with a second zero
  }
  // The handle is what travels in the message, not the locked pointer, so the lock ends before the
  // block is handed over.
  GlobalUnlock(h);
  return static_cast<HDROP>(h);
}

// DragFinish releases the block: the handle is no longer valid afterwards.
bool Released(HDROP h) { return GlobalFlags(h) == GMEM_INVALID_HANDLE; }

// Reads the style bit that DragAcceptFiles sets and clears, so registration can be checked without
// sending a drop.
bool AcceptsFiles(HWND h) { return (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

struct Dropped {
  int events = 0;
  Component* sender = nullptr;
  TDropFilesInfo last;
};

// The handler holds d by reference, so d must outlive every event that can still fire. The info is
// copied with Assign so that tests can look at it after the event is over.
TDropFilesEvent Recorder(Dropped& d) {
  return [&d](Component* sender, TDropFilesInfo& info) {
    ++d.events;
    d.sender = sender;
    d.last.Assign(&info);
  };
}

// Each test starts with a handler installed but no target control. The list and the target have
// the form as owner and the fixture deletes neither, so a test that deletes one also clears the
// pointer.
struct Fixture : ::testing::Test {
  TestForm form{nullptr};
  DropList* list = nullptr;
  TDropFilesTarget* target = nullptr;
  Dropped dropped;

  void SetUp() override {
    list = new DropList(&form);
    list->SetBounds(5, 5, 200, 150);
    list->SetParent(&form);
    target = new TDropFilesTarget(&form);
    target->OnDropFiles = Recorder(dropped);
  }
  LRESULT Drop(Control* c, HDROP h) {
    // Sent rather than posted: the drop has been fully handled when this returns, so the caller
    // can check the results at once.
    return SendMessageA(c->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(h), 0);
  }
};

}  // namespace

TEST_F(Fixture, OneEventPerDropWithEveryPathInOrderAndTheDropPoint) {
  const std::string dir = "C:\\测试\\文件夹甲";
  struct Case {
    std::vector<std::string> paths;
    POINT pt;
  } cases[] = {
    {{"C:\\one.txt"}, {3, 4}},
    {{dir, dir + "\\笔记.txt", "C:\\a b\\c.doc", "D:\\嘰癮\\x"}, {120, 77}},
  };
  // Set once for both cases, so the second drop also shows that the hook outlasts the first.
  target->SetTargetControl(list);
  for (const auto& k : cases) {
    int before = dropped.events;
    HDROP h = MakeDrop(k.paths, k.pt);
    EXPECT_EQ(Drop(list, h), 0);
    EXPECT_EQ(dropped.events, before + 1);
    EXPECT_EQ(dropped.sender, target);
    EXPECT_EQ(dropped.last.DropControl, list);
    EXPECT_GT(dropped.last.DropTime, 40000.0);  // a real local date, not the zero day
    EXPECT_EQ(dropped.last.DropPoint.x, k.pt.x);
    EXPECT_EQ(dropped.last.DropPoint.y, k.pt.y);
    EXPECT_EQ(dropped.last.Files.Lines(), k.paths);  // byte for byte, GBK names whole
    EXPECT_TRUE(Released(h));
  }
  EXPECT_EQ(list->dropsSeen, 0);
}

// The shell itself sends the names as UTF-16 (fWide); they arrive as code page 936
// text, two bytes to a Chinese character, whole: 嘰 is 87 5C (its trail byte a '\'),
// 癮 is B0 61 (its trail byte an 'a').
TEST_F(Fixture, UnicodeNamesFromTheShellArriveAsCodePage936Text) {
  ASSERT_EQ(GetACP(), 936u);
  target->SetTargetControl(list);
  const std::wstring longName(200, L'\u6587');  // 文 x 200: 400 bytes in code page 936
  HDROP h = zltest::MakeWideDropHandle(
      {L"C:\\测试\\笔记.txt", L"D:\\\u5630\u766E\\资料", L"C:\\a b\\c.doc", L"C:\\" + longName}, {7, 9});
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Drop(list, h), 0);
  EXPECT_EQ(dropped.events, 1);
  std::string longAnsi;
  for (int i = 0; i < 200; ++i) longAnsi += "\xCE\xC4";
  EXPECT_EQ(dropped.last.Files.Lines(),
            (std::vector<std::string>{"C:\\\xB2\xE2\xCA\xD4\\\xB1\xCA\xBC\xC7.txt", "D:\\\x87\x5C\xB0\x61\\\xD7\xCA\xC1\xCF",
                                      "C:\\a b\\c.doc", "C:\\" + longAnsi}));
  EXPECT_EQ(dropped.last.DropPoint.x, 7);
  EXPECT_EQ(dropped.last.DropPoint.y, 9);
  EXPECT_TRUE(Released(h));
  EXPECT_EQ(list->dropsSeen, 0);
}

TEST_F(Fixture, WithoutAHandlerTheDropIsStillConsumedAndReleased) {
  target->OnDropFiles = nullptr;
  target->SetTargetControl(list);
  HDROP h = MakeDrop({"C:\\x.txt"}, {1, 1});
  EXPECT_EQ(Drop(list, h), 0);
  EXPECT_TRUE(Released(h));
  EXPECT_EQ(list->dropsSeen, 0);
}

TEST_F(Fixture, AThrowingHandlerStillReleasesTheDropAndTheErrorReachesTheApplication) {
  int reported = 0;
  // OnException belongs to the application object, which other tests share, and the lambda refers
  // to a local counter. It must be cleared before the test returns; the checks in between are
  // EXPECTs, which do not leave the test early.
  App().OnException = [&](Component*, const std::exception* e) { ++reported; };
  target->OnDropFiles = [](Component*, TDropFilesInfo&) { throw std::runtime_error("handler"); };
  target->SetTargetControl(list);
  HDROP h = MakeDrop({"C:\\x.txt"}, {1, 1});
  EXPECT_EQ(Drop(list, h), 0);
  EXPECT_TRUE(Released(h));
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(list->dropsSeen, 0);
  App().OnException = nullptr;
}

TEST_F(Fixture, HookingCreatesTheWindowAndRegistersIt) {
  // Without this precondition, the window found afterwards would not prove that hooking made it.
  ASSERT_FALSE(list->HandleAllocated());
  target->SetTargetControl(list);
  ASSERT_TRUE(list->HandleAllocated());
  EXPECT_TRUE(target->Hooked());
  EXPECT_EQ(target->TargetHandle(), list->Handle());
  EXPECT_TRUE(AcceptsFiles(list->Handle()));
}

TEST_F(Fixture, DisablingGivesTheControlBackAndEnablingTakesItAgain) {
  target->SetTargetControl(list);
  target->SetEnabled(false);
  EXPECT_FALSE(target->Hooked());
  EXPECT_FALSE(AcceptsFiles(list->Handle()));
  HDROP h = MakeDrop({"C:\\x.txt"}, {1, 1});
  Drop(list, h);
  EXPECT_EQ(list->dropsSeen, 1);  // the control's own procedure has it now
  EXPECT_EQ(dropped.events, 0);
  EXPECT_FALSE(Released(h));
  // Nobody consumed this drop, so the test releases the block itself.
  DragFinish(h);

  target->SetEnabled(true);
  EXPECT_TRUE(AcceptsFiles(list->Handle()));
  h = MakeDrop({"C:\\y.txt"}, {1, 1});
  Drop(list, h);
  EXPECT_EQ(dropped.events, 1);
  EXPECT_EQ(list->dropsSeen, 1);
}

TEST_F(Fixture, SettingTheSameTargetOrStateLeavesALaterTakeoverInPlace) {
  // Another component that took the messages over after us keeps them: a repeated
  // setting must not unhook and re-hook (that would write our saved procedure back).
  target->SetTargetControl(list);
  int laterSeen = 0;
  // A copy of the target's hook. The lambda passes each message on to it, so the target still
  // works underneath.
  WndMethod ours = list->WindowProc;
  list->WindowProc = [&, ours](Message& m) {
    if (m.Msg == WM_USER + 7) ++laterSeen;
    ours(m);
  };
  target->SetTargetControl(list);
  target->SetEnabled(true);
  // Goes through WindowProc, so a count of 1 shows that the two repeated settings left the lambda
  // installed.
  list->Perform(WM_USER + 7);
  EXPECT_EQ(laterSeen, 1);
  EXPECT_TRUE(AcceptsFiles(list->Handle()));
  target->SetTargetControl(nullptr);  // writes back what it saved, as designed
}

TEST_F(Fixture, ARecreatedWindowStillAcceptsDrops) {
  auto* panel = new DropPanel(&form);
  panel->SetBounds(210, 5, 100, 100);
  panel->SetParent(&form);
  // The casts give both entries one type, which the braced list needs.
  for (Control* c : {static_cast<Control*>(list), static_cast<Control*>(panel)}) {
    target->SetTargetControl(c);
    HWND old = c->Handle();
    c->RecreateWnd();
    ASSERT_TRUE(c->HandleAllocated());
    HWND now = c->Handle();
    // Shows that the window really was replaced. Acceptance is a style of the window, so the new
    // one has to be registered afresh.
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(target->TargetHandle(), now);
    EXPECT_TRUE(AcceptsFiles(now));
    int before = dropped.events;
    HDROP h = MakeDrop({"C:\\after.txt"}, {2, 2});
    Drop(c, h);
    EXPECT_EQ(dropped.events, before + 1);
    EXPECT_TRUE(Released(h));
  }
  EXPECT_EQ(list->dropsSeen, 0);
  EXPECT_EQ(panel->dropsSeen, 0);
}

TEST_F(Fixture, MovingToAnotherControlLetsGoOfTheFirst) {
  auto* other = new DropList(&form);
  other->SetBounds(210, 5, 100, 100);
  other->SetParent(&form);
  target->SetTargetControl(list);
  target->SetTargetControl(other);
  EXPECT_FALSE(AcceptsFiles(list->Handle()));
  EXPECT_TRUE(AcceptsFiles(other->Handle()));
  HDROP h = MakeDrop({"C:\\x.txt"}, {1, 1});
  Drop(list, h);
  EXPECT_EQ(list->dropsSeen, 1);
  DragFinish(h);
  // Not followed by DragFinish: this control is hooked, so the target releases the block.
  Drop(other, MakeDrop({"C:\\y.txt"}, {1, 1}));
  EXPECT_EQ(dropped.events, 1);
  EXPECT_EQ(dropped.last.DropControl, other);
  // The free notification moved too: the first control's end changes nothing.
  delete list;
  list = nullptr;
  EXPECT_EQ(target->TargetControl(), other);
  EXPECT_TRUE(target->Hooked());
}

// The target must learn of the control's end, or it would keep a dangling pointer; enabling it
// again must not bring the old control back.
TEST_F(Fixture, AFreedTargetLeavesTheComponentUnhooked) {
  target->SetTargetControl(list);
  delete list;
  list = nullptr;
  EXPECT_EQ(target->TargetControl(), nullptr);
  EXPECT_FALSE(target->Hooked());
  EXPECT_EQ(target->TargetHandle(), nullptr);
  target->SetEnabled(false);  // nothing left to touch
  target->SetEnabled(true);
  EXPECT_FALSE(target->Hooked());
}

TEST_F(Fixture, AFreedComponentGivesTheControlBack) {
  target->SetTargetControl(list);
  // The control outlives the target here, so its procedure must be restored, or the next message
  // would call into a deleted object.
  delete target;
  target = nullptr;
  EXPECT_FALSE(AcceptsFiles(list->Handle()));
  HDROP h = MakeDrop({"C:\\x.txt"}, {1, 1});
  Drop(list, h);
  EXPECT_EQ(list->dropsSeen, 1);
  DragFinish(h);
}

TEST_F(Fixture, NoTargetOrAHandlerAloneHooksNothing) {
  target->OnDropFiles = Recorder(dropped);
  EXPECT_FALSE(target->Hooked());
  // Neither making the component nor giving it a handler creates the control's window; only naming
  // the control as target does.
  EXPECT_FALSE(list->HandleAllocated());
  target->SetTargetControl(list);
  target->SetTargetControl(nullptr);
  EXPECT_FALSE(target->Hooked());
  EXPECT_FALSE(AcceptsFiles(list->Handle()));
}

TEST(DropFilesInfo, AssignCopiesADropAndRefusesEverythingElse) {
  TDropFilesInfo a, b;
  a.DropTime = 45000.5;
  a.DropPoint = {7, 8};
  a.Files.Add("C:\\甲.txt");
  // Two old lines against one new one: the single line expected below shows that Assign replaces
  // the list instead of adding to it.
  b.Files.Add("old");
  b.Files.Add("older");
  const StringList* own = &b.Files;
  b.Assign(&a);
  EXPECT_EQ(b.DropTime, 45000.5);
  EXPECT_EQ(b.DropPoint.x, 7);
  EXPECT_EQ(b.DropPoint.y, 8);
  EXPECT_EQ(b.Files.Lines(), std::vector<std::string>{"C:\\甲.txt"});
  EXPECT_EQ(&b.Files, own);

  // Shares only the Persistent base, so the refusal depends on the object's actual type and not
  // just on null.
  struct OtherKind : Persistent {} other;
  EXPECT_THROW(b.Assign(nullptr), ConvertError);
  EXPECT_THROW(b.Assign(&other), ConvertError);
  EXPECT_EQ(b.Files.Count(), 1);  // a refused assignment changes nothing
}
