#include "foundations/ShellHelpers.h"

#include <shlobj.h>
#include <utility>

#include "foundations/Texts.h"
#include "platform/base/DropFailure.h"
#include "platform/base/Registry.h"
#include "platform/controls/Seams.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"

namespace {

const char kShellFoldersKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

SystemDirReader g_systemDirReader = GetSystemDirectoryA;
SystemDirReader g_windowsDirReader = GetSystemWindowsDirectoryA;

// A null verb asks the shell for the file's default action, which ShellOpenDefault relies on.
void Open(const char* verb, const std::string& file, const std::string& params, int show) {
  zl::GetLauncher().ShellExecute(zl::MainWindowHandle(), verb, file, params, "", show);
}

// The location with every run of slashes made a backslash, as the file system sees it:
// "///", then "//", then "/", each pass on the result of the one before.
std::string TestCopy(const std::string& location) {
  return zl::ReplaceAll(zl::ReplaceAll(zl::ReplaceAll(location, "///", "\\"), "//", "\\"), "/", "\\");
}

bool IsLaunchable(const std::string& location) {
  const std::string copy = TestCopy(location);
  // "https:" needs its own search because "http:" does not occur in it. TestCopy keeps the colon,
  // so both are still found after the slashes are replaced.
  return zl::FindTextNoCase(copy, "http:") != std::string::npos ||
         zl::FindTextNoCase(copy, "https:") != std::string::npos ||
         !zl::Contains(location, ":") || zl::DirectoryExists(copy) || zl::FileExists(copy);
}

}  // namespace

std::string ReadShellFolder(const std::string& ValueName) {
  try {
    zl::Registry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (!reg.OpenKey(kShellFoldersKey, false)) return std::string();
    return reg.ReadString(ValueName);
  } catch (...) {
    zl::DropFailure("ReadShellFolder");
    return std::string();
  }
}

std::string GetFavoritesFolder() { return ReadShellFolder("Favorites"); }
std::string GetHistoryFolder() { return ReadShellFolder("History"); }

std::string GetSystemDir() {
  char buffer[255];
  const UINT length = g_systemDirReader(buffer, sizeof buffer);
  // 0 is a failure; a length of the buffer or more is the size it would have needed.
  if (length == 0 || length >= sizeof buffer) return std::string();
  // On success the length leaves out the terminating zero, so it is the exact number of characters
  // to copy.
  return std::string(buffer, length);
}

std::string GetWindowsDir() {
  char buffer[MAX_PATH];
  const UINT length = g_windowsDirReader(buffer, sizeof buffer);
  if (length == 0 || length >= sizeof buffer) return std::string();
  return std::string(buffer, length);
}

void SetSystemDirReader(SystemDirReader Reader) { g_systemDirReader = Reader ? Reader : GetSystemDirectoryA; }
void SetWindowsDirReader(SystemDirReader Reader) {
  g_windowsDirReader = Reader ? Reader : GetSystemWindowsDirectoryA;
}

void LoadBitmapResource(zl::Bitmap& Bitmap, const std::string& ResName, const std::string& ResType) {
  try {
    const void* data = nullptr;
    size_t size = 0;
    // Loaded into a local first, so bad data or an exception halfway cannot leave Bitmap partly
    // changed.
    zl::Bitmap loaded;
    if (zl::FindResourceData(ResName, ResType, data, size) && loaded.LoadFromMemory(data, size))
      Bitmap = std::move(loaded);
  } catch (...) {
    zl::DropFailure("LoadBitmapResource");
  }
}

void LoadJpegResource(zl::Bitmap& Graphic, const std::string& ResName, const std::string& ResType) {
  try {
    const void* data = nullptr;
    size_t size = 0;
    zl::Bitmap decoded;
    if (zl::FindResourceData(ResName, ResType, data, size) && zl::DecodeJpeg(data, size, decoded))
      Graphic = std::move(decoded);
  } catch (...) {
    zl::DropFailure("LoadJpegResource");
  }
}

void OpenLocation(const std::string& Location, bool ReportMissing) {
  try {
    if (!IsLaunchable(Location)) {
      // The location is an argument of the message, never part of its format.
      if (ReportMissing)
        zl::GetDialogs().ShowMessage(zl::FormatText(MsgPathNotFound.c_str(), Location.c_str()));
      return;
    }
    Open("open", zl::Contains(Location, ":") ? Location : "http://" + Location, "", SW_SHOW);
  } catch (...) {
    zl::DropFailure("OpenLocation");
  }
}

void OpenUrl(const std::string& Url) {
  try {
    // Tests for "://" where OpenLocation tests for ":", so "host:8080" gets the prefix here but is
    // checked as a path there.
    Open("open", zl::Contains(Url, "://") ? Url : "http://" + Url, "", SW_SHOWNORMAL);
  } catch (...) {
    zl::DropFailure("OpenUrl");
  }
}

void ShellOpen(const std::string& Path) {
  try {
    Open("open", Path, "", SW_SHOWNORMAL);
  } catch (...) {
    zl::DropFailure("ShellOpen");
  }
}

void ShellOpenDefault(const std::string& Path) {
  try {
    Open(nullptr, Path, "", SW_SHOWNORMAL);
  } catch (...) {
    zl::DropFailure("ShellOpenDefault");
  }
}

void OpenInExplorer(const std::string& Params) {
  try {
    // By its full path: a bare "explorer.exe" is searched for in the current folder first.
    std::string exe = GetWindowsDir();
    if (exe.empty()) return;
    // "C:\Windows" has its last backslash at index 2, not 9, so one is added; a drive's root
    // already ends in one.
    if (zl::FindLastChar(exe, '\\') != exe.size() - 1) exe += '\\';
    Open("open", exe + "explorer.exe", Params, SW_SHOW);
  } catch (...) {
    zl::DropFailure("OpenInExplorer");
  }
}

void OpenSpecialFolder(int Csidl, HWND OwnerWnd) {
  // Declared outside the try so that the release at the end also runs after an exception.
  LPITEMIDLIST pidl = nullptr;
  try {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // SEE_MASK_IDLIST makes the shell use lpIDList instead of a file name. SEE_MASK_FLAG_DDEWAIT
    // makes it finish before returning, which matters because the list is freed right afterwards.
    info.fMask = SEE_MASK_IDLIST | SEE_MASK_FLAG_DDEWAIT;
    info.hwnd = OwnerWnd;
    info.lpVerb = "open";
    info.nShow = SW_SHOWNORMAL;
    // An unknown number has no location; the shell would be handed an empty list.
    if (FAILED(zl::GetLauncher().SpecialFolderLocation(OwnerWnd, Csidl, pidl)) || !pidl) {
      FreeShellPidl(pidl);
      return;
    }
    info.lpIDList = pidl;
    zl::GetLauncher().ShellExecuteEx(info);
  } catch (...) {
    zl::DropFailure("OpenSpecialFolder");
  }
  FreeShellPidl(pidl);
}

// The list comes from the shell's allocator and must go back to it, not to free or delete.
// SHGetMalloc hands out a counted reference, so Release is due even when Pidl is null.
void FreeShellPidl(LPITEMIDLIST Pidl) {
  IMalloc* malloc = nullptr;
  if (FAILED(SHGetMalloc(&malloc)) || !malloc) return;
  if (Pidl) malloc->Free(Pidl);
  malloc->Release();
}
