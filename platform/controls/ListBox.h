#pragma once
// A list box of text items. The items (text and an attached pointer) live in memory, so
// the box can be filled before its window exists and keeps everything when the window is
// re-created; selection, focus and scroll position are read back from the window before
// it goes and pushed into the new one.
//
// With MultiSelect the box takes Ctrl and Shift clicks (LBS_EXTENDEDSEL), and ItemIndex
// is the item with the focus rectangle, selected or not; without it, ItemIndex is the
// selected item. Events: OnClick when the user changes the selection (LBN_SELCHANGE),
// and Control's OnDblClick, OnKeyDown and mouse events.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Control.h"

namespace zl {

class ListBox;

// The items of a ListBox. A bad index throws std::out_of_range.
class ListBoxItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const;
  int Add(std::string_view text);                    // returns the new item's index
  int AddObject(std::string_view text, void* data);
  void Insert(int index, std::string_view text);     // index 0..Count()
  void Delete(int index);
  void Clear();
  // Every item replaced by `texts` at once: the window reserves room for them all and
  // draws nothing until the last is in (item by item, a shown box repaints at each).
  void Assign(const std::vector<std::string>& texts);
  void Set(int index, std::string_view text);        // the item keeps its data and selection
  int IndexOf(std::string_view text) const;          // exact; -1 when absent
  void* Objects(int index) const;
  void SetObject(int index, void* data);

 private:
  friend class ListBox;
  explicit ListBoxItems(ListBox& box) : box_(box) {}
  struct Item {
    std::string text;
    void* data = nullptr;
    bool selected = false;  // only while there is no window
  };
  void Check(int index) const;
  ListBox& box_;
  std::vector<Item> items_;
};

class ListBox : public Control {
 public:
  explicit ListBox(Component* owner);
  ~ListBox() override;

  ListBoxItems& Items() { return items_; }
  const ListBoxItems& Items() const { return items_; }

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);  // re-creates an existing window

  int ItemIndex() const;  // -1: none
  void SetItemIndex(int i);  // with MultiSelect this moves only the focus rectangle
  bool Selected(int i) const;
  void SetSelected(int i, bool v);  // with MultiSelect, selecting moves the focus there too
  int SelCount() const;      // without MultiSelect: 1 when an item is selected, else 0
  void ClearSelection();
  int TopIndex() const;
  void SetTopIndex(int i);
  // These two need the window and create it. The item under a point of the client area; -1 when there is none (with `existing`
  // false, Count() instead, as for a point below the last item).
  int ItemAtPos(POINT p, bool existing = true);
  RECT ItemRect(int i);

  // The height of every item in pixels; 0 (the default) takes the font's. Kept when the
  // font changes.
  void SetItemHeight(int h);
  int ItemHeight() const;

  // Border: none, the sunken 3-D edge (default) or a plain one-line border (Flat).
  void SetBorder(bool v) { border_ = v; }
  void SetFlat(bool v) { flat_ = v; }

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  void BeforeDestroyHandle() override;
  bool HandleNotify(Message& m) override;
  void WndProc(Message& m) override;

 private:
  friend class ListBoxItems;
  // Keeps the windowless state in step with an insertion or removal at `index`.
  void ItemInserted(int index);
  void ItemDeleted(int index);
  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) const {
    return SendMessageA(hwnd_, msg, w, l);
  }

  ListBoxItems items_;
  bool multiSelect_ = false;
  int itemIndex_ = -1;  // only while there is no window
  int topIndex_ = 0;    // only while there is no window
  bool border_ = true, flat_ = false;
  int itemHeight_ = 0;
};

}  // namespace zl
