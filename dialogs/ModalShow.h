#pragma once
// How the program's dialogs are shown modally. The real way runs the dialog's own
// message loop (zl::Form::ShowModal); a test puts its own in place, which answers the
// dialog (sets its controls, clicks its buttons) and returns without waiting for a user.
#include <functional>

#include "platform/controls/Form.h"

using ModalShowFn = std::function<int(zl::Form& Dialog)>;

// Shows Dialog modally and returns its modal result.
int ShowDialogModal(zl::Form& Dialog);
// Replaces the way dialogs are shown; an empty function puts the real one back. Returns
// the one replaced (empty when it was the real one).
ModalShowFn SetModalShow(ModalShowFn Fn);
