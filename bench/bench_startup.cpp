// Start-up over a stored history: the main window's creation (which reads the settings
// and files the whole history into the trees), the window shown and painted as the
// message loop shows it, and the first-run load after it (a poll, the start and recent
// lists). Against 1000 stored documents, 10000 should take at most 12 times as long (the
// load grows no faster than the history); against an empty history, at most 3 times as
// long (the history costs less than the window itself).
#include "bench/BenchSupport.h"

namespace {

struct StartupTimes {
  double create = 0, show = 0, firstRun = 0;
  double Total() const { return create + show + firstRun; }
};

StartupTimes MeasureStartup(const bench::Folder& dir, int count, int runs) {
  bench::WriteStoredHistory(dir, count);
  // A run before the measured ones writes the files that a second start finds (the
  // recent list of every filed document among them), and leaves nothing for the first
  // measured run to set up once for the whole process.
  TFrmMain* f = bench::StartMainWindow(true);
  f->TimerFirstRunTimer(f);
  bench::SettleMessages();
  bench::CloseMainWindow(f);

  StartupTimes best{1e300, 1e300, 1e300};
  for (int i = 0; i < runs; ++i) {
    StartupTimes t;
    t.create = bench::TimeMs([&] { f = bench::StartMainWindow(); });
    t.show = bench::TimeMs([&] {
      f->Show();
      UpdateWindow(f->Handle());
      bench::SettleMessages();
    });
    t.firstRun = bench::TimeMs([&] {
      f->TimerFirstRunTimer(f);
      bench::SettleMessages();
    });

    const size_t filed = Docs.size();
    bench::CloseMainWindow(f);
    if (t.Total() < best.Total()) best = t;
    if (filed != static_cast<size_t>(count))
      std::printf("  (warning: %zu of %d stored documents were filed)\n", filed, count);
  }
  std::printf("start-up, %5d stored documents: window %8.1f ms + shown %7.1f ms + first-run load %7.1f ms = %8.1f ms\n",
              count, best.create, best.show, best.firstRun, best.Total());
  std::fflush(stdout);
  return best;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  SetAppDir("");
  bench::Folder dir;
  SetAppDir(dir.Path());
  // The best of five starts: one start on a busy machine can take twice as long.
  const int runs = 5;
  const StartupTimes empty = MeasureStartup(dir, 0, runs);
  const StartupTimes small = MeasureStartup(dir, 1000, runs);
  const StartupTimes large = MeasureStartup(dir, 10000, runs);
  bench::Report("start-up, 10000 against 1000 stored documents", large.Total() / small.Total(), 12);
  bench::Report("  of which the window's creation (history load)", large.create / small.create, 12);
  bench::Report("start-up, 10000 stored against an empty history", large.Total() / empty.Total(), 3);
  SetAppDir("");
  return 0;
}
