#pragma once
// The one way through which a guard drops a failure on purpose. The program's routines
// catch everything and go on where a failure must cost only the step it stopped (a
// damaged file, a missing key, a window that went away), and they say so here. A test
// in the same process installs a recorder and fails on a drop it did not expect. When the
// environment variable ZL_DROP_LOG names a file, each drop's place is also appended to
// it, one line each: so a test that starts the program sees its drops too.

namespace zl {

// Called inside the catch block that drops the failure; `where` names the guard (a
// literal, as "LoadListFile" or "TFrmMain::LoadSettings/entry"). Allocates nothing
// and never throws.
void DropFailure(const char* where) noexcept;

// Sees every drop, inside the catch block (so std::current_exception() is what was
// thrown). It must not throw.
using DropRecorder = void (*)(const char* where);

// Installs `recorder` (nullptr: none, as in the program) and returns the one before.
DropRecorder SetDropRecorder(DropRecorder recorder) noexcept;

}  // namespace zl
