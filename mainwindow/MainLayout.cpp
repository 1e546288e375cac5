// The main window's layout: every control in creation order (parents first; where
// siblings overlap the later one lies above), each kept in its member of TFrmMain, the
// popup menus, the timers and the event bindings. Pictures are "bmp" resources named
// after the control that shows them. The captions kept in the UI text table (.Text) are
// that table's entries, not copies: FormCreate applies them once the table is filled.
#include "mainwindow/MainLayout.h"

#include "foundations/Texts.h"

#include "mainwindow/MainForm.h"
#include "platform/controls/ApplicationEvents.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Splitter.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"

namespace mainlayout {
namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutFont;
using zl::LayoutRow;
using zl::MenuRow;
using zl::TimerRow;

// Font size used by the location line, the document trees, the favourites and most of the settings
// page. The settings sheet itself carries F15, yet its direct children each name F13, so a new
// control placed there has to name F13 as well to match its neighbours. Row sizes are plain
// numbers that do not follow the font: the label 名称 in the favourites editor has a box 26 wide and
// 13 high, which is two square characters of 13. A larger size here therefore calls for a look at
// the Width and Height of the rows that use it. 宋体 is the Chinese name of SimSun.
constexpr LayoutFont F13{"宋体", 13};
// Used by the search edit, the two edits of the favourites editor and the settings sheet. The
// edits' heights are chosen around it. The search edit has no border and is 19 high at Y 2, so it
// leaves 2 above and 2 below inside ShapeSearch: 2 + 19 + 2 = 23, the height of the whole search
// bar. The favourites edits keep their border, are 23 high and stand at 0 and 26, so the second
// ends at 26 + 23 = 49, inside the 55 of ScrollBox2. A larger size needs all of these reworked
// together.
constexpr LayoutFont F15{"宋体", 15};
// Used by one row, TVControl, whose tabs are owner-drawn through TVControlDrawTab. A Windows tab
// control normally takes the width of a tab from its caption text, so both this size and the
// trailing blanks in captions such as "全部   " decide how far the tab row reaches to the right.
// BtnQXStart lies over that row at a fixed X of 409. A larger font, longer captions or another
// page can push the last tab under the button, so check that position after changing any of them.
constexpr LayoutFont F16{"宋体", 16};

constexpr const char* TreeHint = "鼠标右键有更多功能";
constexpr unsigned TreeFlags = zl::lfNoBorder | zl::lfKeepSelection | zl::lfMultiSelect | zl::lfReadOnly;
constexpr unsigned ShellTreeFlags = zl::lfFlat;
constexpr unsigned ShellListFlags = zl::lfFlat | zl::lfSorted | zl::lfKeepSelection;

constexpr const std::string* kRgAutorOpenTypeItems[] = {&RgAutorOpenTypeItem0, &RgAutorOpenTypeItem1,
                                                        &RgAutorOpenTypeItem2};

#define MEMBER(m) ZL_MEMBER(TFrmMain, m)
constexpr MenuRow kMenus[] = {
    // The tray menu.
    {MEMBER(popMenu)},
    {MEMBER(MnOpenLumvo), .Parent = "popMenu", .Text = &MnOpenLumvoCaption},
    {MEMBER(N25), .Parent = "popMenu", .Caption = "-"},
    {MEMBER(MnQXWeb), .Parent = "popMenu", .Text = &MnQXWebCaption, .Visible = false},
    {MEMBER(MnQXDir), .Parent = "popMenu", .Text = &MnQXDirCaption, .Visible = false},
    {MEMBER(MnSoftware), .Parent = "popMenu", .Text = &MnSoftwareCaption, .Visible = false},
    {MEMBER(MnDayCalify), .Parent = "popMenu", .Text = &MnDayCalifyCaption, .Visible = false},
    {MEMBER(MnToday), .Parent = "MnDayCalify", .Text = &MnTodayCaption},
    {MEMBER(MnYesday), .Parent = "MnDayCalify", .Text = &MnYesdayCaption},
    {MEMBER(MnPre3days), .Parent = "MnDayCalify", .Text = &MnPre3daysCaption},
    {MEMBER(MnPreWeek), .Parent = "MnDayCalify", .Text = &MnPreWeekCaption},
    {MEMBER(MnQXAll), .Parent = "MnDayCalify", .Text = &MnQXAllCaption},
    {MEMBER(N28), .Parent = "popMenu", .Caption = "-", .Visible = false},
    {MEMBER(PmAutoRun), .Parent = "popMenu", .Text = &PmAutoRunCaption, .Visible = false},
    {MEMBER(MnSystemUse), .Parent = "popMenu", .Text = &MnSystemUseCaption},
    {MEMBER(MnMyComputer), .Parent = "MnSystemUse", .Text = &MnMyComputerCaption},
    {MEMBER(MnQXMyDoc), .Parent = "MnSystemUse", .Text = &MnQXMyDocCaption},
    {MEMBER(MnMyDesk), .Parent = "MnSystemUse", .Text = &MnMyDeskCaption},
    {MEMBER(MnQXControl), .Parent = "MnSystemUse", .Text = &MnQXControlCaption},
    {MEMBER(MnQXRecycle), .Parent = "MnSystemUse", .Text = &MnQXRecycleCaption},
    {MEMBER(MnQXTask), .Parent = "MnSystemUse", .Text = &MnQXTaskCaption},
    {MEMBER(MnQXRecent), .Parent = "MnSystemUse", .Text = &MnQXRecentCaption, .Visible = false},
    {MEMBER(MnQXRun), .Parent = "MnSystemUse", .Text = &MnQXRunCaption, .Visible = false},
    {MEMBER(PmRecent), .Parent = "popMenu", .Text = &PmRecentCaption},
    {MEMBER(PmMyDocs), .Parent = "popMenu", .Text = &PmMyDocsCaption},
    {MEMBER(N20), .Parent = "popMenu", .Caption = "-"},
    {MEMBER(MnQXExit), .Parent = "popMenu", .Text = &MnQXExitCaption},

    // More special folders (from the system page's "更多..." button).
    {MEMBER(PmMoreSpecialDir)},
    {MEMBER(N2), .Parent = "PmMoreSpecialDir", .Caption = "当前用户"},
    {MEMBER(PmDesktopPath), .Parent = "N2", .Caption = "桌面文件夹"},
    {MEMBER(Cookie1), .Parent = "N2", .Caption = "Cookies"},
    {MEMBER(pmFont), .Parent = "N2", .Caption = "系统字体"},
    {MEMBER(N4), .Parent = "N2", .Caption = "驱动"},
    {MEMBER(N11), .Parent = "N2", .Caption = "缓存"},
    {MEMBER(lianj1), .Parent = "N2", .Caption = "网络连接"},
    {MEMBER(N12), .Parent = "N2", .Caption = "打印机"},
    {MEMBER(N13), .Parent = "N2", .Caption = "网络打印机"},
    {MEMBER(N14), .Parent = "N2", .Caption = "程序文件所在文件夹"},
    {MEMBER(N15), .Parent = "N2", .Caption = "程序菜单文件夹"},
    {MEMBER(N16), .Parent = "N2", .Caption = "发送到文件夹"},
    {MEMBER(N17), .Parent = "N2", .Caption = "开始菜单"},
    {MEMBER(N18), .Parent = "N2", .Caption = "驱动"},
    {MEMBER(Windows1), .Parent = "N2", .Caption = "Windows文件夹"},
    {MEMBER(N19), .Parent = "N2", .Caption = "发送给"},
    {MEMBER(N1), .Parent = "PmMoreSpecialDir", .Caption = "所有用户"},
    {MEMBER(N3), .Parent = "N1", .Caption = "我的文档"},
    {MEMBER(N5), .Parent = "N1", .Caption = "桌面"},
    {MEMBER(N6), .Parent = "N1", .Caption = "我的收藏夹"},
    {MEMBER(N7), .Parent = "N1", .Caption = "程序"},
    {MEMBER(N8), .Parent = "N1", .Caption = "开始菜单"},
    {MEMBER(N9), .Parent = "N1", .Caption = "启动"},
    {MEMBER(N10), .Parent = "N1", .Caption = "模块"},

    // The document trees' menu.
    {MEMBER(PmDocTree)},
    {MEMBER(MyMyLove), .Parent = "PmDocTree", .Text = &MyMyLoveCaption},
    {MEMBER(MnAddToRunList), .Parent = "PmDocTree", .Text = &MnAddToRunListCaption},
    {MEMBER(MnExpandAll), .Parent = "PmDocTree", .Text = &MnExpandAllCaption},
    {MEMBER(MnOpenDIr), .Parent = "PmDocTree", .Text = &MnOpenDIrCaption},
    {MEMBER(MnRefresh), .Parent = "PmDocTree", .Text = &MnRefreshCaption},
    {MEMBER(MnDeleteAllDocs), .Parent = "PmDocTree", .Text = &MnDeleteAllDocsCaption},
    {MEMBER(MnDeleteSelected), .Parent = "PmDocTree", .Text = &MnDeleteSelectedCaption},

    // The start list's menu (its list box never shows).
    {MEMBER(PmAutoRunList)},
    {MEMBER(N35), .Parent = "PmAutoRunList", .Caption = "加入到『收藏夹』"},
    {MEMBER(N37), .Parent = "PmAutoRunList", .Caption = "删除启动"},
    {MEMBER(N38), .Parent = "PmAutoRunList", .Caption = "直接打开"},
    {MEMBER(MnOpenDirInAutoRUn), .Parent = "PmAutoRunList", .Caption = "打开所在文件夹"},

    {MEMBER(PmRecentList)},

    // The favourites' menu.
    {MEMBER(PmMyFav)},
    {MEMBER(MnOpenMyFavDoc), .Parent = "PmMyFav", .Text = &MnOpenMyFavDocCaption},
    {MEMBER(MyDeleteFav), .Parent = "PmMyFav", .Text = &MyDeleteFavCaption},
    {MEMBER(MnQXAddToRun), .Parent = "PmMyFav", .Text = &MnQXAddToRunCaption},
    {MEMBER(MnQXDeleteNotExistsDoc), .Parent = "PmMyFav", .Text = &MnQXDeleteNotExistsDocCaption},
    {MEMBER(MnNewToFav), .Parent = "PmMyFav", .Text = &MnNewToFavCaption},
    {MEMBER(MnUpdateFav), .Parent = "PmMyFav", .Text = &MnUpdateFavCaption},
    {MEMBER(MnShowFavEdit), .Parent = "PmMyFav", .Text = &MnShowFavEditCaption, .Flags = zl::mfAutoCheck},
};

constexpr LayoutRow kOwnRows[] = {
    {.Kind = K::ScrollBox, MEMBER(ScrollBox1), .Dock = Align::Client, .X = 10, .Y = 13, .Width = 886, .Height = 596},
    // The location line.
    {.Kind = K::Panel, MEMBER(PnlHint), .Parent = "ScrollBox1", .Dock = Align::Bottom, .Y = 577, .Width = 886, .Height = 19,
     .Font = F13, .Color = PageColor},
    {.Kind = K::ScrollBox, MEMBER(SbCenter), .Parent = "ScrollBox1", .Dock = Align::Client, .Width = 886, .Height = 577},

    // The search bar.
    {.Kind = K::ScrollBox, MEMBER(SbSearchText), .Parent = "SbCenter", .Dock = Align::Top, .Width = 886, .Height = 23},
    {.Kind = K::Shape, MEMBER(ShapeSearch), .Parent = "SbSearchText", .X = 9, .Y = 0, .Width = 312, .Height = 23,
     .Color = SearchFrameColor},
    {.Kind = K::Edit, MEMBER(EdtSearch), .Parent = "SbSearchText", .X = 12, .Y = 2, .Width = 234, .Height = 19,
     .Hint = "请输入你要查找的关键字", .Font = F15, .Flags = zl::lfNoBorder},
    {.Kind = K::Panel, MEMBER(Panel3), .Parent = "SbSearchText", .Dock = Align::Right, .X = 798, .Width = 88, .Height = 23,
     .Color = PageColor},
    {.Kind = K::SpeedButton, MEMBER(BtnQXSearch), .Parent = "Panel3", .X = 4, .Y = -1, .Width = 67, .Height = 24,
     .Picture = "BtnQXSearch", .Flags = zl::lfFlat},

    {.Kind = K::ProgressBar, MEMBER(ProgressBar1), .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 566, .Width = 886, .Height = 11,
     .Min = 0, .Max = 100, .Position = 0, .Step = 10},

    // The page area.
    {.Kind = K::ScrollBox, MEMBER(ScrollBox3), .Parent = "SbCenter", .Dock = Align::Client, .Y = 23, .Width = 886, .Height = 543},
    {.Kind = K::Image, MEMBER(Image14), .Parent = "ScrollBox3", .X = 8, .Y = 40, .Width = 105, .Height = 105},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton20), .Parent = "ScrollBox3", .X = 130, .Y = 40, .Width = 23, .Height = 22,
     .Flags = zl::lfFlat},
    {.Kind = K::Button, MEMBER(Button2), .Parent = "ScrollBox3", .X = 168, .Y = 40, .Width = 105, .Height = 25,
     .Caption = "打开特殊文件夹"},
    {.Kind = K::PageControl, MEMBER(TVControl), .Parent = "ScrollBox3", .Dock = Align::Client, .Width = 886, .Height = 543,
     .Font = F16, .Flags = zl::lfOwnerDraw | zl::lfShowHint, .Index = 3},

    // Page 0: the document trees.
    {.Kind = K::TabSheet, MEMBER(TabSheet1), .Parent = "TVControl", .Caption = "全部   "},
    {.Kind = K::PageControl, MEMBER(TVAllDocs), .Parent = "TabSheet1", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Flags = zl::lfOwnerDraw, .Index = 5},
    {.Kind = K::TabSheet, MEMBER(TabSheet8), .Parent = "TVAllDocs", .Caption = "全部"},
    {.Kind = K::TreeView, MEMBER(TVDocs), .Parent = "TabSheet8", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::Panel, MEMBER(Panel1), .Parent = "TabSheet8", .Dock = Align::Right, .X = 727, .Width = 143, .Height = 471,
     .Visible = false},
    {.Kind = K::Button, MEMBER(Button3), .Parent = "Panel1", .X = 8, .Y = 8, .Width = 75, .Height = 25, .Caption = "今天"},
    {.Kind = K::Button, MEMBER(Button4), .Parent = "Panel1", .X = 8, .Y = 40, .Width = 75, .Height = 25, .Caption = "今天"},
    {.Kind = K::TabSheet, MEMBER(TabSheet9), .Parent = "TVAllDocs", .Caption = "软件"},
    {.Kind = K::TreeView, MEMBER(TVApp), .Parent = "TabSheet9", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, MEMBER(TabSheet10), .Parent = "TVAllDocs", .Caption = "文件夹 "},
    {.Kind = K::TreeView, MEMBER(TVPath), .Parent = "TabSheet10", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, MEMBER(TabSheet7), .Parent = "TVAllDocs", .Caption = "网页  "},
    {.Kind = K::TreeView, MEMBER(TVDoc), .Parent = "TabSheet7", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, MEMBER(TabSheet11), .Parent = "TVAllDocs", .Caption = "网页收藏 "},
    {.Kind = K::ShellTreeView, MEMBER(TVIEFav), .Parent = "TabSheet11", .Dock = Align::Left, .Width = 161, .Height = 471,
     .Color = PageColor, .Flags = ShellTreeFlags, .Indent = 19},
    {.Kind = K::Splitter, MEMBER(Splitter2), .Parent = "TabSheet11", .Dock = Align::Left, .X = 161, .Width = 3, .Height = 471},
    {.Kind = K::ShellListView, MEMBER(SVIEFav), .Parent = "TabSheet11", .Dock = Align::Client, .X = 164, .Width = 706, .Height = 471,
     .Color = PageColor, .Flags = ShellListFlags},
    {.Kind = K::TabSheet, MEMBER(TabSheet12), .Parent = "TVAllDocs", .Caption = "网页历史  "},
    {.Kind = K::ShellTreeView, MEMBER(ShellTreeView1), .Parent = "TabSheet12", .Dock = Align::Left, .Width = 169, .Height = 471,
     .Color = PageColor, .Flags = ShellTreeFlags, .Indent = 19},
    {.Kind = K::Splitter, MEMBER(Splitter1), .Parent = "TabSheet12", .Dock = Align::Left, .X = 169, .Width = 3, .Height = 471},
    {.Kind = K::ShellListView, MEMBER(SVIEHis), .Parent = "TabSheet12", .Dock = Align::Client, .X = 172, .Width = 698, .Height = 471,
     .Color = PageColor, .Flags = ShellListFlags},

    // Page 1: favourites.
    {.Kind = K::TabSheet, MEMBER(TabSheet5), .Parent = "TVControl", .Caption = "收藏   "},
    // Covered by the favourites' group box, never filled; set up as the document trees are.
    {.Kind = K::TreeView, MEMBER(TreeView1), .Parent = "TabSheet5", .X = 8, .Y = 8, .Width = 121, .Height = 97,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::Panel, MEMBER(PnlNewFav), .Parent = "TabSheet5", .Dock = Align::Top, .Width = 878, .Height = 72, .Visible = false,
     .Color = PageColor},
    {.Kind = K::GroupBox, MEMBER(GbQXFavEdit), .Parent = "PnlNewFav", .Dock = Align::Client, .Width = 878, .Height = 72,
     .Text = &GbQXFavEditCaption, .Font = F13},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox2), .Parent = "GbQXFavEdit", .Dock = Align::Client, .X = 2, .Y = 15, .Width = 874, .Height = 55},
    {.Kind = K::Label, MEMBER(LblQXFavName), .Parent = "ScrollBox2", .X = 28, .Y = 6, .Width = 26, .Height = 13,
     .Text = &LblQXFavNameCaption, .Flags = zl::lfAlignRight},
    {.Kind = K::Label, MEMBER(LblQXFavPath), .Parent = "ScrollBox2", .X = 28, .Y = 30, .Width = 26, .Height = 13,
     .Text = &LblQXFavPathCaption, .Flags = zl::lfAlignRight},
    {.Kind = K::Edit, MEMBER(EdtNewFavDisplay), .Parent = "ScrollBox2", .X = 57, .Y = 0, .Width = 486, .Height = 23, .Font = F15},
    {.Kind = K::Edit, MEMBER(EdtNewFavPath), .Parent = "ScrollBox2", .X = 57, .Y = 26, .Width = 488, .Height = 23, .Font = F15},
    {.Kind = K::Panel, MEMBER(Panel2), .Parent = "ScrollBox2", .Dock = Align::Right, .X = 807, .Width = 67, .Height = 55,
     .Color = PageColor},
    {.Kind = K::SpeedButton, MEMBER(BtnQXAddToFav), .Parent = "Panel2", .X = 6, .Y = 0, .Width = 57, .Height = 24,
     .Picture = "BtnQXAddToFav", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnQXUpdateFav), .Parent = "Panel2", .X = 6, .Y = 26, .Width = 56, .Height = 24,
     .Picture = "BtnQXUpdateFav", .Flags = zl::lfFlat},
    {.Kind = K::GroupBox, MEMBER(GbQXFavList), .Parent = "TabSheet5", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Text = &GbQXFavListCaption, .Font = F13},
    {.Kind = K::ListBox, MEMBER(LbMyLove), .Parent = "GbQXFavList", .Dock = Align::Client, .X = 2, .Y = 15, .Width = 874, .Height = 488,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmMyFav", .Flags = zl::lfNoBorder | zl::lfMultiSelect},
    {.Kind = K::CheckBox, MEMBER(CbFavEdit), .Parent = "GbQXFavList", .X = 72, .Y = 0, .Width = 153, .Height = 17,
     .Text = &CbFavEditCaption, .Font = F13},

    // Page 2: system, the special folders. The picture carries the labels.
    {.Kind = K::TabSheet, MEMBER(TabSheet4), .Parent = "TVControl", .Caption = "系统   "},
    {.Kind = K::Image, MEMBER(ImgQXPCControl), .Parent = "TabSheet4", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Flags = zl::lfTransparent},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton5), .Parent = "TabSheet4", .X = 8, .Y = 14, .Width = 98, .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton6), .Parent = "TabSheet4", .X = 107, .Y = 15, .Width = 101, .Height = 23, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton7), .Parent = "TabSheet4", .X = 210, .Y = 14, .Width = 87, .Height = 23,
     .Hint = "我的桌面", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton8), .Parent = "TabSheet4", .X = 299, .Y = 14, .Width = 105, .Height = 24,
     .Hint = "垃圾回收站", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton9), .Parent = "TabSheet4", .X = 7, .Y = 44, .Width = 98, .Height = 24,
     .Hint = "控制面板", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton23), .Parent = "TabSheet4", .X = 106, .Y = 44, .Width = 94, .Height = 24,
     .Hint = "历史记录", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton22), .Parent = "TabSheet4", .X = 207, .Y = 45, .Width = 97, .Height = 24,
     .Hint = "收藏夹", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton19), .Parent = "TabSheet4", .X = 305, .Y = 45, .Width = 104, .Height = 24,
     .Hint = "网上邻居", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtmManageTask), .Parent = "TabSheet4", .X = 7, .Y = 74, .Width = 96, .Height = 25,
     .Hint = "任务管理器", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton17), .Parent = "TabSheet4", .X = 107, .Y = 75, .Width = 91, .Height = 24,
     .Hint = "开始菜单", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton14), .Parent = "TabSheet4", .X = 204, .Y = 75, .Width = 96, .Height = 23,
     .Hint = "程序", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton11), .Parent = "TabSheet4", .X = 302, .Y = 75, .Width = 108, .Height = 24,
     .Hint = "桌面路径", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton16), .Parent = "TabSheet4", .X = 9, .Y = 106, .Width = 90, .Height = 22,
     .Hint = "启动", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton1), .Parent = "TabSheet4", .X = 96, .Y = 107, .Width = 112, .Height = 22,
     .Hint = "Windows系统路径", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnMoreSpecDir), .Parent = "TabSheet4", .X = 216, .Y = 106, .Width = 77, .Height = 23,
     .Hint = "更多...", .Flags = zl::lfFlat},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox4), .Parent = "TabSheet4", .Dock = Align::Bottom, .Y = 464, .Width = 878, .Height = 41,
     .Visible = false},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton10), .Parent = "ScrollBox4", .X = 8, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的电脑"},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton12), .Parent = "ScrollBox4", .X = 96, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的文档"},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton13), .Parent = "ScrollBox4", .X = 184, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的桌面"},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton15), .Parent = "ScrollBox4", .X = 272, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的桌面"},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton2), .Parent = "TabSheet4", .X = 8, .Y = 140, .Width = 80, .Height = 25, .Caption = "管理工具",
     .Visible = false},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton3), .Parent = "TabSheet4", .X = 96, .Y = 140, .Width = 80, .Height = 25, .Caption = "删除程序",
     .Visible = false},
    {.Kind = K::SpeedButton, MEMBER(SpeedButton4), .Parent = "TabSheet4", .X = 184, .Y = 140, .Width = 80, .Height = 25, .Caption = "服务",
     .Visible = false},

    // Page 3: settings.
    {.Kind = K::TabSheet, MEMBER(TabSheet6), .Parent = "TVControl", .Caption = "设置  ", .Font = F15},
    {.Kind = K::CheckBox, MEMBER(CbQXOnTop), .Parent = "TabSheet6", .X = 17, .Y = 7, .Width = 127, .Height = 17,
     .Text = &CbQXOnTopCaption, .Font = F13},
    {.Kind = K::CheckBox, MEMBER(MnQXAutoRun), .Parent = "TabSheet6", .X = 156, .Y = 8, .Width = 129, .Height = 17,
     .Text = &MnQXAutoRunCaption, .Font = F13},
    {.Kind = K::GroupBox, MEMBER(GBQXNavSet), .Parent = "TabSheet6", .X = 5, .Y = 29, .Width = 193, .Height = 76,
     .Text = &GBQXNavSetCaption, .Font = F13},
    {.Kind = K::CheckBox, MEMBER(CbQXRefresh), .Parent = "GBQXNavSet", .X = 6, .Y = 19, .Width = 51, .Height = 19,
     .Text = &CbQXRefreshCaption},
    {.Kind = K::Label, MEMBER(LbQXCheckTime), .Parent = "GBQXNavSet", .X = 65, .Y = 20, .Width = 84, .Height = 13,
     .Text = &LbQXCheckTimeCaption},
    {.Kind = K::ScrollBar, MEMBER(SbCheckTime), .Parent = "GBQXNavSet", .X = 6, .Y = 46, .Width = 163, .Height = 17,
     .Min = 10, .Max = 100, .Position = 15, .Step = 0},
    {.Kind = K::GroupBox, MEMBER(GbQXAutoRundDoc), .Parent = "TabSheet6", .X = 202, .Y = 27, .Width = 187, .Height = 84,
     .Text = &GbQXAutoRundDocCaption, .Font = F13},
    {.Kind = K::CheckBox, MEMBER(CbQueryAutoRunDoc), .Parent = "GbQXAutoRundDoc", .X = 8, .Y = 19, .Width = 137, .Height = 17,
     .Text = &CbQueryAutoRunDocCaption},
    {.Kind = K::CheckBox, MEMBER(CbAutoRunDocs), .Parent = "GbQXAutoRundDoc", .X = 9, .Y = 37, .Width = 136, .Height = 17,
     .Text = &CbAutoRunDocsCaption},
    {.Kind = K::SpeedButton, MEMBER(BtnQXAutoRunSet), .Parent = "GbQXAutoRundDoc", .X = 16, .Y = 54, .Width = 111, .Height = 24,
     .Hint = "启动文档设置", .Picture = "BtnQXAutoRunSet", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnQXDeleteAllDocs), .Parent = "TabSheet6", .X = 6, .Y = 118, .Width = 144, .Height = 26,
     .Font = F13, .Picture = "BtnQXDeleteAllDocs", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnHelp), .Parent = "TabSheet6", .X = 156, .Y = 117, .Width = 122, .Height = 26,
     .Hint = "帮助文档", .Font = F13, .Picture = "BtnHelp", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, MEMBER(BtnAbout), .Parent = "TabSheet6", .X = 284, .Y = 118, .Width = 122, .Height = 26,
     .Font = F13, .Picture = "BtnAbout", .Flags = zl::lfFlat},
    {.Kind = K::Button, MEMBER(BtnQXPCStart), .Parent = "TabSheet6", .X = 417, .Y = 119, .Width = 79, .Height = 24,
     .Font = F13, .Picture = "BtnQXPCStart"},
    {.Kind = K::SpeedButton, MEMBER(BtnFilter), .Parent = "TabSheet6", .X = 6, .Y = 152, .Width = 75, .Height = 25, .Visible = false,
     .Font = F13, .Picture = "BtnFilter", .Flags = zl::lfFlat},
    {.Kind = K::Button, MEMBER(BtnDocDisplay), .Parent = "TabSheet6", .X = 88, .Y = 152, .Width = 105, .Height = 25,
     .Caption = "显示名称映射", .Visible = false, .Font = F13},
    {.Kind = K::RadioGroup, MEMBER(RgAutorOpenType), .Parent = "TabSheet6", .X = 400, .Y = 7, .Width = 185, .Height = 84,
     .Text = &RgAutorOpenTypeCaption, .Visible = false, .Font = F13, .ItemTexts = kRgAutorOpenTypeItems, .Index = 0},

    // Page 4: the embedded web page; page 5: the notes.
    {.Kind = K::TabSheet, MEMBER(TabSheet2), .Parent = "TVControl", .Caption = "常用    "},
    {.Kind = K::WebBrowser, MEMBER(WebBrowser1), .Parent = "TabSheet2", .Dock = Align::Client, .Width = 878, .Height = 505},
    {.Kind = K::TabSheet, MEMBER(TabSheet3), .Parent = "TVControl", .Caption = "笔记"},
    {.Kind = K::Memo, MEMBER(MmNote), .Parent = "TabSheet3", .Dock = Align::Client, .Width = 878, .Height = 505},

    // Over the tab row, on its right.
    {.Kind = K::Button, MEMBER(BtnQXStart), .Parent = "ScrollBox3", .X = 409, .Y = 1, .Width = 79, .Height = 24,
     .Picture = "BtnQXStart"},
    // Never shown.
    {.Kind = K::ScrollBox, MEMBER(SbRelate), .Parent = "ScrollBox3", .X = 40, .Y = 96, .Width = 233, .Height = 153, .Visible = false},
    {.Kind = K::ListBox, MEMBER(LbRelation), .Parent = "SbRelate", .Dock = Align::Client, .Width = 233, .Height = 153},
    {.Kind = K::Memo, MEMBER(Memo6), .Parent = "ScrollBox3", .Dock = Align::Right, .X = 702, .Width = 184, .Height = 543,
     .Visible = false, .Items = "Memo1"},
    {.Kind = K::Button, MEMBER(Button1), .Parent = "ScrollBox3", .X = 296, .Y = 40, .Width = 75, .Height = 25, .Caption = "Button1",
     .Visible = false},

    // Hidden list boxes that carry data: the start list, and the scratch list of windows.
    {.Kind = K::ListBox, MEMBER(LbAutoRun), .Parent = "SbCenter", .Dock = Align::Right, .X = 760, .Width = 126, .Height = 543,
     .Visible = false, .Font = F13, .Color = PageColor, .PopupMenu = "PmAutoRunList", .Flags = zl::lfMultiSelect},
    {.Kind = K::ListBox, MEMBER(ListBox1), .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 461, .Width = 886, .Height = 105,
     .Visible = false},
    // Bars of the page area that never show.
    {.Kind = K::ScrollBox, MEMBER(SbNote), .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 510, .Width = 886, .Height = 56,
     .Visible = false, .Color = PageColor},
    {.Kind = K::Label, MEMBER(Label2), .Parent = "SbNote", .X = 8, .Y = 8, .Width = 26, .Height = 13, .Caption = "注释"},
    {.Kind = K::CheckBox, MEMBER(CbExpandAll), .Parent = "SbNote", .X = 8, .Y = 28, .Width = 97, .Height = 17},
    {.Kind = K::ScrollBox, MEMBER(ScrollBox8), .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 533, .Width = 886, .Height = 33,
     .Visible = false},
    {.Kind = K::CheckBox, MEMBER(CbAdvSet), .Parent = "ScrollBox8", .X = 8, .Y = 8, .Width = 97, .Height = 17, .Caption = "高级设置"},

    // The search results, above everything else.
    {.Kind = K::ListBox, MEMBER(LbSearchResult), .X = 504, .Y = 256, .Width = 273, .Height = 249, .Visible = false,
     .Flags = zl::lfFlat},
};

// Intervals are in milliseconds. Only TimerCheckRadom runs from the start, every 120000 / 1000 =
// 120 seconds; the others stay idle until code enables them. TimerCheckDocs belongs with two rows
// of the settings page: its 15000 is 15 seconds, the same 15 that the scroll bar SbCheckTime has
// as its Position and that the label LbQXCheckTime spells out in "每15秒刷新一次". Change all three
// together, and keep the value within the scroll bar's range of 10 to 100, or the page opens
// showing a different period from the one in use.
constexpr TimerRow kTimers[] = {
    {MEMBER(TimerFirstRun), .Interval = 1500, .Enabled = false},
    {MEMBER(TimerCheckDocs), .Interval = 15000, .Enabled = false},
    {MEMBER(TimerCheckRadom), .Interval = 120000, .Enabled = true},
    {MEMBER(TimerCheckBrowser), .Interval = 1000, .Enabled = false},
    {MEMBER(timerShow), .Interval = 15, .Enabled = false},
    {MEMBER(timerHide), .Interval = 15, .Enabled = false},
};
#undef MEMBER

// Binds an event of one control, menu item, timer or component to a method of TFrmMain. The member
// comes first, then the event, then the handler, and the class is filled in here. The handler need
// not carry the member's name: BtnQXPCStart calls BtnPCStartClick, and the tray item MnQXTask
// calls BtmManageTaskClick, as the system page's button does. Look a handler up by this table and
// not by its name before changing or removing it. The member has to exist when the binding is
// applied. ApplicationEvents1 is bound this way although it has no row in the menu, control or
// timer tables.
#define ON(member, event, handler) ZL_BIND(TFrmMain, member, event, handler)
// Used for six bindings: OnExpanded and OnCollapsed of TVDocs, TVPath and TVDoc. These events come
// after a node has opened or closed, when there is nothing left to allow or refuse. Their
// counterparts OnExpanding and OnCollapsing come before the change and are bound with the plain
// ON. The two forms are not interchangeable by habit: a new tree that wants all four events should
// copy the rows of TVDocs, two with ON and two with this macro. TVApp and TreeView1 bind none of
// the four.
#define ON_NO_ANSWER(member, event, handler) ZL_BIND_NO_ANSWER(TFrmMain, member, event, handler)
// For events of the window itself, which is why it takes no member: the form is both the source of
// the event and the owner of the handler. Seven bindings use it, from OnCreate to OnActivate.
// Their order in the table is not the order in which they happen, as OnDestroy is listed ahead of
// OnResize. Application-wide exceptions do not belong here; they arrive through the component
// ApplicationEvents1 and are bound with ON like the event of any other member.
#define ON_FORM(event, handler) ZL_BIND_FORM(TFrmMain, event, handler)
// Each pair of member and event occurs once, but one handler may serve several members.
// MyMyLoveClick answers both the trees' menu and the start list's menu, MnAddToRunListClick both
// the trees' menu and the favourites' menu, and BtnQXDeleteAllDocsClick both the settings button
// and the menu item MnDeleteAllDocs. TreeView1 borrows four handlers from TVApp. Such a handler
// must not assume which control called it, and a change to it shows up in each of those places. A
// new control that should react to the user needs two entries: its row in kOwnRows and its binding
// here.
constexpr zl::Binding<TFrmMain> kBindings[] = {
    // The window.
    ON_FORM(OnCreate, FormCreate),
    ON_FORM(OnShow, FormShow),
    ON_FORM(OnCloseQuery, FormCloseQuery),
    ON_FORM(OnDestroy, FormDestroy),
    ON_FORM(OnResize, FormResize),
    ON_FORM(OnShortCut, FormShortCut),
    ON_FORM(OnActivate, FormActivate),
    ON(ApplicationEvents1, OnException, ApplicationEvents1Exception),

    // Page controls.
    ON(TVControl, OnChange, TVControlChange),
    ON(TVControl, OnDrawTab, TVControlDrawTab),
    ON(TVAllDocs, OnChange, TVAllDocsChange),
    ON(TVAllDocs, OnDrawTab, TVAllDocsDrawTab),
    ON(TVAllDocs, OnEnter, TVAllDocsEnter),

    // Document trees.
    ON(TVDocs, OnDblClick, TVDocsDblClick),
    ON(TVDocs, OnKeyDown, TVDocsKeyDown),
    ON(TVDocs, OnMouseDown, TVDocsMouseDown),
    ON(TVDocs, OnMouseMove, TVDocsMouseMove),
    ON(TVDocs, OnEnter, TVDocsEnter),
    ON(TVDocs, OnExpanding, TVDocsExpanding),
    ON_NO_ANSWER(TVDocs, OnExpanded, TVDocsExpanded),
    ON(TVDocs, OnCollapsing, TVDocsCollapsing),
    ON_NO_ANSWER(TVDocs, OnCollapsed, TVDocsCollapsed),
    ON(TVDocs, OnClick, TVDocsClick),
    ON(TVApp, OnDblClick, TVAppDblClick),
    ON(TVApp, OnKeyDown, TVAppKeyDown),
    ON(TVApp, OnMouseDown, TVAppMouseDown),
    ON(TVApp, OnMouseMove, TVAppMouseMove),
    ON(TVApp, OnClick, TVAppClick),
    ON(TVPath, OnDblClick, TVPathDblClick),
    ON(TVPath, OnKeyDown, TVPathKeyDown),
    ON(TVPath, OnMouseDown, TVPathMouseDown),
    ON(TVPath, OnMouseMove, TVPathMouseMove),
    ON(TVPath, OnExpanding, TVPathExpanding),
    ON_NO_ANSWER(TVPath, OnExpanded, TVPathExpanded),
    ON(TVPath, OnCollapsing, TVPathCollapsing),
    ON_NO_ANSWER(TVPath, OnCollapsed, TVPathCollapsed),
    ON(TVPath, OnClick, TVPathClick),
    ON(TVDoc, OnDblClick, TVDocDblClick),
    ON(TVDoc, OnKeyDown, TVDocKeyDown),
    ON(TVDoc, OnMouseDown, TVDocMouseDown),
    ON(TVDoc, OnMouseMove, TVDocMouseMove),
    ON(TVDoc, OnExpanding, TVDocExpanding),
    ON_NO_ANSWER(TVDoc, OnExpanded, TVDocExpanded),
    ON(TVDoc, OnCollapsing, TVDocCollapsing),
    ON_NO_ANSWER(TVDoc, OnCollapsed, TVDocCollapsed),
    ON(TVDoc, OnClick, TVDocClick),
    ON(TreeView1, OnDblClick, TVAppDblClick),
    ON(TreeView1, OnKeyDown, TVAppKeyDown),
    ON(TreeView1, OnMouseDown, TVAppMouseDown),
    ON(TreeView1, OnMouseMove, TVAppMouseMove),

    // Shell views.
    ON(TVIEFav, OnClick, TVIEFavClick),
    ON(SVIEFav, OnClick, SVIEFavClick),
    ON(ShellTreeView1, OnClick, ShellTreeView1Click),
    ON(SVIEHis, OnClick, SVIEHisClick),
    ON(SVIEHis, OnDblClick, SVIEHisDblClick),

    // Favourites.
    ON(LbMyLove, OnClick, LbMyLoveClick),
    ON(LbMyLove, OnDblClick, LbMyLoveDblClick),
    ON(LbMyLove, OnKeyDown, LbMyLoveKeyDown),
    ON(LbMyLove, OnMouseDown, LbMyLoveMouseDown),
    ON(LbMyLove, OnMouseMove, LbMyLoveMouseMove),
    ON(CbFavEdit, OnClick, CbFavEditClick),
    ON(BtnQXAddToFav, OnClick, BtnQXAddToFavClick),
    ON(BtnQXUpdateFav, OnClick, BtnQXUpdateFavClick),

    // Settings page.
    ON(CbQXOnTop, OnClick, CbQXOnTopClick),
    ON(MnQXAutoRun, OnClick, MnQXAutoRunClick),
    ON(CbQXRefresh, OnClick, CbQXRefreshClick),
    ON(SbCheckTime, OnChange, SbCheckTimeChange),
    ON(BtnQXAutoRunSet, OnClick, BtnQXAutoRunSetClick),
    ON(BtnQXDeleteAllDocs, OnClick, BtnQXDeleteAllDocsClick),
    ON(BtnHelp, OnClick, BtnHelpClick),
    ON(BtnAbout, OnClick, BtnAboutClick),
    ON(BtnQXPCStart, OnClick, BtnPCStartClick),
    ON(BtnQXStart, OnClick, BtnQXStartClick),

    // Search bar, results and the web page.
    ON(WebBrowser1, OnNavigateComplete2, WebBrowser1NavigateComplete2),
    ON(SbSearchText, OnClick, SbSearchTextClick),
    ON(EdtSearch, OnChange, EdtSearchChange),
    ON(EdtSearch, OnExit, EdtSearchExit),
    ON(EdtSearch, OnKeyDown, EdtSearchKeyDown),
    ON(BtnQXSearch, OnClick, BtnQXSearchClick),
    ON(LbSearchResult, OnKeyDown, LbSearchResultKeyDown),
    ON(LbSearchResult, OnMouseDown, LbSearchResultMouseDown),

    // The start list's box.
    ON(LbAutoRun, OnDblClick, LbAutoRunDblClick),
    ON(LbAutoRun, OnKeyDown, LbAutoRunKeyDown),

    // Controls that never show.
    ON(CbAdvSet, OnClick, CbAdvSetClick),
    ON(SpeedButton2, OnClick, SpeedButton2Click),
    ON(Button1, OnClick, Button1Click),
    ON(BtnFilter, OnClick, BtnFilterClick),
    ON(BtnDocDisplay, OnClick, BtnDocDisplayClick),

    // System page.
    ON(SpeedButton5, OnClick, SpeedButton5Click),
    ON(SpeedButton6, OnClick, SpeedButton6Click),
    ON(SpeedButton7, OnClick, SpeedButton7Click),
    ON(SpeedButton8, OnClick, SpeedButton8Click),
    ON(SpeedButton9, OnClick, SpeedButton9Click),
    ON(SpeedButton23, OnClick, SpeedButton23Click),
    ON(SpeedButton22, OnClick, SpeedButton22Click),
    ON(SpeedButton19, OnClick, SpeedButton19Click),
    ON(BtmManageTask, OnClick, BtmManageTaskClick),
    ON(SpeedButton17, OnClick, SpeedButton17Click),
    ON(SpeedButton14, OnClick, SpeedButton14Click),
    ON(SpeedButton11, OnClick, SpeedButton11Click),
    ON(SpeedButton16, OnClick, SpeedButton16Click),
    ON(SpeedButton1, OnClick, SpeedButton1Click),
    ON(BtnMoreSpecDir, OnClick, BtnMoreSpecDirClick),

    // Tray menu.
    ON(MnOpenLumvo, OnClick, MnOpenLumvoClick),
    ON(MnQXExit, OnClick, MnQXExitClick),
    ON(MnMyComputer, OnClick, MnMyComputerClick),
    ON(MnQXMyDoc, OnClick, MnQXMyDocClick),
    ON(MnMyDesk, OnClick, MnMyDeskClick),
    ON(MnQXControl, OnClick, MnQXControlClick),
    ON(MnQXRecycle, OnClick, MnQXRecycleClick),
    ON(MnQXTask, OnClick, BtmManageTaskClick),

    // More special folders.
    ON(PmDesktopPath, OnClick, PmDesktopPathClick),
    ON(Cookie1, OnClick, Cookie1Click),
    ON(pmFont, OnClick, pmFontClick),
    ON(N4, OnClick, N4Click),
    ON(N11, OnClick, N11Click),
    ON(lianj1, OnClick, lianj1Click),
    ON(N12, OnClick, N12Click),
    ON(N13, OnClick, N13Click),
    ON(N14, OnClick, N14Click),
    ON(N15, OnClick, N15Click),
    ON(N16, OnClick, N16Click),
    ON(N17, OnClick, N17Click),
    ON(N18, OnClick, N18Click),
    ON(Windows1, OnClick, Windows1Click),
    ON(N5, OnClick, N5Click),
    ON(N6, OnClick, N6Click),
    ON(N7, OnClick, N7Click),
    ON(N8, OnClick, N8Click),
    ON(N9, OnClick, N9Click),

    // Tree menu.
    ON(PmDocTree, OnPopup, PmDocTreePopup),
    ON(MyMyLove, OnClick, MyMyLoveClick),
    ON(MnAddToRunList, OnClick, MnAddToRunListClick),
    ON(MnExpandAll, OnClick, MnExpandAllClick),
    ON(MnOpenDIr, OnClick, MnOpenDIrClick),
    ON(MnRefresh, OnClick, MnRefreshClick),
    ON(MnDeleteAllDocs, OnClick, BtnQXDeleteAllDocsClick),
    ON(MnDeleteSelected, OnClick, MnDeleteSelectedClick),

    // Favourites menu.
    ON(MnOpenMyFavDoc, OnClick, MnOpenMyFavDocClick),
    ON(MyDeleteFav, OnClick, MyDeleteFavClick),
    ON(MnQXAddToRun, OnClick, MnAddToRunListClick),
    ON(MnQXDeleteNotExistsDoc, OnClick, MnQXDeleteNotExistsDocClick),
    ON(MnNewToFav, OnClick, MnNewToFavClick),
    ON(MnUpdateFav, OnClick, MnUpdateFavClick),
    ON(MnShowFavEdit, OnClick, MnShowFavEditClick),

    // Start-list menu.
    ON(N35, OnClick, MyMyLoveClick),
    ON(N37, OnClick, N37Click),
    ON(N38, OnClick, N38Click),
    ON(MnOpenDirInAutoRUn, OnClick, MnOpenDirInAutoRUnClick),

    // Timers.
    ON(TimerFirstRun, OnTimer, TimerFirstRunTimer),
    ON(TimerCheckDocs, OnTimer, TimerCheckDocsTimer),
    ON(TimerCheckRadom, OnTimer, TimerCheckRadomTimer),
    ON(timerShow, OnTimer, timerShowTimer),
    ON(timerHide, OnTimer, timerHideTimer),
};
#undef ON
#undef ON_NO_ANSWER
#undef ON_FORM

// The border strips first, as on every window framed like this one.
constexpr auto kControls = dialogs::JoinRows(dialogs::MainFrameRows, kOwnRows);
// Brings the three tables together in the order menus, controls, timers. Each table has its own
// row type, so they cannot be swapped by mistake. Controls refer to menus by name, as .PopupMenu =
// "PmDocTree" does, so a menu dropped from kMenus must also be dropped from the rows that open it.
// The controls are the joined list and not kOwnRows alone; passing kOwnRows would leave the window
// without its border strips. Because those strips come first, they claim their edges before
// ScrollBox1 docks into what remains. Everything is a constant expression, so no table depends on
// start-up order.
constexpr zl::FormLayout kLayout{kMenus, kControls, kTimers};

}  // namespace

// Hands out a reference to the constant built above. It lives as long as the program, so the
// caller may keep the reference, has nothing to free and cannot change the tables through it. The
// tables are in an unnamed namespace, which makes this function and Bindings the only ways to
// reach them from another source file. What is described here is the starting state: changes made
// while the program runs, such as showing a hidden panel or starting a timer, belong on the form's
// members and leave this description as it was.
const zl::FormLayout& Layout() { return kLayout; }
// Returns a view of kBindings, not a copy. The span takes its length from the array, so a row
// added to the table is included without a count to maintain, and the view stays valid for the
// whole run. The bindings are kept apart from the layout because they name methods of TFrmMain,
// while the layout type is not tied to one form class. Apply them to a form whose members have
// already been filled from Layout(), since a binding reaches its control, menu item or timer
// through the member.
std::span<const zl::Binding<TFrmMain>> Bindings() { return kBindings; }

}  // namespace mainlayout
