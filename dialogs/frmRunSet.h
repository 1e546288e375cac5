#pragma once
// The re-open choice: which set of documents to open at once (the recent documents, the
// favourites, or nothing). Created hidden at start and kept for the whole run; each
// showing is modal, and only its confirm button answers anything but nothing.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Layout.h"

namespace zl {
class Image;
class Panel;
class RadioGroup;
class SpeedButton;
}  // namespace zl

class TFrmAutoRunSet : public zl::Form {
 public:
  // The answers: what RunType holds after a showing.
  static constexpr int RunRecent = 0, RunFavourites = 1, RunNothing = 2;

  explicit TFrmAutoRunSet(zl::Component* owner);
  ~TFrmAutoRunSet() override;

  zl::Image* ImgLeft = nullptr;
  zl::Image* ImgRight = nullptr;
  zl::Panel* PnlTop = nullptr;
  zl::Image* Image3 = nullptr;
  zl::Image* ImgCenter = nullptr;
  zl::Image* ImgTopRight = nullptr;
  zl::Panel* PnlBottom = nullptr;
  zl::Image* Image6 = nullptr;
  zl::Image* Image4 = nullptr;
  zl::Image* Image5 = nullptr;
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

  static const zl::FormLayout& Layout();
  static std::span<const zl::BindingRow> Bindings();
  zl::HandlerTable Handlers();

 private:
  friend int ChooseAutoRunType();
  int RunType = RunNothing;
};

extern TFrmAutoRunSet* FrmAutoRunSet;

// Shows the re-open choice modally (creating it, owned by the main window, when it does
// not exist) and returns its answer. Closed from its frame (the close box, Alt+F4), or
// when it cannot be created or shown, the answer is RunNothing.
int ChooseAutoRunType();
