// Deleting one document from a stored history of 10000 against 1000: the history and
// the four trees rebuilt from the rest, and the settings file written with it at once.
// The deletion should grow no faster than the history: at most 12 times as long for 10
// times the entries.
#include "bench/BenchSupport.h"

namespace {

double MeasureDelete(const bench::Folder& dir, int count, int runs) {
  bench::WriteStoredHistory(dir, count);
  // A run before the measured one writes the files that a second start finds: the
  // recent list of every filed document among them.
  TFrmMain* f = bench::StartMainWindow();
  f->TimerFirstRunTimer(f);
  bench::CloseMainWindow(f);

  f = bench::StartMainWindow();
  f->TimerFirstRunTimer(f);
  f->TimerCheckDocs->SetEnabled(false);
  const size_t before = Docs.size();
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const int middle = static_cast<int>(Docs.size() / 2);
    best = std::min(best, bench::TimeMs([&] { f->DeleteSelectDocs(middle); }));
    f->TimerCheckDocs->SetEnabled(false);  // the deletion switches it on again
  }
  const size_t after = Docs.size();
  bench::CloseMainWindow(f);
  if (after + static_cast<size_t>(runs) != before || before != static_cast<size_t>(count))
    std::printf("  (warning: %zu documents filed, %zu after %d deletions)\n", before, after, runs);
  std::printf("deleting one of %5d stored documents: %9.1f ms\n", count, best);
  std::fflush(stdout);
  return best;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  SetAppDir("");
  bench::Folder dir;
  SetAppDir(dir.Path());
  const int runs = 3;
  const double small = MeasureDelete(dir, 1000, runs);
  const double large = MeasureDelete(dir, 10000, runs);
  bench::Report("deleting one document, 10000 against 1000 stored", large / small, 12);
  SetAppDir("");
  return 0;
}
