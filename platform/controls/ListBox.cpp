#include "platform/controls/ListBox.h"

#include <stdexcept>

namespace zl {

// ---- items ----

void ListBoxItems::Check(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("list box index out of range");
}

const std::string& ListBoxItems::operator[](int i) const {
  Check(i);
  return items_[static_cast<size_t>(i)].text;
}

int ListBoxItems::Add(std::string_view text) { return AddObject(text, nullptr); }

int ListBoxItems::AddObject(std::string_view text, void* data) {
  int i = Count();
  Insert(i, text);
  items_[static_cast<size_t>(i)].data = data;
  return i;
}

void ListBoxItems::Insert(int index, std::string_view text) {
  if (index < 0 || index > Count()) throw std::out_of_range("list box index out of range");
  items_.insert(items_.begin() + index, Item{std::string(text)});
  if (!box_.hwnd_) {
    box_.ItemInserted(index);
    return;
  }
  // The selection marks move with their items, but a multiple-selection box leaves its
  // focus rectangle at the same index, on another item: put it back on its own, as the
  // windowless box and a single selection do, without scrolling the view.
  const int focus = box_.multiSelect_ && Count() > 1 ? box_.ItemIndex() : -1;
  box_.Send(LB_INSERTSTRING, static_cast<WPARAM>(index),
            reinterpret_cast<LPARAM>(items_[static_cast<size_t>(index)].text.c_str()));
  if (focus >= index) {
    const int top = box_.TopIndex();
    box_.Send(LB_SETCARETINDEX, static_cast<WPARAM>(focus + 1), FALSE);
    box_.Send(LB_SETTOPINDEX, static_cast<WPARAM>(top));
  }
}

void ListBoxItems::Delete(int index) {
  Check(index);
  items_.erase(items_.begin() + index);
  if (box_.hwnd_)
    box_.Send(LB_DELETESTRING, static_cast<WPARAM>(index));
  else
    box_.ItemDeleted(index);
}

void ListBoxItems::Clear() {
  items_.clear();
  box_.itemIndex_ = -1;
  box_.topIndex_ = 0;
  if (box_.hwnd_) box_.Send(LB_RESETCONTENT);
}

void ListBoxItems::Assign(const std::vector<std::string>& texts) {
  items_.clear();
  items_.reserve(texts.size());
  size_t bytes = 0;
  for (const std::string& t : texts) {
    items_.push_back(Item{t});
    bytes += t.size() + 1;
  }
  box_.itemIndex_ = -1;
  box_.topIndex_ = 0;
  if (!box_.hwnd_) return;
  // Drawing switched back on makes a hidden window visible (WM_SETREDRAW documentation);
  // a hidden one draws nothing anyway.
  const bool shown = (GetWindowLongA(box_.hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown) box_.Send(WM_SETREDRAW, FALSE);
  box_.Send(LB_RESETCONTENT);
  box_.Send(LB_INITSTORAGE, items_.size(), static_cast<LPARAM>(bytes));
  for (const Item& it : items_) box_.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(it.text.c_str()));
  if (!shown) return;
  box_.Send(WM_SETREDRAW, TRUE);
  // Switching drawing back on doesn't repaint.
  InvalidateRect(box_.hwnd_, nullptr, TRUE);
}

void ListBoxItems::Set(int index, std::string_view text) {
  Check(index);
  items_[static_cast<size_t>(index)].text = std::string(text);
  if (!box_.hwnd_) return;
  // A list box cannot change an item's text: replace the item and put back what the
  // user sees of it (selection, focus, scroll position).
  bool sel = box_.Selected(index);
  int focus = box_.ItemIndex();
  int top = box_.TopIndex();
  box_.Send(LB_DELETESTRING, static_cast<WPARAM>(index));
  box_.Send(LB_INSERTSTRING, static_cast<WPARAM>(index),
            reinterpret_cast<LPARAM>(items_[static_cast<size_t>(index)].text.c_str()));
  // LB_SETSEL moves the focus rectangle to an item it selects, so the old focus is put back after
  // it.
  if (box_.multiSelect_) {
    box_.Send(LB_SETSEL, sel, index);
    if (focus >= 0) box_.Send(LB_SETCARETINDEX, static_cast<WPARAM>(focus), FALSE);
  } else if (sel) {
    box_.Send(LB_SETCURSEL, static_cast<WPARAM>(index));
  }
  box_.Send(LB_SETTOPINDEX, static_cast<WPARAM>(top));
}

// Compares whole texts, case included, and finds the first of several equal items.
int ListBoxItems::IndexOf(std::string_view text) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].text == text) return static_cast<int>(i);
  return -1;
}

void* ListBoxItems::Objects(int index) const {
  Check(index);
  return items_[static_cast<size_t>(index)].data;
}

void ListBoxItems::SetObject(int index, void* data) {
  Check(index);
  // The pointer is kept in the vector only; the window is not told of it, so no message is needed.
  items_[static_cast<size_t>(index)].data = data;
}

// ---- the box ----

ListBox::ListBox(Component* owner) : Control(owner), items_(*this) {
  SetColor(GetSysColor(COLOR_WINDOW));
}

ListBox::~ListBox() {
  // Read nothing back from a window that is going away with us.
  BeginDestroy();
  // Done here because virtual calls made from the base destructor would no longer reach this
  // class.
  DestroyHandle();
}

void ListBox::CreateParamsFor(CreateParams& p) {
  p.ClassName = "LISTBOX";
  // Without LBS_NOTIFY the window would not send the selection changes that HandleNotify turns
  // into clicks.
  p.Style |= WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  if (multiSelect_) p.Style |= LBS_EXTENDEDSEL;
  if (border_) {
    if (flat_) p.Style |= WS_BORDER;
    else p.ExStyle |= WS_EX_CLIENTEDGE;
  }
}

void ListBox::SetItemHeight(int h) {
  // Zero or less is stored as 0, which means no height of our own.
  itemHeight_ = h > 0 ? h : 0;
  if (hwnd_ && itemHeight_ > 0) {
    Send(LB_SETITEMHEIGHT, 0, itemHeight_);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

int ListBox::ItemHeight() const {
  if (!hwnd_) return itemHeight_;
  const LRESULT h = Send(LB_GETITEMHEIGHT, 0);
  return h == LB_ERR ? itemHeight_ : static_cast<int>(h);
}

void ListBox::WndProc(Message& m) {
  Control::WndProc(m);
  // A new font sets the items' height from the font.
  if (m.Msg == WM_SETFONT && itemHeight_ > 0) Send(LB_SETITEMHEIGHT, 0, itemHeight_);
}

void ListBox::AfterCreateHandle() {
  if (itemHeight_ > 0) Send(LB_SETITEMHEIGHT, 0, itemHeight_);
  size_t bytes = 0;
  // Counts a terminating zero for each text: "ab" and "c" need 3 + 2 = 5 bytes. Reserving them at
  // once spares a long list repeated growth.
  for (auto& it : items_.items_) bytes += it.text.size() + 1;
  Send(LB_INITSTORAGE, items_.items_.size(), static_cast<LPARAM>(bytes));
  for (auto& it : items_.items_) Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(it.text.c_str()));
  if (multiSelect_) {
    for (int i = 0; i < items_.Count(); ++i)
      if (items_.items_[static_cast<size_t>(i)].selected) Send(LB_SETSEL, TRUE, i);
    // The focus comes after the selections, as each LB_SETSEL moves it.
    if (itemIndex_ >= 0) Send(LB_SETCARETINDEX, static_cast<WPARAM>(itemIndex_), FALSE);
  } else if (itemIndex_ >= 0) {
    Send(LB_SETCURSEL, static_cast<WPARAM>(itemIndex_));
  }
  // The scroll position comes last, because setting the selection or focus can scroll the list.
  Send(LB_SETTOPINDEX, static_cast<WPARAM>(topIndex_));
}

void ListBox::BeforeDestroyHandle() {
  if (Destroying()) return;
  int n = items_.Count();
  int cur = ItemIndex();
  // The flags are filled in single selection too. That is how the selected item survives
  // SetMultiSelect(true), whose new window selects by these flags.
  for (int i = 0; i < n; ++i) items_.items_[static_cast<size_t>(i)].selected = Selected(i);
  topIndex_ = TopIndex();
  itemIndex_ = cur;
}

bool ListBox::HandleNotify(Message& m) {
  if (m.Msg == WM_COMMAND && HIWORD(m.WParam) == LBN_SELCHANGE) {
    // The list box sends this notification for the user's changes, not for LB_SETCURSEL or
    // LB_SETSEL, so setting the selection from code fires no click.
    FireClick();
    m.Result = 0;
    return true;
  }
  return false;
}

void ListBox::ItemInserted(int index) {
  if (items_.Count() == 1 && multiSelect_) {
    itemIndex_ = 0;  // as the window does: the first item takes the focus rectangle
    return;
  }
  // Keeps the index on the same item: with item 2 current, inserting at 1 or 2 makes it 3. An
  // index of -1 stays.
  if (itemIndex_ >= index) ++itemIndex_;
}

void ListBox::ItemDeleted(int index) {
  int n = items_.Count();
  if (itemIndex_ > index) {
    --itemIndex_;
  } else if (itemIndex_ == index) {
    // In multiple selection the focus passes to the item that moved up, or to the new last one:
    // deleting item 2 of three leaves 1, deleting the sole item leaves -1. In single selection the
    // selection is gone.
    if (multiSelect_) itemIndex_ = index < n ? index : n - 1;
    else itemIndex_ = -1;
  }
  if (topIndex_ >= n) topIndex_ = n > 0 ? n - 1 : 0;
}

void ListBox::SetMultiSelect(bool v) {
  if (v == multiSelect_) return;
  if (hwnd_) {
    // The flag must change after the old window is gone, since the read-back asks for the caret or
    // the selection according to the mode that window was made with. Going back to single
    // selection, the focused item becomes the selected one.
    DestroyHandle();  // reads selection and focus back first
    multiSelect_ = v;
    CreateWnd();
    return;
  }
  if (v && itemIndex_ >= 0) {
    // The flags are not kept up in single selection without a window, so old ones are cleared
    // before the current item gets its own.
    for (auto& it : items_.items_) it.selected = false;
    items_.items_[static_cast<size_t>(itemIndex_)].selected = true;
  }
  multiSelect_ = v;
}

// In single selection this is the selected item, in multiple selection the focused one, which need
// not be selected.
int ListBox::ItemIndex() const {
  if (items_.Count() == 0) return -1;
  if (!hwnd_) return itemIndex_;
  LRESULT r = Send(multiSelect_ ? LB_GETCARETINDEX : LB_GETCURSEL);
  return r == LB_ERR ? -1 : static_cast<int>(r);
}

void ListBox::SetItemIndex(int i) {
  // An index out of range counts as none and does not throw, unlike in Selected and SetSelected.
  if (i < -1 || i >= items_.Count()) i = -1;
  if (!hwnd_) {
    itemIndex_ = i;
    return;
  }
  if (multiSelect_) {
    // Moves the focus and selects nothing; -1 leaves the focus where it is.
    if (i >= 0) Send(LB_SETCARETINDEX, static_cast<WPARAM>(i), FALSE);
  } else {
    Send(LB_SETCURSEL, static_cast<WPARAM>(i));
  }
}

bool ListBox::Selected(int i) const {
  items_.Check(i);
  if (!hwnd_)
    return multiSelect_ ? items_.items_[static_cast<size_t>(i)].selected : itemIndex_ == i;
  // LB_GETSEL answers a negative number on failure, so testing for more than 0 counts that as not
  // selected.
  if (multiSelect_) return Send(LB_GETSEL, static_cast<WPARAM>(i)) > 0;
  return Send(LB_GETCURSEL) == i;
}

void ListBox::SetSelected(int i, bool v) {
  items_.Check(i);
  if (!hwnd_) {
    if (multiSelect_) {
      items_.items_[static_cast<size_t>(i)].selected = v;
      if (v) itemIndex_ = i;  // as LB_SETSEL does: the focus goes to a newly selected item
    } else if (v) {
      itemIndex_ = i;
    }
    else if (itemIndex_ == i) itemIndex_ = -1;
    return;
  }
  // Deselecting in single selection acts only on the item that is selected: clearing 3 while 1 is
  // selected changes nothing.
  if (multiSelect_) Send(LB_SETSEL, v, i);
  else if (v) Send(LB_SETCURSEL, static_cast<WPARAM>(i));
  else if (Send(LB_GETCURSEL) == i) Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
}

int ListBox::SelCount() const {
  if (!multiSelect_) return ItemIndex() >= 0 ? 1 : 0;
  if (hwnd_) {
    LRESULT r = Send(LB_GETSELCOUNT);
    return r == LB_ERR ? 0 : static_cast<int>(r);
  }
  int n = 0;
  for (auto& it : items_.items_) n += it.selected;
  return n;
}

void ListBox::ClearSelection() {
  if (!multiSelect_) {
    SetItemIndex(-1);
    return;
  }
  if (hwnd_) Send(LB_SETSEL, FALSE, -1);  // -1: every item
  else for (auto& it : items_.items_) it.selected = false;
}

int ListBox::TopIndex() const {
  if (!hwnd_) return topIndex_;
  LRESULT r = Send(LB_GETTOPINDEX);
  return r == LB_ERR ? 0 : static_cast<int>(r);
}

void ListBox::SetTopIndex(int i) {
  if (i < 0) i = 0;
  // Without a window the index is limited here: 9 in a list of five becomes 4, and an empty list
  // gives 0.
  if (hwnd_) Send(LB_SETTOPINDEX, static_cast<WPARAM>(i));
  else topIndex_ = i < items_.Count() ? i : (items_.Count() > 0 ? items_.Count() - 1 : 0);
}

RECT ListBox::ItemRect(int i) {
  RECT r{0, 0, 0, 0};
  if (Handle()) Send(LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
  return r;
}

int ListBox::ItemAtPos(POINT p, bool existing) {
  int n = items_.Count();
  if (Handle()) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Starts at the first visible item and stops at the first one below the client area, so a long
    // list is not walked through to its end.
    for (int i = TopIndex(); i < n; ++i) {
      RECT r = ItemRect(i);
      if (r.top >= client.bottom) break;
      if (PtInRect(&r, p)) return i;
    }
  }
  // Beside or below the items the caller chooses the answer: -1, or the item count, which Insert
  // accepts as the place to append.
  return existing ? -1 : n;
}

}  // namespace zl
