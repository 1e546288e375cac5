/*
 * Mirrors columns and rows held in memory into a report-style Windows list view. Changes go into
 * columns_ and rows_ first and, when hwnd_ is set, on to the control as messages, so an index
 * means the same row in both. The selection lives in itemIndex_ without a window and in the
 * control with one; BeforeDestroyHandle and AfterCreateHandle carry it across. FitColumns works
 * out the widths again after creation, a new column or a resize.
 */
#include "platform/controls/ListView.h"

#include <commctrl.h>

#include <stdexcept>

#include "platform/controls/CommonControls.h"

namespace zl {

ListView::ListView(Component* owner) : Control(owner) {}

ListView::~ListView() {
  // The window goes while columns_ and rows_ still exist and virtual calls still reach this
  // class's overrides; in the base destructor neither would hold.
  BeginDestroy();
  DestroyHandle();
}

// ---- columns ----

void ListView::CheckColumn(int i) const {
  if (i < 0 || i >= ColumnCount()) throw std::out_of_range("list view column out of range");
}

int ListView::AddColumn(std::string_view caption, int width, int maxWidth) {
  columns_.push_back(Column{std::string(caption), width, maxWidth});
  int i = ColumnCount() - 1;
  if (hwnd_) {
    InsertColumnIntoWindow(i);
    FitColumns();
  }
  return i;
}

const std::string& ListView::ColumnCaption(int i) const {
  CheckColumn(i);
  return columns_[static_cast<size_t>(i)].caption;
}

void ListView::SetColumnCaption(int i, std::string_view caption) {
  CheckColumn(i);
  columns_[static_cast<size_t>(i)].caption = std::string(caption);
  if (!hwnd_) return;
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT;
  c.pszText = const_cast<char*>(columns_[static_cast<size_t>(i)].caption.c_str());
  Send(LVM_SETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&c));
}

int ListView::ColumnWidth(int i) const {
  CheckColumn(i);
  if (hwnd_) return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i)));
  return columns_[static_cast<size_t>(i)].width;
}

void ListView::InsertColumnIntoWindow(int i) {
  const Column& col = columns_[static_cast<size_t>(i)];
  LVCOLUMNA c{};
  c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  c.pszText = const_cast<char*>(col.caption.c_str());
  // 50 is a placeholder for a column that shares the width; both callers run FitColumns
  // afterwards, which sets the real one.
  c.cx = col.width > 0 ? col.width : 50;
  c.iSubItem = i;
  Send(LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&c));
}

// The columns without a width of their own share what the others leave of the client
// width equally; one that would pass its maximum keeps the maximum and leaves the rest
// to the others.
void ListView::FitColumns() {
  if (!hwnd_) return;
  RECT r;
  GetClientRect(hwnd_, &r);
  int avail = r.right;
  std::vector<int> open;
  for (int i = 0; i < ColumnCount(); ++i) {
    const Column& c = columns_[static_cast<size_t>(i)];
    if (c.width > 0) avail -= c.width;
    else open.push_back(i);
  }
  std::vector<int> widths(columns_.size());
  for (int i = 0; i < ColumnCount(); ++i) widths[static_cast<size_t>(i)] = columns_[static_cast<size_t>(i)].width;
  // Each pass either caps one column and starts over or gives the rest their share. With 400
  // pixels, one column fixed at 100, one with maximum 80 and one open, the first share is 300 / 2
  // = 150, so the second takes 80; the next share is 220, all for the third. Capping never lowers
  // the share, so a capped column needs no second look.
  bool capped = true;
  while (!open.empty() && capped) {
    capped = false;
    // When the fixed columns use up the client width, the sharing ones get 0, not a negative
    // width.
    int share = avail > 0 ? avail / static_cast<int>(open.size()) : 0;
    for (size_t k = 0; k < open.size(); ++k) {
      const Column& c = columns_[static_cast<size_t>(open[k])];
      if (c.maxWidth > 0 && share > c.maxWidth) {
        widths[static_cast<size_t>(open[k])] = c.maxWidth;
        avail -= c.maxWidth;
        open.erase(open.begin() + static_cast<long>(k));
        capped = true;
        break;
      }
    }
    if (!capped)
      for (int i : open) widths[static_cast<size_t>(i)] = share;
  }
  for (int i = 0; i < ColumnCount(); ++i)
    Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(i), MAKELPARAM(widths[static_cast<size_t>(i)], 0));
}

// ---- rows ----

void ListView::CheckRow(int i) const {
  if (i < 0 || i >= Count()) throw std::out_of_range("list view index out of range");
}

int ListView::SortedPlace(std::string_view caption) const {
  // After the rows that compare equal, so rows of one caption keep the order they came in.
  std::string key(caption);
  int lo = 0, hi = Count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    const std::string& m = rows_[static_cast<size_t>(mid)].caption;
    // An upper-bound search that relies on rows_ being sorted. For "b" in a, b, b, c: mid 2 is not
    // greater, so lo becomes 3; mid 3 is greater, so hi becomes 3, the answer. The -1 lengths need
    // terminated strings, hence the copy in key.
    if (CompareStringA(LOCALE_USER_DEFAULT, 0, m.c_str(), -1, key.c_str(), -1) == CSTR_GREATER_THAN) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

int ListView::AddItem(std::string_view caption, const std::vector<std::string>& subItems) {
  int i = sorted_ ? SortedPlace(caption) : Count();
  rows_.insert(rows_.begin() + i, Row{std::string(caption), subItems});
  // InsertRowIntoWindow reads the row from rows_, so the insertion comes first. Without a window
  // the remembered selection moves along: selected row 2 becomes 3 when a row goes in at 1.
  if (hwnd_) InsertRowIntoWindow(i);
  else if (itemIndex_ >= i) ++itemIndex_;
  return i;
}

void ListView::InsertRowIntoWindow(int i) {
  Row& row = rows_[static_cast<size_t>(i)];
  LVITEMA it{};
  it.mask = LVIF_TEXT;
  it.iItem = i;
  it.pszText = const_cast<char*>(row.caption.c_str());
  Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&it));
  for (size_t j = 0; j < row.subItems.size(); ++j) {
    LVITEMA s{};
    s.iSubItem = static_cast<int>(j) + 1;
    s.pszText = const_cast<char*>(row.subItems[j].c_str());
    Send(LVM_SETITEMTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&s));
  }
}

const std::string& ListView::Caption(int i) const {
  CheckRow(i);
  return rows_[static_cast<size_t>(i)].caption;
}

std::string ListView::SubItem(int i, int j) const {
  CheckRow(i);
  const auto& s = rows_[static_cast<size_t>(i)].subItems;
  return j >= 0 && j < static_cast<int>(s.size()) ? s[static_cast<size_t>(j)] : std::string();
}

void ListView::Delete(int i) {
  CheckRow(i);
  rows_.erase(rows_.begin() + i);
  if (hwnd_) Send(LVM_DELETEITEM, static_cast<WPARAM>(i));
  else if (itemIndex_ == i) itemIndex_ = -1;
  else if (itemIndex_ > i) --itemIndex_;
}

void ListView::Clear() {
  rows_.clear();
  itemIndex_ = -1;
  if (hwnd_) Send(LVM_DELETEALLITEMS);
}

int ListView::ItemIndex() const {
  if (!hwnd_) return itemIndex_;
  return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListView::SetItemIndex(int i) {
  if (i < -1 || i >= Count()) throw std::out_of_range("list view index out of range");
  if (!hwnd_) {
    itemIndex_ = i;
    return;
  }
  LVITEMA it{};
  // State 0 under this mask, sent to item -1 (all items), clears every selection and the focus.
  // The mask stays for the second message, which sets both on row i alone.
  it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&it));
  if (i < 0) return;
  it.state = LVIS_SELECTED | LVIS_FOCUSED;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
  Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE);
}

// ---- settings ----

void ListView::SetSorted(bool s) {
  if (s == sorted_) return;
  sorted_ = s;
  if (!s) return;
  // Sorting moves the rows; the selection does not follow them.
  std::vector<Row> old;
  // AddItem rebuilds the order from an empty rows_, and sorted_ must already be true for it to use
  // SortedPlace. The control is emptied too, so indexes stay in step.
  old.swap(rows_);
  if (hwnd_) Send(LVM_DELETEALLITEMS);
  itemIndex_ = -1;
  for (Row& r : old) AddItem(r.caption, r.subItems);
}

void ListView::SetGridLines(bool g) {
  gridLines_ = g;
  ApplyStyles();
}

void ListView::SetRowSelect(bool r) {
  rowSelect_ = r;
  ApplyStyles();
}

void ListView::SetMultiSelect(bool m) {
  multiSelect_ = m;
  if (hwnd_) RecreateWnd();
}

// ---- the window ----

void ListView::CreateParamsFor(CreateParams& p) {
  EnsureCommonControls();
  p.ClassName = WC_LISTVIEWA;
  p.Style |= WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
  if (!multiSelect_) p.Style |= LVS_SINGLESEL;
  if (border_) p.ExStyle |= WS_EX_CLIENTEDGE;
}

void ListView::ApplyStyles() {
  if (!hwnd_) return;
  DWORD ex = (gridLines_ ? LVS_EX_GRIDLINES : 0) | (rowSelect_ ? LVS_EX_FULLROWSELECT : 0);
  // The first argument is a mask: only these two styles change, and one missing from ex is
  // switched off.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT, ex);
}

void ListView::ApplyColors() {
  Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(Color()));
  Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(Color()));
  Send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Font().Color));
}

void ListView::AfterCreateHandle() {
  ApplyStyles();
  ApplyColors();
  // Columns precede rows because sub-item texts go into columns; the selection comes last because
  // its row must exist.
  for (int i = 0; i < ColumnCount(); ++i) InsertColumnIntoWindow(i);
  for (int i = 0; i < Count(); ++i) InsertRowIntoWindow(i);
  FitColumns();
  int sel = itemIndex_;
  itemIndex_ = -1;
  if (sel >= 0 && sel < Count()) SetItemIndex(sel);
}

void ListView::BeforeDestroyHandle() {
  itemIndex_ = ItemIndex();
  // Sharing columns keep their 0; storing the shown width would turn them into fixed ones.
  for (int i = 0; i < ColumnCount(); ++i)
    if (columns_[static_cast<size_t>(i)].width > 0)
      columns_[static_cast<size_t>(i)].width = static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i)));
}

bool ListView::HandleNotify(Message& m) {
  if (m.Msg != WM_NOTIFY) return false;
  auto* h = reinterpret_cast<NMHDR*>(m.LParam);
  switch (h->code) {
    case NM_CLICK:
      FireClick();
      return true;
    default:
      return false;
  }
}

void ListView::WndProc(Message& m) {
  Control::WndProc(m);
  if (m.Msg == WM_SIZE) FitColumns();
}

}  // namespace zl
