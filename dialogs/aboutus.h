#pragma once
// The about box: the product's picture with its name, version and the maker's details.
// A mouse press on the picture or on the line under its home page opens the home page.
// Created on first use and kept; closing it hides it.
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"

namespace zl {
class Image;
class Label;
class Panel;
class SpeedButton;
}  // namespace zl

class TFrmVersion : public dialogs::VersionFramedForm {
 public:
  explicit TFrmVersion(zl::Component* owner);
  ~TFrmVersion() override;

  zl::Image* Image1 = nullptr;
  zl::Label* Label2 = nullptr;
  zl::Label* Label1 = nullptr;
  zl::SpeedButton* BtnClose = nullptr;

  std::vector<std::string> LayoutProblems;

  void FormCreate(zl::Component* Sender);
  void Label1MouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void Image1MouseDown(zl::Component* Sender, zl::MouseButton Button, zl::ShiftState Shift, int X, int Y);
  void BtnCloseClick(zl::Component* Sender);
};

extern TFrmVersion* FrmVersion;

// Creates FrmVersion on first use, owned by the application, and shows it modeless.
void ShowAboutBox();

// " ZorLumvo" with the simplified-Chinese texts: MsgAbout, a blank, ProductName. The
// about box and the help window share this caption.
std::string AboutCaption();
