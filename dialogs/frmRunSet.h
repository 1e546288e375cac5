#pragma once
// The re-open choice: which set of documents to open at once (the recent documents, the
// favourites, or nothing). Created hidden at start and kept for the whole run; each
// showing is modal, and only its confirm button answers anything but nothing.
#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"

namespace zl {
class RadioGroup;
class SpeedButton;
}  // namespace zl

class TFrmAutoRunSet : public dialogs::MainFramedForm {
 public:
  // The answers: what RunType holds after a showing.
  static constexpr int RunRecent = 0, RunFavourites = 1, RunNothing = 2;

  explicit TFrmAutoRunSet(zl::Component* owner);
  ~TFrmAutoRunSet() override;

  zl::RadioGroup* RGRunSet = nullptr;
  zl::SpeedButton* BtnConfirm = nullptr;
  zl::SpeedButton* BtnClose = nullptr;
  zl::SpeedButton* SpeedButton2 = nullptr;  // never shown

  // What building from the tables could not do as they say; empty when all is well.
  std::vector<std::string> LayoutProblems;

  void FormCreate(zl::Component* Sender);
  void BtnConfirmClick(zl::Component* Sender);
  void BtnCloseClick(zl::Component* Sender);
  void FormShortCut(MSG& Msg, bool& Handled);

 private:
  friend int ChooseAutoRunType(zl::Component* owner);
  int RunType = RunNothing;
};

extern TFrmAutoRunSet* FrmAutoRunSet;

// Shows the re-open choice modally (creating it, owned by `owner`, when it does not
// exist) and returns its answer. Closed from its frame (the close box, Alt+F4), or when
// it cannot be created or shown, the answer is RunNothing.
int ChooseAutoRunType(zl::Component* owner);
