#include "platform/controls/WebBrowser.h"

#include "platform/base/Text936.h"
#include "platform/controls/Seams.h"

#include <exdispid.h>
#include <mshtml.h>
#include <ocidl.h>
#include <oleauto.h>

#include <atomic>
#include <vector>

namespace zl {

namespace {

// Counted from constructor to destructor, so a site that some reference still keeps after Unhost
// is included.
std::atomic<int> g_liveSites{0};

// A BSTR we own.
class Bstr {
 public:
  explicit Bstr(const std::string& s) {
    std::wstring w = Widen936(s);
    b_ = SysAllocStringLen(w.data(), static_cast<UINT>(w.size()));
  }
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR Get() const { return b_; }

 private:
  BSTR b_ = nullptr;
};

}  // namespace

// S_FALSE, for a thread that already has OLE, counts as success here and needs its own
// OleUninitialize; a failed call must not be balanced, hence ok_.
OleSession::OleSession() { ok_ = SUCCEEDED(OleInitialize(nullptr)); }
OleSession::~OleSession() { if (ok_) OleUninitialize(); }

// The container side of one hosted browser. The browser holds references to it while
// it is active; the control holds one more and lets go at tear-down, so the object
// lives exactly as long as somebody uses it. Every call after the control let go
// (Detach) answers without touching the control.
class BrowserSite final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame,
                          public IDispatch {
 public:
  explicit BrowserSite(WebBrowser* owner) : owner_(owner) { ++g_liveSites; }
  void Detach() { owner_ = nullptr; }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The interfaces bring in several IUnknown bases. IUnknown is answered through IOleClientSite
    // each time, since COM compares these pointers to tell whether two references mean the same
    // object.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite) *out = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) *out = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) *out = static_cast<IOleInPlaceFrame*>(this);
    else if (iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) *out = static_cast<IDispatch*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(++refs_); }
  STDMETHODIMP_(ULONG) Release() override {
    // The count is copied first because refs_ is gone after delete this.
    long n = --refs_;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { if (m) *m = nullptr; return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer** c) override { if (c) *c = nullptr; return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (of the in-place site and of the frame)
  STDMETHODIMP GetWindow(HWND* h) override {
    if (!h) return E_POINTER;
    *h = owner_ ? owner_->HandleIfAllocated() : nullptr;
    return *h ? S_OK : E_FAIL;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return owner_ ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, RECT* pos, RECT* clip,
                                OLEINPLACEFRAMEINFO* info) override {
    if (!frame || !doc || !pos || !clip || !info) return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame is this same object, handed out as a new reference that the caller releases.
    AddRef();
    *doc = nullptr;  // no document window apart from the frame
    HWND h = owner_ ? owner_->HandleIfAllocated() : nullptr;
    // Position and clip are both the whole client area, so an 800 by 600 client gives {0, 0, 800,
    // 600}. Without a window they stay all zero.
    RECT r{0, 0, 0, 0};
    if (h) GetClientRect(h, &r);
    *pos = r;
    *clip = r;
    info->cb = sizeof(OLEINPLACEFRAMEINFO);
    info->fMDIApp = FALSE;
    info->hwndFrame = h;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT r) override {
    // inPlace_ is still empty while Host is inside DoVerb, so a request made during activation is
    // accepted but moves nothing; Host fits the browser afterwards.
    if (owner_ && r && owner_->inPlace_) owner_->inPlace_->SetObjectRects(r, r);
    return S_OK;
  }

  // IOleInPlaceUIWindow
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

  // IOleInPlaceFrame
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDispatch: the browser's events
  STDMETHODIMP GetTypeInfoCount(UINT* n) override { if (n) *n = 0; return S_OK; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** t) override { if (t) *t = nullptr; return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    if (id != DISPID_NAVIGATECOMPLETE2 || !owner_) return S_OK;
    // NavigateComplete2(pDisp, URL): arguments come last first, the URL usually by reference.
    std::string url;
    if (params && params->cArgs >= 2) {
      const VARIANT* v = &params->rgvarg[0];
      if (V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v)) v = V_VARIANTREF(v);
      if (V_VT(v) == VT_BSTR) url = Narrow936(std::wstring_view(V_BSTR(v), SysStringLen(V_BSTR(v))));
    }
    owner_->NavigateComplete(url);
    return S_OK;
  }

 private:
  // Private, so that the object can only end through Release.
  ~BrowserSite() { --g_liveSites; }
  // Starts at 1 for the control's own reference in site_, which Unhost gives back.
  std::atomic<long> refs_{1};
  WebBrowser* owner_;
};

int WebBrowser::LiveSites() { return g_liveSites; }

WebBrowser::WebBrowser(Component* owner) : Control(owner) {}

// DestroyHandle has to be called here: from Control's destructor a virtual call would no longer
// reach this class's BeforeDestroyHandle, and so not Unhost.
WebBrowser::~WebBrowser() {
  BeginDestroy();
  DestroyHandle();  // tears the browser down while we are still a WebBrowser
}

// Keeps the control's own painting off the area covered by the browser's child window.
void WebBrowser::CreateParamsFor(CreateParams& p) { p.Style |= WS_CLIPCHILDREN; }

void WebBrowser::AfterCreateHandle() { Host(); }

void WebBrowser::BeforeDestroyHandle() { Unhost(); }

void WebBrowser::Host() {
  // A second call while hosted changes nothing. Unhost empties oleObject_, so a window made again
  // gets a new browser.
  if (oleObject_ || !hwnd_) return;
  if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                              oleObject_.PutVoid())) || !oleObject_) {
    oleObject_.Reset();
    return;
  }
  site_ = new BrowserSite(this);
  RECT r;
  GetClientRect(hwnd_, &r);
  // The site must be set before activation, because activating asks it for the parent window and
  // the rectangles.
  if (FAILED(oleObject_->SetClientSite(static_cast<IOleClientSite*>(site_))) ||
      FAILED(oleObject_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(site_), 0,
                                hwnd_, &r))) {
    // Unhost tests each pointer on its own, so it can clear up a half-finished set-up; here only
    // oleObject_ and site_ are filled.
    Unhost();
    return;
  }
  inPlace_ = oleObject_.As<IOleInPlaceObject>(IID_IOleInPlaceObject);
  browser_ = oleObject_.As<IWebBrowser2>(IID_IWebBrowser2);
  // Failing to connect the events costs only the events: the browser stays hosted. events_ is then
  // emptied so that Unhost doesn't call Unadvise with a cookie that was never given.
  if (auto cpc = oleObject_.As<IConnectionPointContainer>(IID_IConnectionPointContainer)) {
    if (SUCCEEDED(cpc->FindConnectionPoint(DIID_DWebBrowserEvents2, events_.Put())) && events_ &&
        FAILED(events_->Advise(static_cast<IDispatch*>(site_), &cookie_)))
      events_.Reset();
  }
  // A WM_SIZE that came during activation found inPlace_ empty and was ignored; this catches up
  // with the present size.
  FitToClient();
}

void WebBrowser::Unhost() {
  // Events are cut off first, so that closing the browser can't raise OnNavigateComplete2 on a
  // control being torn down.
  if (events_) {
    events_->Unadvise(cookie_);
    events_.Reset();
    cookie_ = 0;
  }
  if (inPlace_) {
    inPlace_->InPlaceDeactivate();
    inPlace_.Reset();
  }
  browser_.Reset();
  if (oleObject_) {
    oleObject_->Close(OLECLOSE_NOSAVE);
    // Makes the browser drop its client site before the control gives up its own reference below.
    oleObject_->SetClientSite(nullptr);
    oleObject_.Reset();
  }
  if (site_) {
    // Detach comes before Release: if the browser still holds references, the site lives on and
    // must not reach the control any more.
    site_->Detach();
    site_->Release();
    site_ = nullptr;
  }
}

void WebBrowser::FitToClient() {
  if (!inPlace_ || !hwnd_) return;
  RECT r;
  GetClientRect(hwnd_, &r);
  inPlace_->SetObjectRects(&r, &r);
}

void WebBrowser::WndProc(Message& m) {
  // The base class handles the message first, then the browser is fitted to the resulting client
  // area.
  Control::WndProc(m);
  if (m.Msg == WM_SIZE) FitToClient();
}

void WebBrowser::NavigateComplete(const std::string& url) {
  // Called by the browser: nothing the handler throws may go back into it.
  try {
    if (OnNavigateComplete2) OnNavigateComplete2(this, url);
  } catch (...) {
    HandleCallbackException();
  }
}

void WebBrowser::Navigate(const std::string& url) {
  if (!browser_) return;
  Bstr u(url);
  if (!u.Get()) return;
  // VT_EMPTY in the four optional arguments (flags, target frame, post data, headers) asks for the
  // defaults.
  VARIANT empty;
  VariantInit(&empty);
  browser_->Navigate(u.Get(), &empty, &empty, &empty, &empty);
}

ComRef<IDispatch> WebBrowser::Document() {
  ComRef<IDispatch> doc;
  if (browser_ && FAILED(browser_->get_Document(doc.Put()))) doc.Reset();
  return doc;
}

namespace {

class PageScriptRunner final : public ScriptRunner {
 public:
  // Goes from document to window to execScript. A document that isn't HTML has no IHTMLDocument2
  // and ends in false. The script's own result is cleared unread; the return value tells only
  // whether the call succeeded.
  bool Run(WebBrowser& browser, const std::string& code, const std::string& language) override {
    auto html = browser.Document().As<IHTMLDocument2>(IID_IHTMLDocument2);
    if (!html) return false;
    ComRef<IHTMLWindow2> window;
    if (FAILED(html->get_parentWindow(window.Put())) || !window) return false;
    Bstr c(code), lang(language);
    if (!c.Get() || !lang.Get()) return false;
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = window->execScript(c.Get(), lang.Get(), &result);
    VariantClear(&result);
    return SUCCEEDED(hr);
  }
};

PageScriptRunner g_pageScriptRunner;
ScriptRunner* g_scriptRunner = &g_pageScriptRunner;

}  // namespace

ScriptRunner& GetScriptRunner() { return *g_scriptRunner; }
// Null brings back the built-in runner. The pointer isn't owned, so a replacement must outlive its
// use or be taken out first.
void SetScriptRunner(ScriptRunner* r) { g_scriptRunner = r ? r : &g_pageScriptRunner; }

bool WebBrowser::ExecScript(const std::string& code, const std::string& language) {
  return GetScriptRunner().Run(*this, code, language);
}

}  // namespace zl
