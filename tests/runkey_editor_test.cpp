// The Run-key editor on real windows under Wine, over the machine-wide Run key of the
// test prefix: listing (sorted, data that is not text), adding and replacing with
// trimmed fields and the value's type kept, the blank-field messages and marks, deleting
// with and without a selection, copying a row into the fields, starting the program a
// value names with its arguments (through the recording launcher), clearing the fields,
// a key that cannot be opened, captions and faces, and the main window's button. Values this test writes carry its process id and are
// removed afterwards; other values of the key are left alone (other tests use it too).
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/PCStart.h"
#include "foundations/Texts.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/Text936.h"
#include "support/Fakes.h"
#include "support/Drops.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/WindowCapture.h"

namespace {

// No leading backslash: the registry functions take the path relative to HKEY_LOCAL_MACHINE. The
// editor's own RunKeyPath does start with one, as the last check on the routines shows.
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
// The closing blank ends the process id, so a process 12 never takes the values of a process 123
// for its own: "zl16-12 " is no prefix of "zl16-123 ".
const std::string kPrefix = "zl16-" + zl::IntToStr(GetCurrentProcessId()) + " ";

// Opens the key, or creates it where the prefix has none yet. The result is null when that fails;
// otherwise the caller owns the handle and closes it. Full access is asked for because the callers
// read, write and delete through it.
HKEY OpenRun() {
  HKEY k = nullptr;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
  return k;
}

// Writes straight to the registry, past the editor, so a test can set up the key before the form
// lists it or change it behind the form's back. The size counts the closing null, which REG_SZ
// data includes.
void PutValue(const std::string& name, const std::string& data) {
  HKEY k = OpenRun();
  RegSetValueExA(k, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                 static_cast<DWORD>(data.size() + 1));
  RegCloseKey(k);
}

// Reads the raw data whatever its type, so %NAME% parts of a REG_EXPAND_SZ value come back
// unexpanded. The buffer is zeroed and one byte is kept from the call, so data stored without a
// closing null still ends. A missing value gives false and an empty string.
bool ValueOf(const std::string& name, std::string& data) {
  HKEY k = OpenRun();
  char buf[1024] = {};
  DWORD size = sizeof(buf) - 1, type = 0;
  LONG r = RegQueryValueExA(k, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(k);
  data = buf;
  return r == ERROR_SUCCESS;
}

bool HasValue(const std::string& name) {
  std::string d;
  return ValueOf(name, d);
}

// Collects the names first and deletes afterwards: a deletion during the enumeration would shift
// the indexes and make it skip values.
void RemoveOurValues() {
  HKEY k = OpenRun();
  std::vector<std::string> ours;
  char name[1024];
  for (DWORD i = 0;; ++i) {
    // RegEnumValueA overwrites the length with that of the name it found, so the full size has to
    // be set again on each pass.
    DWORD len = sizeof(name);
    if (RegEnumValueA(k, i, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // A search that may match only at position 0 is a test for the prefix; values of other tests
    // and programs fall through.
    if (std::string(name).rfind(kPrefix, 0) == 0) ours.push_back(name);
  }
  for (const std::string& n : ours) RegDeleteValueA(k, n.c_str());
  RegCloseKey(k);
}

// Row positions depend on whatever else the key holds, so the tests look rows up by caption. The
// comparison is exact, letter case included; -1 means no such row.
int RowOf(const zl::ListView& lv, const std::string& caption) {
  for (int i = 0; i < lv.Count(); ++i)
    if (lv.Caption(i) == caption) return i;
  return -1;
}

// Counts instead of stopping at the first match, so that a replaced value listed twice is noticed.
int RowsNamed(const zl::ListView& lv, const std::string& caption) {
  int n = 0;
  for (int i = 0; i < lv.Count(); ++i) n += lv.Caption(i) == caption;
  return n;
}

// Shared by the tests that need an editor. The fakes are members, so they are in place before the
// form is made and outlive its deletion in TearDown. The form has no owner, which leaves the
// deletion to the fixture.
struct RunKeyEditor : testing::Test {
  zl::test::ScriptedDialogs dialogs;
  zl::test::RecordingLauncher launcher;
  TfrmRun* form = nullptr;

  // The texts are loaded before any form exists because its captions are taken from them at
  // creation. The clean-up covers values left by an interrupted run that had the same process id.
  void SetUp() override {
    LoadUiTexts();
    RemoveOurValues();
  }
  // Also runs after a failed assertion; deleting a null form is harmless when the test never
  // reached Create.
  void TearDown() override {
    delete form;
    RemoveOurValues();
  }
  // Left to each test rather than done in SetUp: the list is filled during creation, so the values
  // it should show must be written first.
  void Create() {
    form = new TfrmRun(nullptr);
    form->DoCreate();
  }
  // Goes through the fields and the button, so trimming, the blank-field checks, the write and the
  // new listing all take part.
  void Add(const std::string& name, const std::string& path) {
    form->TxtStartName->SetText(name);
    form->TxtStartPath->SetText(path);
    form->BtnQXAddPCStart->Click();
  }
  // Both colours must match, here and in Normal: a field with only its ground or only its text
  // reset counts as neither.
  static bool Marked(zl::Edit* e) { return e->Color() == RGB(255, 0, 0) && e->Font().Color == RGB(255, 255, 0); }
  static bool Normal(zl::Edit* e) { return e->Color() == RGB(255, 255, 255) && e->Font().Color == RGB(0, 0, 0); }
};

TEST_F(RunKeyEditor, ListsEveryValueSortedByNameWithItsData) {
  // Written out of order and in mixed case. A sort by bytes would put "C" (0x43) before "a" (0x61)
  // and "b"; the expected order is a, b, C.
  PutValue(kPrefix + "b", "C:\\b.exe");
  PutValue(kPrefix + "C", "\"C:\\Program Files\\c.exe\" /min");
  // The second byte of 嘰 in code page 936 is a backslash, so the path also shows that the data
  // passes through unharmed.
  PutValue(kPrefix + "a", "C:\\嘰\\a.exe");
  {
    // A value that is not text shows without data, and the listing goes on.
    HKEY k = OpenRun();
    DWORD one = 1;
    RegSetValueExA(k, (kPrefix + "0 number").c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof(one));
    RegCloseKey(k);
  }
  {
    zl::test::ExpectDrops notText{"TfrmRun::RefreshRunKeyList/value"};
    Create();
  }
  EXPECT_TRUE(form->LayoutProblems.empty()) << form->LayoutProblems.front();
  zl::ListView& lv = *form->LV;
  struct Row {
    std::string name, data;
  } rows[] = {{kPrefix + "0 number", ""},
              {kPrefix + "a", "C:\\嘰\\a.exe"},
              {kPrefix + "b", "C:\\b.exe"},
              {kPrefix + "C", "\"C:\\Program Files\\c.exe\" /min"}};
  int last = -1;
  // Other values may stand between ours, so only the relative order is checked: each row found
  // must lie below the one before it.
  for (const Row& r : rows) {
    int i = RowOf(lv, r.name);
    ASSERT_GE(i, 0) << r.name;
    EXPECT_EQ(lv.SubItem(i, 0), r.data) << r.name;
    EXPECT_GT(i, last) << r.name;  // in order of names, not of the registry
    last = i;
  }
  // The whole list is checked, foreign values included. Neighbours may compare equal; only a
  // greater name before a smaller one fails.
  for (int i = 1; i < lv.Count(); ++i)
    EXPECT_NE(CompareStringA(LOCALE_USER_DEFAULT, 0, lv.Caption(i - 1).c_str(), -1, lv.Caption(i).c_str(), -1),
              CSTR_GREATER_THAN)
        << i;
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RunKeyEditor, CaptionsComeFromTheTextTableAndFacesFromTheResources) {
  PutValue(kPrefix + "shown", "\"C:\\Program Files\\工具\\tool.exe\" /background");
  Create();
  EXPECT_EQ(form->Caption(), "开机启动");
  EXPECT_EQ(form->LV->ColumnCaption(0), "名称");
  EXPECT_EQ(form->LV->ColumnCaption(1), "所在路径");
  EXPECT_EQ(form->LbQXPCStartName->Caption(), "启动名称");
  EXPECT_EQ(form->LbQXPCStartPath->Caption(), "所在路径");
  for (zl::SpeedButton* b : {form->BtnQXPCRun, form->BtnQXAddPCStart, form->BtnQXDeletePCStart,
                             form->BtnQXClearPCStart, form->BtnClose})
    EXPECT_FALSE(b->Glyph().Empty()) << b->Name;
  // Creation alone must not bring the window up; showing it is a separate step.
  EXPECT_FALSE(form->Visible());
  // The fields follow the window's width.
  form->Show();
  form->SetBounds(form->Left(), form->Top(), 700, 475);
  zltest::PumpMessages();
  // Both fields stay 120 narrower than the window: 700 - 120 = 580.
  EXPECT_EQ(form->TxtStartName->Width(), 580);
  EXPECT_EQ(form->TxtStartPath->Width(), 580);
  form->SetBounds(form->Left(), form->Top(), 796, 475);
  zltest::SaveShot(form, "runkey");
}

TEST_F(RunKeyEditor, AddWritesTheTrimmedFieldsAndReplacesAValueOfThatName) {
  Create();
  // The cases build on each other on one form: the third writes the name the first one wrote, and
  // must leave a single row with the new data.
  struct Case {
    std::string name, path, writtenName, writtenData;
  } cases[] = {
      {"  " + kPrefix + "tool \t", "\t C:\\My Tools\\tool.exe  ", kPrefix + "tool", "C:\\My Tools\\tool.exe"},
      {kPrefix + "quoted", "\"C:\\a b\\q.exe\" -x", kPrefix + "quoted", "\"C:\\a b\\q.exe\" -x"},
      {kPrefix + "tool", "C:\\other.exe", kPrefix + "tool", "C:\\other.exe"},  // replaces
  };
  for (const Case& c : cases) {
    Add(c.name, c.path);
    std::string data;
    // The registry is read directly and the list is checked apart from it, so neither can hide a
    // mistake in the other.
    ASSERT_TRUE(ValueOf(c.writtenName, data)) << c.writtenName;
    EXPECT_EQ(data, c.writtenData);
    int row = RowOf(*form->LV, c.writtenName);
    ASSERT_GE(row, 0);
    EXPECT_EQ(form->LV->SubItem(row, 0), c.writtenData);
    EXPECT_EQ(RowsNamed(*form->LV, c.writtenName), 1);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// Asks for no data, so it works for a value of any type and size. A missing value leaves REG_NONE.
DWORD TypeOf(const std::string& name) {
  HKEY k = OpenRun();
  DWORD type = REG_NONE;
  RegQueryValueExA(k, name.c_str(), nullptr, &type, nullptr, nullptr);
  RegCloseKey(k);
  return type;
}

TEST_F(RunKeyEditor, ReplacingAValueKeepsItsType) {
  HKEY k = OpenRun();
  const std::string expand = "%ProgramFiles%\\tool\\t.exe";
  RegSetValueExA(k, (kPrefix + "expand").c_str(), 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expand.c_str()),
                 static_cast<DWORD>(expand.size() + 1));
  const DWORD one = 1;
  RegSetValueExA(k, (kPrefix + "number").c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
  RegCloseKey(k);
  PutValue(kPrefix + "plain", "C:\\p.exe");
  // The number value is listed with empty data until it is replaced by text.
  zl::test::ExpectDrops notText{"TfrmRun::RefreshRunKeyList/value"};
  Create();
  // An existing text type survives whatever is typed: "plain" stays REG_SZ although its new data
  // contains a variable. A new name gets REG_SZ, and so does the number, whose type cannot hold
  // text. It comes last, so it is still unreadable as text during the listings before it.
  struct Case {
    std::string name, data;
    DWORD type;
  } const cases[] = {
      {kPrefix + "expand", "%SystemRoot%\\t2.exe /s", REG_EXPAND_SZ},  // still expanded at log-on
      {kPrefix + "plain", "%SystemRoot%\\p2.exe", REG_SZ},
      {kPrefix + "new", "C:\\n.exe", REG_SZ},
      {kPrefix + "number", "C:\\d.exe", REG_SZ},  // text now, as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Add(c.name, c.data);
    std::string data;
    ASSERT_TRUE(ValueOf(c.name, data));
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(TypeOf(c.name), c.type);
    const int row = RowOf(*form->LV, c.name);
    ASSERT_GE(row, 0);
    EXPECT_EQ(form->LV->SubItem(row, 0), c.data);  // as stored, not expanded
  }
}

TEST_F(RunKeyEditor, AValueWrittenElsewhereShowsAfterTheNextChangeMadeHere) {
  Create();
  PutValue(kPrefix + "outside", "C:\\outside.exe");
  // Hiding and showing does not read the key again, so the value from outside is still missing;
  // the listing after the next add brings it in.
  form->Hide();
  form->Show();
  EXPECT_EQ(RowOf(*form->LV, kPrefix + "outside"), -1);
  Add(kPrefix + "inside", "C:\\inside.exe");
  EXPECT_GE(RowOf(*form->LV, kPrefix + "outside"), 0);
}

TEST_F(RunKeyEditor, BlankFieldsAreReportedAndMarkedAndNothingIsWritten) {
  Create();
  // A hidden window cannot take the focus, and the focus is checked below.
  form->Show();
  struct Case {
    std::string name, path, message;
    bool nameMarked;
  } cases[] = {
      {"   ", "C:\\a.exe", "请输入一个启动名称", true},
      {"", "", "请输入一个启动名称", true},  // only the name is reported
      {kPrefix + "p", " \t ", "请输入一个启动路径", false},
  };
  for (const Case& c : cases) {
    // One answer for the one message box each case should raise. Clearing the record as well makes
    // the count of 1 below belong to this case alone.
    dialogs.answers = {IDOK};
    dialogs.shown.clear();
    int rows = form->LV->Count();
    Add(c.name, c.path);
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.message;
    EXPECT_EQ(dialogs.shown[0].text, c.message);
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].flags, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(dialogs.shown[0].owner, form->Handle());
    zl::Edit* marked = c.nameMarked ? form->TxtStartName : form->TxtStartPath;
    zl::Edit* other = c.nameMarked ? form->TxtStartPath : form->TxtStartName;
    EXPECT_TRUE(Marked(marked)) << c.message;
    EXPECT_TRUE(Normal(other)) << c.message;
    EXPECT_TRUE(marked->Focused()) << c.message;
    EXPECT_EQ(form->LV->Count(), rows);
  }
  EXPECT_FALSE(HasValue(kPrefix + "p"));
  // The mark shows on the screen too.
  zltest::PumpMessages();
  zltest::Capture shot(form->TxtStartPath);
  // The last case left the path field marked. The point is 6 pixels from the right edge at mid
  // height, clear of the blank text, so it shows the ground colour.
  EXPECT_EQ(shot.At(shot.Width() - 6, shot.Height() / 2), RGB(255, 0, 0));
  // The next add starts with both fields normal again.
  Add(kPrefix + "p", "C:\\p.exe");
  EXPECT_TRUE(Normal(form->TxtStartName));
  EXPECT_TRUE(Normal(form->TxtStartPath));
  EXPECT_TRUE(HasValue(kPrefix + "p"));
}

TEST_F(RunKeyEditor, DeleteRemovesTheSelectedValueAtOnceOrReportsThatNoneIsSelected) {
  PutValue(kPrefix + "keep", "C:\\keep.exe");
  PutValue(kPrefix + "gone", "C:\\gone.exe");
  Create();
  dialogs.answers = {IDOK};
  form->LV->SetItemIndex(-1);
  form->BtnQXDeletePCStart->Click();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "No item selected for deletion!!!");
  EXPECT_EQ(dialogs.shown[0].caption, "Error");
  EXPECT_TRUE(HasValue(kPrefix + "keep"));
  EXPECT_TRUE(HasValue(kPrefix + "gone"));

  // Emptied so that the check after the second click sees only what that click raised.
  dialogs.shown.clear();
  form->LV->SetItemIndex(RowOf(*form->LV, kPrefix + "gone"));
  form->BtnQXDeletePCStart->Click();
  EXPECT_TRUE(dialogs.shown.empty());  // no question asked
  EXPECT_FALSE(HasValue(kPrefix + "gone"));
  EXPECT_TRUE(HasValue(kPrefix + "keep"));
  EXPECT_EQ(RowOf(*form->LV, kPrefix + "gone"), -1);
  EXPECT_GE(RowOf(*form->LV, kPrefix + "keep"), 0);
}

TEST_F(RunKeyEditor, ARowClickedFillsTheFields) {
  PutValue(kPrefix + "quoted", "\"C:\\a b\\q.exe\" /min");
  Create();
  form->LV->SetItemIndex(RowOf(*form->LV, kPrefix + "quoted"));
  // The handler is called directly and works from the selection, so the row has to be selected
  // beforehand; no mouse position is involved.
  form->LV->OnClick(form->LV);
  EXPECT_EQ(form->TxtStartName->Text(), kPrefix + "quoted");
  EXPECT_EQ(form->TxtStartPath->Text(), "\"C:\\a b\\q.exe\" /min");
  // No row selected: the fields stay as they are.
  form->LV->SetItemIndex(-1);
  form->LV->OnClick(form->LV);
  EXPECT_EQ(form->TxtStartName->Text(), kPrefix + "quoted");
}

// The run button starts what log-on would start: the program with its arguments.
TEST_F(RunKeyEditor, RunStartsTheProgramTheDataNamesWithItsArguments) {
  zltest::TempDir dir;
  const std::string d = dir.Path();  // ends with "\"
  CreateDirectoryA((d + "My Tools").c_str(), nullptr);
  // "a.exe" and "a b.exe" make the text "a b -x" ambiguous on purpose: the expected reading is "a
  // b.exe" with "-x", not "a.exe" with "b -x". The ctfmon.exe lies in what becomes the current
  // folder, where a bare name must not find it. Two bytes are enough, as the launcher only
  // records.
  for (const char* f : {"tool 工具.exe", "a.exe", "a b.exe", "My Tools\\run.exe", "ctfmon.exe"})
    zltest::WriteFileBytes(d + f, "MZ");
  // The closing backslash is cut off because the cases write their own after the variable.
  SetEnvironmentVariableA("ZL_RUNKEY_DIR", d.substr(0, d.size() - 1).c_str());
  // A bare name is never looked for here, where a planted copy could lie.
  struct InFolder {
    explicit InFolder(const std::string& folder) {
      GetCurrentDirectoryA(MAX_PATH, before);
      SetCurrentDirectoryA(folder.c_str());
    }
    // Runs before the temporary folder's own clean-up, since inFolder is declared after dir;
    // Windows does not remove a folder that is a process's current one.
    ~InFolder() {
      SetCurrentDirectoryA(before);
      SetEnvironmentVariableA("ZL_RUNKEY_DIR", nullptr);
    }
    char before[MAX_PATH] = {};
  } inFolder(d);
  Create();
  // Quoted data ends the program at the closing quote; unquoted data has to be matched against the
  // files that exist, with ".exe" added where it is missing. Variables are expanded in the program
  // and in the arguments alike. Blanks around the arguments are dropped, while quotes inside them
  // stay.
  struct Case {
    std::string data, program, params;  // program "": nothing starts
  } const cases[] = {
      {"\"" + d + "tool 工具.exe\"", d + "tool 工具.exe", ""},
      {"\"" + d + "tool 工具.exe\"   /min  ", d + "tool 工具.exe", "/min"},
      {d + "tool 工具.exe -a \"b c\"", d + "tool 工具.exe", "-a \"b c\""},  // unquoted, a blank in the name
      {d + "a b -x", d + "a b.exe", "-x"},                                   // the longest part that is a file
      {d + "a -x", d + "a.exe", "-x"},
      {d + "My Tools\\run", d + "My Tools\\run.exe", ""},
      {"%ZL_RUNKEY_DIR%\\My Tools\\run.exe /q", d + "My Tools\\run.exe", "/q"},
      {"\"%ZL_RUNKEY_DIR%\\a.exe\" %ZL_RUNKEY_DIR%", d + "a.exe", d.substr(0, d.size() - 1)},
      {"ctfmon.exe", "", ""},
      {"ctfmon", "", ""},
      {"\"" + d + "missing.exe\" /x", "", ""},
      {d + "missing.exe /x", "", ""},
      {d + "My Tools", "", ""},  // a folder is no program
      {"http://example.com/", "", ""},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    launcher.calls.clear();
    form->TxtStartPath->SetText(c.data);
    form->BtnQXPCRun->Click();
    if (c.program.empty()) {
      EXPECT_TRUE(launcher.calls.empty());
      continue;
    }
    // Reports and goes on rather than asserting, so the remaining cases still run and calls[0] is
    // read only when there is exactly one launch.
    if (launcher.calls.size() != 1u) {
      ADD_FAILURE() << launcher.calls.size() << " launches";
      continue;
    }
    const zl::ShellCall& call = launcher.calls[0];
    EXPECT_EQ(call.api, "ShellExecuteA");
    EXPECT_EQ(call.verb, "open");
    EXPECT_TRUE(zl::SameText(call.file, c.program)) << call.file;
    EXPECT_EQ(call.params, c.params);
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RunKeyEditor, AfterADeleteThatFailsTheListShowsWhatTheKeyHolds) {
  PutValue(kPrefix + "stale", "C:\\stale.exe");
  Create();
  // Meanwhile the value goes, and another comes, outside the editor.
  HKEY k = OpenRun();
  RegDeleteValueA(k, (kPrefix + "stale").c_str());
  RegCloseKey(k);
  PutValue(kPrefix + "other", "C:\\other.exe");
  // The list has not been read since creation, so the vanished value still has a row that can be
  // selected. Its deletion fails in the registry, yet the key must be listed again: "stale" goes
  // and "other" appears.
  ASSERT_GE(RowOf(*form->LV, kPrefix + "stale"), 0);
  form->LV->SetItemIndex(RowOf(*form->LV, kPrefix + "stale"));
  form->BtnQXDeletePCStart->Click();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(RowOf(*form->LV, kPrefix + "stale"), -1);
  EXPECT_GE(RowOf(*form->LV, kPrefix + "other"), 0);
}

TEST_F(RunKeyEditor, ClearEmptiesBothFieldsAndPutsTheFocusInTheName) {
  Create();
  form->Show();
  dialogs.answers = {IDOK};
  Add("", "C:\\x.exe");  // marks the name field
  // The report on the blank name has put the focus there already. Moving it away first makes the
  // focus check below prove something about the clear button.
  form->TxtStartPath->SetFocus();
  form->BtnQXClearPCStart->Click();
  EXPECT_EQ(form->TxtStartName->Text(), "");
  EXPECT_EQ(form->TxtStartPath->Text(), "");
  EXPECT_TRUE(Normal(form->TxtStartName));
  EXPECT_TRUE(Normal(form->TxtStartPath));
  EXPECT_TRUE(form->TxtStartName->Focused());
}

TEST_F(RunKeyEditor, CloseHidesTheWindowAndKeepsItsState) {
  Create();
  form->Show();
  form->TxtStartName->SetText("kept");
  form->BtnClose->Click();
  EXPECT_FALSE(form->Visible());
  // The global still points to the same form, which is what lets a later show bring the typed text
  // back.
  EXPECT_EQ(frmRun, form);
  form->Show();
  EXPECT_EQ(form->TxtStartName->Text(), "kept");
}

// A user without the right to write the machine's keys: the key does not open, and the
// editor shows and changes nothing. HKEY_LOCAL_MACHINE is pointed at an empty key of
// the current user for the test's process (RegOverridePredefKey).
TEST_F(RunKeyEditor, WhenTheKeyCannotBeOpenedTheEditorDoesNothing) {
  PutValue(kPrefix + "listed", "C:\\listed.exe");
  Create();
  // Counted while the key can still be read, to compare with the list after the failed add and
  // delete.
  const int rows = form->LV->Count();
  ASSERT_GE(RowOf(*form->LV, kPrefix + "listed"), 0);

  const std::string emptyKey = "Software\\ZorLumvoTest\\" + kPrefix;
  HKEY empty = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, emptyKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &empty,
                            nullptr),
            ERROR_SUCCESS);
  // From here until the override is lifted, the process sees an empty HKEY_LOCAL_MACHINE, so the
  // Run path is not there to open. No assertion stands in between, as an early return would leave
  // the override on for later tests.
  ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, empty), ERROR_SUCCESS);
  Add(kPrefix + "new", "C:\\new.exe");
  form->LV->SetItemIndex(RowOf(*form->LV, kPrefix + "listed"));
  form->BtnQXDeletePCStart->Click();
  auto* other = new TfrmRun(nullptr);  // a fresh editor lists nothing
  other->DoCreate();
  // Kept in a variable because the editor is deleted before the checks, which wait until the real
  // key is back: HasValue goes through HKEY_LOCAL_MACHINE too.
  const int otherRows = other->LV->Count();
  delete other;
  // Creating an editor sets this global, so it is pointed back at the fixture's form once the
  // second one is gone.
  frmRun = form;
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegCloseKey(empty);
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ZorLumvoTest");

  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(form->LV->Count(), rows);  // neither filled nor cleared
  EXPECT_EQ(otherRows, 0);
  EXPECT_FALSE(HasValue(kPrefix + "new"));
  EXPECT_TRUE(HasValue(kPrefix + "listed"));
}

// Quotes go wherever they stand, not just as an outer pair. Double-byte characters stay whole: in
// code page 936 a second byte is 0x40 or above, so it can never be a quote (0x22).
TEST(RunKeyEditorRoutines, RemoveQuotesDropsEveryDoubleQuote) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"\"C:\\a b\\x.exe\" /q", "C:\\a b\\x.exe /q"}, {"\"\"", ""}, {"none", "none"}, {"嘰\"癮\"", "嘰癮"}};
  for (const Case& c : cases) EXPECT_EQ(RemoveQuotes(c.in), c.out) << c.in;
  EXPECT_EQ(RunKeyPath, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
}

TEST(RunKeyEditorLauncher, TheMainWindowsButtonMakesTheEditorOnceAndShowsIt) {
  zltest::MainWindowHarness main;
  // The button makes an editor only when there is none, so one left over from an earlier test
  // would make the rest meaningless.
  ASSERT_EQ(frmRun, nullptr);
  main.form->BtnQXPCStart->Click();
  TfrmRun* made = frmRun;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Owner(), main.form);
  EXPECT_TRUE(made->Visible());
  EXPECT_EQ(made->Caption(), "开机启动");  // its creation ran
  // Closing only hides the form, so the pointer stays valid and the second click must show this
  // same editor instead of making another.
  made->Close();
  main.form->BtnQXPCStart->Click();
  EXPECT_EQ(frmRun, made);
  EXPECT_TRUE(made->Visible());
}

}  // namespace
