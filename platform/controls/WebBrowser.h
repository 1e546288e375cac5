#pragma once
// The system's web browser object (CLSID_WebBrowser) hosted in a control, through a
// small OLE container of our own: one site object that is the browser's client site,
// in-place site and frame, and the sink of its DWebBrowserEvents2. Set-up runs in a
// fixed order (create, set the client site, in-place activate, advise) when the
// control's window is made, and tear-down in the reverse order before it goes.
// Everything that fails leaves a control that shows nothing and does nothing.
#include <windows.h>
#include <exdisp.h>
#include <oleidl.h>

#include <functional>
#include <string>

#include "platform/base/ComRef.h"
#include "platform/controls/Control.h"

namespace zl {

// COM and OLE for the UI thread, for as long as the object lives: the program makes
// one at start, before any browser control is created.
class OleSession {
 public:
  OleSession();
  ~OleSession();
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

using NavigateCompleteEvent = std::function<void(Component* Sender, const std::string& Url)>;

class BrowserSite;

// exdisp.h also declares a global WebBrowser (the coclass): with `using namespace zl`,
// spell this one zl::WebBrowser.

class WebBrowser : public Control {
 public:
  explicit WebBrowser(Component* owner);
  ~WebBrowser() override;

  NavigateCompleteEvent OnNavigateComplete2;  // the address, in code page 936

  void Navigate(const std::string& url);
  ComRef<IDispatch> Document();  // empty while there is none
  // Runs `code` in the current page's window (execScript), through the script runner
  // of platform/Seams.h. False when there is no page, no window, or the script fails.
  bool ExecScript(const std::string& code, const std::string& language = "JavaScript");

  IWebBrowser2* Browser() const { return browser_.Get(); }  // null when not hosted

  // Site objects alive in the process (each browser control holds one while hosted).
  static int LiveSites();

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  void BeforeDestroyHandle() override;
  void WndProc(Message& m) override;

 private:
  friend class BrowserSite;
  void Host();
  void Unhost();
  void FitToClient();
  void NavigateComplete(const std::string& url);

  BrowserSite* site_ = nullptr;
  ComRef<IOleObject> oleObject_;
  ComRef<IOleInPlaceObject> inPlace_;
  ComRef<IWebBrowser2> browser_;
  ComRef<IConnectionPoint> events_;
  DWORD cookie_ = 0;
};

}  // namespace zl
