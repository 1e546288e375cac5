// What the program's guards drop, as the tests see it. Every test program records each
// drop (TestMain installs the recorder), and a test fails on a drop it did not announce
// with ExpectDrops: a failure swallowed by a guard never lets a test pass unseen.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace zl::test {

struct Drop {
  std::string where;  // the guard, as it names itself
  std::string what;   // what was thrown: a std::exception's what(), or a note saying it wasn't one
};

// Says, for its lifetime, that the test expects failures to be dropped: at the guards
// named, or at any guard when none is named. Each guard named must drop at least once
// before it ends (with none named, some guard must), or the test fails.
class ExpectDrops {
 public:
  ExpectDrops();
  ExpectDrops(std::initializer_list<const char*> places);
  ~ExpectDrops();
  ExpectDrops(const ExpectDrops&) = delete;
  ExpectDrops& operator=(const ExpectDrops&) = delete;

  // The drops it took so far, oldest first.
  std::vector<Drop> Seen() const;

 private:
  friend void RecordDrop(Drop drop);
  bool Takes(const std::string& where) const;

  std::vector<std::string> places_;
  std::vector<Drop> seen_;
};

// A drop seen outside this process (a program the test started, through its drop log):
// taken by the innermost ExpectDrops that names its place, as a drop of this process is.
void RecordDrop(Drop drop);

// Records every drop from now on, and fails each test on the drops it did not expect.
void InstallDropListener();

}  // namespace zl::test
