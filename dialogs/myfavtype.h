#pragma once
// A window the program creates hidden at start and keeps for the whole run.
#include "platform/Form.h"

class TFrmMyFavType : public zl::Form {
 public:
  explicit TFrmMyFavType(zl::Component* owner);
  ~TFrmMyFavType() override;
};

extern TFrmMyFavType* FrmMyFavType;
