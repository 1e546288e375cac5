// What the benchmarks share: a clock, a folder of their own for the program's files, a
// stored history of a given size, and the main window started over it as the program
// starts it. Each benchmark prints its figures and the ratio against its target, and
// exits 0: it reports, it does not judge.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "documents/AppParams.h"
#include "foundations/Texts.h"
#include "mainwindow/AppDir.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/SettingsFile.h"
#include "platform/controls/Application.h"
#include "platform/base/IniFile.h"
#include "platform/base/StringList.h"
#include "platform/base/Text936.h"
#include "platform/controls/Timer.h"

namespace bench {

inline double Seconds() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// The time fn takes, in milliseconds.
inline double TimeMs(const std::function<void()>& fn) {
  const double start = Seconds();
  fn();
  return (Seconds() - start) * 1000.0;
}

// The best of `runs` timings: the least disturbed by the rest of the machine.
inline double BestMs(int runs, const std::function<void()>& fn) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) best = std::min(best, TimeMs(fn));
  return best;
}

inline bool StartProcess() {
  if (GetACP() != 936) {
    std::fprintf(stderr, "ANSI code page is %u, not 936: run under LC_ALL=zh_CN.UTF-8\n", GetACP());
    return false;
  }
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  zl::App().Initialize();
  zl::App().SetTitle("ZorLumvo");
  return true;
}

inline void Report(const char* what, double ratio, double target) {
  std::printf("%-52s ratio %6.2f  (target <= %.0f: %s)\n", what, ratio, target,
              ratio <= target ? "met" : "NOT met");
  std::fflush(stdout);
}

// A folder of the benchmark's own under the temporary folder, emptied and removed at the end.
class Folder {
 public:
  Folder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    path_ = std::string(base) + "zlbench" + zl::IntToStr(static_cast<int>(GetCurrentProcessId())) + "\\";
    CreateDirectoryA(path_.c_str(), nullptr);
  }
  ~Folder() {
    Empty();
    RemoveDirectoryA(path_.c_str());
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path_ + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
  }
  void Empty() const {
    for (const std::string& n : Files()) DeleteFileA(File(n).c_str());
  }

 private:
  std::string path_;
};

// The groups of a history of `count` documents: a web host per 20 documents and a top
// folder per 50, as a history that grows keeps meeting new sites and folders.
inline int HostCount(int count) { return std::max(1, count / 20); }
inline int FolderCount(int count) { return std::max(1, count / 50); }
inline std::string Host(int h) { return "host" + zl::IntToStr(h) + ".example.com"; }
inline std::string TopFolder(int g) { return "D:\\项目" + zl::IntToStr(g); }

// `docs` as the only stored files of `dir`, the poll timer stored off, so that no tick
// runs a poll while a benchmark measures.
inline void WriteHistory(const Folder& dir, const std::vector<StoredDoc>& docs) {
  dir.Empty();
  zl::IniFile ini(dir.File(SettingsFileName));
  StoredOptions o;
  o.CbRefresh = false;
  WriteOptions(ini, o);
  WriteStoredDocs(ini, docs);
  ini.UpdateFile();
}

// A stored history of `count` documents in [docs]: one program in ten (whose file does not
// exist, so no shell icon is fetched), three files in ten spread over the top folders, the
// rest web pages spread over the hosts (WriteHistory).
inline void WriteStoredHistory(const Folder& dir, int count) {
  std::vector<StoredDoc> docs;
  docs.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    StoredDoc d;
    const std::string n = zl::IntToStr(k);
    d.Date = "2024-01-02";
    switch (k % 10) {
      case 0:
        d.DocType = 2;
        d.Path = "C:\\ZlBench\\prog" + n + "\\app" + n + ".exe";
        d.Name = "程序 " + n;
        break;
      case 1: case 2: case 3:
        d.DocType = 3;
        d.Path = TopFolder(k % FolderCount(count)) + "\\文件" + n + ".txt";
        d.Name = d.Path;
        break;
      default:
        d.DocType = 1;
        d.Path = "http://" + Host(k % HostCount(count)) + "/page" + n + ".html";
        d.Name = "网页 " + n;
        break;
    }
    docs.push_back(std::move(d));
  }
  WriteHistory(dir, docs);
}

// Lets the message loop run until nothing is waiting: a shown window has painted.
inline void SettleMessages() {
  for (int i = 0; i < 3; ++i) {
    zl::App().ProcessMessages();
    Sleep(0);
  }
}

// The main window as the program creates it (its creation loads everything stored, then
// its windows are made) and, when asked, shown and painted as the message loop shows it at
// start. The timers are stopped so that nothing runs behind a benchmark's back.
inline TFrmMain* StartMainWindow(bool show = false) {
  ResetDocumentLists();
  auto* f = new TFrmMain(nullptr);
  f->DoCreate();
  f->Handle();
  f->TimerFirstRun->SetEnabled(false);
  f->TimerCheckDocs->SetEnabled(false);
  if (show) {
    f->Show();
    UpdateWindow(f->Handle());
    SettleMessages();
  }
  return f;
}

// Closing: the window's destruction writes every file, then the globals are as at start.
inline void CloseMainWindow(TFrmMain* f) {
  delete f;
  RecentBox = nullptr;
  ResetDocumentLists();
  DisplayList.clear();
}

}  // namespace bench
