#pragma once
// The editor of the programs Windows starts at log-on: every value of the machine-wide
// Run key with its data, and fields to add or replace a value, delete the selected one,
// and start the program that the path field names, as log-on would. The program creates it hidden at start, so
// the key is read once then; afterwards the list is read again only after a change made
// here. A user who may not write the key gets an editor that shows and does nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Form.h"
#include "platform/base/Registry.h"

namespace zl {
class Edit;
class Label;
class ListView;
class ScrollBox;
class SpeedButton;
}  // namespace zl

// The key, absolute from HKEY_LOCAL_MACHINE.
extern const std::string RunKeyPath;

// S without any double quote.
std::string RemoveQuotes(const std::string& S);

// The program a Run value's data starts, and the arguments it passes, read as log-on reads
// them: environment strings expanded; a quoted program ends at its closing quote, an
// unquoted one is the longest leading part, cut at a blank, that is an existing file by
// itself or with ".exe" added. Only a full path counts (a bare name would be looked for in
// the current folder). False, with both left empty, when the data names no program.
bool SplitRunCommand(const std::string& Data, std::string& Program, std::string& Params);

class TfrmRun : public zl::Form {
 public:
  explicit TfrmRun(zl::Component* owner);
  ~TfrmRun() override;

  zl::ScrollBox* ScrollBox3 = nullptr;
  zl::Label* Label1 = nullptr;
  zl::ScrollBox* ScrollBox2 = nullptr;
  zl::ListView* LV = nullptr;
  zl::ScrollBox* ScrollBox1 = nullptr;
  zl::Label* LbQXPCStartName = nullptr;
  zl::Edit* TxtStartName = nullptr;
  zl::Label* LbQXPCStartPath = nullptr;
  zl::Edit* TxtStartPath = nullptr;
  zl::SpeedButton* BtnQXPCRun = nullptr;
  zl::SpeedButton* BtnQXAddPCStart = nullptr;
  zl::SpeedButton* BtnQXDeletePCStart = nullptr;
  zl::SpeedButton* BtnQXClearPCStart = nullptr;
  zl::SpeedButton* BtnClose = nullptr;

  std::vector<std::string> LayoutProblems;  // rows or bindings that did not resolve

  void FormCreate(zl::Component* Sender);
  void FormResize(zl::Component* Sender);
  void cmdAddClick(zl::Component* Sender);
  void cmdDeleteClick(zl::Component* Sender);
  void cmdClearClick(zl::Component* Sender);
  void LVClick(zl::Component* Sender);
  void BtnQXPCRunClick(zl::Component* Sender);
  void BtnCloseClick(zl::Component* Sender);

 private:
  void RefreshRunKeyList();
  bool OpenRunKey();
  void ChangeRunKey(const std::function<void(zl::Registry&)>& Change);
};

extern TfrmRun* frmRun;
