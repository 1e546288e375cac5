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
#include "platform/CheckBox.h"
#include "platform/Menus.h"
#include "platform/StringList.h"
#include "platform/Timer.h"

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

zl::MenuItem* NewListItem(zl::MenuItem* submenu, const std::string& line, int index,
                          const std::string& hintPrefix, zl::NotifyEvent onClick) {
  TMyDocObj obj;  // a line without "*|*" gives an empty name and path
  ParseListLine(line, obj);
  auto* item = new zl::MenuItem(submenu);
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
  }
}

// Opens the line that the clicked item stands for, as the list holds it now; a line
// that has gone since the menu was filled opens nothing.
void OpenListItem(zl::Component* sender, const zl::StringList* list) {
  ItemClickScope scope;
  try {
    if (!sender || !list) return;
    const int i = sender->Tag;
    if (i < 0 || i >= list->Count()) return;
    TMyDocObj obj;
    ParseListLine((*list)[i], obj);
    OpenLocation(obj.Path, true);
  } catch (...) {
  }
}

}  // namespace

bool TFrmMain::WMTrayIcon(zl::Message& Msg) {
  switch (static_cast<UINT>(Msg.LParam)) {
    case WM_LBUTTONDOWN:
      Show();
      SetForegroundWindow(Handle());
      ShowMainWindow();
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
  }
  return true;
}

void TFrmMain::ShowAtBottomRight() {
  try {
    RestoreNormal(Handle());
    SetLeft(ScreenWidth() - Width() - kRightMargin);
    SetTop(ScreenHeight() - Height() - kBottomMargin);
    Show();
  } catch (...) {
  }
}

void TFrmMain::ShowMainWindow() {
  try {
    ShowAtBottomRight();
  } catch (...) {
  }
}

void TFrmMain::ShowFavDocInPopmenu() {
  FillSubmenu(PmMyDocs, FavList, false, kAllLines, FavHintPrefix,
              [this](zl::Component* s) { FavMenuItemClick(s); });
}

void TFrmMain::ShowRunDocInPopmenu() {
  FillSubmenu(PmAutoRun, RunList, false, kAllLines, MsgCurrentPath,
              [this](zl::Component* s) { RunMenuItemClick(s); });
}

void TFrmMain::ShowRecentDocInPopmenu() {
  FillSubmenu(PmRecent, RecentList, true, kMaxRecentItems, MsgCurrentPath,
              [this](zl::Component* s) { RecentMenuItemClick(s); });
}

void TFrmMain::FavMenuItemClick(zl::Component* Sender) { OpenListItem(Sender, FavList); }
void TFrmMain::RunMenuItemClick(zl::Component* Sender) { OpenListItem(Sender, RunList); }
void TFrmMain::RecentMenuItemClick(zl::Component* Sender) { OpenListItem(Sender, RecentList); }

void TFrmMain::MnOpenLumvoClick(zl::Component* Sender) { ShowAtBottomRight(); }

// Switching the style in place keeps the window handle the tray icon was registered with.
void TFrmMain::CbQXOnTopClick(zl::Component* Sender) {
  try {
    SetFormStyle(CbQXOnTop->Checked() ? zl::FormStyle::StayOnTop : zl::FormStyle::Normal);
  } catch (...) {
  }
}

// The Run value holds the path in quotes: a path with blanks, unquoted, would let
// Windows start whatever program sits at its first blank.
void TFrmMain::MnQXAutoRunClick(zl::Component* Sender) {
  SetAutostart(ProductName, QuotedExePath(), MnQXAutoRun->Checked());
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
  }
}
