// The search bar with its result list, the embedded web page and its reloads, and the widths that follow a resize.
#include "mainwindow/MainSearch.h"

#include <windows.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/ShellHelpers.h"
#include "foundations/Texts.h"
#include "mainwindow/MainForm.h"
#include "platform/base/DropFailure.h"
#include "platform/controls/Application.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/ScrollBox.h"
#include "platform/controls/Seams.h"
#include "platform/controls/Shape.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"
#include "platform/controls/WebBrowser.h"

namespace {

constexpr int kWebPage = 4;  // TabSheet2, the embedded web page
constexpr int kAltPageChance = 5;  // in 100, per reload, until the alternate page was shown
// A public web search engine; only a control that never shows opens it.
constexpr const char* kPublicSearchUrl = "https://duckduckgo.com/";

std::function<int()>& DrawOverride() {
  static std::function<int()> draw;
  return draw;
}

int DrawPercent() {
  if (const std::function<int()>& draw = DrawOverride()) return draw();
  // Seeded from the clock on every call.
  std::mt19937 generator(static_cast<unsigned>(GetTickCount64()));
  return std::uniform_int_distribution<int>(0, 99)(generator);
}

std::string SearchPageUrl(const std::string& query) {
  std::string url = MakerPageUrl("search/");
  return url.empty() ? url : url + query;
}

// The text of the result list's current item; false when there is none.
bool CurrentResult(zl::ListBox* list, std::string& text) {
  if (!list) return false;
  const int i = list->ItemIndex();
  if (i < 0 || i >= list->Items().Count()) return false;
  text = list->Items()[i];
  return true;
}

// Every way of putting the list away ends the keyboard's work in it; left set, the
// flag would keep the live search off for the rest of the run.
void HideResults(TFrmMain& form) {
  if (form.LbSearchResult) form.LbSearchResult->Hide();
  form.ResultListActive = false;
}

}  // namespace

std::string ScriptStringLiteral(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const size_t n = zl::CharLen(text, i);
    if (n == 2) {
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '/': out += (i > 0 && text[i - 1] == '<') ? "\\/" : "/"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\x%02X", c);
          out += esc;
        } else if (zl::IsLeadByte(c)) {
          // A lead byte without its trail byte: raw, it would take the next byte of the
          // literal (a backslash of an escape, say) as its trail when the script is widened.
          out += "\\uFFFD";
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

std::string SearchNowScript(std::string_view text) {
  return "SearchNow(" + ScriptStringLiteral(text) + ");";
}

std::string NextSearchPageQuery(int Draw, bool& AltShown) {
  if (Draw < 100 - kAltPageChance || AltShown) return "?w";
  AltShown = true;
  return "?n";
}

void SetSearchPageDraw(std::function<int()> Draw) { DrawOverride() = std::move(Draw); }

// ---- The search box and its result list ---------------------------------------------------

void TFrmMain::EdtSearchChange(zl::Component* Sender) {
  try {
    if (ResultListActive) return;
    // Below the search box, in the window's client area.
    LbSearchResult->SetBounds(20, ShapeSearch->Top() + ShapeSearch->Height() + 20, Width() - 40, 200);
    FillSearchResults();
  } catch (...) {
    zl::DropFailure("TFrmMain::EdtSearchChange");
  }
}

void TFrmMain::FillSearchResults() {
  try {
    const std::string t = zl::LowerCase(zl::Trim(EdtSearch->Text()));
    // Letter case doesn't count in the match, but the list shows the path as it is
    // stored, which is what a pick opens. An empty text is found nowhere, so a blank
    // box lists nothing.
    std::vector<std::string> found;
    for (const TMyDoc& doc : Docs) {
      if (zl::Contains(zl::LowerCase(doc.Path), t) || zl::Contains(zl::LowerCase(doc.Name), t))
        found.push_back(doc.Path);
    }
    // Every match, in one go: a shown list repaints at each item it takes, which made a
    // keystroke with thousands of matches freeze the window for seconds.
    LbSearchResult->Items().Assign(found);
    LbSearchResult->Show();
  } catch (...) {
    zl::DropFailure("TFrmMain::FillSearchResults");
  }
}

void TFrmMain::EdtSearchKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    switch (Key) {
      case VK_RETURN: {
        // A parked window keeps the focus: nothing opens that nobody sees.
        if (IsOffScreen()) break;
        RefreshOpenDocs();
        std::string current;
        if (!CurrentResult(LbSearchResult, current)) {
          const std::string text = EdtSearch->Text();
          if (zl::FileExists(text) || zl::DirectoryExists(text))
            OpenLocation(text, false);
          else
            WebSearch();
        }
        HideResults(*this);
        break;
      }
      case VK_ESCAPE:
        HideResults(*this);
        break;
      case VK_DOWN:
        if (!LbSearchResult->CanFocus()) break;
        LbSearchResult->SetFocus();
        LbSearchResult->SetItemIndex(LbSearchResult->Items().Count() > 0 ? 0 : -1);
        ResultListActive = true;
        break;
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::EdtSearchKeyDown");
  }
}

void TFrmMain::EdtSearchExit(zl::Component* Sender) {}

void TFrmMain::LbSearchResultKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    ResultListActive = true;
    std::string current;
    const bool hasCurrent = CurrentResult(LbSearchResult, current);
    switch (Key) {
      case VK_RETURN:
      case VK_SPACE:
        if (!hasCurrent || IsOffScreen()) break;
        OpenLocation(current, false);
        HideResults(*this);
        break;
      case VK_ESCAPE:
        HideResults(*this);
        break;
      default:
        // Runs before the list moves, so an arrow key copies the item it leaves.
        if (hasCurrent) EdtSearch->SetText(current);
    }
  } catch (...) {
    zl::DropFailure("TFrmMain::LbSearchResultKeyDown");
  }
}

void TFrmMain::LbSearchResultMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift,
                                       int X, int Y) {
  try {
    // The list has already made the item under a left click current.
    std::string current;
    if (!CurrentResult(LbSearchResult, current)) return;
    OpenLocation(current, false);
    HideResults(*this);
  } catch (...) {
    zl::DropFailure("TFrmMain::LbSearchResultMouseDown");
  }
}

// A page change empties the list; it goes away with its items, or the keyboard mode
// would stay on and keep the live search off until Esc, Enter or a tree click.
void TFrmMain::ClearSearchResults() {
  LbSearchResult->Items().Clear();
  HideResults(*this);
}

void TFrmMain::BtnQXSearchClick(zl::Component* Sender) { WebSearch(); }

// A click anywhere else, or the focus entering the document pages, puts the list away.
void TFrmMain::TVDocsClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::TVAppClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::TVPathClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::TVDocClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::SVIEHisClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::ShellTreeView1Click(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::TVIEFavClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::SVIEFavClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::SbSearchTextClick(zl::Component* Sender) { HideResults(*this); }
void TFrmMain::TVAllDocsEnter(zl::Component* Sender) { HideResults(*this); }

// ---- The web page ------------------------------------------------------------------------

void TFrmMain::WebSearch() {
  try {
    HideResults(*this);
    if (TVControl->ActivePageIndex() != kWebPage) {
      TVControl->SetActivePageIndex(kWebPage);
      TVControlChange(TVControl);
      // Give the page a moment to come up before its script is called.
      for (int i = 0; i < 5; ++i) {
        Sleep(500);
        zl::App().ProcessMessages();
      }
    }
    // No page yet, a page without the function, a script error: nothing to do.
    WebBrowser1->ExecScript(SearchNowScript(EdtSearch->Text()), "JavaScript");
  } catch (...) {
    zl::DropFailure("TFrmMain::WebSearch");
  }
}

void TFrmMain::TimerCheckRadomTimer(zl::Component* Sender) { NavigateRandomWebPage(); }

void TFrmMain::NavigateRandomWebPage() {
  try {
    const std::string url = SearchPageUrl(NextSearchPageQuery(DrawPercent(), AltPageShown));
    if (!url.empty()) WebBrowser1->Navigate(url);
  } catch (...) {
    zl::DropFailure("TFrmMain::NavigateRandomWebPage");
  }
}

void TFrmMain::WebBrowser1NavigateComplete2(zl::Component* Sender, const std::string& URL) {
  try {
    TimerCheckBrowser->SetEnabled(true);
  } catch (...) {
    zl::DropFailure("TFrmMain::WebBrowser1NavigateComplete2");
  }
}

// ---- Widths that follow the window --------------------------------------------------------

void TFrmMain::FormResize(zl::Component* Sender) {
  try {
    if (!SbSearchText || !EdtSearch || !ShapeSearch || !EdtNewFavDisplay || !EdtNewFavPath) return;
    EdtSearch->SetWidth(SbSearchText->Width() - 108);
    ShapeSearch->SetWidth(SbSearchText->Width() - 98);
    EdtNewFavDisplay->SetWidth(Width() - 140);
    EdtNewFavPath->SetWidth(EdtNewFavDisplay->Width());
  } catch (...) {
    zl::DropFailure("TFrmMain::FormResize");
  }
}

// ---- Handlers of controls that never show, or that nothing binds ---------------------------

void TFrmMain::LbRelateKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  try {
    if (Key != VK_RETURN) return;
    std::string current;
    if (CurrentResult(LbRelation, current)) CurPath = current;
    SbRelate->Hide();
    DocListFlag = false;
  } catch (...) {
    zl::DropFailure("TFrmMain::LbRelateKeyDown");
  }
}

void TFrmMain::EdtDocClick(zl::Component* Sender) { DocListFlag = true; }

void TFrmMain::LbDocsMouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X,
                               int Y) {
  DocListFlag = true;
}

void TFrmMain::LbDocsExit(zl::Component* Sender) {
  try {
    LbRelation->Items().Clear();
    SbRelate->Hide();
  } catch (...) {
    zl::DropFailure("TFrmMain::LbDocsExit");
  }
}

void TFrmMain::EdtDocKeyDown(zl::Component* Sender, WORD& Key, zl::ShiftState Shift) {
  if (Key == VK_RETURN) OpenSelectedTreeDoc();
}

void TFrmMain::BtnRegisterClick(zl::Component* Sender) {
  const std::string url = MakerPageUrl("mail/reg/");
  if (!url.empty()) OpenInExplorer(url);
}

void TFrmMain::BtnEmailLoginClick(zl::Component* Sender) {}

void TFrmMain::Image2Click(zl::Component* Sender) {
  const std::string url = MakerPageUrl("");
  if (!url.empty()) OpenUrl(url);
}

void TFrmMain::Button1Click(zl::Component* Sender) {
  try {
    zl::GetLauncher().ShellExecute(Handle(), "open", kPublicSearchUrl, "", "", SW_SHOW);
  } catch (...) {
    zl::DropFailure("TFrmMain::Button1Click");
  }
}
