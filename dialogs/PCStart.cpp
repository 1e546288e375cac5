#include "dialogs/PCStart.h"

TfrmRun* frmRun = nullptr;

TfrmRun::TfrmRun(zl::Component* owner) : zl::Form(owner) {
  Name = "frmRun";
  frmRun = this;
}

TfrmRun::~TfrmRun() {
  DoDestroy();
  if (frmRun == this) frmRun = nullptr;
}
