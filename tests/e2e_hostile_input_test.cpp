// The real ZorLumvo.exe against damaged files and a hostile desktop. Each damaged
// fixture holds every file the program keeps, with well-formed entries among the damage;
// the program must show its window, keep answering, close without a crash and still have
// every well-formed entry in the files it saved. And a window whose thread has stopped
// answering must not freeze the program's polls.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "support/ProgramDriver.h"
#include "support/TempDir.h"

namespace {

using zltest::FileLines;
using zltest::WaitUntil;

// Within this the window must answer at any moment.
constexpr DWORD kAnswerMs = 3000;

struct Doc {
  std::string Path, Name;
  int Type;
};

// The files of one fixture, as bytes, and what must survive of them.
struct Fixture {
  std::string ini, fav, run, rec, lr, note;

  std::vector<Doc> docs;                                     // in [docs], by path
  std::vector<std::pair<std::string, std::string>> display;  // path, display name
  std::vector<std::pair<std::string, std::string>> options;  // [default] key, value
  std::vector<std::string> favLines, runLines, recLines;     // in this order
  std::vector<std::string> noteLines;                        // in this order
  // The list files and the last-run file are no text of ours (they hold zero bytes):
  // the program leaves each as it is.
  bool listsKeptWhole = false;

  // Well-formed pieces, each recorded as kept.
  void AddDoc(int k, const std::string& path, const std::string& name, int type) {
    const std::string n = std::to_string(k);
    ini += "path" + n + "=" + path + "\r\nname" + n + "=" + name + "\r\ndate" + n + "=2024-01-0" +
           std::to_string(k % 9 + 1) + "\r\ndoctype" + n + "=" + std::to_string(type) + "\r\n";
    docs.push_back({path, name, type});
  }
  void AddOption(const std::string& key, const std::string& value) {
    ini += key + "=" + value + "\r\n";
    options.push_back({key, value});
  }
  void AddDisplay(int i, const std::string& path, const std::string& name) {
    ini += "path" + std::to_string(i) + "=" + path + "\r\ndisplay" + std::to_string(i) + "=" + name + "\r\n";
    display.push_back({path, name});
  }
  // The same well-formed line into each of the three list files.
  void AddListLine(const std::string& line) {
    for (auto [file, kept] : {std::pair{&fav, &favLines}, {&run, &runLines}, {&rec, &recLines}}) {
      *file += line + "\r\n";
      kept->push_back(line);
    }
  }
  void AddNoteLine(const std::string& line) {
    note += line + "\r\n";
    noteLines.push_back(line);
  }
  // Damage into each list file and the last-run file.
  void DamageLists(const std::string& bytes) {
    for (std::string* file : {&fav, &run, &rec, &lr}) *file += bytes;
  }
};

// Bytes that are no text: control codes and random bytes of every value, ending in a lead
// byte with nothing after it. No line breaks, no brackets, equals signs or separators
// (those would make sections, keys and entries of their own) and no zero bytes.
std::string Garbage(unsigned seed, size_t n) {
  std::string s;
  unsigned x = seed * 2654435761u + 1;
  while (s.size() < n) {
    x = x * 1103515245u + 12345u;
    const char c = static_cast<char>((x >> 16) & 0xFF);
    if (c == '\0' || c == '\r' || c == '\n' || c == '[' || c == ']' || c == '=' || c == '*') continue;
    s += c;
  }
  return "\x01\x7F\x80\x81\xFE\xFF\x1A\x1B\x9B" + s + "\x81";
}

std::string Repeat(const std::string& s, size_t times) {
  std::string r;
  r.reserve(s.size() * times);
  for (size_t i = 0; i < times; ++i) r += s;
  return r;
}

// ---- the damaged fixtures -------------------------------------------------------------

// A fixture that starts with [default] holding the poll interval (and `defaults`, whole
// lines), followed by the header of [docs].
Fixture WithInterval(const std::string& seconds, const std::string& defaults = "") {
  Fixture f;
  f.ini = "[default]\r\n" + defaults;
  f.AddOption("CheckDocInterval", seconds);
  f.ini += "[docs]\r\n";
  return f;
}

Fixture GarbageBytes() {
  Fixture f;
  f.ini = Garbage(1, 300) + "\r\n[default]\r\n" + Garbage(2, 80) + "\r\n";
  f.AddOption("CheckDocInterval", "37");
  f.AddOption("width", "640");
  f.ini += "[docs]\r\n";
  f.AddDoc(0, "http://www.例子.com/a.html", "例子 甲", 1);
  f.ini += Garbage(3, 200) + "\r\n";
  f.AddDoc(1, "C:\\文档\\报告.doc", "C:\\文档\\报告.doc", 3);
  f.ini += "\x1A\x1A\r\n";
  f.AddDoc(2, "http://b.example/", "乙", 1);
  f.ini += "[display]\r\n";
  f.AddDisplay(0, "C:\\a", "甲");
  f.ini += Garbage(4, 500);  // the last line, without its line break

  f.DamageLists(Garbage(5, 200) + "\r\n");
  f.AddListLine("http://www.例子.com/fav*|*收藏一");
  f.DamageLists(Garbage(6, 64) + "\r\n" + Garbage(7, 64) + "\r\n");
  f.AddListLine("C:\\文档\\报告.doc*|*报告");
  f.DamageLists(Garbage(8, 100));
  f.lr += "\r\nC:\\windows\\notepad.exe\r\n" + Garbage(9, 40);

  f.AddNoteLine("第一行笔记");
  f.note += Garbage(10, 300) + "\r\n";
  f.AddNoteLine("第二行笔记");
  f.note += Garbage(11, 50);
  return f;
}

Fixture CutCharacters() {
  Fixture f = WithInterval("44");
  f.AddDoc(0, "http://cut.example/1", "完整", 1);
  f.AddDoc(1, "http://cut.example/2", "半个\xB0", 1);  // the second byte of 啊 is missing
  f.AddDoc(2, "C:\\断\xB1", "C:\\断\xB1", 3);
  f.AddDoc(3, "http://cut.example/3", "又一个", 1);
  f.ini += "[display]\r\npath0=C:\\x\r\ndisplay0=末\xC4";  // cut at the very end of the file
  f.AddListLine("http://cut.example/1*|*完整");
  f.AddListLine("C:\\文\xCE*|*路径断了");
  f.AddListLine("http://cut.example/2*|*名字断\xB0");
  for (std::string* file : {&f.fav, &f.run, &f.rec}) *file += "http://cut.example/end*|*末\xC4";
  f.lr = "C:\\程\xD0\r\nC:\\windows\\notepad.exe\r\n\xB0";
  f.AddNoteLine("完整的一行");
  f.note += "断在行尾\xB1\r\n";
  f.AddNoteLine("另一行");
  f.note += "只有换行符\xD6\n";
  f.AddNoteLine("仍是一行");
  f.note += "末\xC4";
  return f;
}

Fixture Oversized() {
  Fixture f = WithInterval("21");
  f.AddDoc(0, "http://big.example/name", Repeat("长", 100000), 1);
  f.AddDoc(1, "http://big.example/" + std::string(5000, 'p'), "长地址", 1);
  f.AddDoc(2, "http://big.example/after", "之后", 1);
  // Several megabytes of keys nobody reads, kept as they are.
  f.ini += "[padding]\r\n";
  for (int i = 0; i < 40000; ++i) f.ini += "pad" + std::to_string(i) + "=" + std::string(100, 'x') + "\r\n";
  f.AddListLine("http://big.example/one*|*" + Repeat("大", 500000));
  for (int i = 0; i < 5000; ++i) f.AddListLine("http://big.example/" + std::to_string(i) + "*|*" + std::string(1000, 'n'));
  f.lr = std::string(1 << 20, 'L') + "\r\n";
  // Notes ten times longer than a window's text can be when the window is made. (Much
  // longer notes still load whole, only slowly: Wine's edit control lays out every line
  // again for each new text, font and size.)
  for (int i = 0; i < 3000; ++i) f.AddNoteLine("笔记" + std::to_string(i) + std::string(100, '.'));
  f.AddNoteLine(Repeat("很长的一行", 3000));
  return f;
}

Fixture ZeroBytes() {
  using namespace std::string_literals;
  Fixture f;
  f.ini = "\0\0\0\r\n[default]\r\n"s;
  f.AddOption("CheckDocInterval", "52");
  f.ini += "\0=\0\r\n[docs]\r\n"s;
  f.AddDoc(0, "http://zero.example/0", "零", 1);
  f.ini += "path1=http://zero.example/\0one\r\nname1=前\0后\r\ndoctype1=1\r\n"s;
  f.AddDoc(2, "http://zero.example/2", "二", 1);
  // Code page 936 text never holds a zero byte: a list file with one is taken for UTF-16
  // or worse, and kept as it is.
  f.DamageLists("\0\0\0\r\nC:\\a\0b*|*名\r\n"s);
  f.AddListLine("http://zero.example/0*|*零");
  f.DamageLists("http://zero.example/x*|*名\0字\r\n\0\r\n"s);
  f.AddListLine("http://zero.example/2*|*二");
  f.listsKeptWhole = true;
  f.AddNoteLine("no zero byte in the notes here");  // the notes' zero bytes: their own test
  return f;
}

Fixture BeyondTheLimits() {
  Fixture f = WithInterval("60");
  // The history keeps its newest 10000 documents, the lists their newest (first) 10000
  // lines: what lies beyond is dropped on purpose, and only the kept ones must survive.
  for (int k = 0; k < 10003; ++k) {
    const std::string path = "http://h" + std::to_string(k % 50) + ".example/" + std::to_string(k);
    if (k < 3) {
      const std::string n = std::to_string(k);
      f.ini += "path" + n + "=" + path + "\r\nname" + n + "=旧" + n + "\r\ndoctype" + n + "=1\r\n";
    } else {
      f.AddDoc(k, path, "文档" + std::to_string(k), 1);
    }
  }
  f.ini += "[display]\r\n";
  for (int i = 0; i < 2003; ++i) f.AddDisplay(i, "C:\\d" + std::to_string(i), "名" + std::to_string(i));
  for (int i = 0; i < 10000; ++i) f.AddListLine("http://l.example/" + std::to_string(i) + "*|*项" + std::to_string(i));
  for (std::string* file : {&f.fav, &f.run, &f.rec}) *file += "http://l.example/old1*|*旧\r\nhttp://l.example/old2*|*旧\r\n";
  for (int i = 0; i < 20000; ++i) f.lr += "C:\\p" + std::to_string(i) + ".exe\r\n";
  for (int i = 0; i < 50000; ++i) f.AddNoteLine("行" + std::to_string(i));
  return f;
}

Fixture Malformed() {
  Fixture f;
  f.ini =
      "[default\r\n"            // no closing bracket: an ordinary line
      "CheckDocInterval=abc\r\n"
      "]default[\r\n"
      "[default]\r\n"
      "CbRefresh=yes\r\n"
      "width=99999999\r\n"
      "height=-7\r\n"
      "ActivePageIndex=42\r\n"
      "ControlIndex=-3\r\n"
      "ShowFavEdit\r\n"
      "=orphan\r\n"
      "   \t  \r\n"
      ";comment=1\r\n";
  f.AddOption("CheckDocInterval", "33");
  f.ini += "[docs]\r\n";
  f.AddDoc(0, "http://ok.example/0", "好", 1);
  f.ini += "path1 =  http://ok.example/1  \r\nname1 =  名一  \r\ndoctype1=abc\r\n";
  f.docs.push_back({"http://ok.example/1", "名一", 1});
  f.AddDoc(2, "C:\\文档\\x.txt", "C:\\文档\\x.txt", 3);
  f.ini += "date2=not a date\r\nno equals sign here\r\n=\r\n";
  f.AddDoc(3, "http://ok.example/3", "三", 1);
  f.ini += "[docs]\r\npath4=http://duplicate.section/\r\n[]\r\nkey=in a nameless section\r\n[display]\r\n";
  f.AddDisplay(0, "C:\\a", "甲");
  f.ini += "path1=C:\\b\r\n";  // no display name

  f.DamageLists("\r\n\r\n   \r\n");
  f.AddListLine("*|*");
  f.AddListLine("no separator at all");
  f.DamageLists("\t\r\n");
  f.AddListLine("a*|*b*|*c");
  f.AddListLine("C:\\x*|*名*2*3");
  f.DamageLists("left\rright\n\n");
  f.AddListLine("http://ok.example/fav*|*好");
  f.lr += "  C:\\a.exe  \r\nC:\\a.exe\r\n\r\n";

  f.note = "a\rb\nc\r\n\r\n\n";
  f.noteLines = {"a", "b", "c"};
  f.AddNoteLine("  缩进的一行");
  return f;
}

// ---- running the program over a fixture ------------------------------------------------

class Hostile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(program.Install(dir.Path())); }
  void TearDown() override { program.process.Kill(); }

  void Write(const Fixture& f) {
    zltest::WriteFileBytes(dir.File("defualt.ini"), f.ini);
    zltest::WriteFileBytes(dir.File("fav.dat"), f.fav);
    zltest::WriteFileBytes(dir.File("run.dat"), f.run);
    zltest::WriteFileBytes(dir.File("rec.dat"), f.rec);
    zltest::WriteFileBytes(dir.File("lr.dat"), f.lr);
    zltest::WriteFileBytes(dir.File("note.txt"), f.note);
  }

  // Starts the program over the files, lets it load everything and closes it.
  void RunOnce() {
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(zltest::Answers(program.main, kAnswerMs)) << "no answer once the window shows";
    program.WaitForFirstRunLoad();
    EXPECT_TRUE(zltest::Answers(program.main, kAnswerMs)) << "no answer after the first-run load";
    ASSERT_TRUE(program.Close());
  }

  void ExpectKept(const Fixture& f) {
    zl::IniFile ini(dir.File("defualt.ini"));
    std::map<std::string, Doc> saved;
    for (int k = 0;; ++k) {
      const std::string n = std::to_string(k);
      const std::string path = ini.ReadString("docs", "path" + n, "");
      if (path.empty()) break;
      saved[path] = {path, ini.ReadString("docs", "name" + n, ""), ini.ReadInteger("docs", "doctype" + n, 0)};
    }
    int lost = 0;
    for (const Doc& d : f.docs) {
      auto it = saved.find(d.Path);
      if (it == saved.end()) {
        if (++lost <= 5) ADD_FAILURE() << "[docs] lost " << d.Path.substr(0, 80);
        continue;
      }
      EXPECT_TRUE(it->second.Name == d.Name) << "name of " << d.Path.substr(0, 80) << ": "
                                             << it->second.Name.substr(0, 80);
      EXPECT_EQ(it->second.Type, d.Type) << d.Path.substr(0, 80);
    }
    EXPECT_EQ(lost, 0) << "of " << f.docs.size() << " documents";
    for (size_t i = 0; i < f.display.size(); ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(ini.ReadString("display", "path" + n, ""), f.display[i].first);
      EXPECT_EQ(ini.ReadString("display", "display" + n, ""), f.display[i].second);
    }
    for (const auto& [key, value] : f.options) EXPECT_EQ(ini.ReadString("default", key, ""), value) << key;

    ExpectInOrder("fav.dat", f.favLines);
    ExpectInOrder("run.dat", f.runLines);
    ExpectInOrder("rec.dat", f.recLines);
    ExpectInOrder("note.txt", f.noteLines);

    if (f.listsKeptWhole) {
      for (auto [name, bytes] : {std::pair{"fav.dat", &f.fav}, {"run.dat", &f.run}, {"rec.dat", &f.rec},
                                 {"lr.dat", &f.lr}})
        EXPECT_TRUE(zltest::ReadFileBytes(dir.File(name)) == *bytes) << name << " was written over";
      return;
    }
    // The last-run list is what was open when the window closed: nothing of the old file.
    const std::vector<std::string> lr = FileLines(dir.File("lr.dat"));
    std::set<std::string> unique;
    for (const std::string& l : lr) {
      EXPECT_EQ(l, zl::Trim(l));
      EXPECT_TRUE(unique.insert(l).second) << "twice in lr.dat: " << l;
      EXPECT_TRUE(zl::FileExists(l) || zl::Contains(l, "://")) << "not a capture: " << l.substr(0, 80);
    }
  }

  // Each of `want` is a line of the saved file, in this order.
  void ExpectInOrder(const char* file, const std::vector<std::string>& want) {
    const std::vector<std::string> lines = FileLines(dir.File(file));
    size_t at = 0, missing = 0;
    for (const std::string& w : want) {
      size_t i = at;
      while (i < lines.size() && lines[i] != w) ++i;
      if (i == lines.size()) {
        if (++missing <= 5) ADD_FAILURE() << file << " lost or moved: '" << w.substr(0, 80) << "'";
        continue;
      }
      at = i + 1;
    }
    EXPECT_EQ(missing, 0u) << file << ": of " << want.size() << " lines, in " << lines.size() << " saved";
  }

  zltest::TempDir dir;
  zltest::ProgramCopy program;
};

TEST_F(Hostile, DamagedFilesLoseNoWellFormedEntry) {
  // again: a second run over what the first one saved, where saving changed the form of
  // damaged values (zero bytes made blanks, values too long for a window's text).
  struct Case { const char* name; Fixture (*make)(); bool again; } cases[] = {
    {"garbage bytes", GarbageBytes, false},
    {"cut double-byte characters", CutCharacters, false},
    {"oversized values and files", Oversized, true},
    {"zero bytes", ZeroBytes, true},
    {"more entries than the limits", BeyondTheLimits, false},
    {"malformed sections and lines", Malformed, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Fixture f = c.make();
    Write(f);
    ASSERT_NO_FATAL_FAILURE(RunOnce());
    ExpectKept(f);
    if (!c.again) continue;
    ASSERT_NO_FATAL_FAILURE(RunOnce());
    ExpectKept(f);
  }
}

// The edit control that shows the notes ends its text at a zero byte: a zero byte in
// note.txt must not cost what follows it (the load makes it a blank in the memo), and
// notes nobody changed keep their bytes, zeros and all.
TEST_F(Hostile, ZeroByteInTheNotesKeepsWhatFollows) {
  using namespace std::string_literals;
  Fixture f;
  f.AddListLine("http://zero.example/*|*零");
  f.note = "前面\0后面\r\n第二行\r\n\0\0\r\n最后一行"s;
  f.noteLines = {"前面\0后面"s, "第二行", "\0\0"s, "最后一行"};
  Write(f);
  ASSERT_NO_FATAL_FAILURE(RunOnce());
  ExpectKept(f);
  EXPECT_EQ(zltest::ReadFileBytes(dir.File("note.txt")), f.note);
}

// A top-level window of the test's own that counts how often its title is read. Every
// poll of the program reads the title of every top-level window, so a count that moves
// shows that a poll ran to that window.
class TitleProbe {
 public:
  TitleProbe() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZlTitleProbe";
    RegisterClassA(&wc);
    wnd_ = CreateWindowExA(0, wc.lpszClassName, "探针", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 340, 20, 200, 80,
                           nullptr, nullptr, wc.hInstance, nullptr);
  }
  ~TitleProbe() { DestroyWindow(wnd_); }
  TitleProbe(const TitleProbe&) = delete;
  TitleProbe& operator=(const TitleProbe&) = delete;

  // F5 posted to the program, as a key through its message loop: true when the poll it
  // starts has read this window's title within `timeoutMs`.
  bool PollReaches(HWND main, DWORD timeoutMs) {
    const LONG before = reads_;
    PostMessageA(main, WM_KEYDOWN, VK_F5, 0x003F0001);
    PostMessageA(main, WM_KEYUP, VK_F5, 0xC03F0001);
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      if (reads_ != before) return true;
      if (GetTickCount64() >= end) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
  }

 private:
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_GETTEXT) ++reads_;
    return DefWindowProcA(w, msg, wp, lp);
  }
  static inline LONG reads_ = 0;
  HWND wnd_ = nullptr;
};

// A window whose thread sleeps, met by every poll for a minute, with the refresh at its
// shortest interval and F5 on top of it. The program keeps answering what is sent to it
// and what is posted to it, files what opens meanwhile, and still saves when closed.
TEST_F(Hostile, HungWindowDoesNotFreezeThePolls) {
  Fixture f = WithInterval("10", "CbRefresh=1\r\n");
  f.AddDoc(0, "http://kept.example/", "保留", 1);
  f.AddListLine("http://kept.example/*|*保留");
  Write(f);

  zltest::ChildProcess hung, notepad;
  ASSERT_TRUE(hung.Start(zltest::BuiltFile("hung_window.exe"))) << zltest::BuiltFile("hung_window.exe");
  HWND hungWnd = zltest::WaitForTopWindow(hung.Pid(), "ZlHungWindow", nullptr, true);
  ASSERT_NE(hungWnd, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return !zltest::Answers(hungWnd, 200); })) << "the window still answers";
  TitleProbe probe;

  ASSERT_TRUE(program.Start());
  const ULONGLONG start = GetTickCount64();
  int asked = 0, unanswered = 0, unpolled = 0;
  std::string notepadExe;
  while (GetTickCount64() < start + 60000) {
    ++asked;
    if (!zltest::Answers(program.main, kAnswerMs)) ++unanswered;
    if (!probe.PollReaches(program.main, kAnswerMs)) ++unpolled;
    if (notepadExe.empty() && GetTickCount64() > start + 15000) {
      char dir[MAX_PATH] = {};
      GetSystemDirectoryA(dir, MAX_PATH);
      ASSERT_TRUE(notepad.Start(std::string(dir) + "\\notepad.exe"));
      WaitForInputIdle(notepad.Handle(), zltest::kLongWaitMs);
      char path[MAX_PATH] = "";
      GetModuleFileNameExA(notepad.Handle(), nullptr, path, MAX_PATH);
      notepadExe = path;
      ASSERT_FALSE(notepadExe.empty());
    }
    Sleep(500);
  }
  EXPECT_EQ(unanswered, 0) << "sent messages not answered within " << kAnswerMs << " ms, of " << asked;
  EXPECT_EQ(unpolled, 0) << "posted F5 that did not poll within " << kAnswerMs << " ms, of " << asked;
  EXPECT_FALSE(zltest::Answers(hungWnd, 200)) << "the window answered meanwhile: the test proved nothing";

  ASSERT_TRUE(program.Close());
  zl::IniFile ini(dir.File("defualt.ini"));
  bool filed = false;
  for (int k = 0; !ini.ReadString("docs", "path" + std::to_string(k), "").empty(); ++k)
    filed = filed || ini.ReadString("docs", "path" + std::to_string(k), "") == notepadExe;
  EXPECT_TRUE(filed) << "the polls did not file " << notepadExe;
  const std::vector<std::string> lr = FileLines(dir.File("lr.dat"));
  EXPECT_NE(std::find(lr.begin(), lr.end(), notepadExe), lr.end()) << "the close did not capture " << notepadExe;
  EXPECT_EQ(ini.ReadString("docs", "path0", ""), "http://kept.example/");
  ExpectInOrder("fav.dat", f.favLines);
}

}  // namespace
