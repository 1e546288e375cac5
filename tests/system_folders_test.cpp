// The special-folder launcher of the real main window: every button of the system page,
// every item of the more-folders menu and of the tray's system submenu, and what each
// hands the shell (through the recording launcher); where the more-folders menu opens.
#include <windows.h>
#include <shlobj.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Seams.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "support/Fakes.h"
#include "support/MainWindowHarness.h"

namespace {

void Pump() { zltest::PumpMessages(); }

std::string SystemDirectory() {
  char b[MAX_PATH];
  const UINT n = GetSystemDirectoryA(b, sizeof b);
  return std::string(b, n);
}

enum class Does { Folder, SystemDir, TaskManager, Nothing };

struct Entry {
  const char* name;  // the button or menu item
  Does does;
  int csidl = -1;
};

// Every entry, in the order of the page and of the menus.
const Entry kEntries[] = {
    // the system page
    {"SpeedButton5", Does::Folder, CSIDL_DRIVES},
    {"SpeedButton6", Does::Folder, CSIDL_PERSONAL},
    {"SpeedButton7", Does::Folder, CSIDL_DESKTOP},
    {"SpeedButton8", Does::Folder, CSIDL_BITBUCKET},
    {"SpeedButton9", Does::Folder, CSIDL_CONTROLS},
    {"SpeedButton23", Does::Folder, CSIDL_HISTORY},
    {"SpeedButton22", Does::Folder, CSIDL_FAVORITES},
    {"SpeedButton19", Does::Folder, CSIDL_NETWORK},
    {"BtmManageTask", Does::TaskManager},
    {"SpeedButton17", Does::Folder, CSIDL_STARTMENU},
    {"SpeedButton14", Does::Folder, CSIDL_PROGRAMS},
    {"SpeedButton11", Does::Folder, CSIDL_DESKTOPDIRECTORY},
    {"SpeedButton16", Does::Folder, CSIDL_STARTUP},
    {"SpeedButton1", Does::SystemDir},
    // more folders: the current user's
    {"PmDesktopPath", Does::Folder, CSIDL_DESKTOPDIRECTORY},
    {"Cookie1", Does::Folder, CSIDL_COOKIES},
    {"pmFont", Does::Folder, CSIDL_FONTS},
    {"N4", Does::Folder, CSIDL_DRIVES},
    {"N11", Does::Folder, CSIDL_INTERNET_CACHE},
    {"lianj1", Does::Folder, CSIDL_NETHOOD},
    {"N12", Does::Folder, CSIDL_PRINTERS},
    {"N13", Does::Folder, CSIDL_PRINTHOOD},
    {"N14", Does::Nothing},
    {"N15", Does::Folder, CSIDL_PROGRAMS},
    {"N16", Does::Folder, CSIDL_SENDTO},
    {"N17", Does::Folder, CSIDL_STARTMENU},
    {"N18", Does::Folder, CSIDL_DRIVES},
    {"Windows1", Does::SystemDir},
    {"N19", Does::Nothing},
    // more folders: all users'
    {"N3", Does::Nothing},
    {"N5", Does::Folder, CSIDL_COMMON_DESKTOPDIRECTORY},
    {"N6", Does::Folder, CSIDL_COMMON_FAVORITES},
    {"N7", Does::Folder, CSIDL_COMMON_PROGRAMS},
    {"N8", Does::Folder, CSIDL_COMMON_STARTMENU},
    {"N9", Does::Folder, CSIDL_COMMON_STARTUP},
    {"N10", Does::Nothing},
    // the tray's system submenu
    {"MnMyComputer", Does::Folder, CSIDL_DRIVES},
    {"MnQXMyDoc", Does::Folder, CSIDL_PERSONAL},
    {"MnMyDesk", Does::Folder, CSIDL_DESKTOP},
    {"MnQXControl", Does::Folder, CSIDL_CONTROLS},
    {"MnQXRecycle", Does::Folder, CSIDL_BITBUCKET},
    {"MnQXTask", Does::TaskManager},
    {"MnQXRecent", Does::Nothing},
    {"MnQXRun", Does::Nothing},
};

class SpecialFolders : public testing::Test {
 protected:
  // Clicks the button or menu item as the user would reach it.
  void Click(const char* name) {
    zl::Component* c = form->FindComponent(name);
    ASSERT_NE(c, nullptr) << name;
    if (auto* item = dynamic_cast<zl::MenuItem*>(c)) {
      item->Click();
    } else {
      auto* button = dynamic_cast<zl::SpeedButton*>(c);
      ASSERT_NE(button, nullptr) << name;
      ASSERT_TRUE(static_cast<bool>(button->OnClick)) << name << " has no click handler";
      button->OnClick(button);
    }
    Pump();
  }

  zl::test::RecordingLauncher launcher;
  zl::test::ScriptedDialogs dialogs;
  zltest::MainWindowHarness main;
  TFrmMain* form = main.form;
};

TEST_F(SpecialFolders, EveryEntryHandsTheShellItsFolderOrProgram) {
  const std::string system = SystemDirectory();
  ASSERT_FALSE(system.empty());
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.name);
    launcher.calls.clear();
    Click(e.name);
    if (e.does == Does::Nothing) {
      EXPECT_TRUE(launcher.calls.empty());
      continue;
    }
    ASSERT_EQ(launcher.calls.size(), 1u);
    const zl::ShellCall& c = launcher.calls[0];
    EXPECT_EQ(c.verb, "open");
    switch (e.does) {
      case Does::Folder:
        EXPECT_EQ(c.api, "ShellExecuteExA");
        EXPECT_EQ(c.owner, nullptr);
        EXPECT_EQ(c.mask, unsigned(SEE_MASK_IDLIST | SEE_MASK_FLAG_DDEWAIT));
        EXPECT_EQ(c.show, SW_SHOWNORMAL);
        // The number asked for, as the launcher saw it: folders that are one item here
        // (Wine's two Favorites) still count apart.
        EXPECT_EQ(c.csidl, e.csidl);
        break;
      case Does::SystemDir:
        // The system directory, not the Windows directory.
        EXPECT_EQ(c.api, "ShellExecuteA");
        EXPECT_EQ(c.owner, zl::MainWindowHandle());
        EXPECT_EQ(c.file, system);
        EXPECT_EQ(c.show, SW_SHOW);
        break;
      case Does::TaskManager:
        // By its full path, never a bare name the shell would look for here first.
        EXPECT_EQ(c.api, "ShellExecuteA");
        EXPECT_EQ(c.owner, nullptr);
        EXPECT_EQ(c.file, system + "\\taskmgr.exe");
        EXPECT_EQ(c.params, "");
        EXPECT_EQ(c.dir, "");
        EXPECT_EQ(c.show, SW_SHOWNORMAL);
        break;
      case Does::Nothing:
        break;
    }
  }
  // Nothing of this is remembered.
  EXPECT_TRUE(Docs.empty());
  EXPECT_EQ(RecentList->Count(), 0);
  EXPECT_EQ(RecentBox->Items().Count(), 0);
  EXPECT_TRUE(dialogs.shown.empty());
}

UINT WINAPI UnreadableSystemDir(LPSTR, UINT) {
  SetLastError(ERROR_ACCESS_DENIED);
  return 0;
}

TEST_F(SpecialFolders, WithoutTheSystemFolderItsEntriesOpenNothing) {
  SetSystemDirReader(UnreadableSystemDir);
  struct Restore {
    ~Restore() { SetSystemDirReader(nullptr); }
  } restore;
  for (const char* name : {"SpeedButton1", "Windows1", "BtmManageTask", "MnQXTask"}) {
    SCOPED_TRACE(name);
    launcher.calls.clear();
    Click(name);
    EXPECT_TRUE(launcher.calls.empty());
  }
  EXPECT_TRUE(dialogs.shown.empty());
  // The folders do not depend on it.
  launcher.calls.clear();
  Click("SpeedButton5");
  EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST_F(SpecialFolders, TheTableCoversEveryButtonOfThePageAndEveryItemOfTheMenus) {
  std::set<std::string> table;
  for (const Entry& e : kEntries) table.insert(e.name);
  std::vector<std::string> missing;
  for (zl::Control* c : form->TabSheet4->Controls()) {
    auto* b = dynamic_cast<zl::SpeedButton*>(c);
    if (b && b->Visible() && b != form->BtnMoreSpecDir && !table.count(b->Name)) missing.push_back(b->Name);
  }
  for (zl::MenuItem* sub : {form->N2, form->N1, form->MnSystemUse})
    for (int i = 0; i < sub->Count(); ++i)
      if (!table.count(sub->Items(i)->Name)) missing.push_back(sub->Items(i)->Name);
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(form->PmMoreSpecialDir->Items()->Count(), 2);
}

// Reads where the popup menu opened, and closes it, from inside the menu's own loop.
RECT g_menuRect{-1, -1, -1, -1};
int g_menuItems = -1;
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND menu = FindWindowA("#32768", nullptr);
  if (!menu || !IsWindowVisible(menu)) return;
  GetWindowRect(menu, &g_menuRect);
  g_menuItems = GetMenuItemCount(reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0)));
  KillTimer(nullptr, id);
  EndMenu();
}

TEST_F(SpecialFolders, MoreFoldersOpensAtTheButtonsPageCoordinatesPlusTheWindowsCorner) {
  struct Case {
    int left, top;
  };
  for (Case at : {Case{0, 0}, Case{120, 90}}) {
    SCOPED_TRACE(at.left);
    form->SetBounds(at.left, at.top, 907, 653);
    form->TVControl->SetActivePageIndex(2);
    form->Show();
    Pump();
    g_menuRect = RECT{-1, -1, -1, -1};
    g_menuItems = -1;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseMenu);
    form->BtnMoreSpecDir->OnClick(form->BtnMoreSpecDir);
    KillTimer(nullptr, timer);
    Pump();
    EXPECT_EQ(g_menuItems, 2);
    EXPECT_EQ(g_menuRect.left, 216 + at.left);
    EXPECT_EQ(g_menuRect.top, 106 + at.top + 30);
    EXPECT_TRUE(launcher.calls.empty());
  }
}

}  // namespace
