/*
 * Drives a copy of the built program as a separate process. ProgramCopy::Install places the
 * executable in a folder, Start runs it and waits for its main window, and Close asks it to end
 * and checks the exit code; lines from its drop log are passed on to this test's own records along
 * the way. The window helpers find windows by process and class and query them with time-limited
 * messages. Tree view queries that carry pointers go through memory allocated in the program's own
 * process.
 */
#include "support/ProgramDriver.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "platform/base/StringList.h"
#include "support/Drops.h"
#include "support/TempDir.h"  // ReadFileBytes

namespace zltest {

namespace {

// A call into a busy program may wait, but never for ever.
constexpr UINT kSendTimeoutMs = 5000;

// Returns 0 both when the window gave no answer in time and when its answer was 0. A caller that
// must tell these apart has to call SendMessageTimeoutA itself, as RemoteTreeCount does.
LRESULT SendBounded(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(w, msg, wp, lp, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)) return 0;
  return static_cast<LRESULT>(result);
}

// Memory in another process, freed with its owner.
class RemoteBuffer {
 public:
  // The process handle is borrowed and must stay open until the destructor has run. A failed
  // allocation leaves At() null, so callers test that before they read or write.
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process), at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
  ~RemoteBuffer() {
    if (at_) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  char* At() const { return static_cast<char*>(at_); }
  bool Write(size_t offset, const void* data, size_t n) const {
    SIZE_T done = 0;
    return WriteProcessMemory(process_, At() + offset, data, n, &done) && done == n;
  }
  bool Read(size_t offset, void* data, size_t n) const {
    SIZE_T done = 0;
    return ReadProcessMemory(process_, At() + offset, data, n, &done) && done == n;
  }

 private:
  HANDLE process_;
  void* at_;
};

// Item handles belong to the other process: they are passed back in messages and never
// dereferenced here. A timeout looks like "no such item", which ends a walk early.
HTREEITEM NextItem(HWND tree, UINT how, HTREEITEM from) {
  return reinterpret_cast<HTREEITEM>(SendBounded(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(from)));
}

}  // namespace

// Polls without pumping messages, unlike PumpUntil. `ready` is asked before the clock is, so it
// runs at least once even with a timeout of 0.
bool WaitUntil(const std::function<bool()>& ready, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    if (ready()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(kPollStepMs);
  }
}

namespace {

// This process's environment block with `over` ("NAME=value" each) put over it.
std::string EnvironmentWith(const std::vector<std::string>& over) {
  // "PATH=x" gives "PATH". For "=C:=C:\\" the search from index 1 finds the second "=" at 3 and
  // gives "=C:".
  auto nameOf = [](const std::string& entry) {
    // A name may start with "=" (the drive folders, "=C:=C:\\").
    const size_t eq = entry.find('=', 1);
    return entry.substr(0, eq);
  };
  std::string block;
  if (char* env = GetEnvironmentStringsA()) {
    // The block is a run of zero-terminated strings closed by an empty one, so the step skips each
    // string and its terminator.
    for (const char* p = env; *p; p += std::strlen(p) + 1) {
      const std::string entry = p;
      bool replaced = false;
      // Windows ignores case in variable names, so "Path" is replaced by an override named "PATH".
      for (const std::string& o : over) replaced = replaced || lstrcmpiA(nameOf(o).c_str(), nameOf(entry).c_str()) == 0;
      if (!replaced) block += entry + '\0';
    }
    FreeEnvironmentStringsA(env);
  }
  for (const std::string& o : over) block += o + '\0';
  // The extra zero after the last entry's own terminator ends the block.
  return block + '\0';
}

}  // namespace

// Ends any earlier child first, so one object holds at most one process. With no overrides, a null
// block is passed and the child inherits this process's environment unchanged.
bool ChildProcess::Start(const std::string& exe, const std::string& dir, const std::vector<std::string>& environment) {
  Kill();
  STARTUPINFOA si{sizeof si};
  std::string cmd = "\"" + exe + "\"";
  std::string env = environment.empty() ? std::string() : EnvironmentWith(environment);
  if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, env.empty() ? nullptr : env.data(),
                      dir.empty() ? nullptr : dir.c_str(), &si, &pi_)) {
    // Running, WaitForExit and Kill take a null process handle to mean that nothing was started.
    pi_ = {};
    return false;
  }
  return true;
}

bool ChildProcess::Running() const {
  return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(DWORD timeoutMs) {
  return pi_.hProcess && WaitForSingleObject(pi_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

// Gives STILL_ACTIVE while the child runs, and also when there is none, for example after Kill.
// Wait for the exit before relying on the code.
DWORD ChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (pi_.hProcess) GetExitCodeProcess(pi_.hProcess, &code);
  return code;
}

void ChildProcess::Kill() {
  if (!pi_.hProcess) return;
  if (Running()) {
    TerminateProcess(pi_.hProcess, 1);
    // TerminateProcess returns before the process is gone; the wait lets it end before its handles
    // are closed.
    WaitForSingleObject(pi_.hProcess, kLongWaitMs);
  }
  CloseHandle(pi_.hThread);
  CloseHandle(pi_.hProcess);
  pi_ = {};
}

std::string BuiltFile(const std::string& relative) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s = path;
  return s.substr(0, s.find_last_of('\\') + 1) + relative;
}

// The program has to be stopped before the log is read for the last time, or lines it wrote
// afterwards would be missed.
ProgramCopy::~ProgramCopy() {
  process.Kill();
  TakeDrops();
}

// `into` must end in a backslash, since the file names are appended to it directly. The log is
// deleted and its read offset reset together; an old offset would skip the start of a new log.
testing::AssertionResult ProgramCopy::Install(const std::string& into) {
  folder = into;
  exe = folder + "ZorLumvo.exe";
  dropLog = folder + "drops.log";
  DeleteFileA(dropLog.c_str());
  dropsTaken_ = 0;
  if (GetFileAttributesA(BuiltProgram().c_str()) == INVALID_FILE_ATTRIBUTES)
    return testing::AssertionFailure() << "not built: " << BuiltProgram();
  if (!CopyFileA(BuiltProgram().c_str(), exe.c_str(), FALSE)) return testing::AssertionFailure() << "cannot copy to " << exe;
  return testing::AssertionSuccess();
}

void ProgramCopy::TakeDrops() {
  if (dropLog.empty()) return;
  const std::string log = ReadFileBytes(dropLog);
  // Whole lines only: the program may be writing the next one.
  const size_t end = log.find_last_of('\n');
  // `dropsTaken_` is the byte offset just past the last whole line taken. With "a\nbc" the newline
  // is at 1, so "a\n" is taken and the offset becomes 2; once the log reads "a\nbcd\n", the next
  // call takes the four bytes "bcd\n".
  if (end == std::string::npos || end + 1 <= dropsTaken_) return;
  zl::StringList lines;
  lines.SetText(log.substr(dropsTaken_, end + 1 - dropsTaken_));
  dropsTaken_ = end + 1;
  for (const std::string& where : lines.Lines()) zl::test::RecordDrop({where, "(dropped in ZorLumvo.exe)"});
}

testing::AssertionResult ProgramCopy::Start() {
  TakeDrops();  // what the run before dropped, if it was killed
  if (!process.Start(exe, folder, {"ZL_DROP_LOG=" + dropLog}))
    return testing::AssertionFailure() << "cannot start " << exe;
  main = WaitForTopWindow(process.Pid(), nullptr, kMainCaption, true);
  if (!main) return testing::AssertionFailure() << "no visible window '" << kMainCaption << "'";
  shownAt_ = GetTickCount64();
  return testing::AssertionSuccess();
}

// Waits for the progress bar to stay hidden for five polls in a row; one visible poll starts the
// count again. Polls in the first 2.5 seconds after the window was found do not count, so a bar
// that has not appeared yet is not taken for a finished load. Without a bar, every later poll
// counts as quiet. It returns on timeout too, without reporting it.
void ProgramCopy::WaitForFirstRunLoad() {
  HWND bar = nullptr;
  for (HWND b : DescendantsOfClass(main, "msctls_progress32")) bar = b;
  int quiet = 0;
  WaitUntil([&] {
    if (GetTickCount64() < shownAt_ + 2500) return false;
    quiet = bar && IsWindowVisible(bar) ? 0 : quiet + 1;
    return quiet >= 5;
  });
}

testing::AssertionResult ProgramCopy::Close() {
  // Posted, not sent, so this call does not wait for whatever the program does while closing.
  PostMessageA(main, WM_CLOSE, 0, 0);
  if (!process.WaitForExit()) return testing::AssertionFailure() << "the program did not end after WM_CLOSE";
  // The program has ended and its log is complete. Taking the drops before the exit code check
  // records them for a failed run too.
  TakeDrops();
  if (process.ExitCode() != 0)
    return testing::AssertionFailure() << "the program ended with code 0x" << std::hex << process.ExitCode();
  return testing::AssertionSuccess();
}

// Runs this executable again with a gtest filter and collects stdout and stderr through one pipe.
// The filter must not match the calling test, or the child would start itself again in turn.
TestRun RunThisTestProgram(const std::string& filter) {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  TestRun o;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return o;
  // The security attributes made both ends inheritable; the child needs just the write end.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{sizeof si};
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = si.hStdError = writeEnd;
  std::string cmd = std::string("\"") + exe + "\" --gtest_color=no --gtest_also_run_disabled_tests --gtest_filter=" + filter;
  PROCESS_INFORMATION pi{};
  const bool started = CreateProcessA(exe, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  // While this process holds a write end, ReadFile would never report the end of the output.
  CloseHandle(writeEnd);
  if (started) {
    // Read to the end before waiting: a child blocked on a full pipe could not exit.
    char buf[4096];
    DWORD n = 0;
    while (ReadFile(readEnd, buf, sizeof buf, &n, nullptr) && n) o.output.append(buf, n);
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &o.exitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(readEnd);
  return o;
}

// WM_NULL does nothing, so a reply shows just that the window's thread is handling messages.
bool Answers(HWND w, DWORD timeoutMs) {
  DWORD_PTR unused = 0;
  return SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &unused) != 0;
}

std::vector<std::string> FileLines(const std::string& path) {
  zl::StringList list;
  list.LoadFromFile(path);
  return list.Lines();
}

std::string ClassOf(HWND w) {
  char buf[256] = "";
  GetClassNameA(w, buf, sizeof buf);
  return buf;
}

std::string TextOf(HWND w) {
  char buf[1024] = "";
  // WM_GETTEXT to another process is marshalled; a bounded send keeps a hung program
  // from hanging the test.
  SendBounded(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
  buf[sizeof buf - 1] = 0;
  return buf;
}

DWORD PidOf(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  return pid;
}

// A null `cls` or `caption` matches anything. The caption is compared last because TextOf sends a
// message that a busy window may hold up for the whole send timeout.
std::vector<HWND> TopWindowsOf(DWORD pid, const char* cls, const char* caption, bool visibleOnly) {
  struct Query {
    DWORD pid;
    const char* cls;
    const char* caption;
    bool visibleOnly;
    std::vector<HWND> found;
  } q{pid, cls, caption, visibleOnly, {}};
  EnumWindows(
      [](HWND w, LPARAM lp) -> BOOL {
        auto& q = *reinterpret_cast<Query*>(lp);
        if (PidOf(w) != q.pid) return TRUE;
        if (q.visibleOnly && !IsWindowVisible(w)) return TRUE;
        if (q.cls && ClassOf(w) != q.cls) return TRUE;
        if (q.caption && TextOf(w) != q.caption) return TRUE;
        q.found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&q));
  return q.found;
}

HWND WaitForTopWindow(DWORD pid, const char* cls, const char* caption, bool visibleOnly, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        std::vector<HWND> w = TopWindowsOf(pid, cls, caption, visibleOnly);
        found = w.empty() ? nullptr : w.front();
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

// EnumChildWindows visits every level below `root`, not just direct children. A null `root` would
// make it enumerate top-level windows instead.
std::vector<HWND> DescendantsOfClass(HWND root, const char* cls) {
  struct Query {
    const char* cls;
    std::vector<HWND> found;
  } q{cls, {}};
  EnumChildWindows(
      root,
      [](HWND w, LPARAM lp) -> BOOL {
        auto& q = *reinterpret_cast<Query*>(lp);
        if (ClassOf(w) == q.cls) q.found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&q));
  return q.found;
}

// TVM_GETITEMA is not marshalled between processes, so the item structure and its text buffer must
// both lie in the tree's process. They share one block, the structure first and the text right
// behind it. The structure is laid out as in this build, so both processes need the same bitness.
std::vector<RemoteTreeItem> ReadRemoteTree(HWND tree) {
  std::vector<RemoteTreeItem> items;
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, PidOf(tree));
  if (!process) return items;
  {
    constexpr size_t kTextMax = 1024;
    RemoteBuffer buf(process, sizeof(TVITEMA) + kTextMax);
    if (buf.At()) {
      // Pre-order walk: child first, then the next sibling of the nearest ancestor
      // that has one. Collapsed items are in the tree all the same.
      int level = 0;
      for (HTREEITEM item = NextItem(tree, TVGN_ROOT, nullptr); item;) {
        TVITEMA tv{};
        tv.mask = TVIF_TEXT | TVIF_HANDLE;
        tv.hItem = item;
        // An address in the other process, valid there and not here.
        tv.pszText = buf.At() + sizeof(TVITEMA);
        tv.cchTextMax = kTextMax;
        char text[kTextMax] = "";
        // The zero byte clears the previous item's text, so it cannot show up again under this
        // item.
        if (buf.Write(0, &tv, sizeof tv) && buf.Write(sizeof tv, "", 1) &&
            SendBounded(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(buf.At())))
          buf.Read(sizeof tv, text, kTextMax);
        text[kTextMax - 1] = 0;
        // Added even when the text could not be read, so the tree's shape and levels stay
        // complete.
        items.push_back({text, level, item});

        if (HTREEITEM child = NextItem(tree, TVGN_CHILD, item)) {
          item = child;
          ++level;
          continue;
        }
        // For A with children B and C, followed by D: C has no next sibling, so the walk climbs to
        // A at level 0 and moves on to D. Climbing from D gives null, which ends both loops.
        for (;;) {
          if (HTREEITEM next = NextItem(tree, TVGN_NEXT, item)) {
            item = next;
            break;
          }
          item = NextItem(tree, TVGN_PARENT, item);
          --level;
          if (!item) break;
        }
      }
    }
  }
  // The inner block has already freed the remote buffer, which needed this handle.
  CloseHandle(process);
  return items;
}

// `out` is in the tree's client coordinates. False also when the item is not on show, such as
// under a collapsed parent.
bool RemoteTreeItemRect(HWND tree, HTREEITEM item, bool textOnly, RECT& out) {
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, PidOf(tree));
  if (!process) return false;
  bool ok = false;
  {
    RemoteBuffer buf(process, sizeof(RECT));
    RECT r{};
    std::memcpy(&r, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rect
    ok = buf.At() && buf.Write(0, &r, sizeof r) &&
         SendBounded(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(buf.At())) && buf.Read(0, &out, sizeof out);
  }
  CloseHandle(process);
  return ok;
}

// Gives -1 when the tree did not answer, so that an empty tree's 0 stays distinct.
int RemoteTreeCount(HWND tree) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(tree, TVM_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)) return -1;
  return static_cast<int>(result);
}


}  // namespace zltest
