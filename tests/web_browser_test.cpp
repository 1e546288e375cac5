// Hosting the system web browser object under Wine. Wine's HTML engine is switched off
// in the test runs, so nothing renders: these tests check the container itself — set-up,
// sizing, calls that must fail quietly without a page, the event sink, and a tear-down
// that leaves no site object alive.
#include <windows.h>
#include <exdispid.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/WebBrowser.h"

using namespace zl;

namespace {

struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 500, 400); }
  ~TestForm() override { DoDestroy(); }
};

void Pump() {
  MSG msg;
  for (int i = 0; i < 50 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Fires NavigateComplete2 at the control's site the way the browser does: through the
// client site it was given, as IDispatch, the URL passed by reference.
HRESULT FireNavigateComplete(zl::WebBrowser& b, const std::wstring& url) {
  ComRef<IOleObject> ole;
  if (!b.Browser() || FAILED(b.Browser()->QueryInterface(IID_IOleObject, ole.PutVoid()))) return E_FAIL;
  ComRef<IOleClientSite> site;
  if (FAILED(ole->GetClientSite(site.Put())) || !site) return E_FAIL;
  auto sink = site.As<IDispatch>(IID_IDispatch);
  if (!sink) return E_NOINTERFACE;
  VARIANT u;
  VariantInit(&u);
  V_VT(&u) = VT_BSTR;
  V_BSTR(&u) = SysAllocString(url.c_str());
  VARIANT args[2];
  VariantInit(&args[0]);
  VariantInit(&args[1]);
  V_VT(&args[0]) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&args[0]) = &u;
  V_VT(&args[1]) = VT_DISPATCH;
  V_DISPATCH(&args[1]) = nullptr;
  DISPPARAMS p{args, nullptr, 2, 0};
  HRESULT hr = sink->Invoke(DISPID_NAVIGATECOMPLETE2, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
  VariantClear(&u);
  return hr;
}

RECT ChildClientRect(HWND parent) {
  RECT r{-1, -1, -1, -1};
  if (HWND c = GetWindow(parent, GW_CHILD)) GetClientRect(c, &r);
  return r;
}

class WebBrowserHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ole_ = new OleSession; }
  static void TearDownTestSuite() { delete ole_; }
  static OleSession* ole_;
};
OleSession* WebBrowserHost::ole_ = nullptr;

}  // namespace

TEST_F(WebBrowserHost, HostsSizesAndTearsDownLeavingNoSiteAlive) {
  ASSERT_TRUE(ole_->Ok());
  ASSERT_EQ(zl::WebBrowser::LiveSites(), 0);
  {
    TestForm f(nullptr);
    auto* b = new zl::WebBrowser(&f);
    b->SetBounds(0, 0, 300, 200);
    b->SetParent(&f);
    f.Handle();
    ASSERT_NE(b->Browser(), nullptr);
    EXPECT_EQ(zl::WebBrowser::LiveSites(), 1);

    // The browser's window follows the control.
    RECT r = ChildClientRect(b->Handle());
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 200);
    b->SetAlign(Align::Client);
    f.SetClientSize(420, 310);
    r = ChildClientRect(b->Handle());
    EXPECT_EQ(r.right, 420);
    EXPECT_EQ(r.bottom, 310);

    // Without a page there is nothing to run a script in.
    for (const char* url : {"about:blank", "http://例子.测试/search/?f", ""}) {
      b->Navigate(url);
      Pump();
    }
    EXPECT_FALSE(b->ExecScript("SearchNow('x')"));

    // A re-created window gets a browser and a site of its own; the old site goes.
    b->RecreateWnd();
    EXPECT_NE(b->Browser(), nullptr);
    EXPECT_EQ(zl::WebBrowser::LiveSites(), 1);
  }
  Pump();
  EXPECT_EQ(zl::WebBrowser::LiveSites(), 0);
}

TEST_F(WebBrowserHost, WithoutABrowserEveryCallIsAQuietNoOp) {
  // Not hosted: no window yet, and again after the window went.
  TestForm f(nullptr);
  auto* b = new zl::WebBrowser(&f);
  b->SetParent(&f);
  for (bool made : {false, true}) {
    if (made) {
      f.Handle();
      ASSERT_NE(b->Browser(), nullptr);
      b->DestroyHandle();
    }
    EXPECT_EQ(b->Browser(), nullptr);
    b->Navigate("about:blank");
    EXPECT_FALSE(b->Document());
    EXPECT_FALSE(b->ExecScript("SearchNow('x')"));
    EXPECT_EQ(zl::WebBrowser::LiveSites(), 0);
  }
}

TEST_F(WebBrowserHost, NavigateCompleteReachesTheHandlerAsCodePage936Text) {
  TestForm f(nullptr);
  auto* b = new zl::WebBrowser(&f);
  b->SetBounds(0, 0, 200, 100);
  b->SetParent(&f);
  f.Handle();
  ASSERT_NE(b->Browser(), nullptr);

  std::string got;
  Component* sender = nullptr;
  b->OnNavigateComplete2 = [&](Component* s, const std::string& url) { sender = s; got = url; };
  EXPECT_EQ(FireNavigateComplete(*b, L"http://\u4f8b\u5b50.com/\u641c\u7d22?q=1"), S_OK);
  EXPECT_EQ(got, "http://例子.com/搜索?q=1");
  EXPECT_EQ(sender, b);

  // A handler that throws stops at the callback; the browser sees success.
  int reported = 0;
  App().OnException = [&](Component*, const std::exception*) { ++reported; };
  b->OnNavigateComplete2 = [](Component*, const std::string&) { throw std::runtime_error("handler"); };
  EXPECT_EQ(FireNavigateComplete(*b, L"about:blank"), S_OK);
  EXPECT_EQ(reported, 1);
  App().OnException = nullptr;
}
