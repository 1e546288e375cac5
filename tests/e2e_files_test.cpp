// The real ZorLumvo.exe over note files that the edit control can't carry byte for byte,
// and started a second time while it runs. Notes nobody touched keep their bytes through
// a start and a close; notes of any first byte and length show whole; typed notes are
// saved as the memo holds them; a second start brings the running copy's window back
// and ends without touching a file.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProgramDriver.h"
#include "support/TempDir.h"

namespace {

using zltest::ReadFileBytes;
using zltest::WaitUntil;
using zltest::WriteFileBytes;

// The settings page of the notes ("笔记" is page 5 of the main page control) shown at
// start, and no poll of its own to change the history meanwhile.
const std::string kNotesPageIni = "[default]\r\nCbRefresh=0\r\nControlIndex=5\r\n";

// The notes' memo: the edit on the page "笔记" (a page's window text is its tab's caption).
HWND NoteMemo(HWND main) {
  for (HWND e : zltest::DescendantsOfClass(main, "Edit"))
    if (zltest::TextOf(GetParent(e)) == "笔记") return e;
  return nullptr;
}

// The whole text of a window of another process (WM_GETTEXT is marshalled).
std::string WholeText(HWND w) {
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &n)) return "<no answer>";
  std::string s(n + 1, '\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(s.data()), SMTO_ABORTIFHUNG, 5000, &got))
    return "<no answer>";
  s.resize(got);
  return s;
}

// A text as an edit control holds it: code page 936 to UTF-16 and back.
std::string Through936(const std::string& s) {
  if (s.empty()) return s;
  const int n = MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  const int m = WideCharToMultiByte(CP_ACP, 0, w.data(), n, nullptr, 0, nullptr, nullptr);
  std::string r(static_cast<size_t>(m), '\0');
  WideCharToMultiByte(CP_ACP, 0, w.data(), n, r.data(), m, nullptr, nullptr);
  return r;
}

// What the memo shows of a note file: its lines (ended by CR LF, LF or a lone CR) joined
// by CR LF, a zero byte as a blank, as the edit control holds it.
std::string AsShown(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < file.size(); ++i) {
    if (file[i] != '\r' && file[i] != '\n') continue;
    lines.push_back(file.substr(start, i - start));
    if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < file.size()) lines.push_back(file.substr(start));
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  for (char& c : text)
    if (c == '\0') c = ' ';
  return Through936(text);
}

// What the save writes of the memo's text: every line ended by CR LF.
std::string AsSaved(const std::string& memo) {
  std::string file;
  size_t start = 0;
  while (start < memo.size()) {
    size_t nl = memo.find('\n', start);
    size_t end = nl == std::string::npos ? memo.size() : nl;
    size_t stop = end > start && memo[end - 1] == '\r' ? end - 1 : end;
    file += memo.substr(start, stop - start) + "\r\n";
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return file;
}

std::string Hex(const std::string& s, size_t max = 48) {
  static const char* digits = "0123456789ABCDEF";
  std::string h;
  for (size_t i = 0; i < s.size() && i < max; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    h += digits[b >> 4];
    h += digits[b & 15];
    h += ' ';
  }
  if (s.size() > max) h += "... (" + std::to_string(s.size()) + " bytes)";
  return h;
}

testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
  if (got == want) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got    " << Hex(got) << "\nwanted " << Hex(want);
}

// Real input on the test's desktop.
void SendKey(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof in);
}

void ClickAt(POINT screen) {
  INPUT in[3]{};
  in[0].type = INPUT_MOUSE;
  in[0].mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in[0].mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].type = INPUT_MOUSE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[2].type = INPUT_MOUSE;
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, in, sizeof in[0]);
}

class Files : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program.Install(dir.Path())); }
  void TearDown() override { program.process.Kill(); }

  // Starts the program, waits for its notes' memo and for the first-run load.
  void Start() {
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(WaitUntil([&] { return (memo = NoteMemo(program.main)) != nullptr; })) << "no notes memo";
    program.WaitForFirstRunLoad();
  }

  // Clicks into the memo on its page, goes to the end of the text and types "x".
  void TypeIntoMemo() {
    const std::string before = WholeText(memo);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(memo) != 0; })) << "the notes page is not shown";
    RECT r;
    GetWindowRect(memo, &r);
    ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    ASSERT_TRUE(WaitUntil([&] {
      GUITHREADINFO gui{sizeof gui};
      return GetGUIThreadInfo(GetWindowThreadProcessId(memo, nullptr), &gui) && gui.hwndFocus == memo;
    })) << "the click did not put the focus into the memo";
    SendKey(VK_CONTROL, false);
    SendKey(VK_END, false);
    SendKey(VK_END, true);
    SendKey(VK_CONTROL, true);
    SendKey('X', false);
    SendKey('X', true);
    ASSERT_TRUE(WaitUntil([&] {
      const std::string now = WholeText(memo);
      return now.size() == before.size() + 1 && now.back() == 'x';
    })) << "the typed x did not reach the end of the memo: " << Hex(WholeText(memo));
  }

  // Log-off: Windows asks, then ends the session, and the program saves as a close does.
  void EndSession() {
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(program.main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                                    &answer));
    ASSERT_TRUE(SendMessageTimeoutA(program.main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                                    &answer));
  }

  zltest::TempDir dir;
  zltest::ProgramCopy program;
  HWND memo = nullptr;
};

std::string Repeat(const std::string& line, size_t atLeast) {
  std::string s;
  while (s.size() < atLeast) s += line;
  return s;
}

// Wine takes a window name that begins with 0xFF for a resource number, and keeps
// only its first bytes: the notes must reach the memo whole whatever their first byte
// and length, and come back byte for byte when they are saved through it.
TEST_F(Files, NotesOfEveryFirstByteShowWholeAndComeBack) {
  const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("n\0o\0t\0e\0\r\0\n\0", 12) + "\x14\x6C\x0D\x0A";
  struct Case {
    const char* name;
    std::string note;
  } cases[] = {
      {"0xFF first", "\xFF\x01\x02 garbage\r\n第一行中文\r\n第二行中文\r\n"},
      {"0xFE first", "\xFE\x50\xFE\x51 笔记\r\n第二行\r\n"},
      {"UTF-16 with its mark", utf16},
      {"0xFF first, 20 KB", "\xFF" + Repeat("二十千字节的笔记，一行又一行。\r\n", 20 * 1024)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string note = dir.File("note.txt");
    WriteFileBytes(dir.File("defualt.ini"), kNotesPageIni);
    WriteFileBytes(note, c.note);

    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string shown = WholeText(memo);
    EXPECT_TRUE(SameBytes(shown, AsShown(c.note))) << "the memo does not show the whole note";
    ASSERT_TRUE(program.Close());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), c.note)) << "untouched notes were written over";

    // Saved through the memo: the text it was given is the text it gives back, unless
    // the control can't hold it (a zero byte).
    if (c.note.find('\0') != std::string::npos) continue;
    ASSERT_EQ(Through936(c.note), c.note) << "the fixture is no code page 936 text";
    ASSERT_NO_FATAL_FAILURE(Start());
    DWORD_PTR unused = 0;
    ASSERT_TRUE(SendMessageTimeoutA(memo, EM_SETMODIFY, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &unused));
    ASSERT_TRUE(program.Close());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), c.note)) << "the notes saved through the memo changed";
  }
}

// The edit control turns some bytes into others ("?", or nothing): a note the user
// never touched keeps its bytes at every close; one character typed into the memo, and
// the file holds the memo's text.
TEST_F(Files, UntouchedNotesKeepTheirBytesTypedOnesAreSaved) {
  struct Case {
    const char* name;
    std::string note;
  } cases[] = {
      {"a lone lead byte before CR LF", "笔记\x81\r\n第二行\r\n"},
      {"a 81 30 b", "a\x81\x30" "b\r\n"},
      {"a lone lead byte at the end", "笔记\r\n末行\x81"},
      // "记事本" and "中文" in UTF-8, "中" (E4 B8 AD) at the end of the first line.
      {"UTF-8, a three-byte character at a line end", "\xE8\xAE\xB0\xE4\xBA\x8B\xE6\x9C\xAC \xE4\xB8\xAD\r\n"
                                                      "\xE4\xB8\xAD\xE6\x96\x87\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string note = dir.File("note.txt");
    WriteFileBytes(dir.File("defualt.ini"), kNotesPageIni);
    WriteFileBytes(note, c.note);

    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(EndSession());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), c.note)) << "the log-off save wrote the untouched notes";
    ASSERT_TRUE(program.Close());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), c.note)) << "untouched notes were written over";

    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(TypeIntoMemo());
    const std::string typed = WholeText(memo);
    ASSERT_NO_FATAL_FAILURE(EndSession());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), AsSaved(typed))) << "the log-off save lost the typed notes";
    WriteFileBytes(note, c.note);
    ASSERT_TRUE(program.Close());
    EXPECT_TRUE(SameBytes(ReadFileBytes(note), AsSaved(typed))) << "the typed notes were not saved";
  }
}

// Started again while it runs, the program brings the running copy's window back to
// the bottom-right and ends; only the running copy writes the files, at its close.
TEST_F(Files, SecondStartShowsTheRunningCopyAndEnds) {
  WriteFileBytes(dir.File("defualt.ini"), kNotesPageIni);
  WriteFileBytes(dir.File("note.txt"), "第一份的笔记\r\n");
  WriteFileBytes(dir.File("fav.dat"), "C:\\收藏.txt*|*收藏\r\n");
  ASSERT_NO_FATAL_FAILURE(Start());
  const HWND first = program.main;

  // Parked above the screen, as minimising leaves it.
  DWORD_PTR unused = 0;
  ASSERT_TRUE(SendMessageTimeoutA(first, WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_ABORTIFHUNG, 5000, &unused));
  RECT parked;
  ASSERT_TRUE(WaitUntil([&] { return GetWindowRect(first, &parked) && parked.top < 0; })) << "not parked";

  const char* names[] = {"defualt.ini", "note.txt", "fav.dat", "run.dat", "rec.dat", "lr.dat"};
  auto files = [&] {
    std::string all = dir.Listing();
    for (const char* n : names) all += std::string("\n") + n + ": " + ReadFileBytes(dir.File(n));
    return all;
  };
  const std::string before = files();

  zltest::ChildProcess second;
  ASSERT_TRUE(second.Start(program.exe, program.folder));
  ASSERT_TRUE(second.WaitForExit()) << "the second copy runs on";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(program.process.Running()) << "the running copy ended";
  EXPECT_EQ(files(), before) << "the second start touched the files";

  // Back at the bottom-right, as a left click on the tray icon brings it.
  RECT r{};
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(first, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    return IsWindowVisible(first) && r.left == std::max(0, GetSystemMetrics(SM_CXSCREEN) - w - 20) &&
           r.top == std::max(0, GetSystemMetrics(SM_CYSCREEN) - h - 50);
  })) << "the window is at " << r.left << "," << r.top;
  EXPECT_EQ(zltest::TopWindowsOf(program.process.Pid(), nullptr, zltest::kMainCaption).size(), 1u);
  const char* shots = std::getenv("ZL_SHOT_DIR");
  const std::string shot = (shots && *shots ? std::string(shots) + "\\" : dir.Path()) + "e2e_second_start.bmp";
  EXPECT_TRUE(zltest::SaveScreenOfWindow(first, shot));
  std::printf("screenshot: %s\n", shot.c_str());

  // The running copy goes on as it was: what it has, it saves at its close.
  ASSERT_NO_FATAL_FAILURE(TypeIntoMemo());
  const std::string typed = WholeText(memo);
  ASSERT_TRUE(program.Close());
  EXPECT_TRUE(SameBytes(ReadFileBytes(dir.File("note.txt")), AsSaved(typed)));
  EXPECT_EQ(ReadFileBytes(dir.File("fav.dat")), "C:\\收藏.txt*|*收藏\r\n");
}

}  // namespace
