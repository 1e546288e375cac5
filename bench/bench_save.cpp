// The shutdown save of a history of 10000 documents against writing the same bytes once:
// at most 3 times as long. The save is what the main window's destruction writes (the
// list files, the last-run list, the settings and the notes), without the rest of the
// destruction (the tray icon, the pictures, freeing the lists); the reference writes
// each of the files it wrote once more, the same bytes in the same safe way (a temporary
// file, flushed, moved over the old one), and, for comparison, all of them with one
// plain write.
#include "bench/BenchSupport.h"

namespace {

constexpr int kDocuments = 10000;

struct SaveTimes {
  double save = 0, safeWrites = 0, plainWrite = 0;
  size_t bytes = 0, files = 0;
};

SaveTimes MeasureSave(const bench::Folder& dir) {
  SaveTimes t;
  TFrmMain* f = bench::StartMainWindow();
  f->TimerFirstRunTimer(f);
  t.save = bench::TimeMs([&] { f->SaveStoredFiles(); });
  f->DoDestroy();  // saves the same once more, untimed
  bench::CloseMainWindow(f);

  std::vector<std::pair<std::string, std::string>> written;
  for (const std::string& name : dir.Files()) {
    std::string bytes;
    if (name.rfind("copy-", 0) == 0 || !zl::ReadWholeFile(dir.File(name), bytes)) continue;
    t.bytes += bytes.size();
    written.emplace_back(name, std::move(bytes));
  }
  t.files = written.size();
  t.safeWrites = bench::TimeMs([&] {
    for (const auto& [name, bytes] : written) zl::SaveFileSafely(dir.File("copy-" + name), bytes);
  });
  std::string all;
  for (const auto& w : written) all += w.second;
  t.plainWrite = bench::TimeMs([&] {
    HANDLE h = CreateFileA(dir.File("copy-all").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD done = 0;
    WriteFile(h, all.data(), static_cast<DWORD>(all.size()), &done, nullptr);
    CloseHandle(h);
  });
  return t;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  bench::Folder dir;
  SetAppDir(dir.Path());
  bench::WriteStoredHistory(dir, kDocuments);
  // The best of each figure over the runs: each the least disturbed by the machine.
  SaveTimes best;
  best.save = best.safeWrites = best.plainWrite = 1e300;
  for (int i = 0; i < 5; ++i) {
    SaveTimes t = MeasureSave(dir);
    best.save = std::min(best.save, t.save);
    best.safeWrites = std::min(best.safeWrites, t.safeWrites);
    best.plainWrite = std::min(best.plainWrite, t.plainWrite);
    best.bytes = t.bytes;
    best.files = t.files;
  }
  std::printf("shutdown save, %d documents: %8.1f ms for %zu files, %zu bytes\n", kDocuments, best.save, best.files,
              best.bytes);
  std::printf("the same bytes written once: %8.1f ms safely (file by file), %8.1f ms in one plain write\n",
              best.safeWrites, best.plainWrite);
  bench::Report("shutdown save against writing its bytes once", best.save / best.safeWrites, 3);
  std::printf("%-52s ratio %6.2f  (for comparison)\n", "shutdown save against one plain write",
              best.save / best.plainWrite);
  SetAppDir("");
  return 0;
}
