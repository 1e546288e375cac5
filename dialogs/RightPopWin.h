#pragma once
// A window with one picture and no behaviour.
#include <string>
#include <vector>

#include "platform/controls/Form.h"

namespace zl {
class Image;
}

class TFrmPopWin : public zl::Form {
 public:
  explicit TFrmPopWin(zl::Component* owner);
  ~TFrmPopWin() override;

  zl::Image* Image1 = nullptr;

  std::vector<std::string> LayoutProblems;
};

extern TFrmPopWin* FrmPopWin;
