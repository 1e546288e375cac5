// The search bar of the real main window: the live search over the history, the result
// list's place, keys and mouse, what a pick or Enter opens (through the recording
// launcher), the hand-over to the web page, the page's reloads with a drawn variant, and
// the widths that follow a resize. The script literal handed to the page is checked on
// its own, by decoding it back as the page's script engine would.
#include <windows.h>
#include <exdisp.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainSearch.h"
#include "platform/controls/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Shape.h"
#include "platform/controls/ShellViews.h"
#include "platform/controls/SpeedButton.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "platform/controls/WebBrowser.h"
#include "support/FakeShellWindows.h"
#include "support/Fakes.h"
#include "support/MainWindowHarness.h"

namespace {

void Pump() { zltest::PumpMessages(); }

std::wstring Widen(const std::string& s) {
  std::wstring w(s.size(), L'\0');
  const int n = MultiByteToWideChar(936, 0, s.data(), static_cast<int>(s.size()), w.data(), static_cast<int>(w.size()));
  w.resize(n > 0 ? n : 0);
  return w;
}

int Hex(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Reads a double-quoted string literal the way the page's script engine does, after the
// script has been widened to UTF-16 as the browser receives it. False when the script
// is not one literal from end to end (an unescaped quote or a raw line break inside).
bool DecodeLiteral(const std::wstring& s, std::wstring& out) {
  out.clear();
  if (s.size() < 2 || s.front() != L'"' || s.back() != L'"') return false;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    wchar_t c = s[i];
    if (c == L'"' || c == L'\r' || c == L'\n') return false;
    if (c != L'\\') {
      out += c;
      continue;
    }
    if (++i + 1 >= s.size()) return false;  // the closing quote escaped
    switch (wchar_t e = s[i]) {
      case L'n': out += L'\n'; break;
      case L'r': out += L'\r'; break;
      case L't': out += L'\t'; break;
      case L'x':
      case L'u': {
        const size_t digits = e == L'x' ? 2 : 4;
        if (i + digits + 1 >= s.size()) return false;
        int v = 0;
        for (size_t k = 1; k <= digits; ++k) {
          const int h = Hex(s[i + k]);
          if (h < 0) return false;
          v = v * 16 + h;
        }
        out += static_cast<wchar_t>(v);
        i += digits;
        break;
      }
      default:
        if (e == L'\r' || e == L'\n') return false;
        out += e;  // \\ \" \' \/ stand for themselves
    }
  }
  return true;
}

// The one argument of a script that calls SearchNow, as the page's engine reads it.
bool SearchNowArgument(const std::string& script, std::wstring& argument) {
  const std::string head = "SearchNow(", tail = ");";
  if (script.size() < head.size() + tail.size() || script.compare(0, head.size(), head) != 0 ||
      script.compare(script.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  return DecodeLiteral(Widen(script.substr(head.size(), script.size() - head.size() - tail.size())), argument);
}

TEST(ScriptStringLiteral, EscapesWhatWouldEndOrChangeTheLiteral) {
  struct Case {
    const char* name;
    std::string text;
    std::string literal;
    const wchar_t* decoded = nullptr;  // what the page receives; null: the text itself
  };
  const Case cases[] = {
      {"plain", "abc 搜索", "\"abc 搜索\""},
      {"empty", "", "\"\""},
      {"double quote", "say \"hi\"", "\"say \\\"hi\\\"\""},
      {"single quote", "it's", "\"it\\'s\""},
      {"breakout", "\");alert(1);(\"", "\"\\\");alert(1);(\\\"\""},
      {"backslash", "C:\\dir\\", "\"C:\\\\dir\\\\\""},
      {"line breaks", "a\r\nb\n", "\"a\\r\\nb\\n\""},
      {"tab and control", std::string("a\tb\x01"), "\"a\\tb\\x01\""},
      {"script end tag", "</script><script>x()</script>", "\"<\\/script><script>x()<\\/script>\""},
      {"slash elsewhere", "a/b", "\"a/b\""},
      // The trail byte of 嘰 is a backslash: it stays, undoubled, and escapes nothing.
      {"trail backslash", "嘰", "\"嘰\""},
      {"trail backslash then quote", "嘰\"", "\"嘰\\\"\""},
      {"trail backslash at the end", "表嘰", "\"表嘰\""},
      {"trail letters", "癮丄乤", "\"癮丄乤\""},
      // A lead byte with no trail byte would swallow the backslash of the next escape.
      {"stray lead byte before quote", std::string("\x81\""), "\"\\uFFFD\\\"\"", L"\xFFFD\""},
      {"stray lead byte at the end", std::string("a\x81"), "\"a\\uFFFD\"", L"a\xFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string literal = ScriptStringLiteral(c.text);
    EXPECT_EQ(literal, c.literal);
    std::wstring decoded;
    ASSERT_TRUE(DecodeLiteral(Widen(literal), decoded)) << literal;
    EXPECT_EQ(decoded, c.decoded ? std::wstring(c.decoded) : Widen(c.text));
  }
  EXPECT_EQ(SearchNowScript("it's 嘰"), "SearchNow(\"it\\'s 嘰\");");
}

TEST(SearchPageQuery, ShowsTheAlternatePageAtMostOncePerRun) {
  struct Step {
    int draw;
    const char* query;
  };
  const std::vector<Step> steps = {{0, "?w"}, {94, "?w"}, {95, "?n"}, {99, "?w"}, {95, "?w"}, {50, "?w"}};
  bool shown = false;
  for (const Step& s : steps) {
    EXPECT_EQ(NextSearchPageQuery(s.draw, shown), s.query) << s.draw;
  }
  EXPECT_TRUE(shown);
  bool fresh = false;
  EXPECT_EQ(NextSearchPageQuery(99, fresh), "?n");
}

class SearchBar : public testing::Test {
 protected:
  static void SetUpTestSuite() { ole_ = new zl::OleSession; }
  static void TearDownTestSuite() {
    delete ole_;
    ole_ = nullptr;
  }

  void SetUp() override {
    form->SetBounds(40, 40, 907, 653);
    form->Show();
    Pump();
  }
  void TearDown() override { SetSearchPageDraw(nullptr); }

  static void AddDocument(const std::string& path, const std::string& name, int type) {
    TMyDoc d;
    d.Path = path;
    d.Name = name;
    d.DocType = type;
    d.Date = "2026-01-02";
    Docs.push_back(d);
  }
  void Type(const std::string& text) { form->EdtSearch->SetText(text); }
  void Key(zl::Control* c, WORD vk) {
    SendMessageA(c->Handle(), WM_KEYDOWN, vk, 1);
    SendMessageA(c->Handle(), WM_KEYUP, vk, 0xC0000001);
    Pump();
  }
  std::vector<std::string> Results() {
    std::vector<std::string> r;
    for (int i = 0; i < form->LbSearchResult->Items().Count(); ++i) r.push_back(form->LbSearchResult->Items()[i]);
    return r;
  }
  std::vector<std::string> Opened() {
    std::vector<std::string> r;
    for (const zl::ShellCall& c : launcher.calls) r.push_back(c.verb + " " + c.file);
    return r;
  }

  static zl::OleSession* ole_;
  zl::test::RecordingLauncher launcher;
  zl::test::ScriptedDialogs dialogs;
  zl::test::FakeShellWindows shellWindows;
  zltest::MainWindowHarness main;
  zltest::TempDir& dir = main.dir;
  TFrmMain* form = main.form;
};
zl::OleSession* SearchBar::ole_ = nullptr;

// Letter case doesn't count in the match; the list shows each path as it is stored.
TEST_F(SearchBar, ListsTheStoredPathsOfDocumentsMatchedInAnyCase) {
  AddDocument("C:\\Work\\Report.DOC", "C:\\Work\\Report.DOC", 3);
  AddDocument("http://news.example.com/Today", "今日新闻 Headlines", 1);
  AddDocument("c:\\work\\report.doc", "c:\\work\\report.doc", 3);
  AddDocument("C:\\Tools\\App.exe", "工具", 2);
  AddDocument("http://x.example/p", "嘰表", 1);       // 嘰's trail byte is a backslash
  AddDocument("http://y.example/q", "丄", 1);         // 81 41: its trail byte is an 'A'
  AddDocument("http://z.example/r", "乤", 1);         // 81 61: the same with an 'a'

  struct Case {
    const char* text;
    std::vector<std::string> results;
  };
  const Case cases[] = {
      {"REPORT", {"C:\\Work\\Report.DOC", "c:\\work\\report.doc"}},
      {"  headlines\t", {"http://news.example.com/Today"}},
      {"新闻", {"http://news.example.com/Today"}},
      {"工具", {"C:\\Tools\\App.exe"}},
      {"\\", {"C:\\Work\\Report.DOC", "c:\\work\\report.doc", "C:\\Tools\\App.exe"}},
      {"嘰", {"http://x.example/p"}},
      {"丄", {"http://y.example/q"}},
      {"乤", {"http://z.example/r"}},
      {"EXAMPLE.com/TODAY", {"http://news.example.com/Today"}},
      {"example", {"http://news.example.com/Today", "http://x.example/p", "http://y.example/q", "http://z.example/r"}},
      {"", {}},
      {"   ", {}},
      {"nothing like it", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Type(c.text);
    EXPECT_TRUE(form->LbSearchResult->Visible());
    EXPECT_EQ(Results(), c.results);
  }
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(SearchBar, ResultListLiesBelowTheSearchBoxOverEverythingAndHidesOnClicksElsewhere) {
  AddDocument("http://a.example/", "A", 1);
  EXPECT_FALSE(form->LbSearchResult->Visible());
  Type("a.ex");
  zl::ListBox* list = form->LbSearchResult;
  ASSERT_TRUE(list->Visible());
  EXPECT_EQ(list->Parent(), form);
  const int top = form->ShapeSearch->Top() + form->ShapeSearch->Height() + 20;
  EXPECT_EQ(top, 43);
  RECT r;
  GetWindowRect(list->Handle(), &r);
  MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 43);
  EXPECT_EQ(r.right - r.left, form->Width() - 40);
  EXPECT_EQ(r.bottom - r.top, 200);
  // Over the page control: the topmost child at the list's middle is the list.
  POINT mid{r.left + 50, r.top + 100};
  EXPECT_EQ(ChildWindowFromPointEx(form->Handle(), mid, CWP_SKIPINVISIBLE), list->Handle());

  // The next search follows the window's new width.
  form->SetBounds(40, 40, 700, 500);
  Type("a.exa");
  EXPECT_EQ(list->Width(), 660);

  // Each of these puts the list away, also while the keyboard works in it (after Down):
  // the live search then runs again at the next change of the text.
  std::vector<std::pair<const char*, std::function<void()>>> hiders = {
      {"TVDocs click", [&] { form->TVDocs->OnClick(form->TVDocs); }},
      {"TVApp click", [&] { form->TVApp->OnClick(form->TVApp); }},
      {"TVPath click", [&] { form->TVPath->OnClick(form->TVPath); }},
      {"TVDoc click", [&] { form->TVDoc->OnClick(form->TVDoc); }},
      {"TVIEFav click", [&] { form->TVIEFav->OnClick(form->TVIEFav); }},
      {"SVIEFav click", [&] { form->SVIEFav->OnClick(form->SVIEFav); }},
      {"ShellTreeView1 click", [&] { form->ShellTreeView1->OnClick(form->ShellTreeView1); }},
      {"SVIEHis click", [&] { form->SVIEHis->OnClick(form->SVIEHis); }},
      {"SbSearchText click", [&] { form->SbSearchText->OnClick(form->SbSearchText); }},
      {"TVAllDocs enter", [&] { form->TVAllDocs->OnEnter(form->TVAllDocs); }},
      {"Esc in the box", [&] { Key(form->EdtSearch, VK_ESCAPE); }},
      // A result is current: Enter opens nothing.
      {"Enter in the box", [&] { Key(form->EdtSearch, VK_RETURN); }},
      {"the search button", [&] { form->BtnQXSearch->OnClick(form->BtnQXSearch); }},
  };
  // The web page current already: a web search then switches no page (a switch empties
  // the list).
  form->TVControl->SetActivePageIndex(4);
  for (auto& [name, hide] : hiders) {
    SCOPED_TRACE(name);
    Type(name);
    Type("a.ex");
    ASSERT_TRUE(list->Visible());
    ASSERT_TRUE(static_cast<bool>(hide));
    hide();
    EXPECT_FALSE(list->Visible());
    EXPECT_EQ(list->Items().Count(), 1);  // hidden, not emptied

    Type("a.ex ");
    ASSERT_TRUE(list->Visible());
    form->EdtSearch->SetFocus();
    Key(form->EdtSearch, VK_DOWN);
    ASSERT_TRUE(form->ResultListActive);
    form->EdtSearch->SetFocus();  // a click back into the box
    hide();
    EXPECT_FALSE(list->Visible());
    EXPECT_FALSE(form->ResultListActive);
    Type("a.e");
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->Items().Count(), 1);
  }
  EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(SearchBar, KeysWalkTheResultsAndAPickOpensItUnrecorded) {
  zltest::WriteFileBytes(dir.File("Notes One.TXT"), "1");
  zltest::WriteFileBytes(dir.File("Notes Two.txt"), "2");
  AddDocument(dir.File("Notes One.TXT"), dir.File("Notes One.TXT"), 3);
  AddDocument("http://Example.com/Notes", "Notes page", 1);
  AddDocument(dir.File("Notes Two.txt"), dir.File("Notes Two.txt"), 3);
  const std::string one = dir.File("Notes One.TXT");
  const std::string two = dir.File("Notes Two.txt");
  zl::ListBox* list = form->LbSearchResult;

  // Down while the list is hidden changes nothing.
  form->EdtSearch->SetFocus();
  Key(form->EdtSearch, VK_DOWN);
  EXPECT_TRUE(form->EdtSearch->Focused());
  EXPECT_FALSE(form->ResultListActive);

  Type("notes");
  ASSERT_EQ(Results(), (std::vector<std::string>{one, "http://Example.com/Notes", two}));
  Key(form->EdtSearch, VK_DOWN);
  EXPECT_TRUE(list->Focused());
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_TRUE(form->ResultListActive);

  // Each key copies the item it leaves; the live search stays out of it.
  Key(list, VK_DOWN);
  EXPECT_EQ(form->EdtSearch->Text(), one);
  Key(list, VK_DOWN);
  EXPECT_EQ(form->EdtSearch->Text(), "http://Example.com/Notes");
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(list->Items().Count(), 3);

  Key(list, VK_RETURN);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"open " + two}));
  EXPECT_EQ(launcher.calls[0].show, SW_SHOW);
  EXPECT_FALSE(list->Visible());
  EXPECT_FALSE(form->ResultListActive);
  EXPECT_EQ(RecentList->Count(), 0);

  // Space opens too; Esc only puts the list away.
  launcher.calls.clear();
  form->EdtSearch->SetFocus();
  Type("notes page");
  Key(form->EdtSearch, VK_DOWN);
  Key(list, VK_SPACE);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"open http://Example.com/Notes"}));
  form->EdtSearch->SetFocus();
  Type("notes");
  Key(form->EdtSearch, VK_DOWN);
  Key(list, VK_ESCAPE);
  EXPECT_FALSE(list->Visible());
  EXPECT_FALSE(form->ResultListActive);
  EXPECT_EQ(launcher.calls.size(), 1u);

  // An empty list takes the focus but has nothing to open: it stays, in keyboard mode.
  form->EdtSearch->SetFocus();
  Type("no such thing");
  Key(form->EdtSearch, VK_DOWN);
  EXPECT_TRUE(form->ResultListActive);
  Key(list, VK_RETURN);
  Key(list, VK_SPACE);
  EXPECT_TRUE(list->Visible());
  EXPECT_TRUE(form->ResultListActive);
  EXPECT_EQ(launcher.calls.size(), 1u);
  EXPECT_EQ(shellWindows.scans, 0);  // only Enter in the box polls
}

TEST_F(SearchBar, AClickOpensTheResultUnderThePointer) {
  AddDocument("http://a.example/one", "first", 1);
  AddDocument("http://a.example/two", "second", 1);
  Type("a.example");
  zl::ListBox* list = form->LbSearchResult;
  ASSERT_EQ(list->Items().Count(), 2);
  const RECT item = list->ItemRect(1);
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  PostMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
  SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  Pump();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"open http://a.example/two"}));
  EXPECT_FALSE(list->Visible());
  EXPECT_FALSE(form->ResultListActive);
  EXPECT_EQ(RecentList->Count(), 0);
}

TEST_F(SearchBar, EnterPollsThenOpensAnExistingPathOrHandsTheTextToTheWebPage) {
  zltest::WriteFileBytes(dir.File("plan.txt"), "x");
  const int startPage = form->TVControl->ActivePageIndex();
  ASSERT_NE(startPage, 4);

  // An existing folder and an existing file open as typed; the page is left alone.
  for (const std::string& path : {dir.Path(), dir.File("plan.txt")}) {
    SCOPED_TRACE(path);
    launcher.calls.clear();
    const int scans = shellWindows.scans;
    Type(path);
    Key(form->EdtSearch, VK_RETURN);
    EXPECT_EQ(shellWindows.scans, scans + 1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"open " + path}));
    EXPECT_FALSE(form->LbSearchResult->Visible());
    EXPECT_EQ(form->TVControl->ActivePageIndex(), startPage);
  }

  // While a result is current, Enter in the box opens nothing and puts the list away.
  AddDocument("http://c.example/", "c", 1);
  launcher.calls.clear();
  Type("c.example");
  form->LbSearchResult->SetItemIndex(0);
  Key(form->EdtSearch, VK_RETURN);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_FALSE(form->LbSearchResult->Visible());
  EXPECT_EQ(form->TVControl->ActivePageIndex(), startPage);

  // Anything else goes to the web page, which comes to the front; its SearchNow gets
  // the text exactly as typed, untrimmed, quotes, backslashes and all.
  zl::test::RecordingScriptRunner runner;
  launcher.calls.clear();
  const int scans = shellWindows.scans;
  const std::string typed = dir.File("missing.txt") + " \"quoted\" it's 嘰\\ ";
  Type(typed);
  Key(form->EdtSearch, VK_RETURN);
  EXPECT_EQ(shellWindows.scans, scans + 1);
  EXPECT_TRUE(launcher.calls.empty());
  EXPECT_EQ(form->TVControl->ActivePageIndex(), 4);
  EXPECT_FALSE(form->LbSearchResult->Visible());
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(runner.scripts.size(), 1u);
  EXPECT_EQ(runner.scripts[0].browser, form->WebBrowser1);
  EXPECT_EQ(runner.scripts[0].language, "JavaScript");
  std::wstring received;
  ASSERT_TRUE(SearchNowArgument(runner.scripts[0].code, received)) << runner.scripts[0].code;
  EXPECT_EQ(received, Widen(typed));

  // The search button does the same, at once now that the page is current.
  Type("c.example");
  form->BtnQXSearch->OnClick(form->BtnQXSearch);
  EXPECT_FALSE(form->LbSearchResult->Visible());
  EXPECT_EQ(form->TVControl->ActivePageIndex(), 4);
  EXPECT_TRUE(launcher.calls.empty());
  ASSERT_EQ(runner.scripts.size(), 2u);
  ASSERT_TRUE(SearchNowArgument(runner.scripts[1].code, received)) << runner.scripts[1].code;
  EXPECT_EQ(received, L"c.example");
}

TEST_F(SearchBar, TheReloadTimerShowsTheAlternatePageOnceWhenTheDrawAsks) {
  std::deque<int> draws = {10, 97, 99, 96};
  SetSearchPageDraw([&] {
    const int d = draws.front();
    draws.pop_front();
    return d;
  });
  IWebBrowser2* browser = form->WebBrowser1->Browser();
  ASSERT_NE(browser, nullptr);
  auto location = [&]() -> std::wstring {
    BSTR url = nullptr;
    if (!browser || FAILED(browser->get_LocationURL(&url)) || !url) return L"";
    std::wstring s(url, SysStringLen(url));
    SysFreeString(url);
    return s;
  };
  // Each tick reloads the search page; the alternate one only on the first high draw.
  const std::string page = MakerPageUrl("search/");
  ASSERT_FALSE(page.empty());
  struct Tick {
    const char* query;
    bool altShown;
  };
  for (const Tick& t : {Tick{"?w", false}, Tick{"?n", true}, Tick{"?w", true}, Tick{"?w", true}}) {
    form->TimerCheckRadom->Fire();
    Pump();
    EXPECT_EQ(location(), Widen(page + t.query));
    EXPECT_EQ(form->AltPageShown, t.altShown);
  }
  EXPECT_TRUE(draws.empty());
  EXPECT_TRUE(form->TimerCheckRadom->Enabled());

  // A completed navigation switches the browser timer on, and nothing more.
  EXPECT_FALSE(form->TimerCheckBrowser->Enabled());
  form->WebBrowser1->OnNavigateComplete2(form->WebBrowser1, "about:blank");
  EXPECT_TRUE(form->TimerCheckBrowser->Enabled());
}

TEST_F(SearchBar, ResizingKeepsTheSearchBoxAndTheFavouritesEditsInStep) {
  for (SIZE s : {SIZE{907, 653}, SIZE{700, 480}, SIZE{1100, 700}}) {
    SCOPED_TRACE(s.cx);
    form->SetBounds(30, 30, s.cx, s.cy);
    Pump();
    const int strip = form->SbSearchText->Width();
    EXPECT_GT(strip, 200);
    EXPECT_EQ(form->EdtSearch->Width(), strip - 108);
    EXPECT_EQ(form->ShapeSearch->Width(), strip - 98);
    EXPECT_EQ(form->EdtNewFavDisplay->Width(), s.cx - 140);
    EXPECT_EQ(form->EdtNewFavPath->Width(), s.cx - 140);
  }
}

}  // namespace
