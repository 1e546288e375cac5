// The tray icon and its menus, bottom-right placement, parking on minimise, stay-on-top and start with Windows.
#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>

#include "documents/AppParams.h"
#include "foundations/Autostart.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Menus.h"
#include "platform/base/StringList.h"
#include "platform/controls/Timer.h"

namespace {

// Parked windows sit this far above the screen; the tray icon brings them back.
constexpr int kParkedTop = -2000;
// Margins of the bottom-right placement, from the screen's right and bottom edges.
constexpr int kRightMargin = 20;
constexpr int kBottomMargin = 50;
// The recent submenu lists the newest entries only; the others list every line.
constexpr int kMaxRecentItems = 20;
constexpr int kAllLines = std::numeric_limits<int>::max();
// How far the (unused) slide timers move the window per tick.
constexpr int kSlideStep = 15;

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

// Back to the normal window state from minimised or maximised; a normal window is
// left as it is.
void RestoreNormal(HWND wnd) {
  if (IsIconic(wnd) || IsZoomed(wnd)) ShowWindow(wnd, SW_RESTORE);
}

// Item clicks under way. An item's handler can wait in a message box (a missing path)
// while the tray icon is right-clicked again; the refill must not free the item whose
// OnClick is still running, so old items are then only taken out of the submenu and
// stay owned by it until the window goes.
int g_itemClicks = 0;

struct ItemClickScope {
  ItemClickScope() { ++g_itemClicks; }
  ~ItemClickScope() { --g_itemClicks; }
  ItemClickScope(const ItemClickScope&) = delete;
  ItemClickScope& operator=(const ItemClickScope&) = delete;
};

void EmptySubmenu(zl::MenuItem* submenu) {
  if (g_itemClicks == 0) {
    submenu->Clear();
    return;
  }
  while (submenu->Count() > 0) submenu->Delete(submenu->Count() - 1);
}

// A submenu item keeps the line it was made from. The list can change while the menu
// is up (a poll in the menu's loop puts new lines on top), and the item must open what
// it showed, not what its line number holds by then.
class ListMenuItem final : public zl::MenuItem {
 public:
  using zl::MenuItem::MenuItem;
  std::string Path, Name;
};

zl::MenuItem* NewListItem(zl::MenuItem* submenu, const std::string& line, int index,
                          const std::string& hintPrefix, zl::NotifyEvent onClick) {
  TMyDocObj obj;  // a line without "*|*" gives an empty name and path
  ParseListLine(line, obj);
  auto* item = new ListMenuItem(submenu);
  item->Path = obj.Path;
  item->Name = obj.Name;
  item->Caption = "（&" + std::to_string(index + 1) + "） " + obj.Name;
  item->Hint = hintPrefix + obj.Path;
  item->Tag = index;
  submenu->Insert(0, item);
  item->OnClick = std::move(onClick);
  return item;
}

// Fills a submenu with one item per visited line; each item goes in at the top.
// Visiting from the last line down gives list order; from line 0 up, the reverse.
void FillSubmenu(zl::MenuItem* submenu, const zl::StringList* list, bool reversed, int limit,
                 const std::string& hintPrefix, const zl::NotifyEvent& onClick) {
  try {
    if (!submenu) return;
    EmptySubmenu(submenu);
    if (!list) return;
    const int count = std::min(list->Count(), limit);
    if (reversed) {
      for (int i = 0; i < count; ++i) NewListItem(submenu, (*list)[i], i, hintPrefix, onClick);
    } else {
      for (int i = count - 1; i >= 0; --i) NewListItem(submenu, (*list)[i], i, hintPrefix, onClick);
    }
  } catch (...) {
    zl::DropFailure("FillSubmenu");
  }
}

// Opens the line that the clicked item was made from, whatever the list holds now.
void OpenListItem(zl::Component* sender) {
  ItemClickScope scope;
  try {
    if (auto* item = dynamic_cast<ListMenuItem*>(sender)) OpenLocation(item->Path, true);
  } catch (...) {
    zl::DropFailure("OpenListItem");
  }
}

// Set while the start-with-Windows box is being set to what the key holds: the box's
// handler then has nothing to write.
bool g_showingAutostart = false;

}  // namespace

bool TFrmMain::WMTrayIcon(zl::Message& Msg) {
  switch (static_cast<UINT>(Msg.LParam)) {
    case WM_LBUTTONDOWN:
      BringBack();
      RefreshOpenDocs();
      break;
    case WM_RBUTTONDOWN: {
      Show();
      SetTop(kParkedTop);
      ShowFavDocInPopmenu();
      ShowRunDocInPopmenu();
      ShowRecentDocInPopmenu();
      SetForegroundWindow(Handle());
      POINT pt{};
      GetCursorPos(&pt);
      // Returns when the menu closes; the picked item's command is posted and runs
      // when the message loop next runs (in the poll below, as a rule).
      if (popMenu) popMenu->Popup(pt.x, pt.y);
      // Lets the menu close when the user clicks elsewhere (TrackPopupMenu, remarks).
      PostMessageA(Handle(), WM_NULL, 0, 0);
      RestoreNormal(Handle());
      RefreshOpenDocs();
      break;
    }
    default:
      break;  // moves, releases, double-clicks, the middle button
  }
  Msg.Result = 0;
  return true;
}

// The program started again: that copy ends at once, and this one comes back at the
// bottom-right, in front, as a left click on the tray icon brings it (without the
// click's poll: a second start changes nothing of what this copy holds).
bool TFrmMain::WMShowAgain(zl::Message& Msg) {
  try {
    BringBack();
  } catch (...) {
    zl::DropFailure("TFrmMain::WMShowAgain");
  }
  Msg.Result = 0;
  return true;
}

// Shown, in front, at the bottom-right: a left click on the tray icon, or a second start.
void TFrmMain::BringBack() {
  Show();
  SetForegroundWindow(Handle());
  ShowMainWindow();
}

bool TFrmMain::WMSysCommand(zl::Message& Msg) {
  try {
    // The command exactly: a minimise sent with its low bits set is left to the system.
    if (Msg.WParam == SC_MINIMIZE) {
      SetTop(kParkedTop);
      Msg.Result = 0;
      return true;
    }
    DefaultHandler(Msg);
  } catch (...) {
    zl::DropFailure("TFrmMain::WMSysCommand");
  }
  return true;
}

void TFrmMain::ShowAtBottomRight() {
  try {
    RestoreNormal(Handle());
    // Never past the top-left corner: a window larger than the screen keeps its caption
    // in reach.
    SetLeft(std::max(0, ScreenWidth() - Width() - kRightMargin));
    SetTop(std::max(0, ScreenHeight() - Height() - kBottomMargin));
    Show();
  } catch (...) {
    zl::DropFailure("TFrmMain::ShowAtBottomRight");
  }
}

bool TFrmMain::IsOffScreen() {
  RECT window{Left(), Top(), Left() + Width(), Top() + Height()};
  if (HandleAllocated()) GetWindowRect(Handle(), &window);
  const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                    GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT both;
  return !IntersectRect(&both, &window, &screen);
}

void TFrmMain::ShowMainWindow() {
  try {
    ShowAtBottomRight();
  } catch (...) {
    zl::DropFailure("TFrmMain::ShowMainWindow");
  }
}

void TFrmMain::ShowFavDocInPopmenu() {
  FillSubmenu(PmMyDocs, FavList.get(), false, kAllLines, FavHintPrefix,
              [this](zl::Component* s) { FavMenuItemClick(s); });
}

void TFrmMain::ShowRunDocInPopmenu() {
  FillSubmenu(PmAutoRun, RunList.get(), false, kAllLines, MsgCurrentPath,
              [this](zl::Component* s) { RunMenuItemClick(s); });
}

void TFrmMain::ShowRecentDocInPopmenu() {
  FillSubmenu(PmRecent, RecentList.get(), true, kMaxRecentItems, MsgCurrentPath,
              [this](zl::Component* s) { RecentMenuItemClick(s); });
}

void TFrmMain::FavMenuItemClick(zl::Component* Sender) { OpenListItem(Sender); }
void TFrmMain::RunMenuItemClick(zl::Component* Sender) { OpenListItem(Sender); }
void TFrmMain::RecentMenuItemClick(zl::Component* Sender) { OpenListItem(Sender); }

void TFrmMain::MnOpenLumvoClick(zl::Component* Sender) { ShowAtBottomRight(); }

// Switching the style in place keeps the window handle the tray icon was registered with.
void TFrmMain::CbQXOnTopClick(zl::Component* Sender) {
  try {
    SetFormStyle(CbQXOnTop->Checked() ? zl::FormStyle::StayOnTop : zl::FormStyle::Normal);
  } catch (...) {
    zl::DropFailure("TFrmMain::CbQXOnTopClick");
  }
}

// The Run value holds the path in quotes: a path with blanks, unquoted, would let
// Windows start whatever program sits at its first blank. Writing needs rights to the
// key that a user may not have, and it fails silently; so the box shows afterwards
// what the key holds, not what was asked.
void TFrmMain::MnQXAutoRunClick(zl::Component* Sender) {
  if (g_showingAutostart) return;
  try {
    const bool wanted = MnQXAutoRun->Checked();
    SetAutostart(ProductName, wanted ? QuotedExePath() : std::string(), wanted, AutostartKey);
    g_showingAutostart = true;
    MnQXAutoRun->SetChecked(IsAutostart(ProductName, AutostartKey));
  } catch (...) {
    zl::DropFailure("TFrmMain::MnQXAutoRunClick");
  }
  g_showingAutostart = false;
}

void TFrmMain::timerShowTimer(zl::Component* Sender) {
  try {
    const int target = ScreenWidth() - Width() - kRightMargin;
    if (Left() > target) {
      SetLeft(Left() - kSlideStep);
    } else {
      timerShow->SetEnabled(false);
      SlideFlag = false;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::timerShowTimer");
  }
}

void TFrmMain::timerHideTimer(zl::Component* Sender) {
  try {
    if (Left() < ScreenWidth()) {
      SetLeft(Left() + kSlideStep);
    } else {
      Hide();
      timerHide->SetEnabled(false);
      SlideFlag = false;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::timerHideTimer");
  }
}
