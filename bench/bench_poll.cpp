// One poll with 50 open shell windows over a history of 10000 documents against 100:
// the poll's cost should stay flat as the history grows (at most twice as long).
//
// The windows are shell windows handed to the collector through its window source, as
// the tests do: Wine has no shell window collection, and the program ignores top-level
// windows of its own process. Half of them are web pages, half folders; all are new
// documents, half of them in groups the history holds (a page of a known host, a file
// of a known top folder), half in new groups, which go to the top of the trees. The main
// window is shown, its all-documents tree on screen. The first poll files the 50; a
// second poll finds the same windows, all of them known.
#include "bench/BenchSupport.h"
#include "documents/ShellWindowSource.h"

namespace {

class BenchShellWindows final : public ShellWindowSource {
 public:
  BenchShellWindows() { SetShellWindowSource(this); }
  ~BenchShellWindows() override { SetShellWindowSource(nullptr); }
  bool OpenShellWindows(std::vector<ShellWindowInfo>& out) override {
    out = windows;
    return true;
  }
  std::vector<ShellWindowInfo> windows;
};

constexpr int kWindows = 50;

// For a history of `count` documents as bench::WriteStoredHistory writes it: document
// 10 j + 4 is a web page, 10 j + 1 a file, so their host and top folder are known.
std::vector<ShellWindowInfo> OpenWindows(int count) {
  std::vector<ShellWindowInfo> w;
  for (int j = 0; j < kWindows; ++j) {
    const std::string n = zl::IntToStr(j);
    const bool known = j % 4 < 2;
    if (j % 2 == 0) {
      const std::string host =
          known ? bench::Host((10 * j + 4) % bench::HostCount(count)) : "new" + n + ".example.org";
      w.push_back({"http://" + host + "/new" + n + ".html", true, true, "新网页 " + n});
    } else {
      const std::string top = known ? bench::TopFolder((10 * j + 1) % bench::FolderCount(count)) : "E:\\新项目" + n;
      // The shell's own form: forward slashes behind "file:///".
      w.push_back({"file:///" + zl::ReplaceAll(top, "\\", "/") + "/新" + n, true, false, {}});
    }
  }
  return w;
}

struct PollTimes {
  double first = 0, again = 0;
};

PollTimes MeasurePoll(const bench::Folder& dir, BenchShellWindows& shell, int count, int runs) {
  PollTimes best{1e300, 1e300};
  for (int i = 0; i < runs; ++i) {
    // Afresh for every run: closing the window stores what the polls filed.
    bench::WriteStoredHistory(dir, count);
    shell.windows.clear();
    TFrmMain* f = bench::StartMainWindow(true);
    shell.windows = OpenWindows(count);
    const size_t before = Docs.size();
    PollTimes t;
    // Each until the trees have painted what it filed.
    t.first = bench::TimeMs([&] {
      f->RefreshOpenDocs();
      bench::SettleMessages();
    });
    const size_t filed = Docs.size() - before;
    t.again = bench::TimeMs([&] {
      f->RefreshOpenDocs();
      bench::SettleMessages();
    });
    const size_t again = Docs.size() - before - filed;
    bench::CloseMainWindow(f);
    if (filed != kWindows || again != 0)
      std::printf("  (warning: the polls filed %zu and %zu documents)\n", filed, again);
    best.first = std::min(best.first, t.first);
    best.again = std::min(best.again, t.again);
  }
  std::printf("poll of %d windows, %5d documents: first %8.1f ms, again %8.1f ms\n", kWindows, count, best.first,
              best.again);
  std::fflush(stdout);
  return best;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  bench::Folder dir;
  SetAppDir(dir.Path());
  BenchShellWindows shell;
  const int runs = 3;
  const PollTimes small = MeasurePoll(dir, shell, 100, runs);
  const PollTimes large = MeasurePoll(dir, shell, 10000, runs);
  // Each window costs the poll a 5 ms pause in which the message loop runs; those pauses
  // are the same for any history.
  std::printf("(the poll's own pauses: %d x 5 ms + 4 x 3 ms)\n", kWindows);
  bench::Report("poll filing 50 new documents, 10000 against 100", large.first / small.first, 2);
  bench::Report("poll of 50 known documents, 10000 against 100", large.again / small.again, 2);
  SetAppDir("");
  return 0;
}
