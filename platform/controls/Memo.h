#pragma once
// A multi-line edit. Lines are separated by CR LF in Text; Lines splits them.
#include <string>
#include <vector>

#include "platform/controls/Edit.h"

namespace zl {

class Memo : public Edit {
 public:
  explicit Memo(Component* owner) : Edit(owner) {}
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);

 protected:
  void CreateParamsFor(CreateParams& p) override;
};

}  // namespace zl
