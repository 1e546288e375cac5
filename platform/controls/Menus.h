#pragma once
// Popup menus and their items. The Windows menu is built afresh from the items each
// time the menu pops up (after OnPopup), so items may be hidden, ticked, added and
// removed at any time. A picked item's command is posted, as for any popup menu: its
// OnClick runs when the message loop next runs, after Popup has returned.
//
// Shortcuts (Del, Ctrl+X...) of a control's popup menu are answered by the message
// loop before the key reaches the control; an item answers when it and its parents
// are enabled, shown or not, as a menu's hidden items keep their shortcuts.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Control.h"

namespace zl {

using ShortCut = unsigned short;  // virtual key | scShift | scCtrl | scAlt
enum : ShortCut { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
// "Ctrl+X", "Shift+Del", "F5", "Enter"... (0 for a text that is no shortcut).
ShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(ShortCut s);

class MenuItem : public Component {
 public:
  explicit MenuItem(Component* owner);
  ~MenuItem() override;

  std::string Caption;  // "-": a separator
  ShortCut ShortCutKey = 0;
  bool Visible = true, Enabled = true, Checked = false;
  bool AutoCheck = false;  // a click inverts Checked before OnClick
  std::string Hint;
  NotifyEvent OnClick;

  bool IsLine() const { return Caption == "-"; }
  MenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Items(int i) const;  // nullptr outside 0..Count-1
  int IndexOf(const MenuItem* item) const;
  void Add(MenuItem* item);
  void Insert(int index, MenuItem* item);  // index clamped to 0..Count
  void Delete(int index);                  // takes the item out; does not free it
  void Remove(MenuItem* item);
  void Clear();                            // frees every sub-item
  MenuItem* Find(std::string_view name) const;  // this item or a sub-item, by Name
  void Click();
  UINT Command() const { return command_; }

 private:
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
  UINT command_ = 0;
};

class PopupMenu : public Component {
 public:
  explicit PopupMenu(Component* owner);
  ~PopupMenu() override;

  MenuItem* Items() const { return root_; }
  NotifyEvent OnPopup;
  UINT Alignment = TPM_LEFTALIGN;  // TPM_LEFTALIGN, TPM_CENTERALIGN, TPM_RIGHTALIGN
  UINT Animation = 0;              // TPM_VERNEGANIMATION: opens from the bottom up
  Control* PopupComponent = nullptr;  // the control whose context menu it last was

  // OnPopup, then shows the menu at the screen point and returns when it closes. The
  // window of the form that owns the menu is brought to the foreground first and sent
  // a null message afterwards, so the menu closes when the user clicks elsewhere
  // (the TrackPopupMenu documentation, remarks).
  void Popup(int x, int y);
  // The Windows menu of the items as they are now (rebuilt on each call, owned here).
  HMENU Handle();
  // Runs the item whose shortcut the key message is; true when one ran.
  bool IsShortCut(const MSG& msg);

 private:
  MenuItem* root_;
  HMENU menu_ = nullptr;
};

}  // namespace zl
