// The folder tree and file list over a real temporary folder tree with GBK names.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/controls/ShellViews.h"
#include "support/Input.h"

using namespace zl;

namespace {

// The teardown runs here, while the object is still a TestForm, before Form's own destructor
// starts.
struct TestForm : Form {
  explicit TestForm(Component* owner) : Form(owner) { SetBounds(10, 10, 600, 400); }
  ~TestForm() override { DoDestroy(); }
};

// Works depth first, because RemoveDirectoryA refuses a folder that still has entries. A missing
// path does no harm: the search fails, and so does the removal, whose result is ignored.
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string n = fd.cFileName;
      // Following "." would recurse into the same folder without end, and ".." would climb out of
      // the test folder.
      if (n == "." || n == "..") continue;
      std::string p = path + "\\" + n;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(p);
      else DeleteFileA(p.c_str());
    } while (FindNextFileA(h, &fd));
    // An open search handle would keep the folder from going away, so it is closed before
    // RemoveDirectoryA.
    FindClose(h);
  }
  RemoveDirectoryA(path.c_str());
}

// Creates an empty file, or empties an existing one. The fatal assertion leaves just this helper,
// so the caller carries on after a failure.
void Touch(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  CloseHandle(h);
}

// True for a file or a folder, hidden ones included, since both have attributes.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Reads the names from the list object, where WindowText asks the window control, so a test can
// catch the two disagreeing.
std::vector<std::string> Texts(const ShellListView& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l.ItemText(i));
  return v;
}

// Compares names exactly and gives -1 when none matches, which callers must rule out before using
// the result as an index.
int IndexOf(const ShellListView& l, const std::string& name) {
  for (int i = 0; i < l.Count(); ++i)
    if (l.ItemText(i) == name) return i;
  return -1;
}

// The text the list's own window shows for item i.
std::string WindowText(ShellListView& l, int i) {
  char buf[MAX_PATH] = "";
  LVITEMA it{};
  it.iSubItem = 0;
  it.pszText = buf;
  it.cchTextMax = sizeof(buf);
  SendMessageA(l.Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
  return buf;
}

// Types `name` into the in-place editor of item i and presses Enter.
void EditInPlace(ShellListView& l, int i, const std::string& name) {
  // The list view opens its label editor only while it has the keyboard focus.
  l.SetFocus();
  auto edit = reinterpret_cast<HWND>(SendMessageA(l.Handle(), LVM_EDITLABELA, static_cast<WPARAM>(i), 0));
  ASSERT_NE(edit, nullptr);
  // Replaces the old name that the editor starts with, so nothing of it remains in front of the
  // new one.
  SetWindowTextA(edit, name.c_str());
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
}

// Gives a test its own folder tree and a form with a folder tree and a list bound together. No
// root is set here, so a test begins by choosing one through either view.
class ShellViews : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    // GetTempPathA ends its result with a backslash. The process id keeps test programs running at
    // the same time apart.
    root = std::string(tmp) + "壳视图" + std::to_string(GetCurrentProcessId());
    // An earlier run that was cut short may have left a folder under a reused process id.
    RemoveTree(root);
    ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    jia = root + "\\文件夹甲";
    yi = root + "\\文件夹乙";
    CreateDirectoryA(jia.c_str(), nullptr);
    CreateDirectoryA(yi.c_str(), nullptr);
    CreateDirectoryA((jia + "\\子目录").c_str(), nullptr);
    // The same file name also lies in root, so tests must tell the two folders apart by path or by
    // their other contents.
    Touch(jia + "\\笔记.txt");
    Touch(root + "\\笔记.txt");
    Touch(root + "\\b.txt");
    Touch(root + "\\A.doc");
    Touch(root + "\\隐藏.txt");  // hidden: the shell does not list it, nor do we
    SetFileAttributesA((root + "\\隐藏.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    CreateDirectoryA((root + "\\隐藏夹").c_str(), nullptr);
    SetFileAttributesA((root + "\\隐藏夹").c_str(), FILE_ATTRIBUTE_HIDDEN);

    tree = new ShellTreeView(&form);
    tree->SetBounds(0, 0, 160, 300);
    tree->SetParent(&form);
    list = new ShellListView(&form);
    list->SetBounds(170, 0, 400, 300);
    list->SetParent(&form);
    // Binds both ways as the tests use it: a folder chosen in the tree fills the list, and a root
    // set on the list moves the tree.
    tree->SetListView(list);
    form.Handle();
  }
  // Runs before the fixture is destroyed, so the files go while the form and its controls still
  // exist.
  void TearDown() override { RemoveTree(root); }

  TestForm form{nullptr};
  // Created with form as owner, like list, so the fixture does not delete them itself.
  ShellTreeView* tree = nullptr;
  ShellListView* list = nullptr;
  std::string root, jia, yi;
};

}  // namespace

TEST_F(ShellViews, TheTreeShowsOnlyFoldersAndTheListFoldersFirstThenFilesByName) {
  list->SetRoot(root);
  // SetUp creates the files as 笔记.txt, b.txt, A.doc, so this order has to come from sorting.
  // Indexes 0 and 1 are the folders, 2 to 4 the files.
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"文件夹甲", "文件夹乙", "A.doc", "b.txt", "笔记.txt"}));
  EXPECT_TRUE(list->ItemIsFolder(1));
  EXPECT_FALSE(list->ItemIsFolder(2));
  EXPECT_EQ(WindowText(*list, 4), "笔记.txt");
  EXPECT_EQ(list->ItemPath(0), jia);
  // Five entries make 4 the last index, so 5 is the first one out of range.
  EXPECT_THROW(list->ItemPath(5), std::out_of_range);

  // The bound tree follows the list's root.
  EXPECT_EQ(tree->Root(), root);
  EXPECT_EQ(tree->FolderNames(root), (std::vector<std::string>{"文件夹甲", "文件夹乙"}));
  // 文件夹甲 also holds 笔记.txt, which the tree leaves out.
  EXPECT_EQ(tree->FolderNames(jia), std::vector<std::string>{"子目录"});
  EXPECT_EQ(tree->Indent(), static_cast<int>(SendMessageA(tree->Handle(), TVM_GETINDENT, 0, 0)));
}

TEST_F(ShellViews, ChoosingAFolderInTheTreeShowsItsContentsInTheList) {
  tree->SetRoot(root);
  ASSERT_TRUE(tree->SelectPath(jia));
  EXPECT_EQ(tree->SelectedPath(), jia);
  EXPECT_EQ(list->Folder(), jia);
  EXPECT_EQ(Texts(*list), (std::vector<std::string>{"子目录", "笔记.txt"}));
  ASSERT_TRUE(tree->SelectPath(root));
  // Two folders and three files; the hidden file and folder are not counted.
  EXPECT_EQ(list->Count(), 5);
  EXPECT_FALSE(tree->SelectPath(root + "\\不存在"));
}

TEST_F(ShellViews, AnEmptyOrMissingRootShowsNothing) {
  for (const std::string& r : {std::string(), root + "\\不存在"}) {
    list->SetRoot(r);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(tree->SelectedPath(), "");
    EXPECT_TRUE(tree->FolderNames(r).empty());
  }
}

TEST_F(ShellViews, EditingANameInPlaceRenamesOnDiskAndAFailedRenameKeepsTheOldName) {
  list->SetRoot(root);
  // This index is used again after the rename, so the item must stay in its place and not be
  // sorted anew.
  int b = IndexOf(*list, "b.txt");
  ASSERT_GE(b, 0);
  EditInPlace(*list, b, "新名.txt");
  EXPECT_TRUE(Exists(root + "\\新名.txt"));
  EXPECT_FALSE(Exists(root + "\\b.txt"));
  EXPECT_EQ(list->ItemText(b), "新名.txt");
  EXPECT_EQ(WindowText(*list, b), "新名.txt");
  EXPECT_EQ(list->ItemPath(b), root + "\\新名.txt");

  // Refused or failing renames: the item keeps its name, on disk and on screen.
  int note = IndexOf(*list, "笔记.txt");
  ASSERT_GE(note, 0);
  // The first two names are taken, by a file and by a folder; the next two contain a path
  // separator; the rest leave no visible name.
  for (const char* bad : {"A.doc", "文件夹甲", "..\\逃出.txt", "a/b.txt", "", "  "}) {
    EditInPlace(*list, note, bad);
    EXPECT_EQ(list->ItemText(note), "笔记.txt") << bad;
    EXPECT_EQ(WindowText(*list, note), "笔记.txt") << bad;
    EXPECT_TRUE(Exists(root + "\\笔记.txt")) << bad;
  }
  EXPECT_FALSE(Exists(std::string(root, 0, root.rfind('\\')) + "\\逃出.txt"));
  EXPECT_TRUE(Exists(root + "\\A.doc"));
}

TEST_F(ShellViews, ADoubleClickReportsTheItemThenOpensAFolder) {
  list->SetRoot(root);
  std::string clicked;
  // Reads the path during the event. Were the folder opened first, the index would point into the
  // new contents and not give 文件夹甲.
  list->OnDblClick = [&](Component*) { clicked = list->ItemPath(list->ItemIndex()); };
  list->SetItemIndex(0);
  // LVM_GETITEMRECT reads the wanted part from the left field on entry, then overwrites the
  // rectangle.
  RECT r{LVIR_LABEL};
  SendMessageA(list->Handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // A real double click arrives as down, up, double-click, up, so the control gets the same four
  // messages.
  SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
  SendMessageA(list->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
  EXPECT_EQ(clicked, jia);
  EXPECT_EQ(list->Folder(), jia);
  // Opening a folder moves Folder but leaves Root, so the tree keeps its top and only its
  // selection changes.
  EXPECT_EQ(list->Root(), root);
  EXPECT_EQ(tree->SelectedPath(), jia);
}

TEST_F(ShellViews, AFreedListLeavesTheTreeUnbound) {
  // The form still lives and owned the list, so this also covers a component freed before its
  // owner.
  delete list;
  list = nullptr;
  EXPECT_EQ(tree->ListView(), nullptr);
  tree->SetRoot(root);
  EXPECT_TRUE(tree->SelectPath(jia));  // no list to fill, nothing breaks
}

TEST_F(ShellViews, ARightClickSelectsTheFolderUnderTheMouse) {
  tree->SetRoot(root);
  HWND h = tree->Handle();
  auto top = reinterpret_cast<HTREEITEM>(SendMessageA(h, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  auto first = reinterpret_cast<HTREEITEM>(SendMessageA(h, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(top)));
  auto second = reinterpret_cast<HTREEITEM>(SendMessageA(h, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(first)));
  ASSERT_NE(second, nullptr);
  RECT r{};
  std::memcpy(&r, &second, sizeof(second));  // TVM_GETITEMRECT takes the item in the rectangle
  ASSERT_TRUE(SendMessageA(h, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(h, &p);
  // The pointer is the desktop's: moved, and seen to stay there (a report of where it was
  // can still come from the X server), before the tree asks where it is.
  ASSERT_TRUE(zltest::MovePointerTo(p));
  // What the tree tells its parent on a right click.
  NMHDR n{h, 0, static_cast<UINT>(NM_RCLICK)};
  SendMessageA(form.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
  EXPECT_EQ(tree->SelectedPath(), yi);
  EXPECT_EQ(list->Folder(), yi);
}
