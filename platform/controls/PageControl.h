#pragma once
// Pages with a row of tabs. Each page is a TabSheet placed on the page control; only
// the active one shows. The tab row is drawn here: a tab is as wide as its caption
// (trailing blanks included) in the page control's font, plus padding; with OwnerDraw
// the tabs are left to OnDrawTab and nothing of them is painted here. A row drawn as a
// picture gives its tabs' widths instead (SetTabWidths), so the tabs are where the
// picture shows them.
//
// A click on a tab (or Left/Right with the focus on the control) asks OnChanging, then
// switches and fires OnChange. SetActivePageIndex from code switches silently.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Panel.h"

namespace zl {

class PageControl;

class TabSheet : public Panel {
 public:
  explicit TabSheet(Component* owner) : Panel(owner) { SetVisible(false); }
  void SetCaption(const std::string& s) override;  // the tab's text
  PageControl* PageControlOf() const;
  int PageIndex() const;

 protected:
  void Paint(HDC dc) override {}  // the caption is the tab's, not painted on the page
};

using DrawTabEvent = std::function<void(Control* Sender, int TabIndex, const RECT& Rect, bool Active, HDC Dc)>;
using TabChangingEvent = std::function<void(Component* Sender, bool& AllowChange)>;

class PageControl : public Control {
 public:
  explicit PageControl(Component* owner) : Control(owner) {}
  int PageCount() const;
  TabSheet* Pages(int i) const;  // nullptr outside 0..PageCount-1
  int ActivePageIndex() const { return active_; }
  void SetActivePageIndex(int i);  // out of range: ignored
  // No page is active (ActivePageIndex -1) and none shows, until one is chosen.
  void ClearActivePage();
  TabSheet* ActivePage() const { return Pages(active_); }
  bool OwnerDraw = false;
  // Tabs of these widths, the row starting at x = 0 as a picture drawn from the corner
  // does, whatever the font measures; tabs past the list are sized by their captions.
  // Empty (the default): every tab by its caption.
  void SetTabWidths(std::vector<int> widths);

  RECT TabRect(int i) const;          // in client coordinates; empty outside the range
  int IndexOfTabAt(int x, int y) const;  // -1: no tab there
  int TabRowHeight() const;
  RECT DisplayRect() const;           // where the pages go

  NotifyEvent OnChange;
  TabChangingEvent OnChanging;
  DrawTabEvent OnDrawTab;

  void PagesChanged();  // a page was added, removed or renamed

 protected:
  void WndProc(Message& m) override;
  void Paint(HDC dc) override;
  void AlignChildren(RECT& r) override;

 private:
  void UserSelect(int i);
  void ShowActive();
  std::vector<int> TabWidths() const;
  int RowStart() const;
  std::vector<int> fixedWidths_;
  int active_ = -1;
  bool cleared_ = false;  // no page on purpose: pages coming and going don't choose one
};

}  // namespace zl
