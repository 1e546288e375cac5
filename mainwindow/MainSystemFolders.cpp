// The special-folder buttons of the system page, the more-folders menu and the tray's system submenu.
#include <windows.h>
#include <shlobj.h>

#include "foundations/ShellHelpers.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/base/ComRef.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Seams.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/Text936.h"

namespace {

// Folders open with no owner window.
void OpenFolder(int csidl) { OpenSpecialFolder(csidl, nullptr); }

// A folder that can't be read opens nothing: handed over empty, it would be taken for
// a web address.
void SystemDirectory() {
  const std::string dir = GetSystemDir();
  if (!dir.empty()) OpenLocation(dir, false);
}

// A program of the system folder, by its full path: a bare name is looked for in the
// program's own folder before the system folder (ShellExecute documentation, lpFile), so a
// planted copy there would run instead.
void SystemProgram(const char* exe) {
  std::string dir = GetSystemDir();
  if (dir.empty()) return;
  if (zl::FindLastChar(dir, '\\') != dir.size() - 1) dir += '\\';
  zl::GetLauncher().ShellExecute(nullptr, "open", dir + exe, "", "", SW_SHOWNORMAL);
}

}  // namespace

// ---- System page ---------------------------------------------------------------------------

void TFrmMain::SpeedButton5Click(zl::Component* Sender) { OpenFolder(CSIDL_DRIVES); }
void TFrmMain::SpeedButton6Click(zl::Component* Sender) { OpenFolder(CSIDL_PERSONAL); }
void TFrmMain::SpeedButton7Click(zl::Component* Sender) { OpenFolder(CSIDL_DESKTOP); }
void TFrmMain::SpeedButton8Click(zl::Component* Sender) { OpenFolder(CSIDL_BITBUCKET); }
void TFrmMain::SpeedButton9Click(zl::Component* Sender) { OpenFolder(CSIDL_CONTROLS); }
void TFrmMain::SpeedButton23Click(zl::Component* Sender) { OpenFolder(CSIDL_HISTORY); }
void TFrmMain::SpeedButton22Click(zl::Component* Sender) { OpenFolder(CSIDL_FAVORITES); }
void TFrmMain::SpeedButton19Click(zl::Component* Sender) { OpenFolder(CSIDL_NETWORK); }
void TFrmMain::BtmManageTaskClick(zl::Component* Sender) { SystemProgram("taskmgr.exe"); }
void TFrmMain::SpeedButton17Click(zl::Component* Sender) { OpenFolder(CSIDL_STARTMENU); }
void TFrmMain::SpeedButton14Click(zl::Component* Sender) { OpenFolder(CSIDL_PROGRAMS); }
void TFrmMain::SpeedButton11Click(zl::Component* Sender) { OpenFolder(CSIDL_DESKTOPDIRECTORY); }
void TFrmMain::SpeedButton16Click(zl::Component* Sender) { OpenFolder(CSIDL_STARTUP); }
void TFrmMain::SpeedButton1Click(zl::Component* Sender) { SystemDirectory(); }

void TFrmMain::BtnMoreSpecDirClick(zl::Component* Sender) {
  try {
    // The button's place is on its page, not on the window, so the menu opens near it.
    PmMoreSpecialDir->Popup(BtnMoreSpecDir->Left() + Left(), BtnMoreSpecDir->Top() + Top() + 30);
  } catch (...) {
    zl::DropFailure("TFrmMain::BtnMoreSpecDirClick");
  }
}

// ---- Tray submenu -------------------------------------------------------------------------

void TFrmMain::MnMyComputerClick(zl::Component* Sender) { OpenFolder(CSIDL_DRIVES); }
void TFrmMain::MnQXMyDocClick(zl::Component* Sender) { OpenFolder(CSIDL_PERSONAL); }
void TFrmMain::MnMyDeskClick(zl::Component* Sender) { OpenFolder(CSIDL_DESKTOP); }
void TFrmMain::MnQXControlClick(zl::Component* Sender) { OpenFolder(CSIDL_CONTROLS); }
void TFrmMain::MnQXRecycleClick(zl::Component* Sender) { OpenFolder(CSIDL_BITBUCKET); }

// ---- More folders: the current user's -----------------------------------------------------

void TFrmMain::PmDesktopPathClick(zl::Component* Sender) { OpenFolder(CSIDL_DESKTOPDIRECTORY); }
void TFrmMain::Cookie1Click(zl::Component* Sender) { OpenFolder(CSIDL_COOKIES); }
void TFrmMain::pmFontClick(zl::Component* Sender) { OpenFolder(CSIDL_FONTS); }
void TFrmMain::N4Click(zl::Component* Sender) { OpenFolder(CSIDL_DRIVES); }
void TFrmMain::N11Click(zl::Component* Sender) { OpenFolder(CSIDL_INTERNET_CACHE); }
void TFrmMain::lianj1Click(zl::Component* Sender) { OpenFolder(CSIDL_NETHOOD); }
void TFrmMain::N12Click(zl::Component* Sender) { OpenFolder(CSIDL_PRINTERS); }
void TFrmMain::N13Click(zl::Component* Sender) { OpenFolder(CSIDL_PRINTHOOD); }
void TFrmMain::N14Click(zl::Component* Sender) {}
void TFrmMain::N15Click(zl::Component* Sender) { OpenFolder(CSIDL_PROGRAMS); }
void TFrmMain::N16Click(zl::Component* Sender) { OpenFolder(CSIDL_SENDTO); }
void TFrmMain::N17Click(zl::Component* Sender) { OpenFolder(CSIDL_STARTMENU); }
void TFrmMain::N18Click(zl::Component* Sender) { OpenFolder(CSIDL_DRIVES); }
void TFrmMain::Windows1Click(zl::Component* Sender) { SystemDirectory(); }

// ---- More folders: all users' -------------------------------------------------------------

void TFrmMain::N5Click(zl::Component* Sender) { OpenFolder(CSIDL_COMMON_DESKTOPDIRECTORY); }
void TFrmMain::N6Click(zl::Component* Sender) { OpenFolder(CSIDL_COMMON_FAVORITES); }
void TFrmMain::N7Click(zl::Component* Sender) { OpenFolder(CSIDL_COMMON_PROGRAMS); }
void TFrmMain::N8Click(zl::Component* Sender) { OpenFolder(CSIDL_COMMON_STARTMENU); }
void TFrmMain::N9Click(zl::Component* Sender) { OpenFolder(CSIDL_COMMON_STARTUP); }

// ---- Handlers that nothing binds ----------------------------------------------------------

void TFrmMain::pmDeskPathClick(zl::Component* Sender) { OpenFolder(CSIDL_DESKTOP); }
void TFrmMain::SpeedButton15Click(zl::Component* Sender) {}

// Minimises every window through the shell's automation object, late bound.
void TFrmMain::SpeedButton4Click(zl::Component* Sender) {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(L"Shell.Application", &clsid))) return;
  zl::ComRef<IDispatch> shell;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, shell.PutVoid())) || !shell) return;
  LPOLESTR name = const_cast<LPOLESTR>(L"MinimizeAll");
  DISPID id = 0;
  if (FAILED(shell->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) return;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  shell->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
}

// Ends the run as the tray menu's exit does once the user said yes, without the question.
void TFrmMain::SpeedButton10Click(zl::Component* Sender) { zl::App().Terminate(); }
