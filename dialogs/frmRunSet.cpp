#include "dialogs/frmRunSet.h"

TFrmAutoRunSet* FrmAutoRunSet = nullptr;

TFrmAutoRunSet::TFrmAutoRunSet(zl::Component* owner) : zl::Form(owner) {
  Name = "FrmAutoRunSet";
  FrmAutoRunSet = this;
}

TFrmAutoRunSet::~TFrmAutoRunSet() {
  DoDestroy();
  if (FrmAutoRunSet == this) FrmAutoRunSet = nullptr;
}
