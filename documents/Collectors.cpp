#include "documents/Collectors.h"

#include "documents/AppParams.h"
#include "documents/Filing.h"
#include "documents/ShellWindowSource.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/ListBox.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"

namespace {

// A title is read through a buffer of 129 bytes: at most 128 bytes of it are kept.
constexpr size_t kTitleLimit = 128;
// A window of another process answers WM_GETTEXT on its own thread; one that hangs must
// not hold up the poll (SendMessageTimeout, SMTO_ABORTIFHUNG).
constexpr UINT kTitleTimeoutMs = 500;

constexpr std::string_view kSpecialTitles[] = {"我的电脑", "网上邻居", "控制面板", "性能和维护", "桌面"};
constexpr std::string_view kExcludedPrograms[] = {"IEXPLORE.EXE", "TTRAVELER.EXE", "EXPLORER.EXE", "QQ.EXE"};

bool ReadWindowTitle(HWND wnd, std::string& title) {
  // Read more than we keep, so that the cut below falls on a character boundary even
  // when the window itself would have split a double-byte character.
  char buf[2 * kTitleLimit + 2] = {};
  DWORD_PTR len = 0;
  if (!SendMessageTimeoutA(wnd, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf),
                           SMTO_ABORTIFHUNG | SMTO_BLOCK, kTitleTimeoutMs, &len))
    return false;
  buf[sizeof buf - 1] = '\0';
  title = zl::Blank(zl::CutAt(buf, kTitleLimit));
  return true;
}

// PSAPI, loaded when first needed; without it no program path can be read.
using EnumProcessModulesFn = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, LPDWORD);
using GetModuleFileNameExAFn = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);
struct Psapi {
  EnumProcessModulesFn EnumProcessModules = nullptr;
  GetModuleFileNameExAFn GetModuleFileNameExA = nullptr;
  Psapi() {
    if (HMODULE lib = LoadLibraryA("psapi.dll")) {
      EnumProcessModules = reinterpret_cast<EnumProcessModulesFn>(GetProcAddress(lib, "EnumProcessModules"));
      GetModuleFileNameExA = reinterpret_cast<GetModuleFileNameExAFn>(GetProcAddress(lib, "GetModuleFileNameExA"));
    }
  }
  bool Loaded() const { return EnumProcessModules && GetModuleFileNameExA; }
};
const Psapi& GetPsapi() {
  static const Psapi psapi;
  return psapi;
}

}  // namespace

BOOL CALLBACK EnumTopWindowProc(HWND wnd, LPARAM value) {
  try {
    auto* windows = reinterpret_cast<std::vector<TopWindow>*>(value);
    if (!windows || !IsWindowVisible(wnd)) return TRUE;
    HWND owner = reinterpret_cast<HWND>(GetWindowLongPtrA(wnd, GWLP_HWNDPARENT));
    if (owner && owner != GetDesktopWindow()) return TRUE;
    if (GetWindowLongPtrA(wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return TRUE;
    TopWindow w;
    w.Wnd = wnd;
    if (!ReadWindowTitle(wnd, w.Title)) return TRUE;
    windows->push_back(std::move(w));
  } catch (...) {
    // One window's failure never stops the enumeration.
    zl::DropFailure("EnumTopWindowProc");
  }
  return TRUE;
}

std::vector<TopWindow> EnumTopWindows() {
  std::vector<TopWindow> windows;
  EnumWindows(EnumTopWindowProc, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

void FillWindowListBox(zl::ListBox& box, const std::vector<TopWindow>& windows) {
  box.Items().Clear();
  for (const TopWindow& w : windows) box.Items().AddObject(w.Title, w.Wnd);
}

std::string ProgramPathOfWindow(HWND wnd) {
  const Psapi& psapi = GetPsapi();
  if (!psapi.Loaded()) return {};
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (!pid) return {};
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return {};
  std::string path;
  HMODULE module = nullptr;
  DWORD needed = 0;
  if (psapi.EnumProcessModules(process, &module, sizeof module, &needed) && module) {
    char buf[MAX_PATH + 1] = {};
    DWORD n = psapi.GetModuleFileNameExA(process, module, buf, MAX_PATH);
    if (n > 0) path.assign(buf, n < MAX_PATH ? n : MAX_PATH);
  }
  CloseHandle(process);
  return path;
}

bool IsSpecialShellTitle(std::string_view title) {
  std::string t = zl::Trim(title);
  for (std::string_view s : kSpecialTitles)
    if (t == s) return true;
  return false;
}

bool IsExcludedProgram(std::string_view programPath) {
  std::string p = zl::UpperCase(zl::Trim(programPath));
  for (std::string_view s : kExcludedPrograms)
    if (zl::Contains(p, s)) return true;
  return false;
}

bool IsRecordedProgramWindow(const std::string& programPath, const std::string& title) {
  if (!zl::FileExists(programPath) && !zl::DirectoryExists(programPath)) return false;
  return IsSpecialShellTitle(title) || !IsExcludedProgram(programPath);
}

void CollectProgramWindows(zl::ListBox& box) {
  try {
    box.Items().Clear();
    NeedList(ProgList);
    ProgList->Clear();
    std::vector<TopWindow> windows = EnumTopWindows();
    FillWindowListBox(box, windows);
    for (const TopWindow& w : windows) {
      if (!w.Wnd) continue;
      std::string path = ProgramPathOfWindow(w.Wnd);
      if (path.empty()) continue;
      std::string title = zl::Trim(w.Title);
      if (!IsRecordedProgramWindow(path, title)) continue;
      ProgList->Add(MakeListLine(path, title, 2));
    }
  } catch (...) {
    // The lines collected so far stay.
    zl::DropFailure("CollectProgramWindows");
  }
}

bool CollectShellWindows() {
  std::vector<ShellWindowInfo> windows;
  if (!GetShellWindowSource().OpenShellWindows(windows)) return false;
  NeedList(ShellWinList);
  ShellWinList->Clear();
  for (const ShellWindowInfo& w : windows) {
    if (w.Location.empty() || !w.HasDocument) continue;
    std::string location = zl::Trim(zl::Blank(w.Location));
    if (location.empty()) continue;
    // The filing's own rule: "file:///" counts only at the start, so a web address that
    // carries one in its query is a web page.
    if (IsFileLocation(location)) {
      ShellWinList->Add(MakeListLine(location, location, 3));
    } else {
      if (!w.HasTitle) continue;
      ShellWinList->Add(MakeListLine(location, w.Title, 1));
    }
  }
  return true;
}
