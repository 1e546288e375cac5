// One keystroke in the search box over a history of 10000 documents, until the result
// list has painted: one that lists 5000 matches against one that lists 50. The history is
// scanned whole either way; what a match adds should cost little next to the scan and the
// window (at most three times as long for a hundred times the results).
//
// The keystroke is a Backspace that takes the last letter off a text that matches
// nothing ("alpha!" becomes "alpha"), so every measured fill starts from an empty list.
#include "bench/BenchSupport.h"

#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"

namespace {

constexpr int kDocuments = 10000;

// Every other document holds "alpha" in its path; one in two hundred is named "omega".
void WriteSearchHistory(const bench::Folder& dir) {
  std::vector<StoredDoc> docs;
  for (int k = 0; k < kDocuments; ++k) {
    const std::string n = zl::IntToStr(k);
    StoredDoc d;
    d.Date = "2024-01-02";
    d.DocType = 1;
    d.Path = "http://" + bench::Host(k % bench::HostCount(kDocuments)) + (k % 2 ? "/beta/" : "/alpha/") + n + ".html";
    d.Name = (k % 200 == 1 ? "omega 网页 " : "网页 ") + n;
    docs.push_back(std::move(d));
  }
  bench::WriteHistory(dir, docs);
}

double MeasureKeystroke(TFrmMain* f, const std::string& word, int expected, int runs) {
  HWND edit = f->EdtSearch->Handle();
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    f->EdtSearch->SetFocus();
    f->EdtSearch->SetText(word + "!");
    SendMessageA(edit, EM_SETSEL, word.size() + 1, word.size() + 1);
    bench::SettleMessages();
    const double ms = bench::TimeMs([&] {
      SendMessageA(edit, WM_KEYDOWN, VK_BACK, 0x000E0001);
      SendMessageA(edit, WM_CHAR, '\b', 0x000E0001);
      SendMessageA(edit, WM_KEYUP, VK_BACK, 0xC00E0001);
      UpdateWindow(f->Handle());
      bench::SettleMessages();
    });
    best = std::min(best, ms);
    const int listed = f->LbSearchResult->Items().Count();
    if (listed != expected || !f->LbSearchResult->Visible() || f->EdtSearch->Text() != word)
      std::printf("  (warning: \"%s\" listed %d of %d, list %s)\n", f->EdtSearch->Text().c_str(), listed, expected,
                  f->LbSearchResult->Visible() ? "shown" : "hidden");
  }
  std::printf("search, one keystroke, %4d matches of %d documents: %8.1f ms\n", expected, kDocuments, best);
  std::fflush(stdout);
  return best;
}

}  // namespace

int main() {
  if (!bench::StartProcess()) return 0;
  bench::Folder dir;
  SetAppDir(dir.Path());
  WriteSearchHistory(dir);
  TFrmMain* f = bench::StartMainWindow(true);
  const int runs = 3;
  const double few = MeasureKeystroke(f, "omega", kDocuments / 200, runs);
  const double many = MeasureKeystroke(f, "alpha", kDocuments / 2, runs);
  bench::CloseMainWindow(f);
  bench::Report("search, one keystroke, 5000 matches against 50", many / few, 3);
  SetAppDir("");
  return 0;
}
