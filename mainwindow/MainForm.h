#pragma once
// The main window: the page control with the document trees, the favourites, the
// special-folder launcher, the settings, the embedded web page and the notes; the
// search bar above it, the location line below it, and the popup menus of the tray
// icon, the trees and the lists. The controls are built from the layout table
// (MainLayout.cpp) into the members below, and their events are bound from the typed
// binding table there.
//
// The handlers live in one file per area (MainStartup.cpp, MainPersistence.cpp,
// MainFiling.cpp, MainPolling.cpp, MainTrees.cpp, MainTray.cpp, MainLists.cpp,
// MainReopen.cpp, MainSearch.cpp, MainSystemFolders.cpp, MainDialogsGlue.cpp).
#include <windows.h>
#include <shellapi.h>

#include <exception>
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "platform/controls/Form.h"

// The main window's caption: ProductName (LoadUiTexts fills it) and the version.
std::string MainWindowCaption();

struct StoredDoc;
struct TMyDoc;
class TDropFilesInfo;
class TDropFilesTarget;

namespace zl {
class ApplicationEvents;
class Bitmap;
class Button;
class CheckBox;
class Edit;
class GroupBox;
class Image;
class ImageList;
class IniFile;
class Label;
class ListBox;
class Memo;
class MenuItem;
class PageControl;
class Panel;
class PopupMenu;
class ProgressBar;
class RadioGroup;
class ScrollBar;
class ScrollBox;
class Shape;
class ShellListView;
class ShellTreeView;
class SpeedButton;
class Splitter;
class StringList;
class TabSheet;
class Timer;
class TreeNode;
class TreeView;
class WebBrowser;
}  // namespace zl

class TFrmMain : public dialogs::MainFramedForm {
 public:
  explicit TFrmMain(zl::Component* owner);
  ~TFrmMain() override;

  // ---- Controls, in the layout's order (the border strips are MainFramedForm's) ----------
  zl::ScrollBox* ScrollBox1 = nullptr;
  zl::Panel* PnlHint = nullptr;
  zl::ScrollBox* SbCenter = nullptr;

  // Search bar.
  zl::ScrollBox* SbSearchText = nullptr;
  zl::Shape* ShapeSearch = nullptr;
  zl::Edit* EdtSearch = nullptr;
  zl::Panel* Panel3 = nullptr;
  zl::SpeedButton* BtnQXSearch = nullptr;

  zl::ProgressBar* ProgressBar1 = nullptr;

  // Hidden bars of SbCenter, never shown.
  zl::ScrollBox* SbNote = nullptr;
  zl::Label* Label2 = nullptr;
  zl::CheckBox* CbExpandAll = nullptr;
  zl::ScrollBox* ScrollBox8 = nullptr;
  zl::CheckBox* CbAdvSet = nullptr;

  // Hidden list boxes that carry data.
  zl::ListBox* LbAutoRun = nullptr;
  zl::ListBox* ListBox1 = nullptr;

  zl::ScrollBox* ScrollBox3 = nullptr;
  zl::Image* Image14 = nullptr;
  zl::SpeedButton* SpeedButton20 = nullptr;
  zl::Button* Button2 = nullptr;
  zl::Memo* Memo6 = nullptr;
  zl::Button* Button1 = nullptr;
  zl::ScrollBox* SbRelate = nullptr;
  zl::ListBox* LbRelation = nullptr;

  zl::PageControl* TVControl = nullptr;
  // Page 0: the document trees.
  zl::TabSheet* TabSheet1 = nullptr;
  zl::PageControl* TVAllDocs = nullptr;
  zl::TabSheet* TabSheet8 = nullptr;
  zl::TreeView* TVDocs = nullptr;
  zl::Panel* Panel1 = nullptr;
  zl::Button* Button3 = nullptr;
  zl::Button* Button4 = nullptr;
  zl::TabSheet* TabSheet9 = nullptr;
  zl::TreeView* TVApp = nullptr;
  zl::TabSheet* TabSheet10 = nullptr;
  zl::TreeView* TVPath = nullptr;
  zl::TabSheet* TabSheet7 = nullptr;
  zl::TreeView* TVDoc = nullptr;
  zl::TabSheet* TabSheet11 = nullptr;
  zl::ShellTreeView* TVIEFav = nullptr;
  zl::Splitter* Splitter2 = nullptr;
  zl::ShellListView* SVIEFav = nullptr;
  zl::TabSheet* TabSheet12 = nullptr;
  zl::ShellTreeView* ShellTreeView1 = nullptr;
  zl::Splitter* Splitter1 = nullptr;
  zl::ShellListView* SVIEHis = nullptr;

  // Page 1: favourites.
  zl::TabSheet* TabSheet5 = nullptr;
  zl::TreeView* TreeView1 = nullptr;
  zl::Panel* PnlNewFav = nullptr;
  zl::GroupBox* GbQXFavEdit = nullptr;
  zl::ScrollBox* ScrollBox2 = nullptr;
  zl::Label* LblQXFavName = nullptr;
  zl::Label* LblQXFavPath = nullptr;
  zl::Edit* EdtNewFavDisplay = nullptr;
  zl::Edit* EdtNewFavPath = nullptr;
  zl::Panel* Panel2 = nullptr;
  zl::SpeedButton* BtnQXAddToFav = nullptr;
  zl::SpeedButton* BtnQXUpdateFav = nullptr;
  zl::GroupBox* GbQXFavList = nullptr;
  zl::ListBox* LbMyLove = nullptr;
  zl::CheckBox* CbFavEdit = nullptr;

  // Page 2: system (special folders).
  zl::TabSheet* TabSheet4 = nullptr;
  zl::Image* ImgQXPCControl = nullptr;
  zl::SpeedButton* SpeedButton5 = nullptr;
  zl::SpeedButton* SpeedButton6 = nullptr;
  zl::SpeedButton* SpeedButton7 = nullptr;
  zl::SpeedButton* SpeedButton8 = nullptr;
  zl::SpeedButton* SpeedButton9 = nullptr;
  zl::SpeedButton* SpeedButton23 = nullptr;
  zl::SpeedButton* SpeedButton22 = nullptr;
  zl::SpeedButton* SpeedButton19 = nullptr;
  zl::SpeedButton* BtmManageTask = nullptr;
  zl::SpeedButton* SpeedButton17 = nullptr;
  zl::SpeedButton* SpeedButton14 = nullptr;
  zl::SpeedButton* SpeedButton11 = nullptr;
  zl::SpeedButton* SpeedButton16 = nullptr;
  zl::SpeedButton* SpeedButton1 = nullptr;
  zl::SpeedButton* BtnMoreSpecDir = nullptr;
  zl::ScrollBox* ScrollBox4 = nullptr;
  zl::SpeedButton* SpeedButton10 = nullptr;
  zl::SpeedButton* SpeedButton12 = nullptr;
  zl::SpeedButton* SpeedButton13 = nullptr;
  zl::SpeedButton* SpeedButton15 = nullptr;
  zl::SpeedButton* SpeedButton2 = nullptr;
  zl::SpeedButton* SpeedButton3 = nullptr;
  zl::SpeedButton* SpeedButton4 = nullptr;

  // Page 3: settings.
  zl::TabSheet* TabSheet6 = nullptr;
  zl::CheckBox* CbQXOnTop = nullptr;
  zl::CheckBox* MnQXAutoRun = nullptr;
  zl::GroupBox* GBQXNavSet = nullptr;
  zl::CheckBox* CbQXRefresh = nullptr;
  zl::Label* LbQXCheckTime = nullptr;
  zl::ScrollBar* SbCheckTime = nullptr;
  zl::GroupBox* GbQXAutoRundDoc = nullptr;
  zl::CheckBox* CbQueryAutoRunDoc = nullptr;
  zl::CheckBox* CbAutoRunDocs = nullptr;
  zl::SpeedButton* BtnQXAutoRunSet = nullptr;
  zl::SpeedButton* BtnQXDeleteAllDocs = nullptr;
  zl::SpeedButton* BtnHelp = nullptr;
  zl::SpeedButton* BtnAbout = nullptr;
  zl::Button* BtnQXPCStart = nullptr;
  zl::SpeedButton* BtnFilter = nullptr;
  zl::Button* BtnDocDisplay = nullptr;
  zl::RadioGroup* RgAutorOpenType = nullptr;

  // Page 4: the embedded web page; page 5: the notes.
  zl::TabSheet* TabSheet2 = nullptr;
  zl::WebBrowser* WebBrowser1 = nullptr;
  zl::TabSheet* TabSheet3 = nullptr;
  zl::Memo* MmNote = nullptr;

  zl::Button* BtnQXStart = nullptr;
  zl::ListBox* LbSearchResult = nullptr;

  // ---- Popup menus and their items -------------------------------------------------------
  zl::PopupMenu* popMenu = nullptr;
  zl::MenuItem* MnOpenLumvo = nullptr;
  zl::MenuItem* N25 = nullptr;
  zl::MenuItem* MnQXWeb = nullptr;
  zl::MenuItem* MnQXDir = nullptr;
  zl::MenuItem* MnSoftware = nullptr;
  zl::MenuItem* MnDayCalify = nullptr;
  zl::MenuItem* MnToday = nullptr;
  zl::MenuItem* MnYesday = nullptr;
  zl::MenuItem* MnPre3days = nullptr;
  zl::MenuItem* MnPreWeek = nullptr;
  zl::MenuItem* MnQXAll = nullptr;
  zl::MenuItem* N28 = nullptr;
  zl::MenuItem* PmAutoRun = nullptr;
  zl::MenuItem* MnSystemUse = nullptr;
  zl::MenuItem* MnMyComputer = nullptr;
  zl::MenuItem* MnQXMyDoc = nullptr;
  zl::MenuItem* MnMyDesk = nullptr;
  zl::MenuItem* MnQXControl = nullptr;
  zl::MenuItem* MnQXRecycle = nullptr;
  zl::MenuItem* MnQXTask = nullptr;
  zl::MenuItem* MnQXRecent = nullptr;
  zl::MenuItem* MnQXRun = nullptr;
  zl::MenuItem* PmRecent = nullptr;
  zl::MenuItem* PmMyDocs = nullptr;
  zl::MenuItem* N20 = nullptr;
  zl::MenuItem* MnQXExit = nullptr;

  zl::PopupMenu* PmMoreSpecialDir = nullptr;
  zl::MenuItem* N2 = nullptr;
  zl::MenuItem* PmDesktopPath = nullptr;
  zl::MenuItem* Cookie1 = nullptr;
  zl::MenuItem* pmFont = nullptr;
  zl::MenuItem* N4 = nullptr;
  zl::MenuItem* N11 = nullptr;
  zl::MenuItem* lianj1 = nullptr;
  zl::MenuItem* N12 = nullptr;
  zl::MenuItem* N13 = nullptr;
  zl::MenuItem* N14 = nullptr;
  zl::MenuItem* N15 = nullptr;
  zl::MenuItem* N16 = nullptr;
  zl::MenuItem* N17 = nullptr;
  zl::MenuItem* N18 = nullptr;
  zl::MenuItem* Windows1 = nullptr;
  zl::MenuItem* N19 = nullptr;
  zl::MenuItem* N1 = nullptr;
  zl::MenuItem* N3 = nullptr;
  zl::MenuItem* N5 = nullptr;
  zl::MenuItem* N6 = nullptr;
  zl::MenuItem* N7 = nullptr;
  zl::MenuItem* N8 = nullptr;
  zl::MenuItem* N9 = nullptr;
  zl::MenuItem* N10 = nullptr;

  zl::PopupMenu* PmDocTree = nullptr;
  zl::MenuItem* MyMyLove = nullptr;
  zl::MenuItem* MnAddToRunList = nullptr;
  zl::MenuItem* MnExpandAll = nullptr;
  zl::MenuItem* MnOpenDIr = nullptr;
  zl::MenuItem* MnRefresh = nullptr;
  zl::MenuItem* MnDeleteAllDocs = nullptr;
  zl::MenuItem* MnDeleteSelected = nullptr;

  zl::PopupMenu* PmAutoRunList = nullptr;
  zl::MenuItem* N35 = nullptr;
  zl::MenuItem* N37 = nullptr;
  zl::MenuItem* N38 = nullptr;
  zl::MenuItem* MnOpenDirInAutoRUn = nullptr;

  zl::PopupMenu* PmRecentList = nullptr;

  zl::PopupMenu* PmMyFav = nullptr;
  zl::MenuItem* MnOpenMyFavDoc = nullptr;
  zl::MenuItem* MyDeleteFav = nullptr;
  zl::MenuItem* MnQXAddToRun = nullptr;
  zl::MenuItem* MnQXDeleteNotExistsDoc = nullptr;
  zl::MenuItem* MnNewToFav = nullptr;
  zl::MenuItem* MnUpdateFav = nullptr;
  zl::MenuItem* MnShowFavEdit = nullptr;

  // ---- Timers, image list, application events --------------------------------------------
  zl::Timer* TimerFirstRun = nullptr;
  zl::Timer* TimerCheckDocs = nullptr;
  zl::Timer* TimerCheckRadom = nullptr;
  zl::Timer* TimerCheckBrowser = nullptr;
  zl::Timer* timerShow = nullptr;
  zl::Timer* timerHide = nullptr;
  zl::ImageList* ImageList1 = nullptr;
  zl::ApplicationEvents* ApplicationEvents1 = nullptr;
  zl::ApplicationEvents* ApplicationEvents2 = nullptr;

  // What building the window from its tables could not do as the tables say (a missing
  // picture, an unknown name, a member left empty); empty when all is well.
  std::vector<std::string> LayoutProblems;

  // ---- State of the window ---------------------------------------------------------------
  zl::Bitmap* ToolButtonsBmp = nullptr;   // tab strip of TVControl
  zl::Bitmap* MonitorBtnBmp = nullptr;    // tab strip of TVAllDocs
  NOTIFYICONDATAA TrayIconData{};
  TDropFilesTarget* DropTarget = nullptr;
  zl::IniFile* IniFile = nullptr;         // "defualt.ini", kept for the whole run
  std::string NotePath;
  // Stored files that were there at their load but could not be read: never written
  // in this run, since what they hold never reached memory.
  std::vector<std::string> UnreadFiles;
  int SavedWidth = 0;
  int SavedHeight = 0;
  int LoadCount = 0;
  zl::TreeNode* HintNode = nullptr;       // compared only, never followed
  std::string CurPath;
  int AutoOpenCount = 0;
  bool AutoOpenRunning = false;           // a re-opening (its choice included) is under way
  bool Closing = false;                   // the close query agreed: the program is ending
  bool ResultListActive = false;
  bool AltPageShown = false;
  std::string AutostartKey;               // the Run key of the start-with-Windows box
  bool TreeChangeFlag = false;            // set by the expand/collapse handlers; nobody reads it
  bool DocListFlag = false;               // set by the document-list handlers; nobody reads it
  bool SlideFlag = false;                 // cleared by the slide timers; nobody reads it

  // ---- Handlers bound by the binding table -----------------------------------------------
  // Window.
  void FormCreate(zl::Component* Sender);
  void FormShow(zl::Component* Sender);
  void FormCloseQuery(zl::Component* Sender, bool& CanClose);
  void FormDestroy(zl::Component* Sender);
  void FormResize(zl::Component* Sender);
  void FormShortCut(MSG& Msg, bool& Handled);
  void FormActivate(zl::Component* Sender);
  void ApplicationEvents1Exception(zl::Component* Sender, const std::exception* E);

  // Page controls.
  void TVControlChange(zl::Component* Sender);
  void TVControlDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc);
  void TVAllDocsChange(zl::Component* Sender);
  void TVAllDocsDrawTab(zl::Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc);
  void TVAllDocsEnter(zl::Component* Sender);

  // Document trees.
  void TVDocsDblClick(zl::Component* Sender);
  void TVDocsKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void TVDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void TVDocsMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y);
  void TVDocsEnter(zl::Component* Sender);
  void TVDocsExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion);
  void TVDocsExpanded(zl::Component* Sender, zl::TreeNode* Node);
  void TVDocsCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse);
  void TVDocsCollapsed(zl::Component* Sender, zl::TreeNode* Node);
  void TVDocsClick(zl::Component* Sender);
  void TVAppDblClick(zl::Component* Sender);
  void TVAppKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void TVAppMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void TVAppMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y);
  void TVAppClick(zl::Component* Sender);
  void TVPathDblClick(zl::Component* Sender);
  void TVPathKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void TVPathMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void TVPathMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y);
  void TVPathExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion);
  void TVPathExpanded(zl::Component* Sender, zl::TreeNode* Node);
  void TVPathCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse);
  void TVPathCollapsed(zl::Component* Sender, zl::TreeNode* Node);
  void TVPathClick(zl::Component* Sender);
  void TVDocDblClick(zl::Component* Sender);
  void TVDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void TVDocMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void TVDocMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y);
  void TVDocExpanding(zl::Component* Sender, zl::TreeNode* Node, bool& AllowExpansion);
  void TVDocExpanded(zl::Component* Sender, zl::TreeNode* Node);
  void TVDocCollapsing(zl::Component* Sender, zl::TreeNode* Node, bool& AllowCollapse);
  void TVDocCollapsed(zl::Component* Sender, zl::TreeNode* Node);
  void TVDocClick(zl::Component* Sender);

  // Shell views of the browser's Favorites and History.
  void TVIEFavClick(zl::Component* Sender);
  void SVIEFavClick(zl::Component* Sender);
  void ShellTreeView1Click(zl::Component* Sender);
  void SVIEHisClick(zl::Component* Sender);
  void SVIEHisDblClick(zl::Component* Sender);

  // Favourites and start list.
  void LbMyLoveClick(zl::Component* Sender);
  void LbMyLoveDblClick(zl::Component* Sender);
  void LbMyLoveKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void LbMyLoveMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void LbMyLoveMouseMove(zl::Component* Sender, zl::ShiftState Shift, int X, int Y);
  void CbFavEditClick(zl::Component* Sender);
  void BtnQXAddToFavClick(zl::Component* Sender);
  void BtnQXUpdateFavClick(zl::Component* Sender);
  void LbAutoRunDblClick(zl::Component* Sender);
  void LbAutoRunKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);

  // Settings page.
  void CbQXOnTopClick(zl::Component* Sender);
  void MnQXAutoRunClick(zl::Component* Sender);
  void CbQXRefreshClick(zl::Component* Sender);
  void SbCheckTimeChange(zl::Component* Sender);
  void BtnQXAutoRunSetClick(zl::Component* Sender);
  void BtnQXDeleteAllDocsClick(zl::Component* Sender);
  void BtnHelpClick(zl::Component* Sender);
  void BtnAboutClick(zl::Component* Sender);
  void BtnPCStartClick(zl::Component* Sender);
  void BtnQXStartClick(zl::Component* Sender);

  // Search bar and web page.
  void WebBrowser1NavigateComplete2(zl::Component* Sender, const std::string& URL);
  void SbSearchTextClick(zl::Component* Sender);
  void EdtSearchChange(zl::Component* Sender);
  void EdtSearchExit(zl::Component* Sender);
  void EdtSearchKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void BtnQXSearchClick(zl::Component* Sender);
  void LbSearchResultKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void LbSearchResultMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);

  // Controls that never show.
  void CbAdvSetClick(zl::Component* Sender);
  void SpeedButton2Click(zl::Component* Sender);
  void Button1Click(zl::Component* Sender);
  void BtnFilterClick(zl::Component* Sender);
  void BtnDocDisplayClick(zl::Component* Sender);

  // System page.
  void SpeedButton5Click(zl::Component* Sender);
  void SpeedButton6Click(zl::Component* Sender);
  void SpeedButton7Click(zl::Component* Sender);
  void SpeedButton8Click(zl::Component* Sender);
  void SpeedButton9Click(zl::Component* Sender);
  void SpeedButton23Click(zl::Component* Sender);
  void SpeedButton22Click(zl::Component* Sender);
  void SpeedButton19Click(zl::Component* Sender);
  void BtmManageTaskClick(zl::Component* Sender);
  void SpeedButton17Click(zl::Component* Sender);
  void SpeedButton14Click(zl::Component* Sender);
  void SpeedButton11Click(zl::Component* Sender);
  void SpeedButton16Click(zl::Component* Sender);
  void SpeedButton1Click(zl::Component* Sender);
  void BtnMoreSpecDirClick(zl::Component* Sender);

  // Tray menu.
  void MnOpenLumvoClick(zl::Component* Sender);
  void MnQXExitClick(zl::Component* Sender);
  void MnMyComputerClick(zl::Component* Sender);
  void MnQXMyDocClick(zl::Component* Sender);
  void MnMyDeskClick(zl::Component* Sender);
  void MnQXControlClick(zl::Component* Sender);
  void MnQXRecycleClick(zl::Component* Sender);

  // More special folders.
  void PmDesktopPathClick(zl::Component* Sender);
  void Cookie1Click(zl::Component* Sender);
  void pmFontClick(zl::Component* Sender);
  void N4Click(zl::Component* Sender);
  void N11Click(zl::Component* Sender);
  void lianj1Click(zl::Component* Sender);
  void N12Click(zl::Component* Sender);
  void N13Click(zl::Component* Sender);
  void N14Click(zl::Component* Sender);
  void N15Click(zl::Component* Sender);
  void N16Click(zl::Component* Sender);
  void N17Click(zl::Component* Sender);
  void N18Click(zl::Component* Sender);
  void Windows1Click(zl::Component* Sender);
  void N5Click(zl::Component* Sender);
  void N6Click(zl::Component* Sender);
  void N7Click(zl::Component* Sender);
  void N8Click(zl::Component* Sender);
  void N9Click(zl::Component* Sender);

  // Tree menu.
  void PmDocTreePopup(zl::Component* Sender);
  void MyMyLoveClick(zl::Component* Sender);
  void MnAddToRunListClick(zl::Component* Sender);
  void MnExpandAllClick(zl::Component* Sender);
  void MnOpenDIrClick(zl::Component* Sender);
  void MnRefreshClick(zl::Component* Sender);
  void MnDeleteSelectedClick(zl::Component* Sender);

  // Favourites menu and start-list menu.
  void MnOpenMyFavDocClick(zl::Component* Sender);
  void MyDeleteFavClick(zl::Component* Sender);
  void MnQXDeleteNotExistsDocClick(zl::Component* Sender);
  void MnNewToFavClick(zl::Component* Sender);
  void MnUpdateFavClick(zl::Component* Sender);
  void MnShowFavEditClick(zl::Component* Sender);
  void N37Click(zl::Component* Sender);
  void N38Click(zl::Component* Sender);
  void MnOpenDirInAutoRUnClick(zl::Component* Sender);

  // Timers.
  void TimerFirstRunTimer(zl::Component* Sender);
  void TimerCheckDocsTimer(zl::Component* Sender);
  void TimerCheckRadomTimer(zl::Component* Sender);
  void timerShowTimer(zl::Component* Sender);
  void timerHideTimer(zl::Component* Sender);

  // Window messages the form answers itself (true: handled).
  bool WMTrayIcon(zl::Message& Msg);
  bool WMSysCommand(zl::Message& Msg);
  bool WMShowAgain(zl::Message& Msg);  // WM_ZL_SHOWAGAIN

  // ---- Handlers that nothing binds --------------------------------------------------------
  void PageChangeHook();
  void BtnOpenDirClick(zl::Component* Sender);
  void BtnAddUrlClick(zl::Component* Sender);
  void CBGreenURLChange(zl::Component* Sender);
  void EdtDocChange(zl::Component* Sender);
  void BtnDirSetClick(zl::Component* Sender);
  void LbFilePathClick(zl::Component* Sender);
  void LbTempClick(zl::Component* Sender);
  void Button6Click(zl::Component* Sender);
  void CbExpandAllClick(zl::Component* Sender);
  void Button7Click(zl::Component* Sender);
  void BtnExpandAllClick(zl::Component* Sender);
  void LbRecentDblClick(zl::Component* Sender);
  void BtnCancelNewFavClick(zl::Component* Sender);
  void LbTempKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void LbRelateKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void EdtDocClick(zl::Component* Sender);
  void LbDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void LbDocsExit(zl::Component* Sender);
  void EdtDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift);
  void BtnRegisterClick(zl::Component* Sender);
  void BtnEmailLoginClick(zl::Component* Sender);
  void Image2Click(zl::Component* Sender);
  void pmDeskPathClick(zl::Component* Sender);
  void SpeedButton15Click(zl::Component* Sender);
  void SpeedButton4Click(zl::Component* Sender);
  void SpeedButton10Click(zl::Component* Sender);
  void Button8Click(zl::Component* Sender);
  void Button9Click(zl::Component* Sender);
  void Button10Click(zl::Component* Sender);

  // ---- Operations ---------------------------------------------------------------------
  // Start-up.
  void ApplyTextsAndImages();

  // Settings and lists on disk.
  void LoadSettings();
  void SaveSettings();
  void LoadFavList();
  void LoadRunList();
  void LoadRecentList();
  // Files stored documents into the history and the trees, oldest first, with their
  // recent entries in one batch: the start-up load and the rebuild after a deletion.
  void FileStoredDocs(const std::vector<StoredDoc>& Stored);
  // Writes the settings file at once with the history as it stands; false when it was
  // not written (not loaded, unreadable at start, or the write failed).
  bool SaveHistoryNow();
  // The list files, the last-run list, the settings and the notes, as the window's
  // closing writes them.
  void SaveStoredFiles();
  bool MayOverwrite(const std::string& Path) const;  // not one of UnreadFiles

  // History and filing.
  void AddDoc(const std::string& Url, const std::string& Title, bool IsApp, const std::string& Date);
  bool IsKnownDoc(const std::string& Location);
  bool IsDriveRoot(const std::string& Location);
  bool IsFilteredUrl(const std::string& Location);
  std::string DocGroupKey(const std::string& Location);
  bool GroupExists(const std::string& Key);
  int IconIndexForProgram(const std::string& Path, const std::string& Title);
  int IconIndexForPath(const std::string& Path);
  void MarkSelectedDocs();
  void MarkSelectedDocsByNodeText();
  void ShowDocHint(const TMyDoc& Doc, std::string& Text);
  void ShowDocHintByIndex(int Index, std::string& Text);
  void AddMyRecent(const std::string& Path, const std::string& Name);

  // Polling and the last-run list.
  void RefreshOpenDocs();
  void ImportRunningPrograms();
  void ImportShellWindows();
  void AddDocIfNew(const std::string& Path, const std::string& Name, bool IsApp);
  void CaptureLastRun();
  void CollectRunningProgramPaths();
  void CollectShellWindowLocations();
  void AddLastRunLocation(const std::string& Location);

  // Document trees.
  zl::TreeView* CurrentDocTree();  // nullptr on the shell-view pages
  void OpenSelectedTreeDoc();
  void DocTreeKeyDown(zl::Component* Sender, WORD Key);
  std::string NodeHintText(zl::TreeNode* Node);
  void DocTreeMouseMoveHint(zl::Component* Sender, int X, int Y);
  void SelectNodeOnRightClick(zl::Component* Sender, zl::MouseButton Button, int X, int Y);
  void DeleteAllDocs();
  void DeleteSelectDocs(int Index);
  void DeleteSelectedTreeDoc();

  // Tray icon and placement.
  void ShowAtBottomRight();
  void ShowMainWindow();
  void BringBack();  // shown, in front, at the bottom-right (the tray's left click)
  // Wholly outside the screen, as after a tray right-click: keys must not act on lists
  // the user can't see.
  bool IsOffScreen();
  void ShowFavDocInPopmenu();
  void ShowRunDocInPopmenu();
  void ShowRecentDocInPopmenu();
  void FavMenuItemClick(zl::Component* Sender);
  void RunMenuItemClick(zl::Component* Sender);
  void RecentMenuItemClick(zl::Component* Sender);

  // Favourites, start and recent lists.
  void AddMyLove(const std::string& Path, const std::string& Name);
  void AddMyRun(const std::string& Path, const std::string& Name);
  void OpenSelectedFavItem();
  void OpenSelectedRunItem();
  void OpenSelectedRecentItem();
  void DeleteSelectedFavItems();
  void DeleteSelectedRunItems();
  void FavDropFiles(zl::Component* Sender, TDropFilesInfo& Info);

  // Re-opening document sets.
  void RunAutoOpenChoice();
  void AutoOpenRecentDocs();
  void AutoOpenFavDocs();
  bool IsOpenNow(const std::string& Location);

  // Search and the embedded web page.
  void FillSearchResults();
  void ClearSearchResults();  // empties and hides the result list, ending its keyboard mode
  void WebSearch();
  void NavigateRandomWebPage();

  // Dialogs.
  void ShowAutoRunDocDialog();

 private:
  void BuildFromLayout();
  void BindEvents();
};

// The one main window of the run (set while it is being constructed, as the handlers
// that run during construction expect it).
extern TFrmMain* FrmMain;

// Opens a remembered document and records it as recent, dropping every failure.
void OpenDoc(const std::string& Path, const std::string& Name);
