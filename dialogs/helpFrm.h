#pragma once
// The help window: a maximised window with a web browser that shows the online help
// page, loaded again every time the window goes from hidden to shown. Created on first
// use and kept; closing it hides it.
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"

namespace zl {
class Image;
class Panel;
class ScrollBox;
class SpeedButton;
class WebBrowser;
}  // namespace zl

class TFrmHelp : public dialogs::VersionFramedForm {
 public:
  explicit TFrmHelp(zl::Component* owner);
  ~TFrmHelp() override;

  zl::Panel* Panel1 = nullptr;
  zl::Panel* Panel2 = nullptr;
  zl::SpeedButton* BtnClose = nullptr;
  zl::ScrollBox* ScrollBox1 = nullptr;
  zl::WebBrowser* WebBrowser1 = nullptr;

  std::vector<std::string> LayoutProblems;

  void FormCreate(zl::Component* Sender);
  void FormShow(zl::Component* Sender);
  void BtnCloseClick(zl::Component* Sender);

 protected:
  void CreateParamsFor(CreateParams& p) override;
};

extern TFrmHelp* FrmHelp;
