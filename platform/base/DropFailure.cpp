#include "platform/base/DropFailure.h"

#include <atomic>

namespace zl {

namespace {

std::atomic<DropRecorder> g_recorder{nullptr};

}  // namespace

void DropFailure(const char* where) noexcept {
  if (DropRecorder r = g_recorder.load(std::memory_order_acquire)) {
    try {
      r(where);
    } catch (...) {
      // Nothing may leave the guard that dropped the failure.
    }
  }
}

DropRecorder SetDropRecorder(DropRecorder recorder) noexcept {
  return g_recorder.exchange(recorder, std::memory_order_acq_rel);
}

}  // namespace zl
