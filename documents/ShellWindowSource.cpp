#include "documents/ShellWindowSource.h"

#include <windows.h>
#include <exdisp.h>
#include <oleauto.h>

namespace {

std::string ToAnsi(BSTR s) {
  if (!s) return {};
  int wlen = static_cast<int>(SysStringLen(s));
  if (wlen == 0) return {};
  int n = WideCharToMultiByte(CP_ACP, 0, s, wlen, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, s, wlen, out.data(), n, nullptr, nullptr);
  return out;
}

// Releases a COM interface when it goes out of scope.
template <class I>
struct ComRef {
  I* p = nullptr;
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() { if (p) p->Release(); }
  I** Out() { return &p; }
};

// The page's "title", read late-bound through the document's IDispatch.
bool ReadDocumentTitle(IDispatch* doc, std::string& title) {
  OLECHAR name[] = L"title";
  LPOLESTR names[] = {name};
  DISPID id = 0;
  if (FAILED(doc->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return false;
  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  HRESULT hr = doc->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                           &result, nullptr, nullptr);
  if (FAILED(hr)) return false;
  bool ok = SUCCEEDED(VariantChangeType(&result, &result, 0, VT_BSTR));
  if (ok) title = ToAnsi(result.bstrVal);
  VariantClear(&result);
  return ok;
}

class RealShellWindowSource final : public ShellWindowSource {
 public:
  bool OpenShellWindows(std::vector<ShellWindowInfo>& windows) override {
    ComRef<IShellWindows> shell;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_IShellWindows,
                                reinterpret_cast<void**>(shell.Out()))) || !shell.p)
      return false;
    long count = 0;
    if (FAILED(shell.p->get_Count(&count))) return false;
    windows.clear();
    for (long i = 0; i < count; ++i) {
      VARIANT index;
      VariantInit(&index);
      index.vt = VT_I4;
      index.lVal = i;
      ComRef<IDispatch> item;
      if (FAILED(shell.p->Item(index, item.Out())) || !item.p) continue;
      ComRef<IWebBrowser2> browser;
      if (FAILED(item.p->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(browser.Out()))) ||
          !browser.p)
        continue;
      ShellWindowInfo info;
      BSTR url = nullptr;
      if (SUCCEEDED(browser.p->get_LocationURL(&url))) info.Location = ToAnsi(url);
      SysFreeString(url);
      ComRef<IDispatch> doc;
      if (SUCCEEDED(browser.p->get_Document(doc.Out())) && doc.p) {
        info.HasDocument = true;
        info.HasTitle = ReadDocumentTitle(doc.p, info.Title);
      }
      windows.push_back(std::move(info));
    }
    return true;
  }
};

RealShellWindowSource realSource;
ShellWindowSource* currentSource = &realSource;

}  // namespace

ShellWindowSource& GetShellWindowSource() { return *currentSource; }
void SetShellWindowSource(ShellWindowSource* source) { currentSource = source ? source : &realSource; }
