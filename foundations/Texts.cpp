/*
 * Holds the program's texts and web addresses as global strings and fills them at run time.
 * LoadUiTexts drives it: SelectLanguage first builds SiteUrls from the host and then runs one
 * language's filler, and AssignUiTexts afterwards picks from SiteUrls for four of its addresses
 * and sets the remaining texts. That order matters, because both the fillers and AssignUiTexts
 * copy out of SiteUrls and do not follow later changes to it. The two tables hold pointers to the
 * strings, so a reader going by index sees whatever was assigned last.
 */
#include "foundations/Texts.h"

#include <windows.h>

#include <random>

#include "platform/base/DropFailure.h"

#ifndef ZL_WEB_HOST
#error "ZL_WEB_HOST (the maker's web host) is set by the build"
#endif

// These start out empty, so a message that the chosen filler does not set reads as "" until some
// filler has set it.
std::string MsgSelectFolderTitle, MsgCurrentPath, MsgSelectPath, MsgEnterFolder, MsgFolderName,
    MsgEditFileName, MsgName, MsgNewFolder, MsgInvalidFolderName, MsgDiskNotFound,
    MsgSelectFile, MsgCurrentFile, MsgFileRecovery, MsgAbout, MsgRightClickMore,
    MsgDirectInputHint, MsgSelectFiles, MsgSavedTo, MsgConfirmDelete, MsgReminder, MsgLinkList,
    MsgPathNotFound, MsgConfirmDeleteFolder, MsgRenameFile, MsgIllegalPath, MsgSaveFailed,
    MsgRightClickTip, MsgConfirmExit;
std::string ProductName, FavHintPrefix, DocMissingFmt, FolderTypeText, ProgramTypeText,
    ShortcutTypeText, WebPageTypeText, WebAddressTypeText, DocumentTypeText, MyComputerTitle,
    NetworkTitle, ControlPanelTitle, PerformanceTitle, DesktopTitle, OpeningPrefix, SundayText,
    MondayText, TuesdayText, WednesdayText, ThursdayText, FridayText, SaturdayText,
    NoShortcutKeyExtText, MyDocumentsTitle, NoticeCaption, RefreshIntervalFmt,
    FavPathHintPrefix, FavNameHintSeparator, FavEditHiddenNotice, RunTypeCaption,
    RunTypeRecentText, RunTypeFavText, RunTypeNoneText, RunSetCaption, RunKeyCaption,
    RunKeyNameColumn, RunKeyPathColumn, RunKeyNameLabel, RunKeyPathLabel, RunKeyNameMissingMsg,
    RunKeyPathMissingMsg, CbFavEditCaption, GbQXFavEditCaption, LblQXFavNameCaption,
    LblQXFavPathCaption, GbQXFavListCaption, CbQXOnTopCaption, MnQXAutoRunCaption,
    GBQXNavSetCaption, CbQXRefreshCaption, LbQXCheckTimeCaption, GbQXAutoRundDocCaption,
    CbQueryAutoRunDocCaption, CbAutoRunDocsCaption, RgAutorOpenTypeCaption,
    RgAutorOpenTypeItem0, RgAutorOpenTypeItem1, RgAutorOpenTypeItem2, MyMyLoveCaption,
    MnAddToRunListCaption, MnExpandAllCaption, MnOpenDIrCaption, MnRefreshCaption,
    MnDeleteAllDocsCaption, MnDeleteSelectedCaption, MnOpenMyFavDocCaption, MyDeleteFavCaption,
    MnQXAddToRunCaption, MnQXDeleteNotExistsDocCaption, MnNewToFavCaption, MnUpdateFavCaption,
    MnShowFavEditCaption, MnOpenLumvoCaption, MnQXWebCaption, MnQXDirCaption, MnSoftwareCaption,
    MnDayCalifyCaption, MnTodayCaption, MnYesdayCaption, MnPre3daysCaption, MnPreWeekCaption,
    MnQXAllCaption, PmAutoRunCaption, MnSystemUseCaption, MnMyComputerCaption, MnQXMyDocCaption,
    MnMyDeskCaption, MnQXControlCaption, MnQXRecycleCaption, MnQXTaskCaption, MnQXRecentCaption,
    MnQXRunCaption, PmRecentCaption, PmMyDocsCaption, MnQXExitCaption;

// Keep the order and the count in step with MessageCount: with one entry too few the last pointer
// would silently be null, while one too many does not compile. The declaration in Texts.h also
// gives the table external linkage, which a const array at namespace scope would otherwise lack.
std::string* const MessageTable[MessageCount] = {
    &MsgSelectFolderTitle, &MsgCurrentPath, &MsgSelectPath, &MsgEnterFolder, &MsgFolderName,
    &MsgEditFileName, &MsgName, &MsgNewFolder, &MsgInvalidFolderName, &MsgDiskNotFound,
    &MsgSelectFile, &MsgCurrentFile, &MsgFileRecovery, &MsgAbout, &MsgRightClickMore,
    &MsgDirectInputHint, &MsgSelectFiles, &MsgSavedTo, &MsgConfirmDelete, &MsgReminder,
    &MsgLinkList, &MsgPathNotFound, &MsgConfirmDeleteFolder, &MsgRenameFile, &MsgIllegalPath,
    &MsgSaveFailed, &MsgRightClickTip, &MsgConfirmExit};

// Positions count here. The weekdays stand together, Sunday at index 15 to Saturday at 21, and
// CbFavEditCaption is at 41, the value of FirstMainWindowCaption. A text inserted before it moves
// that index, so the constant and UiTextCount have to change along with the table.
std::string* const UiTextTable[UiTextCount] = {
    &ProductName, &FavHintPrefix, &DocMissingFmt, &FolderTypeText, &ProgramTypeText,
    &ShortcutTypeText, &WebPageTypeText, &WebAddressTypeText, &DocumentTypeText,
    &MyComputerTitle, &NetworkTitle, &ControlPanelTitle, &PerformanceTitle, &DesktopTitle,
    &OpeningPrefix, &SundayText, &MondayText, &TuesdayText, &WednesdayText, &ThursdayText,
    &FridayText, &SaturdayText, &NoShortcutKeyExtText, &MyDocumentsTitle, &NoticeCaption,
    &RefreshIntervalFmt, &FavPathHintPrefix, &FavNameHintSeparator, &FavEditHiddenNotice,
    &RunTypeCaption, &RunTypeRecentText, &RunTypeFavText, &RunTypeNoneText, &RunSetCaption,
    &RunKeyCaption, &RunKeyNameColumn, &RunKeyPathColumn, &RunKeyNameLabel, &RunKeyPathLabel,
    &RunKeyNameMissingMsg, &RunKeyPathMissingMsg, &CbFavEditCaption, &GbQXFavEditCaption,
    &LblQXFavNameCaption, &LblQXFavPathCaption, &GbQXFavListCaption, &CbQXOnTopCaption,
    &MnQXAutoRunCaption, &GBQXNavSetCaption, &CbQXRefreshCaption, &LbQXCheckTimeCaption,
    &GbQXAutoRundDocCaption, &CbQueryAutoRunDocCaption, &CbAutoRunDocsCaption,
    &RgAutorOpenTypeCaption, &RgAutorOpenTypeItem0, &RgAutorOpenTypeItem1,
    &RgAutorOpenTypeItem2, &MyMyLoveCaption, &MnAddToRunListCaption, &MnExpandAllCaption,
    &MnOpenDIrCaption, &MnRefreshCaption, &MnDeleteAllDocsCaption, &MnDeleteSelectedCaption,
    &MnOpenMyFavDocCaption, &MyDeleteFavCaption, &MnQXAddToRunCaption,
    &MnQXDeleteNotExistsDocCaption, &MnNewToFavCaption, &MnUpdateFavCaption,
    &MnShowFavEditCaption, &MnOpenLumvoCaption, &MnQXWebCaption, &MnQXDirCaption,
    &MnSoftwareCaption, &MnDayCalifyCaption, &MnTodayCaption, &MnYesdayCaption,
    &MnPre3daysCaption, &MnPreWeekCaption, &MnQXAllCaption, &PmAutoRunCaption,
    &MnSystemUseCaption, &MnMyComputerCaption, &MnQXMyDocCaption, &MnMyDeskCaption,
    &MnQXControlCaption, &MnQXRecycleCaption, &MnQXTaskCaption, &MnQXRecentCaption,
    &MnQXRunCaption, &PmRecentCaption, &PmMyDocsCaption, &MnQXExitCaption};

// All three are empty until InitSiteUrls has run, and stay empty when the host is empty.
std::string SiteUrls[3];
std::string HomePageUrl, HelpPageUrl, AdFirstUrl, AdNowUrl, AdNextUrl, SoftListUrl;

namespace {

// A path under a site base; nothing when there is no base (no web host).
std::string Under(const std::string& base, std::string_view path) {
  // Without this test an empty base would leave a bare "soft/", which looks like an address but
  // has no host. The base already ends in "/", so path must not begin with one.
  return base.empty() ? std::string() : base + std::string(path);
}

// Two link captions, each followed by the address of one of the sites.
std::string LinkList(std::string_view first, std::string_view second) {
  // The addresses are copied in at the time of the call, so SiteUrls must be filled before a
  // language filler runs. With an empty host only the captions, the spaces and the comma remain.
  return std::string(first) + " " + SiteUrls[0] + "," + std::string(second) + " " + SiteUrls[1];
}

}  // namespace

std::string_view MakerWebHost() { return ZL_WEB_HOST; }

std::string MakerPageUrl(std::string_view path) { return MakerPageUrl(MakerWebHost(), path); }

// An empty path gives the host's root with its closing "/", which is how SiteUrls[0] and
// HomePageUrl are made. A path is appended as it is, so it should not start with a slash.
std::string MakerPageUrl(std::string_view host, std::string_view path) {
  if (host.empty()) return std::string();
  return "https://" + std::string(host) + "/" + std::string(path);
}

// Sets the same 22 slots as the traditional filler. MsgAbout, MsgRightClickMore,
// MsgDirectInputHint, MsgSavedTo, MsgConfirmDelete and MsgReminder are not touched: they are empty
// at the first load and stay English when this runs after LoadEnglishTexts.
void LoadSimplifiedChineseTexts() {
  MsgSelectFolderTitle = "文件夹选择";
  MsgCurrentPath = "当前路径";
  MsgSelectPath = "请选择一个路径";
  MsgEnterFolder = "请输入一个文件夹";
  MsgFolderName = "文件夹名称";
  MsgEditFileName = "修改文件名称";
  MsgName = "名称";
  MsgNewFolder = "新增文件夹";
  MsgInvalidFolderName = "请选择一个合法的文件夹名称";
  // The %s is filled in later by whoever shows the message. A translation must keep the same
  // placeholders, since the formatting code passes its arguments without knowing the language;
  // OpenLocation does this with MsgPathNotFound and one string.
  MsgDiskNotFound = "磁盘%s不存在，请重选择一个路径。";
  MsgSelectFile = "请选择一个文件";
  MsgCurrentFile = "当前文件：%s";
  MsgFileRecovery = "文件恢复";
  MsgSelectFiles = "请选择一个或多个文件";
  MsgLinkList = LinkList("主页", "软件下载");
  MsgPathNotFound = "此路径不存在：%s";
  MsgConfirmDeleteFolder = "要删除文件夹吗";
  MsgRenameFile = "文件重命名";
  MsgIllegalPath = "不合法路径:%s,请重输入一个路径";
  MsgSaveFailed = "保存失败%s";
  MsgRightClickTip = "鼠标右键有更多功能";
  MsgConfirmExit = "要退出系统吗?";
}

void LoadTraditionalChineseTexts() {
  MsgSelectFolderTitle = "文件夾選擇";
  MsgCurrentPath = "當前路徑";
  MsgSelectPath = "請選擇一個路徑";
  MsgEnterFolder = "請輸入一個文件夾";
  MsgFolderName = "文件夾名稱";
  MsgEditFileName = "修改文件名稱";
  MsgName = "名稱";
  MsgNewFolder = "新增文件夾";
  MsgInvalidFolderName = "請選擇一個合法的文件夾名稱";
  MsgDiskNotFound = "磁盤%s不存在，請重選擇一個路徑。";
  MsgSelectFile = "請選擇一個文件";
  MsgCurrentFile = "當前文件：%s";
  MsgFileRecovery = "文件恢復";
  MsgSelectFiles = "請選擇一個或多個文件";
  MsgLinkList = LinkList("主頁", "軟件下載");
  MsgPathNotFound = "此路徑不存在：%s";
  MsgConfirmDeleteFolder = "要刪除文件夾嗎";
  MsgRenameFile = "文件重命名";
  MsgIllegalPath = "不合法路徑:%s,請重輸入一個路徑";
  MsgSaveFailed = "保存失敗%s";
  MsgRightClickTip = "鼠標右鍵有更多功能";
  MsgConfirmExit = "要退出系統嗎?";
}

// Some of these texts contain full-width punctuation, such as the colon in MsgCurrentFile, so even
// the English set is not plain ASCII and depends on the code page.
void LoadEnglishTexts() {
  MsgSelectFolderTitle = "select dir";
  MsgCurrentPath = "cur path";
  MsgSelectPath = "Please select a path";
  MsgEnterFolder = "Please enter a path";
  MsgFolderName = "folder name";
  MsgEditFileName = "updte file name";
  MsgName = "name";
  MsgNewFolder = "Add path";
  MsgInvalidFolderName = "Please Choose a valid path";
  MsgDiskNotFound = "Not exist disk:%s ,please reselect a path.";
  MsgSelectFile = "Select a path";
  MsgCurrentFile = "Current File：%s";
  MsgFileRecovery = "File recovery";
  MsgAbout = "About";
  MsgRightClickMore = "Right click mouse right button for more ...";
  MsgDirectInputHint = "Direct input file name，press enter key,the new path wile automatically generated";
  MsgSelectFiles = "Please select one or more pictures";
  MsgSavedTo = "saved to %s";
  MsgConfirmDelete = "Sure you want to delte it？";
  MsgReminder = "Riminder";
  MsgLinkList = LinkList("Home page", "Software");
  MsgPathNotFound = "Not exists path ：%s";
  MsgConfirmDeleteFolder = "Sure you want to delte the path";
  MsgRenameFile = "rename";
  MsgIllegalPath = "Illegal path: %s, please re-enter a path";
  MsgSaveFailed = "Save image failed: %s";
  MsgRightClickTip = "Right click mouse to have more features";
  MsgConfirmExit = "Confirm to exit system?";
}

// InitSiteUrls has to come first because each filler puts SiteUrls into MsgLinkList. Only the
// message table follows Lang; the texts set by AssignUiTexts are simplified Chinese whatever is
// chosen here.
void SelectLanguage(int Lang) {
  InitSiteUrls();
  switch (Lang) {
    case 1: LoadTraditionalChineseTexts(); break;
    case 2: LoadEnglishTexts(); break;
    default: LoadSimplifiedChineseTexts(); break;
  }
}

void InitSiteUrls() { InitSiteUrls(MakerWebHost()); }

// An exception is caught here, so SelectLanguage still goes on to its filler. The entries are
// assigned one by one, and those after the failing one keep their former value.
void InitSiteUrls(std::string_view host) {
  try {
    SiteUrls[0] = MakerPageUrl(host, "");
    SiteUrls[1] = MakerPageUrl(host, "mirror1/");
    SiteUrls[2] = MakerPageUrl(host, "mirror2/");
  } catch (...) {
    zl::DropFailure("InitSiteUrls");
  }
}

void PickSiteUrl(std::string& Url) {
  // Seeded from the clock on every call.
  std::mt19937 generator(static_cast<unsigned>(GetTickCount64()));
  // Both bounds are included, so there are 100 possible draws. The cast keeps the low 32 bits of
  // the tick count, and calls within the same tick get the same seed and therefore the same site.
  PickSiteUrl(Url, std::uniform_int_distribution<int>(0, 99)(generator));
}

void PickSiteUrl(std::string& Url, int r) {
  // The shares are 34, 34 and 32 draws in a hundred: 33 still gives base 0, 34 and 67 give base 1,
  // and 68 gives base 2. Values outside 0..99 cannot overrun the array: a negative one gives base
  // 0, a larger one base 2.
  Url = SiteUrls[r <= 33 ? 0 : r <= 67 ? 1 : 2];
}

void AssignUiTexts() { AssignUiTexts(MakerWebHost()); }

// host is used only for HomePageUrl and HelpPageUrl. The other four addresses come from SiteUrls,
// so InitSiteUrls must have run with the same host before this, or they end up empty or under
// another host.
void AssignUiTexts(std::string_view host) {
  std::string base;
  // Each address has its own pick, so the four may lie under different sites. A draw of 50, for
  // example, picks base 1, and AdFirstUrl then ends in "mirror1/gg/qx/first/".
  PickSiteUrl(base);
  AdFirstUrl = Under(base, "gg/qx/first/");
  PickSiteUrl(base);
  AdNowUrl = Under(base, "gg/qx/now/");
  PickSiteUrl(base);
  AdNextUrl = Under(base, "gg/qx/next/");
  PickSiteUrl(base);
  SoftListUrl = Under(base, "soft/");

  // Built from host directly and not picked, so these two never point to a mirror.
  HomePageUrl = MakerPageUrl(host, "");
  HelpPageUrl = MakerPageUrl(host, "demo/qx/");

  ProductName = "ZorLumvo";
  FavHintPrefix = "所在路径:";
  DocMissingFmt = "此文档已不存在:%s";
  FolderTypeText = "文件夹";
  ProgramTypeText = "软件";
  ShortcutTypeText = "快捷方式";
  WebPageTypeText = "网页";
  WebAddressTypeText = "网址";
  DocumentTypeText = "文档";
  MyComputerTitle = "我的电脑";
  NetworkTitle = "网上邻居";
  ControlPanelTitle = "控制面板";
  PerformanceTitle = "性能和维护";
  DesktopTitle = "桌面";
  OpeningPrefix = "正在打开:";
  SundayText = "星期日";
  MondayText = "星期一";
  TuesdayText = "星期二";
  WednesdayText = "星期三";
  ThursdayText = "星期四";
  FridayText = "星期五";
  SaturdayText = "星期六";
  NoShortcutKeyExtText = "没有任何快捷键的扩展名";
  MyDocumentsTitle = "我的文档";
  NoticeCaption = "提示";
  // Takes the number of seconds as an integer. With 15 it gives exactly the text that
  // LbQXCheckTimeCaption starts with, so the two should be reworded together.
  RefreshIntervalFmt = "每%d秒刷新一次";
  // This prefix opens a bracket that FavNameHintSeparator closes before opening the next one.
  // Neither text holds the bracket that closes the name.
  FavPathHintPrefix = "所在路径『";
  FavNameHintSeparator = "』 文档名称『";
  FavEditHiddenNotice = "收藏夹编辑栏已被隐藏，你可以把鼠标移动『收藏列表』中，单击鼠标右键，在弹出框中选择『显示收藏编辑栏』，重新显示。";
  RunTypeCaption = "启动的类型";
  RunTypeRecentText = "最近打开的文档";
  RunTypeFavText = "我的收藏夹";
  RunTypeNoneText = "不启动任何文档";
  RunSetCaption = "自动启动选择";
  RunKeyCaption = "开机启动";
  RunKeyNameColumn = "名称";
  RunKeyPathColumn = "所在路径";
  RunKeyNameLabel = "启动名称";
  RunKeyPathLabel = "所在路径";
  RunKeyNameMissingMsg = "请输入一个启动名称";
  RunKeyPathMissingMsg = "请输入一个启动路径";
  CbFavEditCaption = "显示收藏夹编辑栏";
  GbQXFavEditCaption = "收藏夹编辑";
  LblQXFavNameCaption = "名称";
  LblQXFavPathCaption = "路径";
  GbQXFavListCaption = "收藏夹";
  CbQXOnTopCaption = "窗体总在最上方";
  MnQXAutoRunCaption = "开机时自动启动";
  GBQXNavSetCaption = "导航已打开文档";
  CbQXRefreshCaption = "刷新";
  LbQXCheckTimeCaption = "每15秒刷新一次";
  GbQXAutoRundDocCaption = "设置启动文档";
  CbQueryAutoRunDocCaption = "自动启动文档时询问";
  CbAutoRunDocsCaption = "自动启动历史文档";
  RgAutorOpenTypeCaption = "启动后自动打开";
  RgAutorOpenTypeItem0 = "上一次所有文档";
  RgAutorOpenTypeItem1 = "收藏中的文档";
  RgAutorOpenTypeItem2 = "所有历史文档";
  MyMyLoveCaption = "加入到『收藏』中";
  MnAddToRunListCaption = "加入到『启动』中";
  // In a Windows menu the "&" is not shown: it makes the letter after it the item's access key,
  // here E. A translation should keep the mark.
  MnExpandAllCaption = "展开全部(&E)";
  MnOpenDIrCaption = "打开所在的文件夹";
  MnRefreshCaption = "刷新";
  MnDeleteAllDocsCaption = "删除所有(&D)";
  MnDeleteSelectedCaption = "删除所选(&D)";
  MnOpenMyFavDocCaption = "打开";
  MyDeleteFavCaption = "删除所选";
  MnQXAddToRunCaption = "加入到『启动』";
  MnQXDeleteNotExistsDocCaption = "删除已不存在文档";
  MnNewToFavCaption = "新增到收藏夹";
  MnUpdateFavCaption = "修改收藏夹";
  MnShowFavEditCaption = "显示收藏夹编辑栏";
  MnOpenLumvoCaption = "打开Lumvo(&S)";
  MnQXWebCaption = "网页";
  MnQXDirCaption = "文件夹";
  MnSoftwareCaption = "软件";
  MnDayCalifyCaption = "按日期分类";
  MnTodayCaption = "今天";
  MnYesdayCaption = "昨天";
  MnPre3daysCaption = "前三天";
  MnPreWeekCaption = "前一周";
  MnQXAllCaption = "所有";
  PmAutoRunCaption = "自动启动";
  MnSystemUseCaption = "系统常用";
  MnMyComputerCaption = "我的电脑";
  MnQXMyDocCaption = "我的文档";
  MnMyDeskCaption = "我的桌面";
  MnQXControlCaption = "控制面板";
  MnQXRecycleCaption = "垃圾回收站";
  MnQXTaskCaption = "任务管理器";
  MnQXRecentCaption = "最近使用";
  MnQXRunCaption = "启动";
  PmRecentCaption = "最近使用";
  PmMyDocsCaption = "我的收藏";
  MnQXExitCaption = "退出(&E)";
}

// SelectLanguage must run first, since it fills SiteUrls. The other way round, the first load
// would pick empty bases and leave the advertising addresses and SoftListUrl empty. After an
// exception, the texts assigned so far keep their new values.
void LoadUiTexts() {
  try {
    SelectLanguage(0);
    AssignUiTexts();
  } catch (...) {
    zl::DropFailure("LoadUiTexts");
  }
}
