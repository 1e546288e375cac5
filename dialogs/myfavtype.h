#pragma once
// The choice of which documents to open automatically. The program creates it hidden at
// start; nothing shows it, and nothing reads its answer.
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"

namespace zl {
class Button;
class CheckBox;
class RadioGroup;
class SpeedButton;
}  // namespace zl

// The answer: 1 the documents opened last time, 2 the favourites, 3 the whole history,
// 0 none.
extern int AutoRunDocType;

class TFrmMyFavType : public dialogs::MainFramedForm {
 public:
  explicit TFrmMyFavType(zl::Component* owner);
  ~TFrmMyFavType() override;

  zl::RadioGroup* RgDocAutoRunType = nullptr;
  zl::CheckBox* CheckBox1 = nullptr;
  zl::Button* BtnNext = nullptr;
  zl::SpeedButton* SpeedButton2 = nullptr;

  std::vector<std::string> LayoutProblems;

  void BtnNextClick(zl::Component* Sender);
  void SpeedButton2Click(zl::Component* Sender);
};

extern TFrmMyFavType* FrmMyFavType;
