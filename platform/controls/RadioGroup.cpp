/*
 * Keeps one radio button per item and a single chosen index. The index is the master: UpdateChecks
 * copies it to the buttons' marks. A click travels from the button's HandleNotify to
 * ButtonClicked, which changes the index and then fires the click event.
 */
#include "platform/controls/RadioGroup.h"

#include "platform/controls/Graphics.h"

namespace zl {

// BS_RADIOBUTTON does not check itself when clicked, so the mark changes only through the group.
// The checked field holds the mark while there is no window, and AfterCreateHandle applies it.
class RadioItem : public Control {
 public:
  RadioItem(RadioGroup* g) : Control(g), group_(g) {}
  bool checked = false;

 protected:
  void CreateParamsFor(CreateParams& p) override {
    p.ClassName = "BUTTON";
    p.Style |= WS_TABSTOP | BS_RADIOBUTTON;
  }
  void AfterCreateHandle() override { SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }
  bool HandleNotify(Message& m) override {
    if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
      group_->ButtonClicked(this);
      return true;
    }
    return false;
  }

 private:
  RadioGroup* group_;
};

void RadioGroup::SetItems(const std::vector<std::string>& items) {
  items_ = items;
  // Existing buttons are reused: only the surplus is deleted from the end, or the shortfall added.
  while (buttons_.size() > items_.size()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (buttons_.size() < items_.size()) {
    auto* b = new RadioItem(this);
    b->SetParent(this);
    buttons_.push_back(b);
  }
  for (size_t i = 0; i < items_.size(); ++i) buttons_[i]->SetCaption(items_[i]);
  // A choice beyond the new list is dropped: index 3 with two items left becomes -1.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  UpdateChecks();
  Realign();
}

void RadioGroup::SetItemIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  itemIndex_ = i;
  UpdateChecks();
}

Control* RadioGroup::Button(int i) const {
  return i >= 0 && i < static_cast<int>(buttons_.size()) ? buttons_[i] : nullptr;
}

void RadioGroup::UpdateChecks() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    auto* b = static_cast<RadioItem*>(buttons_[i]);
    b->checked = static_cast<int>(i) == itemIndex_;
    if (HWND h = b->HandleIfAllocated()) SendMessageA(h, BM_SETCHECK, b->checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void RadioGroup::ButtonClicked(Control* b) {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i] == b) {
      // Clicking the button already chosen is not a change and fires nothing.
      if (static_cast<int>(i) == itemIndex_) return;
      SetItemIndex(static_cast<int>(i));
      FireClick();
      return;
    }
}

void RadioGroup::AlignChildren(RECT& r) {
  // One column of equal rows below the caption, as a radio group lays them out.
  if (!buttons_.empty()) {
    int th = CaptionHeight();
    int n = static_cast<int>(buttons_.size());
    int room = Height() - th - 5;
    int rowH = room / n;
    // Pixels left over by the division are split above and below. Height 101 and caption 13 leave
    // 83; three rows of 27 leave 2, so the first row starts at 15.
    int top = th + 1 + (room % n) / 2;
    for (int i = 0; i < n; ++i) buttons_[i]->SetBounds(8, top + i * rowH, Width() - 10 - 8, rowH);
  }
  GroupBox::AlignChildren(r);
}

}  // namespace zl
