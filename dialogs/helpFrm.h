#pragma once
// The help window: a maximised window with a web browser that shows the online help
// page, loaded again every time the window goes from hidden to shown. Created on first
// use and kept; closing it hides it.
#include <string>
#include <vector>

#include "platform/Form.h"

namespace zl {
class Image;
class Panel;
class ScrollBox;
class SpeedButton;
class WebBrowser;
}  // namespace zl

class TFrmHelp : public zl::Form {
 public:
  explicit TFrmHelp(zl::Component* owner);
  ~TFrmHelp() override;

  zl::Image* ImgLeft = nullptr;
  zl::Image* ImgRight = nullptr;
  zl::Panel* PnlTop = nullptr;
  zl::Image* Image4 = nullptr;
  zl::Image* ImgCenter = nullptr;
  zl::Image* ImgTopRight = nullptr;
  zl::Panel* PnlBottom = nullptr;
  zl::Image* ImgBottomLeft2 = nullptr;
  zl::Image* ImgBottomLeft = nullptr;
  zl::Image* bot = nullptr;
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
