// The display-name list: names under which documents may be shown. It is read from the
// settings file at start and written back at shutdown; the display-name window lists it.
#pragma once
#include <string>
#include <vector>

#include "platform/controls/Form.h"

struct TDocDisplay {
  std::string DisplayName;
  std::string Path;
};

extern std::vector<TDocDisplay> DisplayList;

namespace zl {
class GroupBox;
class Label;
class ListBox;
class Panel;
class SpeedButton;
}  // namespace zl

// The display-name window: the paths of the list, and beside them a list for their
// display names that nothing fills. Nothing is stored from it.
class TFromDocDisplay : public zl::Form {
 public:
  explicit TFromDocDisplay(zl::Component* owner);
  ~TFromDocDisplay() override;

  zl::Panel* Panel3 = nullptr;
  zl::Label* Label1 = nullptr;
  zl::Panel* Panel1 = nullptr;
  zl::SpeedButton* BtnConfirm = nullptr;
  zl::SpeedButton* BtnCancel = nullptr;
  zl::Panel* Panel2 = nullptr;
  zl::Panel* Panel4 = nullptr;
  zl::Panel* Panel5 = nullptr;
  zl::GroupBox* GroupBox2 = nullptr;
  zl::ListBox* ListBox1 = nullptr;
  zl::GroupBox* GroupBox1 = nullptr;
  zl::ListBox* LbDocDisplay = nullptr;

  std::vector<std::string> LayoutProblems;

  void FormShow(zl::Component* Sender);
  void BtnConfirmClick(zl::Component* Sender);
  void BtnCancelClick(zl::Component* Sender);
};

extern TFromDocDisplay* FromDocDisplay;
