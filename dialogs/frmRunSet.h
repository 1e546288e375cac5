#pragma once
// A window the program creates hidden at start and keeps for the whole run.
#include "platform/Form.h"

class TFrmAutoRunSet : public zl::Form {
 public:
  explicit TFrmAutoRunSet(zl::Component* owner);
  ~TFrmAutoRunSet() override;
};

extern TFrmAutoRunSet* FrmAutoRunSet;
