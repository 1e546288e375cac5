// The window layer's core under Wine: creation order, docking, reflection, events,
// focus tracking, free notification, timers and the message loop.
#include <gtest/gtest.h>

#include "platform/controls/Application.h"
#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/controls/Timer.h"
#include "support/Drops.h"

using namespace zl;

namespace {

struct Panel : Control {
  using Control::Control;
};

// The destructor calls DoDestroy itself, so that step runs while the object is still a TestForm,
// before Form's own destructor starts.
struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 400, 300); }
  ~TestForm() override { DoDestroy(); }
};

// The owner and the parent are separate arguments: the first is the owning component, the second
// the control the panel sits in. Size and alignment are set before SetParent, so the panel joins
// its parent already knowing its side. Callers pass 0 for an extent that docking fills in, such as
// the width of a top panel.
Panel* AddPanel(Component* owner, Control* parent, Align a, int w, int h, const char* name) {
  auto* p = new Panel(owner);
  p->Name = name;
  p->SetBounds(0, 0, w, h);
  p->SetAlign(a);
  p->SetParent(parent);
  return p;
}

}  // namespace

// Sides are served in the order top, bottom, left, right, client, and panels of one side in the
// order they were added. So top2, added last, still lands right under top: 20 + 7 leaves the left,
// right and fill panels starting at 27. The bottom panel takes 190 to 200, and fill keeps 30 to
// 295 across.
TEST(WindowCore, DocksTopBottomLeftRightThenClientSkippingHidden) {
  TestForm f(nullptr);
  f.Handle();
  f.SetClientSize(300, 200);
  auto* top = AddPanel(&f, &f, Align::Top, 0, 20, "top");
  auto* hidden = AddPanel(&f, &f, Align::Top, 0, 50, "hidden");
  hidden->SetVisible(false);
  auto* bottom = AddPanel(&f, &f, Align::Bottom, 0, 10, "bottom");
  auto* left = AddPanel(&f, &f, Align::Left, 30, 0, "left");
  auto* right = AddPanel(&f, &f, Align::Right, 5, 0, "right");
  auto* fill = AddPanel(&f, &f, Align::Client, 0, 0, "fill");
  auto* top2 = AddPanel(&f, &f, Align::Top, 0, 7, "top2");

  struct Case { Control* c; RECT r; } cases[] = {
    {top, {0, 0, 300, 20}},      {top2, {0, 20, 300, 27}},  {bottom, {0, 190, 300, 200}},
    {left, {0, 27, 30, 190}},    {right, {295, 27, 300, 190}}, {fill, {30, 27, 295, 190}},
  };
  for (auto& k : cases) {
    RECT b = k.c->BoundsRect();
    EXPECT_EQ(b.left, k.r.left) << k.c->Name;
    EXPECT_EQ(b.top, k.r.top) << k.c->Name;
    EXPECT_EQ(b.right, k.r.right) << k.c->Name;
    EXPECT_EQ(b.bottom, k.r.bottom) << k.c->Name;
    // The real window agrees with the bounds.
    RECT wr;
    GetWindowRect(k.c->Handle(), &wr);
    // A RECT is two POINTs in memory, so a count of 2 converts both corners from screen to the
    // form's client coordinates, which is what BoundsRect is compared in.
    MapWindowPoints(HWND_DESKTOP, f.Handle(), reinterpret_cast<POINT*>(&wr), 2);
    EXPECT_EQ(wr.left, k.r.left) << k.c->Name;
    EXPECT_EQ(wr.bottom, k.r.bottom) << k.c->Name;
  }
  // Showing the hidden panel makes room for it; resizing re-docks.
  hidden->SetVisible(true);
  // 20 for top plus 50 for the panel just shown; before that top2 stood at 20.
  EXPECT_EQ(top2->Top(), 70);
  f.SetClientSize(400, 250);
  EXPECT_EQ(fill->Width(), 400 - 30 - 5);
  EXPECT_EQ(bottom->Top(), 240);
}

TEST(WindowCore, ButtonClickIsReflectedToTheChild) {
  struct Button : Control {
    using Control::Control;
    void CreateParamsFor(CreateParams& p) override {
      p.ClassName = "BUTTON";
      p.Style |= BS_PUSHBUTTON;
    }
    // Windows sends a button's WM_COMMAND to its parent, so a click gets here only if the form
    // passes the message back to the child it came from.
    bool HandleNotify(Message& m) override {
      // BN_CLICKED is 0, so the message number has to be tested as well; a zero high word alone
      // would match many other messages.
      if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) { FireClick(); return true; }
      return false;
    }
  };
  TestForm f(nullptr);
  auto* b = new Button(&f);
  b->SetBounds(5, 5, 80, 24);
  b->SetParent(&f);
  int clicks = 0;
  b->OnClick = [&](Component* s) { EXPECT_EQ(s, b); ++clicks; };
  f.Handle();
  // BM_CLICK delivers its notification before SendMessage returns, so the count can be checked
  // without running a message loop.
  SendMessageA(b->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

TEST(WindowCore, WindowProcCanBeTakenOverAndGivenBack) {
  TestForm f(nullptr);
  auto* p = AddPanel(&f, &f, Align::None, 10, 10, "p");
  f.Handle();
  int seen = 0;
  WndMethod saved = p->WindowProc;
  // Whatever the replacement does not handle must go on to saved, or the window loses its normal
  // processing.
  p->WindowProc = [&](Message& m) {
    if (m.Msg == WM_USER + 7) { ++seen; m.Result = 42; return; }
    saved(m);
  };
  EXPECT_EQ(SendMessageA(p->Handle(), WM_USER + 7, 0, 0), 42);
  // The lambda holds saved and seen by reference, and both are destroyed before f. Putting the old
  // procedure back keeps later messages to the panel from reaching dead locals.
  p->WindowProc = saved;
  EXPECT_EQ(SendMessageA(p->Handle(), WM_USER + 7, 0, 0), 0);
  EXPECT_EQ(seen, 1);
  // Re-creating the window keeps the control and its procedure.
  HWND before = p->Handle();
  p->RecreateWnd();
  EXPECT_TRUE(IsWindow(p->Handle()));
  EXPECT_FALSE(IsWindow(before));
  EXPECT_EQ(Control::FromHandle(p->Handle()), p);
  EXPECT_EQ(Control::FromHandle(before), nullptr);
  EXPECT_EQ(Control::FromHandle(GetDesktopWindow()), nullptr);  // not ours
}

TEST(WindowCore, FreeNotificationTellsBeforeTheControlGoes) {
  struct Watcher : Component {
    using Component::Component;
    Component* gone = nullptr;
    void Notification(Component* c, Operation op) override {
      if (op == Operation::Remove) gone = c;
    }
  };
  TestForm f(nullptr);
  Watcher w(nullptr);
  auto* p = AddPanel(&f, &f, Align::None, 10, 10, "p");
  p->FreeNotification(&w);
  delete p;
  // The panel is already deleted, so only its address is compared; neither pointer may be
  // dereferenced.
  EXPECT_EQ(w.gone, p);
  EXPECT_TRUE(f.Controls().empty());
  EXPECT_TRUE(f.Components().empty());
}

TEST(WindowCore, EnterAndExitFollowTheFocusThroughContainers) {
  struct Edit : Control {
    using Control::Control;
    void CreateParamsFor(CreateParams& p) override { p.ClassName = "EDIT"; p.Style |= WS_TABSTOP; }
  };
  TestForm f(nullptr);
  auto* box = AddPanel(&f, &f, Align::Left, 100, 0, "box");
  auto* a = new Edit(&f); a->Name = "a"; a->SetBounds(0, 0, 50, 20); a->SetParent(box);
  auto* b = new Edit(&f); b->Name = "b"; b->SetBounds(0, 30, 50, 20); b->SetParent(&f);
  std::string log;
  for (Control* c : {static_cast<Control*>(box), static_cast<Control*>(a), static_cast<Control*>(b)}) {
    c->OnEnter = [&log](Component* s) { log += "+" + s->Name; };
    c->OnExit = [&log](Component* s) { log += "-" + s->Name; };
  }
  f.Show();
  a->SetFocus();
  b->SetFocus();
  a->SetFocus();
  // Focusing a gives +box+a, container first. Moving to b leaves from the inside out, -a-box, then
  // +b. Going back gives -b+box+a. Show itself must add nothing to the log.
  EXPECT_EQ(log, "+box+a-a-box+b-b+box+a");
}

TEST(WindowCore, ExceptionsStopAtTheWindowProcedure) {
  TestForm f(nullptr);
  auto* p = AddPanel(&f, &f, Align::None, 10, 10, "p");
  int reported = 0;
  App().OnException = [&](Component*, const std::exception* e) { ++reported; ASSERT_NE(e, nullptr); };
  p->OnMouseMove = [](Component*, ShiftState, int, int) { throw std::runtime_error("boom"); };
  f.Handle();
  SendMessageA(p->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(reported, 1);
  // The handler refers to the local counter, while App() is shared with other tests, so it must
  // not stay installed.
  App().OnException = nullptr;

  // Where nobody takes the exception, or the exception event fails in turn, it is
  // dropped, and said so.
  struct Case {
    const char* what;
    ExceptionEvent event;
    const char* droppedAt;
    const char* thrown;
  } cases[] = {
      {"no exception event", nullptr, "Application::HandleException", "boom"},
      {"an event that throws", [](Component*, const std::exception*) { throw std::logic_error("event"); },
       "HandleCallbackException", "event"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App().OnException = c.event;
    zl::test::ExpectDrops dropped{c.droppedAt};
    SendMessageA(p->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    ASSERT_EQ(dropped.Seen().size(), 1u);
    EXPECT_EQ(dropped.Seen()[0].what, c.thrown);
  }
  App().OnException = nullptr;
}

TEST(WindowCore, TimerRunsOnlyWithAHandlerAndQuitInsideProcessMessagesIsKept) {
  Timer t(nullptr);
  t.SetInterval(10);
  EXPECT_FALSE(t.Running());  // enabled, but no handler: nothing to run
  int ticks = 0;
  t.SetOnTimer([&](Component*) { ++ticks; });
  EXPECT_TRUE(t.Running());
  // The subtraction is unsigned, so the elapsed time stays right even if the tick count wraps to
  // 0. The limit of 5000 ms is looked at only between calls to HandleMessage.
  DWORD start = GetTickCount();
  while (ticks < 2 && GetTickCount() - start < 5000) App().HandleMessage();
  EXPECT_GE(ticks, 2);
  // The handler is still set here, so this shows that disabling alone stops the timer.
  t.SetEnabled(false);
  EXPECT_FALSE(t.Running());

  // Terminate comes first so that ProcessMessages runs with the quit already requested; emptying
  // the queue must not lose that request.
  App().Terminate();
  App().ProcessMessages();
  EXPECT_TRUE(App().Terminated());
}
