// What is open on the desktop now: the programs that show a main window (ProgList) and
// the shell's folder and browser windows (ShellWinList), as list lines with a kind.
// Both run on demand, on the UI thread; the poll calls each once.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace zl { class ListBox; }

// One top-level window that EnumTopWindowProc accepted: its title (at most 128 bytes,
// never half a character, control characters made blanks) and its handle.
struct TopWindow {
  std::string Title;
  HWND Wnd = nullptr;
};

// EnumWindows callback. Value is a std::vector<TopWindow>*; every visible window that
// has no owner (or the desktop as owner) and is no tool window is appended. Always TRUE.
BOOL CALLBACK EnumTopWindowProc(HWND Wnd, LPARAM Value);
// The accepted top-level windows, topmost first.
std::vector<TopWindow> EnumTopWindows();
// Fills Box with one item per window: the title as text, the handle as the item's object.
void FillWindowListBox(zl::ListBox& Box, const std::vector<TopWindow>& Windows);

// The full path of the program file of the window's process, as the system reports it;
// empty when the process can't be opened or the path can't be read.
std::string ProgramPathOfWindow(HWND Wnd);

// The five titles of the shell's special windows (My Computer, Network, Control Panel,
// Performance and Maintenance, Desktop), compared exactly with the trimmed title.
bool IsSpecialShellTitle(std::string_view Title);
// The shell, two web browsers and a chat program, found anywhere in the upper-cased,
// trimmed path.
bool IsExcludedProgram(std::string_view ProgramPath);
// Whether a window of this program with this (trimmed) title counts as an open program:
// the program file exists, and it is not excluded unless the title is a special one.
bool IsRecordedProgramWindow(const std::string& ProgramPath, const std::string& Title);

// Empties and refills Box with the top-level windows, then rebuilds ProgList (created
// when there is none) with one kind-2 line per open program window.
void CollectProgramWindows(zl::ListBox& Box);
// Rebuilds ShellWinList (created when there is none) from the shell's windows: kind 3
// for a location that begins "file:///", kind 1 with the page title otherwise. Each window stands on
// its own: one that can't be read (no location, no document, a page without a title) is
// left out and the others are still collected. False, with ShellWinList as it was, when
// the shell's window collection can't be reached.
bool CollectShellWindows();
