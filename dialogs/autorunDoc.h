#pragma once
// The stored documents: every document of the history by name, to tick some of them
// (kept in TMyDoc::Selected); a double-click opens one. Modal; created on first use and
// kept, hidden, for the rest of the run.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Form.h"

namespace zl {
class CheckBox;
class Label;
class ListBox;
class Panel;
class SpeedButton;
}  // namespace zl

class TFrmAutorunDoc : public zl::Form {
 public:
  explicit TFrmAutorunDoc(zl::Component* owner);
  ~TFrmAutorunDoc() override;

  zl::Panel* Panel3 = nullptr;
  zl::Label* Label1 = nullptr;
  zl::Panel* Panel2 = nullptr;
  zl::Panel* Panel4 = nullptr;
  zl::Panel* Panel5 = nullptr;
  zl::ListBox* LbSelectDoc = nullptr;
  zl::Panel* Panel1 = nullptr;
  zl::CheckBox* CbNotQuery = nullptr;
  zl::CheckBox* CbSelectAll = nullptr;
  zl::SpeedButton* BtnConfirm = nullptr;
  zl::SpeedButton* SpeedButton2 = nullptr;
  zl::Label* Label3 = nullptr;

  // What building from the tables could not do as they say; empty when all is well.
  std::vector<std::string> LayoutProblems;

  // Told the new state of "不再跳出此提示框" whenever it changes: the main window keeps
  // its "自动启动文档时询问" the other way round.
  std::function<void(bool NotQuery)> OnNotQueryChange;

  void FormShow(zl::Component* Sender);
  void BtnConfirmClick(zl::Component* Sender);
  void SpeedButton2Click(zl::Component* Sender);
  void LbSelectDocDblClick(zl::Component* Sender);
  void CbSelectAllClick(zl::Component* Sender);
  void LbSelectDocClick(zl::Component* Sender);
  void CbNotQueryClick(zl::Component* Sender);

 private:
  // Writes the ticks of the listed documents back: all cleared with Clear, otherwise
  // each as its item is selected.
  void StoreSelection(bool Clear);
};

extern TFrmAutorunDoc* FrmAutorunDoc;
