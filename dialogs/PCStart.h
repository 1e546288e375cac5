#pragma once
// A window the program creates hidden at start and keeps for the whole run.
#include "platform/Form.h"

class TfrmRun : public zl::Form {
 public:
  explicit TfrmRun(zl::Component* owner);
  ~TfrmRun() override;
};

extern TfrmRun* frmRun;
