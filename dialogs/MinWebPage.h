#pragma once
// A window with one picture and no behaviour.
#include <string>
#include <vector>

#include "platform/controls/Form.h"

namespace zl {
class Image;
}

class TFrmMinWebPage : public zl::Form {
 public:
  explicit TFrmMinWebPage(zl::Component* owner);
  ~TFrmMinWebPage() override;

  zl::Image* Image1 = nullptr;

  std::vector<std::string> LayoutProblems;
};

extern TFrmMinWebPage* FrmMinWebPage;
