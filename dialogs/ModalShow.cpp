/*
 * Keeps one process-wide replacement for ShowModal; while it is empty, dialogs run their own
 * ShowModal.
 */
#include "dialogs/ModalShow.h"

#include <utility>

namespace {
ModalShowFn g_modalShow;
}  // namespace

int ShowDialogModal(zl::Form& Dialog) { return g_modalShow ? g_modalShow(Dialog) : Dialog.ShowModal(); }

ModalShowFn SetModalShow(ModalShowFn Fn) {
  // Moved out before the assignment overwrites it.
  ModalShowFn old = std::move(g_modalShow);
  g_modalShow = std::move(Fn);
  return old;
}
