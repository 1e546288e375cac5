#pragma once
// A list view in report style: columns with captions, rows of a caption and sub-items;
// captions cannot be edited in place.
// The rows live in memory, so the view can be filled before its window exists and keeps
// them when the window is re-created. A sorted view keeps its rows in the order of their
// captions (the locale's case-sensitive comparison, CompareStringA), wherever a row is
// added. Columns with a maximum width share the client width between them whenever the
// view is resized. Events: OnClick on a mouse click (NM_CLICK), OnDblClick, and the rest
// of Control's.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Control.h"

namespace zl {

class ListView : public Control {
 public:
  explicit ListView(Component* owner);
  ~ListView() override;

  // Columns. A width of 0 means "share the client width" (up to maxWidth, 0: no limit).
  int AddColumn(std::string_view caption, int width = 0, int maxWidth = 0);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const std::string& ColumnCaption(int i) const;  // a bad index throws std::out_of_range
  void SetColumnCaption(int i, std::string_view caption);
  int ColumnWidth(int i) const;  // as shown: the window's when it has one

  // Rows. A bad index throws std::out_of_range.
  int Count() const { return static_cast<int>(rows_.size()); }
  // Adds a row; returns its index (its sorted place in a sorted view).
  int AddItem(std::string_view caption, const std::vector<std::string>& subItems = {});
  const std::string& Caption(int i) const;
  // Sub-item j of row i (0 is the second column); "" when the row has none there.
  std::string SubItem(int i, int j) const;
  void Delete(int i);
  void Clear();

  // The selected row (single selection); -1 when none.
  int ItemIndex() const;
  void SetItemIndex(int i);  // -1 clears the selection

  bool Sorted() const { return sorted_; }
  void SetSorted(bool s);  // sorts the rows when switched on
  void SetGridLines(bool g);
  void SetRowSelect(bool r);
  void SetMultiSelect(bool m);
  void SetBorder(bool b) { border_ = b; }

 protected:
  void CreateParamsFor(CreateParams& p) override;
  void AfterCreateHandle() override;
  void BeforeDestroyHandle() override;
  bool HandleNotify(Message& m) override;
  void WndProc(Message& m) override;

 private:
  struct Column {
    std::string caption;
    int width = 0, maxWidth = 0;
  };
  struct Row {
    std::string caption;
    std::vector<std::string> subItems;
  };
  void CheckColumn(int i) const;
  void CheckRow(int i) const;
  int SortedPlace(std::string_view caption) const;
  void InsertRowIntoWindow(int i);
  void InsertColumnIntoWindow(int i);
  void ApplyStyles();
  void ApplyColors();
  void FitColumns();
  LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) const { return SendMessageA(hwnd_, msg, w, l); }

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  int itemIndex_ = -1;  // only while there is no window
  bool sorted_ = false, gridLines_ = false, rowSelect_ = false, multiSelect_ = false;
  bool border_ = true;
};

}  // namespace zl
