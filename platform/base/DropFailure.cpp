#include "platform/base/DropFailure.h"

#include <windows.h>

#include <atomic>
#include <cstring>

namespace zl {

namespace {

std::atomic<DropRecorder> g_recorder{nullptr};

// The file ZL_DROP_LOG names, read once: an unset variable costs one look-up per process.
struct DropLogName {
  char path[MAX_PATH] = "";
  DropLogName() {
    const DWORD n = GetEnvironmentVariableA("ZL_DROP_LOG", path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) path[0] = '\0';
  }
};

// One line per drop, appended whole, with nothing allocated: what a test that started the
// program reads to see its guards fire.
void AppendToDropLog(const char* where) noexcept {
  static const DropLogName log;
  if (!log.path[0]) return;
  const DWORD lastError = GetLastError();  // the guard's caller may still read it
  char line[512];
  size_t n = where ? strnlen(where, sizeof line - 2) : 0;
  if (n) std::memcpy(line, where, n);
  line[n++] = '\r';
  line[n++] = '\n';
  HANDLE f = CreateFileA(log.path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(f, line, static_cast<DWORD>(n), &written, nullptr);
    CloseHandle(f);
  }
  SetLastError(lastError);
}

}  // namespace

void DropFailure(const char* where) noexcept {
  if (DropRecorder r = g_recorder.load(std::memory_order_acquire)) {
    try {
      r(where);
    } catch (...) {
      // Nothing may leave the guard that dropped the failure.
    }
  }
  AppendToDropLog(where);
}

DropRecorder SetDropRecorder(DropRecorder recorder) noexcept {
  return g_recorder.exchange(recorder, std::memory_order_acq_rel);
}

}  // namespace zl
