// The texts that the program's code shows (as opposed to the window layouts) and the
// addresses of the maker's web pages. Filled once by LoadUiTexts while the main window is
// created; read-only after that. All texts are code page 936.
#pragma once
#include <string>
#include <string_view>

// The message table: 28 slots, set by the filler of the selected language. A filler sets
// only the slots it has a text for; the others keep what they held.
extern std::string MsgSelectFolderTitle;
extern std::string MsgCurrentPath;
extern std::string MsgSelectPath;
extern std::string MsgEnterFolder;
extern std::string MsgFolderName;
extern std::string MsgEditFileName;
extern std::string MsgName;
extern std::string MsgNewFolder;
extern std::string MsgInvalidFolderName;
extern std::string MsgDiskNotFound;
extern std::string MsgSelectFile;
extern std::string MsgCurrentFile;
extern std::string MsgFileRecovery;
extern std::string MsgAbout;
extern std::string MsgRightClickMore;
extern std::string MsgDirectInputHint;
extern std::string MsgSelectFiles;
extern std::string MsgSavedTo;
extern std::string MsgConfirmDelete;
extern std::string MsgReminder;
extern std::string MsgLinkList;
extern std::string MsgPathNotFound;
extern std::string MsgConfirmDeleteFolder;
extern std::string MsgRenameFile;
extern std::string MsgIllegalPath;
extern std::string MsgSaveFailed;
extern std::string MsgRightClickTip;
extern std::string MsgConfirmExit;

inline constexpr int MessageCount = 28;
extern std::string* const MessageTable[MessageCount];  // the slots in order

void LoadSimplifiedChineseTexts();   // 22 slots
void LoadTraditionalChineseTexts();  // 22 slots
void LoadEnglishTexts();             // all 28
// InitSiteUrls, then the filler: 1 traditional Chinese, 2 English, anything else simplified.
void SelectLanguage(int Lang);

// Base addresses of the maker's three sites, each ending in "/".
extern std::string SiteUrls[3];
void InitSiteUrls();
void InitSiteUrls(std::string_view host);
// One of the three bases, drawn at random: draws 0..33 give base 0, 34..67 base 1, 68..99
// base 2. The second form takes the draw.
void PickSiteUrl(std::string& Url);
void PickSiteUrl(std::string& Url, int r);

// Web-address variables, set by AssignUiTexts.
extern std::string HomePageUrl, HelpPageUrl, AdFirstUrl, AdNowUrl, AdNextUrl, SoftListUrl;

// The UI text table: 95 texts in simplified Chinese, in this order. 42 to 95 (from
// CbFavEditCaption on) are the main window's captions.
extern std::string ProductName;
extern std::string FavHintPrefix;
extern std::string DocMissingFmt;
extern std::string FolderTypeText;
extern std::string ProgramTypeText;
extern std::string ShortcutTypeText;
extern std::string WebPageTypeText;
extern std::string WebAddressTypeText;
extern std::string DocumentTypeText;
extern std::string MyComputerTitle;
extern std::string NetworkTitle;
extern std::string ControlPanelTitle;
extern std::string PerformanceTitle;
extern std::string DesktopTitle;
extern std::string OpeningPrefix;
extern std::string SundayText;
extern std::string MondayText;
extern std::string TuesdayText;
extern std::string WednesdayText;
extern std::string ThursdayText;
extern std::string FridayText;
extern std::string SaturdayText;
extern std::string NoShortcutKeyExtText;
extern std::string MyDocumentsTitle;
extern std::string NoticeCaption;
extern std::string RefreshIntervalFmt;
extern std::string FavPathHintPrefix;
extern std::string FavNameHintSeparator;
extern std::string FavEditHiddenNotice;
extern std::string RunTypeCaption;
extern std::string RunTypeRecentText;
extern std::string RunTypeFavText;
extern std::string RunTypeNoneText;
extern std::string RunSetCaption;
extern std::string RunKeyCaption;
extern std::string RunKeyNameColumn;
extern std::string RunKeyPathColumn;
extern std::string RunKeyNameLabel;
extern std::string RunKeyPathLabel;
extern std::string RunKeyNameMissingMsg;
extern std::string RunKeyPathMissingMsg;
extern std::string CbFavEditCaption;
extern std::string GbQXFavEditCaption;
extern std::string LblQXFavNameCaption;
extern std::string LblQXFavPathCaption;
extern std::string GbQXFavListCaption;
extern std::string CbQXOnTopCaption;
extern std::string MnQXAutoRunCaption;
extern std::string GBQXNavSetCaption;
extern std::string CbQXRefreshCaption;
extern std::string LbQXCheckTimeCaption;
extern std::string GbQXAutoRundDocCaption;
extern std::string CbQueryAutoRunDocCaption;
extern std::string CbAutoRunDocsCaption;
extern std::string RgAutorOpenTypeCaption;
extern std::string RgAutorOpenTypeItem0;
extern std::string RgAutorOpenTypeItem1;
extern std::string RgAutorOpenTypeItem2;
extern std::string MyMyLoveCaption;
extern std::string MnAddToRunListCaption;
extern std::string MnExpandAllCaption;
extern std::string MnOpenDIrCaption;
extern std::string MnRefreshCaption;
extern std::string MnDeleteAllDocsCaption;
extern std::string MnDeleteSelectedCaption;
extern std::string MnOpenMyFavDocCaption;
extern std::string MyDeleteFavCaption;
extern std::string MnQXAddToRunCaption;
extern std::string MnQXDeleteNotExistsDocCaption;
extern std::string MnNewToFavCaption;
extern std::string MnUpdateFavCaption;
extern std::string MnShowFavEditCaption;
extern std::string MnOpenLumvoCaption;
extern std::string MnQXWebCaption;
extern std::string MnQXDirCaption;
extern std::string MnSoftwareCaption;
extern std::string MnDayCalifyCaption;
extern std::string MnTodayCaption;
extern std::string MnYesdayCaption;
extern std::string MnPre3daysCaption;
extern std::string MnPreWeekCaption;
extern std::string MnQXAllCaption;
extern std::string PmAutoRunCaption;
extern std::string MnSystemUseCaption;
extern std::string MnMyComputerCaption;
extern std::string MnQXMyDocCaption;
extern std::string MnMyDeskCaption;
extern std::string MnQXControlCaption;
extern std::string MnQXRecycleCaption;
extern std::string MnQXTaskCaption;
extern std::string MnQXRecentCaption;
extern std::string MnQXRunCaption;
extern std::string PmRecentCaption;
extern std::string PmMyDocsCaption;
extern std::string MnQXExitCaption;

inline constexpr int UiTextCount = 95;
extern std::string* const UiTextTable[UiTextCount];  // the entries in order
inline constexpr int FirstMainWindowCaption = 41;    // index of CbFavEditCaption in UiTextTable

// The web-address variables, then the 95 texts. The first form uses the build's web host.
void AssignUiTexts();
void AssignUiTexts(std::string_view host);
// SelectLanguage(0), then AssignUiTexts; a failure leaves the rest unset, silently.
void LoadUiTexts();

// The host of the maker's web pages, a build setting; empty when the build has none.
std::string_view MakerWebHost();
// "https://" host "/" path, or empty when the host is empty. Every address of the maker's
// pages is built here.
std::string MakerPageUrl(std::string_view path);
std::string MakerPageUrl(std::string_view host, std::string_view path);
