// Shell, launch and resource helpers: the user's browser folders and the system directory,
// pictures from the program's resources, and the launchers. Every launch goes through the
// launch seam (platform/Seams.h) with the main window as owner. None of these reports a
// failure: they do what they can and return.
#pragma once
#include <windows.h>
#include <shtypes.h>
#include <string>

#include "platform/controls/Picture.h"

// A value of the current user's "Shell Folders" key, as stored; empty when missing or
// not text.
std::string ReadShellFolder(const std::string& ValueName);
std::string GetFavoritesFolder();
std::string GetHistoryFolder();
// The Windows system directory; empty when it cannot be read.
std::string GetSystemDir();
// The Windows folder shared by every user (on a terminal server GetWindowsDirectoryA names
// a folder of the user's own); "" when it cannot be read.
std::string GetWindowsDir();
// What GetSystemDir asks (GetSystemDirectoryA's form); nullptr puts GetSystemDirectoryA back.
// Tests put in one that fails.
using SystemDirReader = UINT(WINAPI*)(LPSTR Buffer, UINT Size);
void SetSystemDirReader(SystemDirReader Reader);
// What GetWindowsDir asks; nullptr puts GetSystemWindowsDirectoryA back. Wine gives the
// shared and the user's Windows folder as one, so tests put in a shared one of their own.
void SetWindowsDirReader(SystemDirReader Reader);

// A whole bitmap file / JFIF picture from the program's resources (names and types
// without case). A missing resource or bad data leaves Bitmap as it was.
void LoadBitmapResource(zl::Bitmap& Bitmap, const std::string& ResName, const std::string& ResType);
void LoadJpegResource(zl::Bitmap& Graphic, const std::string& ResName, const std::string& ResType);

// Opens a web address or an existing local folder or file. Anything else with a ":" is a
// missing path: nothing starts, and with ReportMissing the user is told (MsgPathNotFound).
// A text without ":" is taken for an address and opened as "http://" + Location.
void OpenLocation(const std::string& Location, bool ReportMissing);
// Opens Url, with "http://" in front when it holds no "://".
void OpenUrl(const std::string& Url);
void ShellOpen(const std::string& Path);         // verb "open"
void ShellOpenDefault(const std::string& Path);  // the file's default verb
// Starts the Explorer of the system's Windows folder with Params.
void OpenInExplorer(const std::string& Params);
// Opens a shell special folder by its CSIDL; an unknown number starts nothing.
void OpenSpecialFolder(int Csidl, HWND OwnerWnd);
void FreeShellPidl(LPITEMIDLIST Pidl);
