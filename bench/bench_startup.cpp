// Start-up over a stored history of 10000 documents against 1000: the main window's
// creation (which reads the settings and files the whole history into the trees) and
// the first-run load after it (a poll, the start and recent lists). The load should
// grow no faster than the history: at most 12 times as long for 10 times the entries.
#include "bench/BenchSupport.h"

namespace {

struct StartupTimes {
  double create = 0, firstRun = 0;
  double Total() const { return create + firstRun; }
};

StartupTimes MeasureStartup(const bench::Folder& dir, int count, int runs) {
  bench::WriteStoredHistory(dir, count);
  // A run before the measured ones writes the files that a second start finds: the
  // recent list of every filed document among them.
  TFrmMain* f = bench::StartMainWindow();
  f->TimerFirstRunTimer(f);
  bench::CloseMainWindow(f);

  StartupTimes best{1e300, 1e300};
  for (int i = 0; i < runs; ++i) {
    StartupTimes t;
    t.create = bench::TimeMs([&] { f = bench::StartMainWindow(); });
    t.firstRun = bench::TimeMs([&] { f->TimerFirstRunTimer(f); });
    const size_t filed = Docs.size();
    bench::CloseMainWindow(f);
    if (t.Total() < best.Total()) best = t;
    if (filed != static_cast<size_t>(count))
      std::printf("  (warning: %zu of %d stored documents were filed)\n", filed, count);
  }
  std::printf("start-up, %5d stored documents: window %9.1f ms + first-run load %8.1f ms = %9.1f ms\n", count,
              best.create, best.firstRun, best.Total());
  std::fflush(stdout);
  return best;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  SetAppDir("");
  bench::Folder dir;
  SetAppDir(dir.Path());
  const int runs = 2;
  const StartupTimes small = MeasureStartup(dir, 1000, runs);
  const StartupTimes large = MeasureStartup(dir, 10000, runs);
  bench::Report("start-up, 10000 against 1000 stored documents", large.Total() / small.Total(), 12);
  bench::Report("  of which the window's creation (history load)", large.create / small.create, 12);
  SetAppDir("");
  return 0;
}
