#pragma once
// The document filter window: a list and a refresh button, without behaviour.
#include <string>
#include <vector>

#include "platform/controls/Form.h"

namespace zl {
class Button;
class ListBox;
}  // namespace zl

class TFrmFilterDOC : public zl::Form {
 public:
  explicit TFrmFilterDOC(zl::Component* owner);
  ~TFrmFilterDOC() override;

  zl::ListBox* ListBox1 = nullptr;
  zl::Button* BtnRefresh = nullptr;

  std::vector<std::string> LayoutProblems;
};

extern TFrmFilterDOC* FrmFilterDOC;
