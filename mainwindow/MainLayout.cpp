// The main window's layout: every control in creation order (parents first; where
// siblings overlap the later one lies above), the popup menus, the timers and the event
// bindings. Pictures are "bmp" resources named after the control that shows them.
#include "mainwindow/MainLayout.h"

#include "mainwindow/MainForm.h"
#include "platform/TreeView.h"

namespace mainlayout {
namespace {

using zl::Align;
using K = zl::ControlKind;
using zl::LayoutFont;
using zl::LayoutRow;
using zl::MenuRow;
using zl::TimerRow;
using zl::BindingRow;

constexpr LayoutFont F13{"宋体", 13};
constexpr LayoutFont F15{"宋体", 15};
constexpr LayoutFont F16{"宋体", 16};

constexpr const char* TreeHint = "鼠标右键有更多功能";
constexpr unsigned TreeFlags = zl::lfNoBorder | zl::lfKeepSelection | zl::lfMultiSelect | zl::lfReadOnly;
constexpr unsigned ShellTreeFlags = zl::lfFlat;
constexpr unsigned ShellListFlags = zl::lfFlat | zl::lfSorted | zl::lfKeepSelection;

constexpr MenuRow kMenus[] = {
    // The tray menu.
    {.Name = "popMenu"},
    {.Name = "MnOpenLumvo", .Parent = "popMenu", .Caption = "打开Lumvo(&S)"},
    {.Name = "N25", .Parent = "popMenu", .Caption = "-"},
    {.Name = "MnQXWeb", .Parent = "popMenu", .Caption = "网页", .Visible = false},
    {.Name = "MnQXDir", .Parent = "popMenu", .Caption = "文件夹", .Visible = false},
    {.Name = "MnSoftware", .Parent = "popMenu", .Caption = "软件", .Visible = false},
    {.Name = "MnDayCalify", .Parent = "popMenu", .Caption = "按日期分类", .Visible = false},
    {.Name = "MnToday", .Parent = "MnDayCalify", .Caption = "今天"},
    {.Name = "MnYesday", .Parent = "MnDayCalify", .Caption = "昨天"},
    {.Name = "MnPre3days", .Parent = "MnDayCalify", .Caption = "前三天"},
    {.Name = "MnPreWeek", .Parent = "MnDayCalify", .Caption = "前一周"},
    {.Name = "MnQXAll", .Parent = "MnDayCalify", .Caption = "所有"},
    {.Name = "N28", .Parent = "popMenu", .Caption = "-", .Visible = false},
    {.Name = "PmAutoRun", .Parent = "popMenu", .Caption = "自动启动", .Visible = false},
    {.Name = "MnSystemUse", .Parent = "popMenu", .Caption = "系统常用"},
    {.Name = "MnMyComputer", .Parent = "MnSystemUse", .Caption = "我的电脑"},
    {.Name = "MnQXMyDoc", .Parent = "MnSystemUse", .Caption = "我的文档"},
    {.Name = "MnMyDesk", .Parent = "MnSystemUse", .Caption = "我的桌面"},
    {.Name = "MnQXControl", .Parent = "MnSystemUse", .Caption = "控制面板"},
    {.Name = "MnQXRecycle", .Parent = "MnSystemUse", .Caption = "垃圾回收站"},
    {.Name = "MnQXTask", .Parent = "MnSystemUse", .Caption = "任务管理器"},
    {.Name = "MnQXRecent", .Parent = "MnSystemUse", .Caption = "最近使用", .Visible = false},
    {.Name = "MnQXRun", .Parent = "MnSystemUse", .Caption = "启动", .Visible = false},
    {.Name = "PmRecent", .Parent = "popMenu", .Caption = "最近使用"},
    {.Name = "PmMyDocs", .Parent = "popMenu", .Caption = "我的收藏"},
    {.Name = "N20", .Parent = "popMenu", .Caption = "-"},
    {.Name = "MnQXExit", .Parent = "popMenu", .Caption = "退出(&E)"},

    // More special folders (from the system page's "更多..." button).
    {.Name = "PmMoreSpecialDir"},
    {.Name = "N2", .Parent = "PmMoreSpecialDir", .Caption = "当前用户"},
    {.Name = "PmDesktopPath", .Parent = "N2", .Caption = "桌面文件夹"},
    {.Name = "Cookie1", .Parent = "N2", .Caption = "Cookies"},
    {.Name = "pmFont", .Parent = "N2", .Caption = "系统字体"},
    {.Name = "N4", .Parent = "N2", .Caption = "驱动"},
    {.Name = "N11", .Parent = "N2", .Caption = "缓存"},
    {.Name = "lianj1", .Parent = "N2", .Caption = "网络连接"},
    {.Name = "N12", .Parent = "N2", .Caption = "打印机"},
    {.Name = "N13", .Parent = "N2", .Caption = "网络打印机"},
    {.Name = "N14", .Parent = "N2", .Caption = "程序文件所在文件夹"},
    {.Name = "N15", .Parent = "N2", .Caption = "程序菜单文件夹"},
    {.Name = "N16", .Parent = "N2", .Caption = "发送到文件夹"},
    {.Name = "N17", .Parent = "N2", .Caption = "开始菜单"},
    {.Name = "N18", .Parent = "N2", .Caption = "驱动"},
    {.Name = "Windows1", .Parent = "N2", .Caption = "Windows文件夹"},
    {.Name = "N19", .Parent = "N2", .Caption = "发送给"},
    {.Name = "N1", .Parent = "PmMoreSpecialDir", .Caption = "所有用户"},
    {.Name = "N3", .Parent = "N1", .Caption = "我的文档"},
    {.Name = "N5", .Parent = "N1", .Caption = "桌面"},
    {.Name = "N6", .Parent = "N1", .Caption = "我的收藏夹"},
    {.Name = "N7", .Parent = "N1", .Caption = "程序"},
    {.Name = "N8", .Parent = "N1", .Caption = "开始菜单"},
    {.Name = "N9", .Parent = "N1", .Caption = "启动"},
    {.Name = "N10", .Parent = "N1", .Caption = "模块"},

    // The document trees' menu.
    {.Name = "PmDocTree"},
    {.Name = "MyMyLove", .Parent = "PmDocTree", .Caption = "加入到『收藏』中"},
    {.Name = "MnAddToRunList", .Parent = "PmDocTree", .Caption = "加入到『启动』中"},
    {.Name = "MnExpandAll", .Parent = "PmDocTree", .Caption = "展开全部(&E)"},
    {.Name = "MnOpenDIr", .Parent = "PmDocTree", .Caption = "打开所在的文件夹"},
    {.Name = "MnRefresh", .Parent = "PmDocTree", .Caption = "刷新"},
    {.Name = "MnDeleteAllDocs", .Parent = "PmDocTree", .Caption = "删除所有(&D)"},
    {.Name = "MnDeleteSelected", .Parent = "PmDocTree", .Caption = "删除所选(&D)"},

    // The start list's menu (its list box never shows).
    {.Name = "PmAutoRunList"},
    {.Name = "N35", .Parent = "PmAutoRunList", .Caption = "加入到『收藏夹』"},
    {.Name = "N37", .Parent = "PmAutoRunList", .Caption = "删除启动"},
    {.Name = "N38", .Parent = "PmAutoRunList", .Caption = "直接打开"},
    {.Name = "MnOpenDirInAutoRUn", .Parent = "PmAutoRunList", .Caption = "打开所在文件夹"},

    {.Name = "PmRecentList"},

    // The favourites' menu.
    {.Name = "PmMyFav"},
    {.Name = "MnOpenMyFavDoc", .Parent = "PmMyFav", .Caption = "打开"},
    {.Name = "MyDeleteFav", .Parent = "PmMyFav", .Caption = "删除所选"},
    {.Name = "MnQXAddToRun", .Parent = "PmMyFav", .Caption = "加入到『启动』"},
    {.Name = "MnQXDeleteNotExistsDoc", .Parent = "PmMyFav", .Caption = "删除已不存在文档"},
    {.Name = "MnNewToFav", .Parent = "PmMyFav", .Caption = "新增到收藏夹"},
    {.Name = "MnUpdateFav", .Parent = "PmMyFav", .Caption = "修改收藏夹"},
    {.Name = "MnShowFavEdit", .Parent = "PmMyFav", .Caption = "显示收藏夹编辑栏", .Flags = zl::mfAutoCheck},
};

constexpr LayoutRow kControls[] = {
    // Side, top and bottom borders.
    {.Kind = K::Image, .Name = "ImgLeft", .Dock = Align::Left, .Width = 10, .Height = 596, .Picture = "ImgLeft"},
    {.Kind = K::Image, .Name = "ImgRight", .Dock = Align::Right, .X = 896, .Width = 3, .Height = 596, .Picture = "ImgRight"},
    {.Kind = K::Panel, .Name = "PnlTop", .Dock = Align::Top, .Width = 899, .Height = 13, .Color = FrameColor},
    {.Kind = K::Image, .Name = "Image3", .Parent = "PnlTop", .Dock = Align::Left, .Width = 14, .Height = 13, .Picture = "Image3"},
    {.Kind = K::Image, .Name = "ImgCenter", .Parent = "PnlTop", .Dock = Align::Client, .X = 14, .Width = 874, .Height = 13, .Picture = "ImgCenter"},
    {.Kind = K::Image, .Name = "ImgTopRight", .Parent = "PnlTop", .Dock = Align::Right, .X = 888, .Width = 11, .Height = 13, .Picture = "ImgTopRight"},
    {.Kind = K::Panel, .Name = "PnlBottom", .Dock = Align::Bottom, .Y = 609, .Width = 899, .Height = 10, .Color = FrameColor},
    {.Kind = K::Image, .Name = "Image6", .Parent = "PnlBottom", .Dock = Align::Left, .Width = 14, .Height = 10, .Picture = "Image6"},
    {.Kind = K::Image, .Name = "Image4", .Parent = "PnlBottom", .Dock = Align::Client, .X = 14, .Width = 874, .Height = 10, .Picture = "Image4"},
    {.Kind = K::Image, .Name = "Image5", .Parent = "PnlBottom", .Dock = Align::Right, .X = 888, .Width = 11, .Height = 10, .Picture = "Image5"},

    {.Kind = K::ScrollBox, .Name = "ScrollBox1", .Dock = Align::Client, .X = 10, .Y = 13, .Width = 886, .Height = 596},
    // The location line.
    {.Kind = K::Panel, .Name = "PnlHint", .Parent = "ScrollBox1", .Dock = Align::Bottom, .Y = 577, .Width = 886, .Height = 19,
     .Font = F13, .Color = PageColor},
    {.Kind = K::ScrollBox, .Name = "SbCenter", .Parent = "ScrollBox1", .Dock = Align::Client, .Width = 886, .Height = 577},

    // The search bar.
    {.Kind = K::ScrollBox, .Name = "SbSearchText", .Parent = "SbCenter", .Dock = Align::Top, .Width = 886, .Height = 23},
    {.Kind = K::Shape, .Name = "ShapeSearch", .Parent = "SbSearchText", .X = 9, .Y = 0, .Width = 312, .Height = 23,
     .Color = SearchFrameColor},
    {.Kind = K::Edit, .Name = "EdtSearch", .Parent = "SbSearchText", .X = 12, .Y = 2, .Width = 234, .Height = 19,
     .Hint = "请输入你要查找的关键字", .Font = F15, .Flags = zl::lfNoBorder},
    {.Kind = K::Panel, .Name = "Panel3", .Parent = "SbSearchText", .Dock = Align::Right, .X = 798, .Width = 88, .Height = 23,
     .Color = PageColor},
    {.Kind = K::SpeedButton, .Name = "BtnQXSearch", .Parent = "Panel3", .X = 4, .Y = -1, .Width = 67, .Height = 24,
     .Picture = "BtnQXSearch", .Flags = zl::lfFlat},

    {.Kind = K::ProgressBar, .Name = "ProgressBar1", .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 566, .Width = 886, .Height = 11,
     .Min = 0, .Max = 100, .Position = 0, .Step = 10},

    // The page area.
    {.Kind = K::ScrollBox, .Name = "ScrollBox3", .Parent = "SbCenter", .Dock = Align::Client, .Y = 23, .Width = 886, .Height = 543},
    {.Kind = K::Image, .Name = "Image14", .Parent = "ScrollBox3", .X = 8, .Y = 40, .Width = 105, .Height = 105},
    {.Kind = K::SpeedButton, .Name = "SpeedButton20", .Parent = "ScrollBox3", .X = 130, .Y = 40, .Width = 23, .Height = 22,
     .Flags = zl::lfFlat},
    {.Kind = K::Button, .Name = "Button2", .Parent = "ScrollBox3", .X = 168, .Y = 40, .Width = 105, .Height = 25,
     .Caption = "打开特殊文件夹"},
    {.Kind = K::PageControl, .Name = "TVControl", .Parent = "ScrollBox3", .Dock = Align::Client, .Width = 886, .Height = 543,
     .Font = F16, .Flags = zl::lfOwnerDraw | zl::lfShowHint, .Index = 3},

    // Page 0: the document trees.
    {.Kind = K::TabSheet, .Name = "TabSheet1", .Parent = "TVControl", .Caption = "全部   "},
    {.Kind = K::PageControl, .Name = "TVAllDocs", .Parent = "TabSheet1", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Flags = zl::lfOwnerDraw, .Index = 5},
    {.Kind = K::TabSheet, .Name = "TabSheet8", .Parent = "TVAllDocs", .Caption = "全部"},
    {.Kind = K::TreeView, .Name = "TVDocs", .Parent = "TabSheet8", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::Panel, .Name = "Panel1", .Parent = "TabSheet8", .Dock = Align::Right, .X = 727, .Width = 143, .Height = 471,
     .Visible = false},
    {.Kind = K::Button, .Name = "Button3", .Parent = "Panel1", .X = 8, .Y = 8, .Width = 75, .Height = 25, .Caption = "今天"},
    {.Kind = K::Button, .Name = "Button4", .Parent = "Panel1", .X = 8, .Y = 40, .Width = 75, .Height = 25, .Caption = "今天"},
    {.Kind = K::TabSheet, .Name = "TabSheet9", .Parent = "TVAllDocs", .Caption = "软件"},
    {.Kind = K::TreeView, .Name = "TVApp", .Parent = "TabSheet9", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, .Name = "TabSheet10", .Parent = "TVAllDocs", .Caption = "文件夹 "},
    {.Kind = K::TreeView, .Name = "TVPath", .Parent = "TabSheet10", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, .Name = "TabSheet7", .Parent = "TVAllDocs", .Caption = "网页  "},
    {.Kind = K::TreeView, .Name = "TVDoc", .Parent = "TabSheet7", .Dock = Align::Client, .Width = 870, .Height = 471,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::TabSheet, .Name = "TabSheet11", .Parent = "TVAllDocs", .Caption = "网页收藏 "},
    {.Kind = K::ShellTreeView, .Name = "TVIEFav", .Parent = "TabSheet11", .Dock = Align::Left, .Width = 161, .Height = 471,
     .Color = PageColor, .Flags = ShellTreeFlags, .Indent = 19},
    {.Kind = K::Splitter, .Name = "Splitter2", .Parent = "TabSheet11", .Dock = Align::Left, .X = 161, .Width = 3, .Height = 471},
    {.Kind = K::ShellListView, .Name = "SVIEFav", .Parent = "TabSheet11", .Dock = Align::Client, .X = 164, .Width = 706, .Height = 471,
     .Color = PageColor, .Flags = ShellListFlags},
    {.Kind = K::TabSheet, .Name = "TabSheet12", .Parent = "TVAllDocs", .Caption = "网页历史  "},
    {.Kind = K::ShellTreeView, .Name = "ShellTreeView1", .Parent = "TabSheet12", .Dock = Align::Left, .Width = 169, .Height = 471,
     .Color = PageColor, .Flags = ShellTreeFlags, .Indent = 19},
    {.Kind = K::Splitter, .Name = "Splitter1", .Parent = "TabSheet12", .Dock = Align::Left, .X = 169, .Width = 3, .Height = 471},
    {.Kind = K::ShellListView, .Name = "SVIEHis", .Parent = "TabSheet12", .Dock = Align::Client, .X = 172, .Width = 698, .Height = 471,
     .Color = PageColor, .Flags = ShellListFlags},

    // Page 1: favourites.
    {.Kind = K::TabSheet, .Name = "TabSheet5", .Parent = "TVControl", .Caption = "收藏   "},
    // Covered by the favourites' group box, never filled; set up as the document trees are.
    {.Kind = K::TreeView, .Name = "TreeView1", .Parent = "TabSheet5", .X = 8, .Y = 8, .Width = 121, .Height = 97,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmDocTree", .Flags = TreeFlags, .Indent = 19},
    {.Kind = K::Panel, .Name = "PnlNewFav", .Parent = "TabSheet5", .Dock = Align::Top, .Width = 878, .Height = 72, .Visible = false,
     .Color = PageColor},
    {.Kind = K::GroupBox, .Name = "GbQXFavEdit", .Parent = "PnlNewFav", .Dock = Align::Client, .Width = 878, .Height = 72,
     .Caption = "收藏夹编辑", .Font = F13},
    {.Kind = K::ScrollBox, .Name = "ScrollBox2", .Parent = "GbQXFavEdit", .Dock = Align::Client, .X = 2, .Y = 15, .Width = 874, .Height = 55},
    {.Kind = K::Label, .Name = "LblQXFavName", .Parent = "ScrollBox2", .X = 28, .Y = 6, .Width = 26, .Height = 13, .Caption = "名称",
     .Flags = zl::lfAlignRight},
    {.Kind = K::Label, .Name = "LblQXFavPath", .Parent = "ScrollBox2", .X = 28, .Y = 30, .Width = 26, .Height = 13, .Caption = "路径",
     .Flags = zl::lfAlignRight},
    {.Kind = K::Edit, .Name = "EdtNewFavDisplay", .Parent = "ScrollBox2", .X = 57, .Y = 0, .Width = 486, .Height = 23, .Font = F15},
    {.Kind = K::Edit, .Name = "EdtNewFavPath", .Parent = "ScrollBox2", .X = 57, .Y = 26, .Width = 488, .Height = 23, .Font = F15},
    {.Kind = K::Panel, .Name = "Panel2", .Parent = "ScrollBox2", .Dock = Align::Right, .X = 807, .Width = 67, .Height = 55,
     .Color = PageColor},
    {.Kind = K::SpeedButton, .Name = "BtnQXAddToFav", .Parent = "Panel2", .X = 6, .Y = 0, .Width = 57, .Height = 24,
     .Picture = "BtnQXAddToFav", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnQXUpdateFav", .Parent = "Panel2", .X = 6, .Y = 26, .Width = 56, .Height = 24,
     .Picture = "BtnQXUpdateFav", .Flags = zl::lfFlat},
    {.Kind = K::GroupBox, .Name = "GbQXFavList", .Parent = "TabSheet5", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Caption = "收藏夹", .Font = F13},
    {.Kind = K::ListBox, .Name = "LbMyLove", .Parent = "GbQXFavList", .Dock = Align::Client, .X = 2, .Y = 15, .Width = 874, .Height = 488,
     .Hint = TreeHint, .Font = F13, .Color = PageColor, .PopupMenu = "PmMyFav", .Flags = zl::lfNoBorder | zl::lfMultiSelect},
    {.Kind = K::CheckBox, .Name = "CbFavEdit", .Parent = "GbQXFavList", .X = 72, .Y = 0, .Width = 153, .Height = 17,
     .Caption = "显示收藏夹编辑栏", .Font = F13},

    // Page 2: system, the special folders. The picture carries the labels.
    {.Kind = K::TabSheet, .Name = "TabSheet4", .Parent = "TVControl", .Caption = "系统   "},
    {.Kind = K::Image, .Name = "ImgQXPCControl", .Parent = "TabSheet4", .Dock = Align::Client, .Width = 878, .Height = 505,
     .Flags = zl::lfTransparent},
    {.Kind = K::SpeedButton, .Name = "SpeedButton5", .Parent = "TabSheet4", .X = 8, .Y = 14, .Width = 98, .Height = 25, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton6", .Parent = "TabSheet4", .X = 107, .Y = 15, .Width = 101, .Height = 23, .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton7", .Parent = "TabSheet4", .X = 210, .Y = 14, .Width = 87, .Height = 23,
     .Hint = "我的桌面", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton8", .Parent = "TabSheet4", .X = 299, .Y = 14, .Width = 105, .Height = 24,
     .Hint = "垃圾回收站", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton9", .Parent = "TabSheet4", .X = 7, .Y = 44, .Width = 98, .Height = 24,
     .Hint = "控制面板", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton23", .Parent = "TabSheet4", .X = 106, .Y = 44, .Width = 94, .Height = 24,
     .Hint = "历史记录", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton22", .Parent = "TabSheet4", .X = 207, .Y = 45, .Width = 97, .Height = 24,
     .Hint = "收藏夹", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton19", .Parent = "TabSheet4", .X = 305, .Y = 45, .Width = 104, .Height = 24,
     .Hint = "网上邻居", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtmManageTask", .Parent = "TabSheet4", .X = 7, .Y = 74, .Width = 96, .Height = 25,
     .Hint = "任务管理器", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton17", .Parent = "TabSheet4", .X = 107, .Y = 75, .Width = 91, .Height = 24,
     .Hint = "开始菜单", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton14", .Parent = "TabSheet4", .X = 204, .Y = 75, .Width = 96, .Height = 23,
     .Hint = "程序", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton11", .Parent = "TabSheet4", .X = 302, .Y = 75, .Width = 108, .Height = 24,
     .Hint = "桌面路径", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton16", .Parent = "TabSheet4", .X = 9, .Y = 106, .Width = 90, .Height = 22,
     .Hint = "启动", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "SpeedButton1", .Parent = "TabSheet4", .X = 96, .Y = 107, .Width = 112, .Height = 22,
     .Hint = "Windows系统路径", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnMoreSpecDir", .Parent = "TabSheet4", .X = 216, .Y = 106, .Width = 77, .Height = 23,
     .Hint = "更多...", .Flags = zl::lfFlat},
    {.Kind = K::ScrollBox, .Name = "ScrollBox4", .Parent = "TabSheet4", .Dock = Align::Bottom, .Y = 464, .Width = 878, .Height = 41,
     .Visible = false},
    {.Kind = K::SpeedButton, .Name = "SpeedButton10", .Parent = "ScrollBox4", .X = 8, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的电脑"},
    {.Kind = K::SpeedButton, .Name = "SpeedButton12", .Parent = "ScrollBox4", .X = 96, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的文档"},
    {.Kind = K::SpeedButton, .Name = "SpeedButton13", .Parent = "ScrollBox4", .X = 184, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的桌面"},
    {.Kind = K::SpeedButton, .Name = "SpeedButton15", .Parent = "ScrollBox4", .X = 272, .Y = 8, .Width = 80, .Height = 25, .Caption = "我的桌面"},
    {.Kind = K::SpeedButton, .Name = "SpeedButton2", .Parent = "TabSheet4", .X = 8, .Y = 140, .Width = 80, .Height = 25, .Caption = "管理工具",
     .Visible = false},
    {.Kind = K::SpeedButton, .Name = "SpeedButton3", .Parent = "TabSheet4", .X = 96, .Y = 140, .Width = 80, .Height = 25, .Caption = "删除程序",
     .Visible = false},
    {.Kind = K::SpeedButton, .Name = "SpeedButton4", .Parent = "TabSheet4", .X = 184, .Y = 140, .Width = 80, .Height = 25, .Caption = "服务",
     .Visible = false},

    // Page 3: settings.
    {.Kind = K::TabSheet, .Name = "TabSheet6", .Parent = "TVControl", .Caption = "设置  ", .Font = F15},
    {.Kind = K::CheckBox, .Name = "CbQXOnTop", .Parent = "TabSheet6", .X = 17, .Y = 7, .Width = 127, .Height = 17,
     .Caption = "窗体总在最上方", .Font = F13},
    {.Kind = K::CheckBox, .Name = "MnQXAutoRun", .Parent = "TabSheet6", .X = 156, .Y = 8, .Width = 129, .Height = 17,
     .Caption = "开机时自动启动", .Font = F13},
    {.Kind = K::GroupBox, .Name = "GBQXNavSet", .Parent = "TabSheet6", .X = 5, .Y = 29, .Width = 193, .Height = 76,
     .Caption = "导航已打开文档", .Font = F13},
    {.Kind = K::CheckBox, .Name = "CbQXRefresh", .Parent = "GBQXNavSet", .X = 6, .Y = 19, .Width = 51, .Height = 19, .Caption = "刷新"},
    {.Kind = K::Label, .Name = "LbQXCheckTime", .Parent = "GBQXNavSet", .X = 65, .Y = 20, .Width = 84, .Height = 13,
     .Caption = "每15秒刷新一次"},
    {.Kind = K::ScrollBar, .Name = "SbCheckTime", .Parent = "GBQXNavSet", .X = 6, .Y = 46, .Width = 163, .Height = 17,
     .Min = 10, .Max = 100, .Position = 15, .Step = 0},
    {.Kind = K::GroupBox, .Name = "GbQXAutoRundDoc", .Parent = "TabSheet6", .X = 202, .Y = 27, .Width = 187, .Height = 84,
     .Caption = "设置启动文档", .Font = F13},
    {.Kind = K::CheckBox, .Name = "CbQueryAutoRunDoc", .Parent = "GbQXAutoRundDoc", .X = 8, .Y = 19, .Width = 137, .Height = 17,
     .Caption = "自动启动文档时询问"},
    {.Kind = K::CheckBox, .Name = "CbAutoRunDocs", .Parent = "GbQXAutoRundDoc", .X = 9, .Y = 37, .Width = 136, .Height = 17,
     .Caption = "自动启动历史文档"},
    {.Kind = K::SpeedButton, .Name = "BtnQXAutoRunSet", .Parent = "GbQXAutoRundDoc", .X = 16, .Y = 54, .Width = 111, .Height = 24,
     .Hint = "启动文档设置", .Picture = "BtnQXAutoRunSet", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnQXDeleteAllDocs", .Parent = "TabSheet6", .X = 6, .Y = 118, .Width = 144, .Height = 26,
     .Font = F13, .Picture = "BtnQXDeleteAllDocs", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnHelp", .Parent = "TabSheet6", .X = 156, .Y = 117, .Width = 122, .Height = 26,
     .Hint = "帮助文档", .Font = F13, .Picture = "BtnHelp", .Flags = zl::lfFlat},
    {.Kind = K::SpeedButton, .Name = "BtnAbout", .Parent = "TabSheet6", .X = 284, .Y = 118, .Width = 122, .Height = 26,
     .Font = F13, .Picture = "BtnAbout", .Flags = zl::lfFlat},
    {.Kind = K::Button, .Name = "BtnQXPCStart", .Parent = "TabSheet6", .X = 417, .Y = 119, .Width = 79, .Height = 24,
     .Font = F13, .Picture = "BtnQXPCStart"},
    {.Kind = K::SpeedButton, .Name = "BtnFilter", .Parent = "TabSheet6", .X = 6, .Y = 152, .Width = 75, .Height = 25, .Visible = false,
     .Font = F13, .Picture = "BtnFilter", .Flags = zl::lfFlat},
    {.Kind = K::Button, .Name = "BtnDocDisplay", .Parent = "TabSheet6", .X = 88, .Y = 152, .Width = 105, .Height = 25,
     .Caption = "显示名称映射", .Visible = false, .Font = F13},
    {.Kind = K::RadioGroup, .Name = "RgAutorOpenType", .Parent = "TabSheet6", .X = 400, .Y = 7, .Width = 185, .Height = 84,
     .Caption = "启动后自动打开", .Visible = false, .Font = F13, .Items = "上一次所有文档\n收藏中的文档\n所有历史文档", .Index = 0},

    // Page 4: the embedded web page; page 5: the notes.
    {.Kind = K::TabSheet, .Name = "TabSheet2", .Parent = "TVControl", .Caption = "常用    "},
    {.Kind = K::WebBrowser, .Name = "WebBrowser1", .Parent = "TabSheet2", .Dock = Align::Client, .Width = 878, .Height = 505},
    {.Kind = K::TabSheet, .Name = "TabSheet3", .Parent = "TVControl", .Caption = "笔记"},
    {.Kind = K::Memo, .Name = "MmNote", .Parent = "TabSheet3", .Dock = Align::Client, .Width = 878, .Height = 505},

    // Over the tab row, on its right.
    {.Kind = K::Button, .Name = "BtnQXStart", .Parent = "ScrollBox3", .X = 409, .Y = 1, .Width = 79, .Height = 24,
     .Picture = "BtnQXStart"},
    // Never shown.
    {.Kind = K::ScrollBox, .Name = "SbRelate", .Parent = "ScrollBox3", .X = 40, .Y = 96, .Width = 233, .Height = 153, .Visible = false},
    {.Kind = K::ListBox, .Name = "LbRelation", .Parent = "SbRelate", .Dock = Align::Client, .Width = 233, .Height = 153},
    {.Kind = K::Memo, .Name = "Memo6", .Parent = "ScrollBox3", .Dock = Align::Right, .X = 702, .Width = 184, .Height = 543,
     .Visible = false, .Items = "Memo1"},
    {.Kind = K::Button, .Name = "Button1", .Parent = "ScrollBox3", .X = 296, .Y = 40, .Width = 75, .Height = 25, .Caption = "Button1",
     .Visible = false},

    // Hidden list boxes that carry data: the start list, and the scratch list of windows.
    {.Kind = K::ListBox, .Name = "LbAutoRun", .Parent = "SbCenter", .Dock = Align::Right, .X = 760, .Width = 126, .Height = 543,
     .Visible = false, .Font = F13, .Color = PageColor, .PopupMenu = "PmAutoRunList", .Flags = zl::lfMultiSelect},
    {.Kind = K::ListBox, .Name = "ListBox1", .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 461, .Width = 886, .Height = 105,
     .Visible = false},
    // Bars of the page area that never show.
    {.Kind = K::ScrollBox, .Name = "SbNote", .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 510, .Width = 886, .Height = 56,
     .Visible = false, .Color = PageColor},
    {.Kind = K::Label, .Name = "Label2", .Parent = "SbNote", .X = 8, .Y = 8, .Width = 26, .Height = 13, .Caption = "注释"},
    {.Kind = K::CheckBox, .Name = "CbExpandAll", .Parent = "SbNote", .X = 8, .Y = 28, .Width = 97, .Height = 17},
    {.Kind = K::ScrollBox, .Name = "ScrollBox8", .Parent = "SbCenter", .Dock = Align::Bottom, .Y = 533, .Width = 886, .Height = 33,
     .Visible = false},
    {.Kind = K::CheckBox, .Name = "CbAdvSet", .Parent = "ScrollBox8", .X = 8, .Y = 8, .Width = 97, .Height = 17, .Caption = "高级设置"},

    // The search results, above everything else.
    {.Kind = K::ListBox, .Name = "LbSearchResult", .X = 504, .Y = 256, .Width = 273, .Height = 249, .Visible = false,
     .Flags = zl::lfFlat},
};

constexpr TimerRow kTimers[] = {
    {.Name = "TimerFirstRun", .Interval = 1500, .Enabled = false},
    {.Name = "TimerCheckDocs", .Interval = 15000, .Enabled = false},
    {.Name = "TimerCheckRadom", .Interval = 120000, .Enabled = true},
    {.Name = "TimerCheckBrowser", .Interval = 1000, .Enabled = false},
    {.Name = "timerShow", .Interval = 15, .Enabled = false},
    {.Name = "timerHide", .Interval = 15, .Enabled = false},
};

constexpr BindingRow kBindings[] = {
    // The window.
    {"FrmMain", "OnCreate", "FormCreate"},
    {"FrmMain", "OnShow", "FormShow"},
    {"FrmMain", "OnCloseQuery", "FormCloseQuery"},
    {"FrmMain", "OnDestroy", "FormDestroy"},
    {"FrmMain", "OnResize", "FormResize"},
    {"FrmMain", "OnShortCut", "FormShortCut"},
    {"FrmMain", "OnActivate", "FormActivate"},
    {"ApplicationEvents1", "OnException", "ApplicationEvents1Exception"},

    // Page controls.
    {"TVControl", "OnChange", "TVControlChange"},
    {"TVControl", "OnDrawTab", "TVControlDrawTab"},
    {"TVAllDocs", "OnChange", "TVAllDocsChange"},
    {"TVAllDocs", "OnDrawTab", "TVAllDocsDrawTab"},
    {"TVAllDocs", "OnEnter", "TVAllDocsEnter"},

    // Document trees.
    {"TVDocs", "OnDblClick", "TVDocsDblClick"},
    {"TVDocs", "OnKeyDown", "TVDocsKeyDown"},
    {"TVDocs", "OnMouseDown", "TVDocsMouseDown"},
    {"TVDocs", "OnMouseMove", "TVDocsMouseMove"},
    {"TVDocs", "OnEnter", "TVDocsEnter"},
    {"TVDocs", "OnExpanding", "TVDocsExpanding"},
    {"TVDocs", "OnExpanded", "TVDocsExpanded"},
    {"TVDocs", "OnCollapsing", "TVDocsCollapsing"},
    {"TVDocs", "OnCollapsed", "TVDocsCollapsed"},
    {"TVDocs", "OnClick", "TVDocsClick"},
    {"TVApp", "OnDblClick", "TVAppDblClick"},
    {"TVApp", "OnKeyDown", "TVAppKeyDown"},
    {"TVApp", "OnMouseDown", "TVAppMouseDown"},
    {"TVApp", "OnMouseMove", "TVAppMouseMove"},
    {"TVApp", "OnClick", "TVAppClick"},
    {"TVPath", "OnDblClick", "TVPathDblClick"},
    {"TVPath", "OnKeyDown", "TVPathKeyDown"},
    {"TVPath", "OnMouseDown", "TVPathMouseDown"},
    {"TVPath", "OnMouseMove", "TVPathMouseMove"},
    {"TVPath", "OnExpanding", "TVPathExpanding"},
    {"TVPath", "OnExpanded", "TVPathExpanded"},
    {"TVPath", "OnCollapsing", "TVPathCollapsing"},
    {"TVPath", "OnCollapsed", "TVPathCollapsed"},
    {"TVPath", "OnClick", "TVPathClick"},
    {"TVDoc", "OnDblClick", "TVDocDblClick"},
    {"TVDoc", "OnKeyDown", "TVDocKeyDown"},
    {"TVDoc", "OnMouseDown", "TVDocMouseDown"},
    {"TVDoc", "OnMouseMove", "TVDocMouseMove"},
    {"TVDoc", "OnExpanding", "TVDocExpanding"},
    {"TVDoc", "OnExpanded", "TVDocExpanded"},
    {"TVDoc", "OnCollapsing", "TVDocCollapsing"},
    {"TVDoc", "OnCollapsed", "TVDocCollapsed"},
    {"TVDoc", "OnClick", "TVDocClick"},
    {"TreeView1", "OnDblClick", "TVAppDblClick"},
    {"TreeView1", "OnKeyDown", "TVAppKeyDown"},
    {"TreeView1", "OnMouseDown", "TVAppMouseDown"},
    {"TreeView1", "OnMouseMove", "TVAppMouseMove"},

    // Shell views.
    {"TVIEFav", "OnClick", "TVIEFavClick"},
    {"SVIEFav", "OnClick", "SVIEFavClick"},
    {"ShellTreeView1", "OnClick", "ShellTreeView1Click"},
    {"SVIEHis", "OnClick", "SVIEHisClick"},
    {"SVIEHis", "OnDblClick", "SVIEHisDblClick"},

    // Favourites.
    {"LbMyLove", "OnClick", "LbMyLoveClick"},
    {"LbMyLove", "OnDblClick", "LbMyLoveDblClick"},
    {"LbMyLove", "OnKeyDown", "LbMyLoveKeyDown"},
    {"LbMyLove", "OnMouseDown", "LbMyLoveMouseDown"},
    {"LbMyLove", "OnMouseMove", "LbMyLoveMouseMove"},
    {"CbFavEdit", "OnClick", "CbFavEditClick"},
    {"BtnQXAddToFav", "OnClick", "BtnQXAddToFavClick"},
    {"BtnQXUpdateFav", "OnClick", "BtnQXUpdateFavClick"},

    // Settings page.
    {"CbQXOnTop", "OnClick", "CbQXOnTopClick"},
    {"MnQXAutoRun", "OnClick", "MnQXAutoRunClick"},
    {"CbQXRefresh", "OnClick", "CbQXRefreshClick"},
    {"SbCheckTime", "OnChange", "SbCheckTimeChange"},
    {"BtnQXAutoRunSet", "OnClick", "BtnQXAutoRunSetClick"},
    {"BtnQXDeleteAllDocs", "OnClick", "BtnQXDeleteAllDocsClick"},
    {"BtnHelp", "OnClick", "BtnHelpClick"},
    {"BtnAbout", "OnClick", "BtnAboutClick"},
    {"BtnQXPCStart", "OnClick", "BtnPCStartClick"},
    {"BtnQXStart", "OnClick", "BtnQXStartClick"},

    // Search bar, results and the web page.
    {"WebBrowser1", "OnNavigateComplete2", "WebBrowser1NavigateComplete2"},
    {"SbSearchText", "OnClick", "SbSearchTextClick"},
    {"EdtSearch", "OnChange", "EdtSearchChange"},
    {"EdtSearch", "OnExit", "EdtSearchExit"},
    {"EdtSearch", "OnKeyDown", "EdtSearchKeyDown"},
    {"BtnQXSearch", "OnClick", "BtnQXSearchClick"},
    {"LbSearchResult", "OnKeyDown", "LbSearchResultKeyDown"},
    {"LbSearchResult", "OnMouseDown", "LbSearchResultMouseDown"},

    // The start list's box.
    {"LbAutoRun", "OnDblClick", "LbAutoRunDblClick"},
    {"LbAutoRun", "OnKeyDown", "LbAutoRunKeyDown"},

    // Controls that never show.
    {"CbAdvSet", "OnClick", "CbAdvSetClick"},
    {"SpeedButton2", "OnClick", "SpeedButton2Click"},
    {"Button1", "OnClick", "Button1Click"},
    {"BtnFilter", "OnClick", "BtnFilterClick"},
    {"BtnDocDisplay", "OnClick", "BtnDocDisplayClick"},

    // System page.
    {"SpeedButton5", "OnClick", "SpeedButton5Click"},
    {"SpeedButton6", "OnClick", "SpeedButton6Click"},
    {"SpeedButton7", "OnClick", "SpeedButton7Click"},
    {"SpeedButton8", "OnClick", "SpeedButton8Click"},
    {"SpeedButton9", "OnClick", "SpeedButton9Click"},
    {"SpeedButton23", "OnClick", "SpeedButton23Click"},
    {"SpeedButton22", "OnClick", "SpeedButton22Click"},
    {"SpeedButton19", "OnClick", "SpeedButton19Click"},
    {"BtmManageTask", "OnClick", "BtmManageTaskClick"},
    {"SpeedButton17", "OnClick", "SpeedButton17Click"},
    {"SpeedButton14", "OnClick", "SpeedButton14Click"},
    {"SpeedButton11", "OnClick", "SpeedButton11Click"},
    {"SpeedButton16", "OnClick", "SpeedButton16Click"},
    {"SpeedButton1", "OnClick", "SpeedButton1Click"},
    {"BtnMoreSpecDir", "OnClick", "BtnMoreSpecDirClick"},

    // Tray menu.
    {"MnOpenLumvo", "OnClick", "MnOpenLumvoClick"},
    {"MnQXExit", "OnClick", "MnQXExitClick"},
    {"MnMyComputer", "OnClick", "MnMyComputerClick"},
    {"MnQXMyDoc", "OnClick", "MnQXMyDocClick"},
    {"MnMyDesk", "OnClick", "MnMyDeskClick"},
    {"MnQXControl", "OnClick", "MnQXControlClick"},
    {"MnQXRecycle", "OnClick", "MnQXRecycleClick"},
    {"MnQXTask", "OnClick", "BtmManageTaskClick"},

    // More special folders.
    {"PmDesktopPath", "OnClick", "PmDesktopPathClick"},
    {"Cookie1", "OnClick", "Cookie1Click"},
    {"pmFont", "OnClick", "pmFontClick"},
    {"N4", "OnClick", "N4Click"},
    {"N11", "OnClick", "N11Click"},
    {"lianj1", "OnClick", "lianj1Click"},
    {"N12", "OnClick", "N12Click"},
    {"N13", "OnClick", "N13Click"},
    {"N14", "OnClick", "N14Click"},
    {"N15", "OnClick", "N15Click"},
    {"N16", "OnClick", "N16Click"},
    {"N17", "OnClick", "N17Click"},
    {"N18", "OnClick", "N18Click"},
    {"Windows1", "OnClick", "Windows1Click"},
    {"N5", "OnClick", "N5Click"},
    {"N6", "OnClick", "N6Click"},
    {"N7", "OnClick", "N7Click"},
    {"N8", "OnClick", "N8Click"},
    {"N9", "OnClick", "N9Click"},

    // Tree menu.
    {"PmDocTree", "OnPopup", "PmDocTreePopup"},
    {"MyMyLove", "OnClick", "MyMyLoveClick"},
    {"MnAddToRunList", "OnClick", "MnAddToRunListClick"},
    {"MnExpandAll", "OnClick", "MnExpandAllClick"},
    {"MnOpenDIr", "OnClick", "MnOpenDIrClick"},
    {"MnRefresh", "OnClick", "MnRefreshClick"},
    {"MnDeleteAllDocs", "OnClick", "BtnQXDeleteAllDocsClick"},
    {"MnDeleteSelected", "OnClick", "MnDeleteSelectedClick"},

    // Favourites menu.
    {"MnOpenMyFavDoc", "OnClick", "MnOpenMyFavDocClick"},
    {"MyDeleteFav", "OnClick", "MyDeleteFavClick"},
    {"MnQXAddToRun", "OnClick", "MnAddToRunListClick"},
    {"MnQXDeleteNotExistsDoc", "OnClick", "MnQXDeleteNotExistsDocClick"},
    {"MnNewToFav", "OnClick", "MnNewToFavClick"},
    {"MnUpdateFav", "OnClick", "MnUpdateFavClick"},
    {"MnShowFavEdit", "OnClick", "MnShowFavEditClick"},

    // Start-list menu.
    {"N35", "OnClick", "MyMyLoveClick"},
    {"N37", "OnClick", "N37Click"},
    {"N38", "OnClick", "N38Click"},
    {"MnOpenDirInAutoRUn", "OnClick", "MnOpenDirInAutoRUnClick"},

    // Timers.
    {"TimerFirstRun", "OnTimer", "TimerFirstRunTimer"},
    {"TimerCheckDocs", "OnTimer", "TimerCheckDocsTimer"},
    {"TimerCheckRadom", "OnTimer", "TimerCheckRadomTimer"},
    {"timerShow", "OnTimer", "timerShowTimer"},
    {"timerHide", "OnTimer", "timerHideTimer"},
};

constexpr zl::FormLayout kLayout{kMenus, kControls, kTimers};

// The -ed tree events carry the platform's Allow answer, which they ignore.
zl::TVExpandEvent AfterTheFact(TFrmMain& form, void (TFrmMain::*fn)(zl::Component*, zl::TreeNode*)) {
  return [&form, fn](zl::Component* sender, zl::TreeNode* node, bool&) { (form.*fn)(sender, node); };
}

}  // namespace

const zl::FormLayout& Layout() { return kLayout; }
std::span<const zl::BindingRow> Bindings() { return kBindings; }

zl::HandlerTable Handlers(TFrmMain& form) {
#define H(name) {#name, std::any(zl::Method(&form, &TFrmMain::name))}
  zl::HandlerTable t{
      H(FormCreate), H(FormShow), H(FormCloseQuery), H(FormDestroy), H(FormResize),
      H(FormShortCut), H(FormActivate), H(ApplicationEvents1Exception), H(TVControlChange),
      H(TVControlDrawTab), H(TVAllDocsChange), H(TVAllDocsDrawTab), H(TVAllDocsEnter),
      H(TVDocsDblClick), H(TVDocsKeyDown), H(TVDocsMouseDown), H(TVDocsMouseMove), H(TVDocsEnter),
      H(TVDocsExpanding), H(TVDocsCollapsing), H(TVDocsClick), H(TVAppDblClick), H(TVAppKeyDown),
      H(TVAppMouseDown), H(TVAppMouseMove), H(TVAppClick), H(TVPathDblClick), H(TVPathKeyDown),
      H(TVPathMouseDown), H(TVPathMouseMove), H(TVPathExpanding), H(TVPathCollapsing),
      H(TVPathClick), H(TVDocDblClick), H(TVDocKeyDown), H(TVDocMouseDown), H(TVDocMouseMove),
      H(TVDocExpanding), H(TVDocCollapsing), H(TVDocClick), H(TVIEFavClick), H(SVIEFavClick),
      H(ShellTreeView1Click), H(SVIEHisClick), H(SVIEHisDblClick), H(LbMyLoveClick),
      H(LbMyLoveDblClick), H(LbMyLoveKeyDown), H(LbMyLoveMouseDown), H(LbMyLoveMouseMove),
      H(CbFavEditClick), H(BtnQXAddToFavClick), H(BtnQXUpdateFavClick), H(CbQXOnTopClick),
      H(MnQXAutoRunClick), H(CbQXRefreshClick), H(SbCheckTimeChange), H(BtnQXAutoRunSetClick),
      H(BtnQXDeleteAllDocsClick), H(BtnHelpClick), H(BtnAboutClick), H(BtnPCStartClick),
      H(BtnQXStartClick), H(WebBrowser1NavigateComplete2), H(SbSearchTextClick),
      H(EdtSearchChange), H(EdtSearchExit), H(EdtSearchKeyDown), H(BtnQXSearchClick),
      H(LbSearchResultKeyDown), H(LbSearchResultMouseDown), H(LbAutoRunDblClick),
      H(LbAutoRunKeyDown), H(CbAdvSetClick), H(SpeedButton2Click), H(Button1Click),
      H(BtnFilterClick), H(BtnDocDisplayClick), H(SpeedButton5Click), H(SpeedButton6Click),
      H(SpeedButton7Click), H(SpeedButton8Click), H(SpeedButton9Click), H(SpeedButton23Click),
      H(SpeedButton22Click), H(SpeedButton19Click), H(BtmManageTaskClick), H(SpeedButton17Click),
      H(SpeedButton14Click), H(SpeedButton11Click), H(SpeedButton16Click), H(SpeedButton1Click),
      H(BtnMoreSpecDirClick), H(MnOpenLumvoClick), H(MnQXExitClick), H(MnMyComputerClick),
      H(MnQXMyDocClick), H(MnMyDeskClick), H(MnQXControlClick), H(MnQXRecycleClick),
      H(PmDesktopPathClick), H(Cookie1Click), H(pmFontClick), H(N4Click), H(N11Click),
      H(lianj1Click), H(N12Click), H(N13Click), H(N14Click), H(N15Click), H(N16Click), H(N17Click),
      H(N18Click), H(Windows1Click), H(N5Click), H(N6Click), H(N7Click), H(N8Click), H(N9Click),
      H(PmDocTreePopup), H(MyMyLoveClick), H(MnAddToRunListClick), H(MnExpandAllClick),
      H(MnOpenDIrClick), H(MnRefreshClick), H(MnDeleteSelectedClick), H(MnOpenMyFavDocClick),
      H(MyDeleteFavClick), H(MnQXDeleteNotExistsDocClick), H(MnNewToFavClick), H(MnUpdateFavClick),
      H(MnShowFavEditClick), H(N37Click), H(N38Click), H(MnOpenDirInAutoRUnClick),
      H(TimerFirstRunTimer), H(TimerCheckDocsTimer), H(TimerCheckRadomTimer), H(timerShowTimer),
      H(timerHideTimer)
  };
#undef H
  t.emplace("TVDocCollapsed", AfterTheFact(form, &TFrmMain::TVDocCollapsed));
  t.emplace("TVDocExpanded", AfterTheFact(form, &TFrmMain::TVDocExpanded));
  t.emplace("TVDocsCollapsed", AfterTheFact(form, &TFrmMain::TVDocsCollapsed));
  t.emplace("TVDocsExpanded", AfterTheFact(form, &TFrmMain::TVDocsExpanded));
  t.emplace("TVPathCollapsed", AfterTheFact(form, &TFrmMain::TVPathCollapsed));
  t.emplace("TVPathExpanded", AfterTheFact(form, &TFrmMain::TVPathExpanded));
  return t;
}

}  // namespace mainlayout
