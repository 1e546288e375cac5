#include "documents/DocOpener.h"

#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/Seams.h"
#include "platform/base/Text936.h"

namespace {

const char kMyComputer[] = "我的电脑";
const char kDesktop[] = "桌面";
const char kNetwork[] = "网上邻居";
const char kControlPanel[] = "控制面板";
const char kMyComputerFolder[] = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

// A program of Windows by its full path: started by a bare name, a copy planted in the
// program's own folder or the current folder would be found first.
std::string InFolder(std::string folder, const char* file) {
  if (folder.empty()) return std::string();
  if (zl::FindLastChar(folder, '\\') != folder.size() - 1) folder += '\\';
  return folder + file;
}

void MinimizeAllWindows() {
  // Shell.Application's MinimizeAll, late-bound as its automation interface offers it.
  HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  CLSID clsid;
  IDispatch* shell = nullptr;
  if (SUCCEEDED(CLSIDFromProgID(L"Shell.Application", &clsid)) &&
      SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                                 reinterpret_cast<void**>(&shell)))) {
    LPOLESTR name = const_cast<LPOLESTR>(L"MinimizeAll");
    DISPID id;
    if (SUCCEEDED(shell->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
      DISPPARAMS none{};
      shell->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
    }
    shell->Release();
  }
  if (SUCCEEDED(init)) CoUninitialize();
}

ShowDesktopAction g_showDesktop = MinimizeAllWindows;

// The shell's own places, known by the title; true when Title was one of them.
bool OpenSpecialPlace(const std::string& Title) {
  if (Title == kMyComputer) {
    std::string explorer = InFolder(GetWindowsDir(), "explorer.exe");
    if (!explorer.empty())
      zl::GetLauncher().ShellExecute(zl::App().Handle(), "open", explorer, kMyComputerFolder, "", SW_SHOW);
  } else if (Title == kDesktop) {
    g_showDesktop();
  } else if (Title == kNetwork) {
    OpenSpecialFolder(CSIDL_NETWORK, nullptr);
  } else if (Title == kControlPanel) {
    std::string rundll = InFolder(GetSystemDir(), "rundll32.exe");
    if (!rundll.empty())
      zl::GetLauncher().WinExec("\"" + rundll + "\"   shell32.dll,Control_RunDLL", SW_RESTORE);
  } else {
    return false;
  }
  return true;
}

// The extension: from the last "." when it stands after the last "\" and the last ":".
std::string FileExtension(const std::string& path) {
  size_t dot = zl::FindLastChar(path, '.');
  if (dot == zl::npos) return std::string();
  size_t slash = zl::FindLastChar(path, '\\'), colon = zl::FindLastChar(path, ':');
  if ((slash != zl::npos && slash > dot) || (colon != zl::npos && colon > dot)) return std::string();
  return path.substr(dot);
}

}  // namespace

ShowDesktopAction SetShowDesktopAction(ShowDesktopAction action) {
  ShowDesktopAction old = g_showDesktop;
  g_showDesktop = action ? action : MinimizeAllWindows;
  return old;
}

void OpenDocAndAddRecent(const std::string& Path, const std::string& Title) {
  try {
    if (Path.empty()) return;
    if (OpenSpecialPlace(Title)) return;

    const std::string lower = zl::LowerCase(Path);
    if (zl::Contains(lower, "http://") || zl::Contains(lower, "https://")) {
      ShellOpen(Path);
    } else if (zl::Contains(lower, "res://")) {
      // Pages of a program's resources: nothing to open, but remembered.
    } else {
      const std::string ext = FileExtension(Path);
      if (ext.empty() && zl::Contains(Path, ":")) {
        if (!zl::DirectoryExists(Path)) {
          zl::GetDialogs().ShowMessage(zl::FormatText("本机已不存在此路径:%s", Path.c_str()));
          return;
        }
        ShellOpen(Path);
      } else if (ext == ".lnk") {
        ShellOpenDefault(Path);
      } else {
        ShellOpen(Path);
      }
    }

    // Recorded as its list line stores it (control characters made blanks), so that the
    // check finds what an earlier opening recorded.
    const std::string path = zl::Blank(Path), title = zl::Blank(Title);
    if (!RecentList || IsInRecentList(path)) return;
    RecentList->Insert(0, MakeListLine(path, title));
    if (RecentBox) RecentBox->Items().Insert(0, title);
  } catch (...) {
    zl::DropFailure("OpenDocAndAddRecent");
  }
}

constexpr char kFileUrl[] = "file:///";

std::string WithoutFileUrl(const std::string& Text) {
  const size_t at = zl::FindText(Text, kFileUrl);
  return at == zl::npos ? Text : Text.substr(at + sizeof kFileUrl - 1);
}

std::string ListEntryLocation(const std::string& Path) {
  if (zl::FindText(Path, kFileUrl) == zl::npos) return Path;
  return zl::ReplaceAll(WithoutFileUrl(Path), "/", "\\");
}

void OpenSelectedListEntry(zl::StringList* List, zl::ListBox* Box) {
  try {
    if (!List || !Box) return;
    const int i = Box->ItemIndex();
    if (i < 0 || i >= List->Count()) return;
    const std::string& line = (*List)[i];
    const size_t sep = line.find(ListSeparator);
    if (sep == std::string::npos) return;  // no path part: nothing to open
    const std::string name = line.substr(sep + sizeof ListSeparator - 1);
    OpenDocAndAddRecent(ListEntryLocation(line.substr(0, sep)), name);
  } catch (...) {
    zl::DropFailure("OpenSelectedListEntry");
  }
}
