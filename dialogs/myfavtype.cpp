#include "dialogs/myfavtype.h"

TFrmMyFavType* FrmMyFavType = nullptr;

TFrmMyFavType::TFrmMyFavType(zl::Component* owner) : zl::Form(owner) {
  Name = "FrmMyFavType";
  FrmMyFavType = this;
}

TFrmMyFavType::~TFrmMyFavType() {
  DoDestroy();
  if (FrmMyFavType == this) FrmMyFavType = nullptr;
}
