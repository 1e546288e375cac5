#pragma once
// A group box holding one radio button per item, in one column; ItemIndex is the chosen
// one (-1: none). A user's choice fires OnClick; setting ItemIndex from code does not.
#include <string>
#include <vector>

#include "platform/controls/GroupBox.h"

namespace zl {

class RadioGroup : public GroupBox {
 public:
  explicit RadioGroup(Component* owner) : GroupBox(owner) {}
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(const std::vector<std::string>& items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int i);
  Control* Button(int i) const;  // the radio button of item i

 protected:
  void AlignChildren(RECT& r) override;

 private:
  friend class RadioItem;
  void ButtonClicked(Control* b);
  void UpdateChecks();
  std::vector<std::string> items_;
  std::vector<Control*> buttons_;
  int itemIndex_ = -1;
};

}  // namespace zl
