#include "support/Drops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/base/DropFailure.h"

namespace zl::test {

namespace {

// Protects the three lists below and the seen_ list of the registered ExpectDrops objects.
std::mutex g_mutex;
std::vector<ExpectDrops*> g_guards;  // the innermost last
std::vector<Drop> g_unexpected;      // since the current test began
std::vector<Drop> g_outside;         // between tests

// Has to run while the exception is being handled; rethrowing it is the way to learn its type.
std::string WhatWasThrown() {
  std::exception_ptr thrown = std::current_exception();
  if (!thrown) return "(nothing being thrown)";
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "(not a std::exception)";
  }
}

std::string Describe(const std::vector<Drop>& drops) {
  std::string s;
  for (const Drop& d : drops) s += "\n  at " + d.where + ": " + d.what;
  return s;
}

// Empties the list under the lock and returns the contents, so callers report failures with the
// lock released.
std::vector<Drop> Take(std::vector<Drop>& drops) {
  std::lock_guard lock(g_mutex);
  return std::exchange(drops, {});
}

class DropListener : public testing::EmptyTestEventListener {
  // Whatever is still waiting came before this test, so it is set aside and not blamed on it.
  void OnTestStart(const testing::TestInfo&) override {
    std::lock_guard lock(g_mutex);
    g_outside.insert(g_outside.end(), g_unexpected.begin(), g_unexpected.end());
    g_unexpected.clear();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    const std::vector<Drop> drops = Take(g_unexpected);
    if (!drops.empty()) ADD_FAILURE() << "failures dropped that the test did not expect:" << Describe(drops);
  }
  void OnTestIterationEnd(const testing::UnitTest&, int) override {
    std::vector<Drop> drops = Take(g_outside);
    // Drops after the last test were not moved by another OnTestStart, so they are fetched here.
    const std::vector<Drop> late = Take(g_unexpected);
    drops.insert(drops.end(), late.begin(), late.end());
    if (!drops.empty()) ADD_FAILURE() << "failures dropped outside every test:" << Describe(drops);
  }
};

}  // namespace

void RecordDrop(Drop d) {
  std::lock_guard lock(g_mutex);
  for (auto it = g_guards.rbegin(); it != g_guards.rend(); ++it) {
    if ((*it)->Takes(d.where)) {
      (*it)->seen_.push_back(std::move(d));
      return;
    }
  }
  g_unexpected.push_back(std::move(d));
}

ExpectDrops::ExpectDrops() : ExpectDrops({}) {}

ExpectDrops::ExpectDrops(std::initializer_list<const char*> places) : places_(places.begin(), places.end()) {
  std::lock_guard lock(g_mutex);
  g_guards.push_back(this);
}

ExpectDrops::~ExpectDrops() {
  std::vector<Drop> seen;
  {
    std::lock_guard lock(g_mutex);
    g_guards.erase(std::remove(g_guards.begin(), g_guards.end(), this), g_guards.end());
    // Copied under the lock so that the checks below can run without it.
    seen = seen_;
  }
  auto dropped = [&](const std::string& where) {
    return std::any_of(seen.begin(), seen.end(), [&](const Drop& d) { return d.where == where; });
  };
  if (places_.empty()) {
    EXPECT_FALSE(seen.empty()) << "a drop was expected, and no guard dropped anything";
  }
  for (const std::string& where : places_)
    EXPECT_TRUE(dropped(where)) << "a drop was expected at " << where << ", and none came" << Describe(seen);
}

std::vector<Drop> ExpectDrops::Seen() const {
  std::lock_guard lock(g_mutex);
  return seen_;
}

bool ExpectDrops::Takes(const std::string& where) const {
  return places_.empty() || std::find(places_.begin(), places_.end(), where) != places_.end();
}

namespace {

// The recorder of this process's own drops, inside the guard's catch block.
void RecordOwnDrop(const char* where) { RecordDrop(Drop{where ? where : "", WhatWasThrown()}); }

}  // namespace

void InstallDropListener() {
  testing::UnitTest::GetInstance()->listeners().Append(new DropListener);
  SetDropRecorder(RecordOwnDrop);
}

}  // namespace zl::test
